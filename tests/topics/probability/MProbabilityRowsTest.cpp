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
#include "math/typeset/MMathObject.h"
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
        question.setChoice(0, answer, 1);
        int draws = 0;
        MProbabilityRows::fillWrongValues(&question, format, [&] {
            ++draws;
            return answer;
        });
        EXPECT_EQ(draws, MProbabilityRows::maxWrongAnswerDraws);
        std::set<long> twentieths;
        for (const MMathList& choice : shownChoices(question, 5)) {
            ASSERT_EQ(choice.count(), 1);
            const double value = expressionValue(choice[0]->extractExpression()) * 20;
            EXPECT_NEAR(value, std::round(value), 1e-9);
            twentieths.insert(std::lround(value));
            EXPECT_EQ(listText(choice).contains('/'), format == 0) << listText(choice).toStdString();
        }
        EXPECT_EQ(twentieths, (std::set<long>{1, 2, 3, 4, 5}));
    }
}

// A damaged record (every option far outside its range) still gives questions with an answer: the
// options are clamped, so no complexity is left without a problem form.
// The answer is worked from the given probabilities and shares their numbers: where some answers are 0, each
// wrong value comes from a fresh problem sharing a given probability with the question whenever one of a few
// does.
TEST(MProbabilityRows, ZeroAnswerSetsTakeWrongValuesFromProblemsSharingAGiven)
{
    const auto fraction = [](int numerator, int denominator) {
        MExpression e = MExpression(numerator) / MExpression(denominator);
        e.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
        return e;
    };
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        vnSrand(seed);
        int calls = 0;
        std::set<QString> sharing;
        const auto make = [&](MMathList& question, MMathList& answer, int* identity) {
            if (identity) {
                question.append(MMathObject(fraction(1, 4), 1));
                answer = MProbabilityRows::valueList(fraction(1, 2), 0);
                return 2;
            }
            // Every other fresh problem shows the question's 1/4.
            const bool shares = ++calls % 2 == 0;
            question.append(MMathObject(shares ? fraction(1, 4) : fraction(3, 20), 1));
            answer = MProbabilityRows::valueList(fraction(calls * 7 % 19 + 1, 20), 0);
            if (shares)
                sharing.insert(listText(answer));
            return 2;
        };
        std::unique_ptr<MExpQuestion> q(MProbabilityRows::makeQuestion(
            set, 1, 480, 1, 0, make, [](int) { return MMathList(); }, true));
        ASSERT_NE(q, nullptr);
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
            const QString text = listText(choice);
            if (text != "1 / 2" && text != "0" && text != "1 / 4")
                EXPECT_TRUE(sharing.count(text)) << text.toStdString();
        }
    }
}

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
