/*
 * Tests how probability questions get their wrong choices when fresh draws are of no use, and that
 * four probability generators still produce answered questions from options far out of range. The
 * first test drives MProbabilityRows directly with a draw that returns nothing but the answer; the
 * second treats the generators alike through their common base.
 */
#include "topics/probability/MProbabilityRows.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "topics/probability/MProbabilityIndependenceWordProblemsGeneratorQVE.h"
#include "topics/probability/MProbabilityIndependentDependentGeneratorQVE.h"
#include "topics/probability/MProbabilityMutuallyExclusiveGeneratorQVE.h"
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE.h"

#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

// When fresh problems keep giving the answer, the choices close with multiples of 1/20 not offered yet,
// written as the answer is.
TEST(MProbabilityRows, WrongValuesAtTheCapAreUnofferedTwentieths)
{
    for (int format = 0; format <= 1; ++format) {
        SCOPED_TRACE(format ? "decimals" : "fractions");
        MExpression quarter = MExpression(1) / MExpression(4);
        quarter.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
        const MMathList answer = MProbabilityRows::valueList(quarter, format);
        MExpQuestion question;
        question.setNumChoices(5);
        // The answer takes its slot before the filling starts, so the wrong values have something
        // to differ from.
        question.setChoice(0, answer, 1);
        int draws = 0;
        MProbabilityRows::fillWrongValues(&question, format, [&] {
            ++draws;
            return answer;
        });
        // The draw never yields a new value, so the filling must stop exactly at its cap.
        EXPECT_EQ(draws, MProbabilityRows::maxWrongAnswerDraws);
        std::set<long> twentieths;
        for (const MMathList& choice : shownChoices(question, 5)) {
            ASSERT_EQ(choice.count(), 1);
            // Scaled by 20, each choice should be a whole number: the answer 1/4 gives 0.25 * 20 =
            // 5.
            const double value = expressionValue(choice[0]->extractExpression()) * 20;
            EXPECT_NEAR(value, std::round(value), 1e-9);
            twentieths.insert(std::lround(value));
            EXPECT_EQ(listText(choice).contains('/'), format == 0) << listText(choice).toStdString();
        }
        // The answer is 5 twentieths, so the four wrong choices are 1, 2, 3 and 4; a repeated
        // value would leave the set too small.
        EXPECT_EQ(twentieths, (std::set<long>{1, 2, 3, 4, 5}));
    }
}

// A damaged record (every option far outside its range) still gives questions with an answer: the
// options are clamped, so no complexity is left without a problem form.
TEST(MProbabilityTopics, DamagedOptionsStillGenerate)
{
    MProbabilityIndependentDependentGeneratorQVE rows;
    rows.m_options = {7, -3, 9, 99, -1, 5, 8, -8};
    MProbabilityMutuallyExclusiveGeneratorQVE exclusive;
    exclusive.m_options = {-2, 4, -9, -99, 3, 3, 3, 3};
    MProbabilityIndependenceWordProblemsGeneratorQVE independenceWords;
    independenceWords.m_options = {9, 17, -4, 42};
    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE exclusiveWords;
    exclusiveWords.m_options = {-5, 8, 1000};
    MGenerator* sets[] = {&rows, &exclusive, &independenceWords, &exclusiveWords};
    for (MGenerator* set : sets) {
        SCOPED_TRACE(QString(set->GetRuntimeClass()->className()).toStdString());
        // As a loaded record would: the stored block reaches the dialog clamped.
        set->transferOptionsToDialog();
        // Several seeds are used, since one draw could miss a problem form that the options leave
        // empty.
        for (unsigned seed = 1; seed <= 5; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set->generate());
            ASSERT_NE(q, nullptr);
            auto* question = dynamic_cast<MExpQuestion*>(q.get());
            ASSERT_NE(question, nullptr);
            MMathList answer;
            question->getAnswer(answer);
            EXPECT_GT(answer.count(), 0);
            EXPECT_TRUE(choicesDistinctWithAnswer(*question, question->getNumChoices(), answer));
        }
    }
}
