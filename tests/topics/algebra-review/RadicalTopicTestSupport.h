#pragma once

#include "core/CString.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "topics/common/MTopicSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// What the tests of the radical topics share: the one expression a list holds, its value at positive
// values of its letters, and the checks every question of these topics must pass.

inline bool radicalListExpression(const MMathList& list, MExpression& out)
{
    if (list.count() != 1 || !list[0] || !list[0]->getObject() ||
        list[0]->getType() != MMathObject::expressionType)
        return false;
    out = *static_cast<const MExpression*>(list[0]->getObject());
    return true;
}

inline std::string radicalText(const MExpression& e)
{
    return QString(e.print()).toStdString();
}

// The value with every letter set to a positive value of its own.
inline bool radicalValueAt(MExpression e, double& out)
{
    const CString letters = e.getVars(1, 0);
    for (int i = 0; i < letters.GetLength(); ++i)
        e.substitute(letters[i], MExpression(0.55 + 0.137 * (letters[i] - 'a')), 0);
    return e.evaluateAt(0.0, out, 0) && std::isfinite(out);
}

// The problem and the answer of a question, and the answer's value checked against the problem's
// (absolute values compared when the answer keeps bars).
inline void expectRadicalAnswerMatches(const MExpQuestion& q, MExpression& problem, MExpression& answer)
{
    ASSERT_TRUE(radicalListExpression(q.getQuestion(), problem));
    MMathList answerList;
    q.getAnswer(answerList);
    ASSERT_TRUE(radicalListExpression(answerList, answer));
    double p = 0;
    double a = 0;
    ASSERT_TRUE(radicalValueAt(problem, p)) << radicalText(problem);
    ASSERT_TRUE(radicalValueAt(answer, a)) << radicalText(answer);
    if (answer.containsType(ETABS))
        EXPECT_NEAR(std::fabs(a), std::fabs(p), 1e-6 * std::max(1.0, std::fabs(p)))
            << radicalText(problem) << " = " << radicalText(answer);
    else
        EXPECT_NEAR(a, p, 1e-6 * std::max(1.0, std::fabs(p)))
            << radicalText(problem) << " = " << radicalText(answer);
}

// Five shown choices, pairwise distinct, only the first (the answer) marked before the shuffle; nothing
// illegal anywhere.
inline void expectFiveDistinctChoices(MExpQuestion& q)
{
    EXPECT_FALSE(q.containsIllegalExpression());
    const auto choices = shownChoices(q, 5);
    ASSERT_EQ(choices.size(), 5u);
    for (size_t i = 0; i < choices.size(); ++i) {
        for (size_t j = i + 1; j < choices.size(); ++j)
            EXPECT_FALSE(choices[i] == choices[j])
                << i << " " << j << " " << listText(choices[i]).toStdString();
    }
}

// Whether the answer is the one shown choice of its count of terms and radicals while the wrong ones
// share another: a reader who knows no mathematics picks it. 0 has no other choice of its form.
inline bool radicalAnswerStandsAlone(const MExpQuestion& question)
{
    const std::vector<MMathList> choices = shownChoices(question, question.getNumChoices());
    const int answer = question.getAnswerIndex();
    if (choices.size() < 3 || answer < 0 || answer >= int(choices.size()) ||
        listText(choices[size_t(answer)]) == "0")
        return false;
    const auto form = [](const MMathList& choice) { return choiceTermsAndRadicals(choice); };
    const int kind = form(choices[size_t(answer)]);
    const int other = form(choices[answer == 0 ? 1 : 0]);
    for (size_t i = 0; i < choices.size(); ++i) {
        if (int(i) != answer && (form(choices[i]) == kind || form(choices[i]) != other))
            return false;
    }
    return true;
}

// Over option records of one radical topic and 120 seeds each, the answer never stands alone by its form.
template <class Set, class Options>
void expectNoRadicalAnswerStandsAlone(Set& set, std::initializer_list<Options> records)
{
    for (const Options& options : records) {
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 120; ++seed) {
            vnSrand(seed * 577);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(radicalAnswerStandsAlone(*q))
                << "seed " << seed << " complexity " << options.complexity << ": "
                << QString(q->getQuestion().print()).toStdString();
        }
    }
}
