// What a student reads as a choice's value: the number it starts with and the words after it.
#pragma once

#include "math/engine/MExpression.h"
#include "topics/common/TopicCatalogueWalk.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <cmath>
#include <optional>
#include <utility>

// The number a choice writes and the rest of its text ("45°", "12 cm", "1/2", "3 1/2", "0.5", "{19/4}"); none
// for text that does not start with a number.
inline std::optional<std::pair<double, QString>> shownChoiceValue(const MMathList& choice)
{
    if (const MExpression* e = choice.getIfJustOneExpression()) {
        double value = 0;
        if (e->isNumeric() && e->asDecimal(value, 0, 0) && std::isfinite(value))
            return std::make_pair(value, QString());
    }
    static const QRegularExpression number(QStringLiteral(
        "^\\{?(-?)(?:(\\d+) (\\d+)/(\\d+)|(\\d+)/(\\d+)|(\\d[\\d,]*(?:\\.\\d+)?|\\.\\d+))\\}?\\s*(.*)$"));
    const QRegularExpressionMatch m = number.match(shownListText(choice));
    if (!m.hasMatch())
        return std::nullopt;
    double value = 0;
    if (!m.captured(2).isEmpty())
        value = m.captured(2).toDouble() + m.captured(3).toDouble() / m.captured(4).toDouble();
    else if (!m.captured(5).isEmpty())
        value = m.captured(5).toDouble() / m.captured(6).toDouble();
    else
        value = QString(m.captured(7)).remove(QLatin1Char(',')).toDouble();
    if (!m.captured(1).isEmpty())
        value = -value;
    if (!std::isfinite(value))
        return std::nullopt;
    return std::make_pair(value, m.captured(8));
}
