// A student who reads the choices place by place: the one choice holding, at every place, the value most
// choices hold there (the numbers in order, or the numbers and the text between them).
#pragma once

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <algorithm>
#include <map>
#include <vector>

// A number as the choices write it: a whole number, a decimal or a fraction.
inline const QRegularExpression& choiceShownNumber()
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?(?: ?/ ?\\d+(?:\\.\\d+)?)?"));
    return number;
}

// A choice split into its places: its numbers with their signs, or its numbers and the text between them.
inline std::vector<QString> choicePlaces(const QString& text, bool withText)
{
    std::vector<QString> places;
    int at = 0;
    for (auto it = choiceShownNumber().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString between = text.mid(at, m.capturedStart() - at);
        at = int(m.capturedEnd());
        if (withText) {
            places.push_back(between.trimmed());
            places.push_back(m.captured());
            continue;
        }
        between = between.trimmed();
        const bool negative = between.endsWith(QLatin1Char('-')) || between.endsWith(QChar(0x2212));
        places.push_back((negative ? QStringLiteral("-") : QString()) + m.captured());
    }
    if (withText)
        places.push_back(text.mid(at).trimmed());
    return places;
}

// The one choice that holds at every place the value most choices (two at least, more than hold any other)
// hold there, where the choices have their places alike; -1 otherwise.
inline int choiceHoldingTheMajority(const std::vector<QString>& choices, bool withText)
{
    std::vector<std::vector<QString>> places;
    for (const QString& choice : choices)
        places.push_back(choicePlaces(choice, withText));
    const size_t count = places[0].size();
    for (const auto& p : places) {
        if (p.size() != count || p.empty())
            return -1;
    }
    std::vector<bool> agrees(choices.size(), true);
    bool decided = false;
    for (size_t place = 0; place < count; ++place) {
        std::map<QString, int> held;
        for (const auto& p : places)
            ++held[p[place]];
        int most = 0, second = 0;
        QString majority;
        for (const auto& [value, times] : held) {
            if (times > most) {
                second = most;
                most = times;
                majority = value;
            } else if (times > second) {
                second = times;
            }
        }
        if (most < 2 || most == second || most == int(choices.size()))
            continue;
        decided = true;
        for (size_t i = 0; i < places.size(); ++i)
            agrees[i] = agrees[i] && places[i][place] == majority;
    }
    if (!decided || std::count(agrees.begin(), agrees.end(), true) != 1)
        return -1;
    return int(std::find(agrees.begin(), agrees.end(), true) - agrees.begin());
}
