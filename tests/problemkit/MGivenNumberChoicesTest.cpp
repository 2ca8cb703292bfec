/*
 * Checks that wrong answer choices can be taken from the numbers a question itself shows. The
 * first test pins which numbers are read out of text, columns and figures. The others pass such
 * numbers to the two forms of offerGivenNumberChoice, with the answer already stored as choice 0
 * and next naming the slot to fill.
 */
#include "problemkit/MGivenNumberChoices.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

MMathList numberList(double value)
{
    // Rounds before converting, so a value a hair under 7 still gives 7 where a plain cast would
    // give 6.
    return MMathList(MMathObject(MExpression(long(std::lround(value))), 0));
}

// "AB = 12" and "BC = 7" in a column beside a figure labelled 35.
MMathList givenColumnAndFigure()
{
    auto* column = new MVerticalList;
    column->append(MMathList(MMathObject("AB = 12")));
    column->append(MMathList(MMathObject("BC = 7")));
    MShape figure;
    figure.addElement(MLabel("35", MPoint(0, 0), 68, ""));
    MMathList question;
    question.append(MMathObject(column));
    question.append(MMathObject(figure));
    return question;
}

} // namespace

TEST(MGivenNumberChoices, ReadsTheLinesOfColumnsAndTheLabelsOfFigures)
{
    EXPECT_EQ(numbersShownIn(givenColumnAndFigure()), (std::vector<double>{12, 7, 35}));
    EXPECT_EQ(numbersShownIn(MMathList(MMathObject("x + 2.5"))), (std::vector<double>{2.5}));
}

// The given number offered is never the answer's, and only one the caller accepts.
TEST(MGivenNumberChoices, OffersAGivenNumberOtherThanTheAnswer)
{
    // The figures shown are 12, 7 and 35. The answer takes 12 and the condition below 30 rules out
    // 35, so 7 has to come out whatever the seed.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vnSrand(seed);
        MExpQuestion question;
        question.setQuestion(givenColumnAndFigure());
        question.setChoice(0, numberList(12), 1);
        int next = 1;
        ASSERT_TRUE(
            offerGivenNumberChoice(&question, next, numberList, [](double value) { return value < 30; }));
        EXPECT_EQ(next, 2);
        MMathList offered;
        ASSERT_TRUE(question.getChoice(1, offered));
        EXPECT_TRUE(offered == numberList(7)) << "seed " << seed;
    }
    // The sole number shown is the answer itself, so nothing is left to offer: the call returns
    // false and next stays on the same free slot.
    MExpQuestion none;
    none.setQuestion(MMathList(MMathObject("AB = 12")));
    none.setChoice(0, numberList(12), 1);
    int next = 1;
    EXPECT_FALSE(offerGivenNumberChoice(&none, next, numberList));
    EXPECT_EQ(next, 1);
}

// Where the answer repeats no given number the offer comes with the chance asked for.
TEST(MGivenNumberChoices, OffersWithTheChanceWhereTheAnswerRepeatsNone)
{
    int offered = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        MExpQuestion question;
        int next = 1;
        question.setChoice(0, numberList(40), 1);
        // The answer 40 is neither 12 nor 7, so the 25 percent chance applies. About 50 of the 200
        // seeds should offer, and the bounds 25 and 75 leave wide room around that.
        offered += offerGivenNumberChoice(&question, next, 40, {12, 7}, numberList, {}, 25) ? 1 : 0;
    }
    EXPECT_GT(offered, 25);
    EXPECT_LT(offered, 75);
}
