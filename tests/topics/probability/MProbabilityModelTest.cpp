/*
 * Checks the model that draws the probabilities of two events and writes them as statements. Most
 * checks recompute the related probabilities in doubles from P(A), P(B) and P(A and B) and compare
 * them with what the model reports, while a table tests the acceptance rule on fixed fractions. A
 * model is drawn in its constructor, so vnSrand must come before it, and the same seed and type
 * are expected to give the same events whatever the number format.
 */
#include "topics/probability/MProbabilityModel.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <cmath>
#include <set>

namespace {

using Type = MProbabilityModel::Type;

// The value as twentieths, or -1 when it is not a whole number of them.
int twentieths(const MExpression& e)
{
    // The tolerance absorbs rounding in the double: 0.35 gives 7, while 0.33 gives 6.6 and so -1.
    // The result -1 lies outside 4 to 16, so the range checks of the callers reject it too.
    const double v = expressionValue(e) * 20;
    return std::abs(v - std::round(v)) < 1e-9 ? int(std::round(v)) : -1;
}

MExpression fraction(int numerator, int denominator)
{
    // The division is done on expressions, since 1 / 2 on plain ints would be 0. The quotient is
    // then simplified, so that it can be compared with a model's value by ==.
    MExpression e = MExpression(numerator) / MExpression(denominator);
    e.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    return e;
}

} // namespace

// Every drawn model of every type keeps the bounds: P(A), P(B) are n/20 for n 4..16, P(A and B) at least
// 0.1 below each, P(A or B) at most 0.9, P(A|B) with at most three decimals, and the type's own rule.
TEST(MProbabilityModel, DrawsKeepTheBoundsOfTheirType)
{
    const struct
    {
        const char* name;
        Type type;
    } rows[] = {{"independent", MProbabilityModel::Independent},
                {"dependent", MProbabilityModel::Dependent},
                {"mutually exclusive", MProbabilityModel::MutuallyExclusive},
                {"not mutually exclusive", MProbabilityModel::NotMutuallyExclusive}};
    static_assert(MProbabilityModel::NotMutuallyExclusive == MProbabilityModel::IndependentOrDependent, "");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<int> as;
        int independentOnes = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(seed);
            const MProbabilityModel m(row.type, 0, 0, MExpression("A"), MExpression("B"));
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // The number of attempts is capped, and an ASSERT ends the test if the cap is passed.
            ASSERT_LE(m.drawAttempts(), MProbabilityModel::maxDrawAttempts);
            const int n = twentieths(m.probability_A());
            const int k = twentieths(m.probability_B());
            as.insert(n);
            EXPECT_TRUE(n >= 4 && n <= 16) << n;
            EXPECT_TRUE(k >= 4 && k <= 16) << k;
            const double a = n / 20.0;
            const double b = k / 20.0;
            const double ab = expressionValue(m.probability_A_and_B());
            EXPECT_LE(ab, a - 0.1 + 1e-12);
            EXPECT_LE(ab, b - 0.1 + 1e-12);
            EXPECT_LE(a + b - ab, 0.9 + 1e-12);
            const double given = expressionValue(m.probability_A_given_B());
            // A value of at most three decimals becomes whole when multiplied by 1000: 3/8 gives
            // 375, while 9/35 gives 257.14 and fails.
            EXPECT_NEAR(given * 1000, std::round(given * 1000), 1e-6);
            EXPECT_NEAR(expressionValue(m.probability_A_or_B()), a + b - ab, 1e-12);
            EXPECT_NEAR(expressionValue(m.probability_not_A()), 1 - a, 1e-12);
            EXPECT_NEAR(expressionValue(m.probability_not_B()), 1 - b, 1e-12);
            EXPECT_NEAR(expressionValue(m.probability_B_given_A()), ab / a, 1e-12);
            const bool independent = std::abs(ab - a * b) < 1e-12;
            independentOnes += independent;
            // The dependent rule: P(A)(P(B) ± j/20), j 1..3.
            const double shift = std::round((ab / a - b) * 20);
            const bool dependentRule = !independent && std::abs(ab / a - b - shift / 20) < 1e-12 &&
                                       std::abs(shift) >= 1 && std::abs(shift) <= 3;
            switch (row.type) {
            case MProbabilityModel::Independent:
                EXPECT_TRUE(independent);
                break;
            case MProbabilityModel::Dependent:
                EXPECT_TRUE(dependentRule);
                break;
            case MProbabilityModel::MutuallyExclusive:
                EXPECT_EQ(ab, 0.0);
                EXPECT_EQ(expressionValue(m.probability_A_given_B()), 0.0);
                break;
            default:
                EXPECT_GT(ab, 0.0);
                EXPECT_TRUE(independent || dependentRule);
                break;
            }
        }
        EXPECT_GE(as.size(), 8u);
        // This type may draw either kind of events, so of its 300 models more than 50 and fewer
        // than 250 must be independent. The checks inside the loop would also pass if one kind
        // never came up.
        if (row.type == MProbabilityModel::NotMutuallyExclusive) {
            EXPECT_GT(independentOnes, 50);
            EXPECT_LT(independentOnes, 250);
        }
    }
}

