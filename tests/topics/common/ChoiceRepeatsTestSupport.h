// A student who reads the question beside the choices: the one choice that repeats the question or one of its
// maths objects, and the one choice holding a number the question gives.
#pragma once

#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MShape.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <vector>

// The numbers a list gives, in its text, in its lines and in the labels of its figures, without their signs.
inline void addGivenNumbersShown(const MMathList& list, std::vector<double>& given, int depth = 0)
{
    for (const double n : vn::shown::numbersInText(shownListText(list, true)))
        given.push_back(std::fabs(n));
    for (int i = 0; i < list.count() && depth < 4; ++i) {
        if (!list[i])
            continue;
        if (auto* shape = dynamic_cast<MShape*>(list[i]->getFigure())) {
            for (const vn::shown::ShownLabel& label : vn::shown::shownLabels(*shape)) {
                for (const double n : vn::shown::numbersInText(label.text))
                    given.push_back(std::fabs(n));
            }
        }
        if (MVerticalList* lines = list[i]->getVerticalList()) {
            MMathList line;
            for (int k = 0; k < 100 && lines->getList(k, line); ++k)
                addGivenNumbersShown(line, given, depth + 1);
        }
    }
}

inline std::vector<double> givenNumbersShown(const MExpQuestion& q)
{
    std::vector<double> given;
    addGivenNumbersShown(q.getQuestion(), given);
    return given;
}

// The one choice that reads as the question or as one of its maths objects (its items), or -1.
inline int choiceRepeatingQuestion(const std::vector<QString>& items, const std::vector<QString>& choices)
{
    int found = -1;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (std::find(items.begin(), items.end(), choices[i]) == items.end())
            continue;
        if (found >= 0)
            return -1;
        found = int(i);
    }
    return found;
}

inline int choiceRepeatingQuestion(const MExpQuestion& q, const std::vector<QString>& choices)
{
    const MMathList question = q.getQuestion();
    std::vector<QString> items{shownListText(question, true)};
    for (int i = 0; i < question.count(); ++i) {
        MMathList one;
        if (question[i])
            one.append(*question[i]);
        items.push_back(shownListText(one, true));
    }
    return choiceRepeatingQuestion(items, choices);
}

// The one choice holding a number the question gives, or -1.
inline int choiceRepeatingGivenNumber(const std::vector<double>& given, const std::vector<QString>& choices)
{
    int found = -1;
    for (size_t i = 0; i < choices.size(); ++i) {
        bool repeats = false;
        for (const double n : vn::shown::numbersInText(choices[i])) {
            repeats = repeats || std::any_of(given.begin(), given.end(),
                                             [n](double g) { return std::fabs(std::fabs(n) - g) < 1e-9; });
        }
        if (!repeats)
            continue;
        if (found >= 0)
            return -1;
        found = int(i);
    }
    return found;
}

inline int choiceRepeatingGivenNumber(const MExpQuestion& q, const std::vector<QString>& choices)
{
    return choiceRepeatingGivenNumber(givenNumbersShown(q), choices);
}

// How often each of the two ways picks a choice, and how often the pick is the answer.
struct RepeatPicks
{
    int repeatsQuestion = 0;
    int repeatsQuestionRight = 0;
    int repeatsGiven = 0;
    int repeatsGivenRight = 0;
};

// Both ways played on a question that shows three choices or more, all text.
inline void playRepeatPicks(const MExpQuestion& q, RepeatPicks& picks)
{
    std::vector<QString> choices;
    for (const MMathList& choice : shownChoices(q, std::clamp(q.getNumChoices(), 2, 5))) {
        choices.push_back(shownListText(choice));
        if (choices.back().isEmpty())
            return;
    }
    const int answer = q.getAnswerIndex();
    if (choices.size() < 3 || answer < 0)
        return;
    if (const int pick = choiceRepeatingQuestion(q, choices); pick >= 0) {
        ++picks.repeatsQuestion;
        picks.repeatsQuestionRight += pick == answer ? 1 : 0;
    }
    if (const int pick = choiceRepeatingGivenNumber(q, choices); pick >= 0) {
        ++picks.repeatsGiven;
        picks.repeatsGivenRight += pick == answer ? 1 : 0;
    }
}