// The acceptance of one attempt, on the worked cases.
TEST(MProbabilityModel, AcceptanceOfWorkedAttempts)
{
    // Each refused row breaks a single bound. For 4/5 twice, P(A or B) = 1.6 - 0.64 = 0.96 passes
    // 0.9, although 0.64 is far enough below 0.8. For 9/35 the sums are fine, but the decimal does
    // not end. The rows exactly 0.1 below and with union 0.9 show that both limits are inclusive.
    const struct
    {
        const char* name;
        MExpression a, b, ab;
        bool accepted;
    } rows[] = {
        {"halves, independent", fraction(1, 2), fraction(1, 2), fraction(1, 4), true},
        {"sixteen twentieths each", fraction(4, 5), fraction(4, 5), fraction(16, 25), false},
        {"P(A|B) = 9 / 35", fraction(3, 10), fraction(7, 20), fraction(9, 100), false},
        {"P(A|B) = 3 / 8 passes", fraction(3, 10), fraction(2, 5), fraction(3, 20), true},
        {"exactly 0.1 below", fraction(1, 2), fraction(1, 2), fraction(2, 5), true},
        {"mutually exclusive, union 0.9", fraction(1, 2), fraction(2, 5), MExpression(0), true},
        {"mutually exclusive, union 0.95", fraction(1, 2), fraction(9, 20), MExpression(0), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MProbabilityModel::acceptable(row.a, row.b, row.ab), row.accepted);
    }
}

// Statements: the event in words or symbols, the value as a fraction or decimal, "?" when hidden, and two
// blanks after each.
TEST(MProbabilityModel, Statements)
{
    // Mutually exclusive events make P(A and B) and P(A|B) zero whatever is drawn, so these texts
    // do not depend on the seed. The statements whose values would depend on it are asked for
    // hidden.
    vnSrand(7);
    const MProbabilityModel words(MProbabilityModel::MutuallyExclusive, 0, 0, MExpression("A"),
                                  MExpression("B"));
    EXPECT_EQ(listText(words.probability_A_and_B_formatted(0)), "P(A and B) = 0  ");
    EXPECT_EQ(listText(words.probability_not_A_formatted(1)), "P(not A) = ?  ");
    EXPECT_EQ(listText(words.probability_A_or_B_formatted(1)), "P(A or B) = ?  ");
    EXPECT_EQ(listText(words.probability_B_given_A_formatted(1)), "P(B|A) = ?  ");
    EXPECT_EQ(listText(words.probability_A_given_B_formatted(0)), "P(A|B) = 0  ");

    const MProbabilityModel symbols(MProbabilityModel::Independent, 0, 1, MExpression("A"), MExpression("B"));
    // Any argument other than 0 is meant to hide the value, hence 5 here as well as 1.
    EXPECT_EQ(listText(symbols.probability_A_or_B_formatted(5)),
              QString::fromUtf8("P(A \xE2\x88\xAA B) = ?  "));
    EXPECT_EQ(listText(symbols.probability_A_and_B_formatted(1)),
              QString::fromUtf8("P(A \xE2\x88\xA9 B) = ?  "));
    const MMathList complement = symbols.probability_not_B_formatted(1);
    // The count is an ASSERT because item 2 is read next. That item is an expression with a raised
    // c, not plain text, so its printed form is matched by a pattern that tolerates an optional
    // space.
    ASSERT_EQ(complement.count(), 6);
    EXPECT_EQ(complement[2]->getType(), MMathObject::expressionType);
    EXPECT_TRUE(QString(complement[2]->print()).contains(QRegularExpression("B.*\\^ ?c$")))
        << QString(complement[2]->print()).toStdString();

    // Decimals: 3/20 shows 0.15, the exact form 3/20.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        const MProbabilityModel exact(MProbabilityModel::Independent, 0, 0, MExpression("A"),
                                      MExpression("B"));
        // P(A and B) = 3/20 needs numerators with product 60, and the bounds leave 5 with 12 or 6
        // with 10, in either order. A loop over seeds finds such a draw without tying the test to
        // one seed.
        if (!(exact.probability_A_and_B() == fraction(3, 20)))
            continue;
        // Seeding again repeats the draw, so the two models differ only in how they show the same
        // value.
        vnSrand(seed);
        const MProbabilityModel decimal(MProbabilityModel::Independent, 1, 0, MExpression("A"),
                                        MExpression("B"));
        EXPECT_EQ(listText(decimal.probability_A_and_B_formatted(0)), "P(A and B) = 0.15  ");
        EXPECT_EQ(listText(exact.probability_A_and_B_formatted(0)), "P(A and B) = 3 / 20  ");
        return;
    }
    ADD_FAILURE() << "no seed drew P(A and B) = 3 / 20";
}

// A type outside the enumeration draws as independent events, and the words of a shown complement.
TEST(MProbabilityModel, DamagedTypeDrawsIndependentEvents)
{
    for (const int damaged : {-1, 4, 1000}) {
        SCOPED_TRACE(damaged);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed);
            const MProbabilityModel m(static_cast<Type>(damaged), 0, 0, MExpression("A"), MExpression("B"));
            const double a = expressionValue(m.probability_A());
            const double b = expressionValue(m.probability_B());
            // The product rule is what marks the events as independent, so it is the check that
            // the fallback was used. The statement below is matched only by its start, because its
            // value changes with the seed.
            EXPECT_NEAR(expressionValue(m.probability_A_and_B()), a * b, 1e-12);
            EXPECT_TRUE(listText(m.probability_not_A_formatted(0)).startsWith("P(not A) = "));
        }
    }
}
