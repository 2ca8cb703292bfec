/*
 * Exercises a list of factors, each a letter with a power and perhaps a subscript expression.
 * Small helpers build lists without merging anything, simplify copies, and write the factors out
 * in list order, so that a comparison of text also checks the order. Simplifying is the centre of
 * it: it adds up the powers of equal factors and drops those that reach zero, and many tests
 * compare raw lists with merged ones. The later tests cover who owns subscripts and storage after
 * copies and moves, and reading from archives, damaged ones included.
 */
#include "math/engine/MVariableList.h"

#include "EngineTestSupport.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <climits>

#include <random>

namespace {

MVar var(char letter, long power)
{
    return MVar(letter, power, nullptr);
}

// The new subscript object is handed to the MVar; nothing in these tests deletes it.
MVar subscripted(char letter, long power, const char* subscript)
{
    return MVar(letter, power, new MMathObject(MExpression(subscript), 0));
}

// Appends the factors one by one without merging, so x and x stay two factors until the list is
// simplified.
MVariableList list(std::initializer_list<MVar> factors)
{
    MVariableList result;
    for (const MVar& v : factors)
        result.append(v);
    return result;
}

// The factors as text, in list order: "x^2 y".
std::string describe(const MVariableList& l)
{
    std::string out;
    for (int i = 0; i < l.count(); ++i) {
        if (!out.empty())
            out += " ";
        out += text(l.at(i).print());
    }
    return out;
}

// Works on a copy, so the argument of the caller stays unsimplified.
MVariableList simplified(MVariableList l)
{
    l.simplify(604);
    return l;
}

// The quick refusal of a term as a number must agree with simplifying: a letter kept exactly when
// simplifying leaves a factor other than an unsubscripted e or pi.
TEST(MVariableList, KeepsALetterAgreesWithSimplifying)
{
    // A yes is certain, a no is not. The answer is yes only if some letter has powers of one sign,
    // as y^-2 has beside x and x^-1. With both signs it is no, even for x^2 times x^-1, which
    // really leaves x. Subscripts are not compared here: x_1 and x_2^-1 share the letter x and so
    // also give no, although they would not cancel. An e with a subscript is an ordinary variable
    // and gives yes.
    const struct
    {
        const char* name;
        MVariableList input;
        bool keeps;
    } rows[] = {
        {"empty", list({}), false},
        {"e and pi", list({var('e', 2), var(MVar::PI, -1)}), false},
        {"x", list({var('x', 1)}), true},
        {"x over x", list({var('x', 1), var('x', -1)}), false},
        // Powers of both signs: whether they cancel is left to simplifying.
        {"x squared over x", list({var('x', 2), var('x', -1)}), false},
        {"x to the power 0", list({var('x', 0)}), false},
        {"x over x beside y", list({var('x', 1), var('x', -1), var('y', -2)}), true},
        {"subscripted e", list({subscripted('e', 1, "2")}), true},
        {"equal subscripts cancel", list({subscripted('x', 1, "n+1"), subscripted('x', -1, "1+n")}), false},
        {"unequal subscripts", list({subscripted('x', 1, "1"), subscripted('x', -1, "2")}), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.input.keepsALetter(), row.keeps);
        // Where it answers yes, simplifying must leave such a letter; where no, it may or may not.
        if (row.keeps)
            EXPECT_GT(simplified(row.input).count(1, 1), 0);
    }
}

TEST(MVariableList, SimplifyMergesLikeFactorsInFirstAppearanceOrder)
{
    struct Row
    {
        const char* name;
        MVariableList input;
        const char* expected;
    };
    // In the first row x has 1 - 1 = 0 and is dropped, while y has 1 + 2 = 3. A merged factor
    // stays where its letter first appeared, so z a^2 z gives z^2 before a^2. Subscripts are
    // simplified before they are compared, which lets n+1 and 1+n merge; in the printed "a_n +
    // 1^2" the power 2 belongs to a, not to the 1.
    const Row rows[] = {
        {"x y x^-1 y^2", list({var('x', 1), var('y', 1), var('x', -1), var('y', 2)}), "y^3"},
        {"x x^-1", list({var('x', 1), var('x', -1)}), ""},
        {"x1 x2 stay apart", list({subscripted('x', 1, "1"), subscripted('x', 1, "2")}), "x_1 x_2"},
        {"x1 x1 merge", list({subscripted('x', 1, "1"), subscripted('x', 1, "1")}), "x_1^2"},
        {"order of first appearance", list({var('z', 1), var('a', 2), var('z', 1), var('b', 0)}), "z^2 a^2"},
        {"subscripts equal after simplifying", list({subscripted('a', 1, "n+1"), subscripted('a', 1, "1+n")}),
         "a_n + 1^2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MVariableList l(row.input);
        EXPECT_FALSE(l.isSimplified());
        l.simplify(604);
        EXPECT_TRUE(l.isSimplified());
        EXPECT_EQ(describe(l), row.expected);
    }
}

TEST(MVariableList, EqualityIgnoresOrder)
{
    EXPECT_TRUE(simplified(list({var('x', 2), var('y', 1)})) == simplified(list({var('y', 1), var('x', 2)})));
    EXPECT_FALSE(simplified(list({var('x', 2), var('y', 1)})) ==
                 simplified(list({var('x', 1), var('y', 2)})));
    // Neither side is simplified here: x times x equals x^2 all the same, so callers need not
    // simplify before comparing.
    EXPECT_TRUE(list({var('x', 1), var('x', 1)}) == list({var('x', 2)}));
    EXPECT_TRUE(list({subscripted('x', 1, "1"), var('y', 1)}) ==
                list({var('y', 1), subscripted('x', 1, "1")}));
    EXPECT_FALSE(list({subscripted('x', 1, "1")}) == list({subscripted('x', 1, "2")}));
    // A variable with a subscript never equals the bare letter.
    EXPECT_FALSE(list({subscripted('x', 1, "1")}) == list({var('x', 1)}));
    EXPECT_TRUE(MVariableList() == MVariableList());
}

TEST(MVariableList, PowersOfOneVariable)
{
    MVariableList l = list({var('x', 2), var('y', 1)});
    // The argument serves as search key and as output: its own power 0 is ignored in the search
    // and then overwritten with the 2 that was found.
    MVar x = var('x', 0);
    EXPECT_EQ(l.getPower(x), 2);
    EXPECT_EQ(x.getPower(), 2);
    // Setting a power of 0 removes the factor. If the variable is not in the list, the call
    // returns false and changes nothing.
    MVar y0 = var('y', 0);
    EXPECT_TRUE(l.setPower(y0));
    EXPECT_EQ(describe(l), "x^2");
    MVar z0 = var('z', 0);
    EXPECT_FALSE(l.setPower(z0));
    EXPECT_EQ(describe(l), "x^2");
    // A power other than 0 for a variable that is not there adds it to the list.
    EXPECT_TRUE(l.setPower('z', 3));
    EXPECT_EQ(describe(simplified(l)), "x^2 z^3");
    EXPECT_TRUE(l.setPower('x', 5));
    EXPECT_EQ(describe(simplified(l)), "x^5 z^3");
}

TEST(MVariableList, CountsLeaveOutEAndPi)
{
    // The first flag leaves out e and the second leaves out pi. The e with a subscript is an
    // ordinary variable and is counted in each case, so both flags together leave x and e_1.
    const MVariableList l = list({var('e', 1), var(MVar::PI, 1), var('x', 1), subscripted('e', 1, "1")});
    EXPECT_EQ(l.count(1, 1), 2);
    EXPECT_EQ(l.count(0, 0), 4);
    EXPECT_EQ(l.count(1, 0), 3);
    const MVariableList degrees = list({var('e', 3), var('x', 2), var(MVar::PI, 1)});
    // The degree is the sum of the powers: 3 + 2 + 1 = 6, or 3 once e^3 is left out.
    EXPECT_EQ(degrees.getDegree(1), 3);
    EXPECT_EQ(degrees.getDegree(0), 6);
}

TEST(MVariableList, MaxPowerRootsAndConjugates)
{
    EXPECT_EQ(text(list({var('x', 2), var('y', 2), var('z', 3)}).getMaxPower(0).print()), "z^3");
    // On a tie the earlier factor wins.
    EXPECT_EQ(text(list({var('x', 2), var('y', 2)}).getMaxPower(0).print()), "x^2");
    // No power above zero means no result, shown by an MVar whose letter is 0. The flag in the
    // next check passes over e, so x^2 wins against e^5.
    EXPECT_EQ(list({var('x', -1)}).getMaxPower(0).getLetter(), 0);
    EXPECT_EQ(text(list({var('e', 5), var('x', 2)}).getMaxPower(1).print()), "x^2");

    MVariableList root;
    // A root exists only if the index divides each power: the square root halves 4 and 2 to 2 and
    // 1, while 3 has no half. An index of 0 is refused and must not lead to a division by zero.
    EXPECT_TRUE(list({var('x', 4), var('y', 2)}).getRoot(2, root));
    EXPECT_EQ(describe(root), "x^2 y");
    EXPECT_FALSE(list({var('x', 3)}).getRoot(2, root));
    EXPECT_FALSE(list({var('x', 3)}).getRoot(0, root));

    // The conjugate fills each power up to a multiple of the index 3. x^2 lacks 1 and gets x; y^3
    // is already a multiple and still gets a full y^3. The product with the original is x^3 y^6,
    // whose cube root comes out whole.
    EXPECT_EQ(describe(list({var('x', 2), var('y', 3)}).computeFalseConjugate(3)), "x y^3");
    MVariableList l = list({var('x', 2), var('y', 3)});
    // The power 3 of y reaches an index of 3, but no power here reaches 4.
    EXPECT_TRUE(l.canReduceRoot(3));
    EXPECT_FALSE(l.canReduceRoot(4));
    // Even powers are never negative, below zero too. One odd power is enough for a no, and an
    // empty list stands for 1.
    EXPECT_TRUE(list({var('x', 2), var('y', -4)}).isNonNegative());
    EXPECT_FALSE(list({var('x', 2), var('y', 1)}).isNonNegative());
    EXPECT_TRUE(MVariableList().isNonNegative());
}

TEST(MVariableList, CommonFactors)
{
    struct Row
    {
        const char* name;
        MVariableList a;
        MVariableList b;
        const char* newA;
        const char* newB;
        const char* gcf;
    };
    // The common factor takes the lower power of each variable, and a missing variable counts as
    // power 0. For x^-2 and x^3 that is x^-2, and cancelling leaves -2 + 2 = 0 on one side and 3 +
    // 2 = 5 on the other. In the row with x^-2 and y, GCF still gives x^-2, but cancelGCF changes
    // neither list because they share no variable.
    const Row rows[] = {
        {"x^3 y and x^2 z", list({var('x', 3), var('y', 1)}), list({var('x', 2), var('z', 1)}), "x y", "z",
         "x^2"},
        {"equal squares", list({var('x', 2)}), list({var('x', 2)}), "", "", "x^2"},
        {"negative powers", list({var('x', -2)}), list({var('x', 3)}), "", "x^5", "x^-2"},
        {"x^2 y and x^5 z", list({var('x', 2), var('y', 1)}), list({var('x', 5), var('z', 1)}), "y", "x^3 z",
         "x^2"},
        {"x^-2 and y", list({var('x', -2)}), list({var('y', 1)}), "x^-2", "y", "x^-2"},
        {"empty", MVariableList(), list({var('y', 1)}), "", "y", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(describe(GCF(row.a, row.b)), row.gcf);
        // Cancelling works in place, so it gets copies of the const rows.
        MVariableList a(row.a);
        MVariableList b(row.b);
        cancelGCF(a, b);
        EXPECT_EQ(describe(a), row.newA);
        EXPECT_EQ(describe(b), row.newB);
    }
}

TEST(MVariableList, Products)
{
    const MVariableList a = list({var('x', 2), var('y', 1)});
    const MVariableList b = list({var('y', 2), var('z', 1)});
    // Products come out merged: the two y factors add up to y^3, at the place of the first.
    EXPECT_EQ(describe(a * b), "x^2 y^3 z");
    MVariableList c(a);
    c *= b;
    EXPECT_EQ(describe(c), "x^2 y^3 z");
    MVariableList single = list({var('x', 2)});
    // Powers that cancel leave an empty list, which still counts as simplified.
    single *= list({var('x', -2)});
    EXPECT_EQ(describe(single), "");
    EXPECT_TRUE(single.isSimplified());
    MVariableList self = list({var('x', 1), var('y', 1)});
    // The list is both source and target, so its factors must not be changed before they have been
    // read; each power doubles exactly once.
    self *= self;
    EXPECT_EQ(describe(self), "x^2 y^2");
}

// Squaring a square 99 times passes any long: the power is held at the end of the range, never wrapped.
TEST(MVariableList, PowersBeyondALongSaturate)
{
    const long huge = 4611686018427387904L; // 2^62
    MVariableList single = list({var('x', huge)});
    // 2^62 + 2^62 = 2^63, one more than the largest 64-bit long.
    single *= list({var('x', huge)});
    EXPECT_EQ(single.at(0).getPower(), LONG_MAX);
    // The first two x factors reach -2^63, exactly the lowest long; the third would go beyond it.
    // The y in between makes the merge work across a gap.
    MVariableList merged = list({var('x', -huge), var('y', 1), var('x', -huge), var('x', -huge)});
    merged.simplify(0);
    EXPECT_EQ(merged.at(0).getPower(), LONG_MIN);
    // The degree is an int, so the sum is held at INT_MAX rather than at the limit of a long.
    EXPECT_EQ(list({var('x', huge), var('y', huge)}).getDegree(0), INT_MAX);
}

TEST(MVariableList, LettersAndMembership)
{
    MVariableList l = list({var('x', 1), var('e', 1), var(MVar::PI, 2), var('x', 1)});
    int count = 0;
    char letters[8] = {};
    // Both flags are set, so e and pi are left out and only x remains. The call also simplifies
    // the list itself, as the next check of its text shows: the two x have become x^2.
    EXPECT_EQ(l.getVars(count, letters, 1, 1), 1);
    EXPECT_STREQ(letters, "x");
    EXPECT_EQ(describe(l), "x^2 e PI^2");
    // The first flag leaves out e, so x^2 and PI^2 come back. The array is the caller's to free
    // with delete[]; an empty list gives a null pointer instead.
    MVar* vars = l.getVarsEx(count, 1, 0, 0);
    ASSERT_NE(vars, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(text(vars[1].print()), "PI^2");
    delete[] vars;
    EXPECT_EQ(MVariableList().getVarsEx(count, 0, 0, 0), nullptr);
    EXPECT_TRUE(l.hasVarUnsimplified('e'));
    int position = -1;
    // The search goes by the variable and not by its power, so PI^7 finds PI^2 at position 2. When
    // nothing is found the position ends at 3, the number of factors, which is not a valid index.
    EXPECT_TRUE(l.hasVarUnsimplified(var(MVar::PI, 7), position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(l.hasVarUnsimplified(var('q', 1), position));
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(list({var('y', 3)}).isOneVar('y', 3));
    EXPECT_FALSE(list({var('y', 3), var('x', 1)}).isOneVar('y', 3));
    EXPECT_TRUE(l.deleteVar('x'));
    EXPECT_EQ(describe(l), "e PI^2");
    EXPECT_FALSE(l.deleteVar('x'));
    // A variable already in the list is not added again: e goes from power 1 to 4, not to 5, and w
    // is appended.
    l.addNewVarsToList(list({var('e', 4), var('w', 1)}));
    EXPECT_EQ(describe(l), "e^4 PI^2 w");
    EXPECT_FALSE(l.hasVariableWithSubscript());
    EXPECT_TRUE(list({subscripted('a', 1, "0")}).hasVariableWithSubscript());
    // An index outside the list gives an MVar with letter 0, below zero as well as past the end.
    EXPECT_EQ(l[7].getLetter(), 0);
    EXPECT_EQ(l[-1].getLetter(), 0);
}

TEST(MVariableList, PrintIsTheTypedForm)
{
    struct Row
    {
        const char* name;
        MVariableList l;
        const char* printed;
    };
    // Powers are spelled out as repeated letters, and a negative power prints as nothing. A star
    // separates factors where running them together would read differently: PI beside x, or y
    // after the subscript in x1. The subscript decides its own form: digits follow the letter
    // directly, a letter comes after an underscore, plain text is quoted, and a longer expression
    // is put in brackets.
    const Row rows[] = {
        {"x^2 y", list({var('x', 2), var('y', 1)}), "xxy"},
        {"pi x", list({var(MVar::PI, 1), var('x', 1)}), "PI*x"},
        {"x pi", list({var('x', 1), var(MVar::PI, 1)}), "x*PI"},
        {"pi squared", list({var(MVar::PI, 2)}), "PI*PI"},
        {"pi theta", list({var(MVar::PI, 1), var(MVar::THETA, 1)}), "PI*THETA"},
        {"x1 y", list({subscripted('x', 1, "1"), var('y', 1)}), "x1*y"},
        {"x^-1", list({var('x', -1)}), ""},
        {"x_n", list({subscripted('x', 1, "n")}), "x_n"},
        {"text subscript", list({MVar('v', 1, new MMathObject(CString("max"))), var('y', 1)}), "v_\"max\"*y"},
        {"a_(n-1) b", list({subscripted('a', 1, "n-1"), var('b', 1)}), "a_[ n - 1 ]*b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.l.print()), row.printed);
    }
}

// The typed form reads back as the same factors.
TEST(MVariableList, PrintReadsBack)
{
    const MVariableList lists[] = {
        list({var('x', 3), var('y', 1)}),
        list({var(MVar::PI, 2), var('x', 1)}),
        list({subscripted('x', 2, "12"), var('y', 1)}),
        list({subscripted('a', 1, "n-1"), var('b', 2)}),
        list({MVar('v', 1, new MMathObject(CString("max"))), var('w', 1)}),
    };
    for (const MVariableList& l : lists) {
        SCOPED_TRACE(text(l.print()));
        MExpression back(static_cast<const char*>(l.print()));
        ASSERT_TRUE(back.isValid());
        // The text spells x^3 as xxx, so the parsed expression is simplified to merge the letters
        // again.
        back.simplify(nullptr);
        // Stops here if the result is not a single term, because only then is it right to look at
        // its variables.
        ASSERT_EQ(back.getType(), ETTERM) << text(back.print());
        EXPECT_TRUE(back.term.getVariables() == l);
    }
}

TEST(MVariableList, SignatureIgnoresLetters)
{
    // Only the powers count here, so x^2 y and z^2 w share a signature while x y has another. An
    // empty list gives 1.
    EXPECT_EQ(list({var('x', 2), var('y', 1)}).getSignature(),
              list({var('z', 2), var('w', 1)}).getSignature());
    EXPECT_NE(list({var('x', 2), var('y', 1)}).getSignature(),
              list({var('x', 1), var('y', 1)}).getSignature());
    EXPECT_EQ(MVariableList().getSignature(), 1u);
}

// Lists that compare equal must share a key (the key only rules pairs out), simplified or not.
TEST(MVariableList, LikenessKeyIsEqualForEqualListsSimplifiedOrNot)
{
    MVariableList xy = list({var('x', 2), var('y', 1)});
    MVariableList yx = list({var('y', 1), var('x', 2)});
    xy.simplify(604);
    yx.simplify(604);
    ASSERT_TRUE(xy == yx);
    EXPECT_NE(xy.likenessKey(), 0u);
    EXPECT_EQ(xy.likenessKey(), yx.likenessKey());
    // The same check with a subscript, which takes part in the comparison and so has to enter the
    // key independently of the order.
    MVariableList subscripts = list({subscripted('a', 1, "1"), var('b', 3)});
    MVariableList swapped = list({var('b', 3), subscripted('a', 1, "1")});
    subscripts.simplify(604);
    swapped.simplify(604);
    ASSERT_TRUE(subscripts == swapped);
    EXPECT_EQ(subscripts.likenessKey(), swapped.likenessKey());
    struct Row
    {
        const char* name;
        MVariableList other;
    };
    // Near misses that the key is expected to tell apart. The swapped powers matter most: x y^2
    // and x^2 y have the same letters and the same set of powers, so a key that added up letters
    // and powers separately would not see a difference.
    const Row differing[] = {
        {"other power", list({var('x', 1), var('y', 1)})},
        {"other letter", list({var('x', 2), var('z', 1)})},
        {"powers swapped", list({var('x', 1), var('y', 2)})},
        {"one fewer", list({var('x', 2)})},
    };
    for (const Row& row : differing) {
        SCOPED_TRACE(row.name);
        MVariableList other = row.other;
        other.simplify(604);
        EXPECT_NE(other.likenessKey(), xy.likenessKey());
    }
    // A list not simplified is keyed as its simplified copy: x * x as x^2, and y * x^2 as x^2 * y.
    MVariableList square = list({var('x', 2)});
    square.simplify(604);
    MVariableList unsimplified = list({var('x', 1)});
    unsimplified.append(var('x', 1));
    ASSERT_FALSE(unsimplified.isSimplified());
    EXPECT_EQ(unsimplified.likenessKey(), square.likenessKey());
    MVariableList reordered = list({var('y', 1)});
    reordered.append(var('x', 2));
    // Guards the check below: if appending had simplified the list, the path for unsimplified
    // lists would not be tested.
    ASSERT_FALSE(reordered.isSimplified());
    EXPECT_EQ(reordered.likenessKey(), xy.likenessKey());
    // With subscripts too: a_1 * b^3 * a_1 keys as a_1^2 * b^3.
    MVariableList subscriptSquare = list({subscripted('a', 2, "1"), var('b', 3)});
    subscriptSquare.simplify(604);
    MVariableList repeated = list({subscripted('a', 1, "1"), var('b', 3), subscripted('a', 1, "1")});
    ASSERT_FALSE(repeated.isSimplified());
    EXPECT_EQ(repeated.likenessKey(), subscriptSquare.likenessKey());
}

TEST(MVariableList, CopiesAndMovesOwnTheirSubscripts)
{
    MVariableList source = list({subscripted('x', 1, "1"), var('y', 2)});
    MVariableList copy(source);
    // The source is emptied and filled again before the copy is read, so a subscript shared by
    // both would show up as a wrong text.
    source.emptyList();
    source.append(var('q', 1));
    EXPECT_EQ(describe(copy), "x_1 y^2");
    MVariableList moved(std::move(copy));
    EXPECT_EQ(describe(moved), "x_1 y^2");
    EXPECT_EQ(copy.count(), 0);
    // Only its own inline slots are left.
    EXPECT_EQ(copy.capacity(), 2);
    // A list that was moved from is empty but still usable and takes new factors.
    copy.append(var('z', 1));
    EXPECT_EQ(describe(copy), "z");
    // Assigning a list to itself must not release its factors before copying them.
    moved = moved;
    EXPECT_EQ(describe(moved), "x_1 y^2");
    MVariableList assigned;
    assigned = std::move(moved);
    EXPECT_EQ(describe(assigned), "x_1 y^2");

    // Lists longer than the slots inside the object hand their array over; short ones move factor by factor,
    // into long and short lists alike.
    MVariableList longList = list({var('a', 1), subscripted('b', 2, "2"), var('c', 3), var('d', 4), var('f', 5)});
    // Five factors do not fit into the slots inside the object, so this takes the path that hands
    // the array over. The source must let go of that array, which is why it is used again
    // afterwards.
    MVariableList takenLong(std::move(longList));
    EXPECT_EQ(describe(takenLong), "a b_2^2 c^3 d^4 f^5");
    EXPECT_EQ(longList.count(), 0);
    longList.append(var('g', 1));
    EXPECT_EQ(describe(longList), "g");
    // A short list moved into a long one: the two factors replace all five, with nothing of the
    // old ones left behind.
    takenLong = std::move(assigned);
    EXPECT_EQ(describe(takenLong), "x_1 y^2");
    MVariableList shortList = list({var('z', 1)});
    // Here the short list is the target and has to grow from one factor to three.
    shortList = MVariableList(list({var('p', 1), var('q', 2), var('r', 3)}));
    EXPECT_EQ(describe(shortList), "p q^2 r^3");
}

TEST(MVariableList, SubstitutionReachesSubscripts)
{
    MVariableList l = list({subscripted('a', 1, "n+1"), var('n', 1)});
    // Only subscripts are touched: with n = 2 the subscript n+1 becomes 3 after simplifying, while
    // the factor n beside it stays a variable.
    EXPECT_EQ(l.substituteIntoSubscripts('n', MExpression(2L), 1), 1);
    EXPECT_FALSE(l.isSimplified());
    l.simplify(604);
    EXPECT_EQ(describe(l), "a_3 n");
    // The search looks inside subscripts, where n is itself a term; a list without subscripts has
    // nothing to find.
    EXPECT_TRUE(list({subscripted('a', 1, "n")}).containsExpressionType(ETTERM));
    EXPECT_FALSE(list({var('a', 1)}).containsExpressionType(ETTERM));
}

TEST(MVariableList, ArchiveBytes)
{
    MVariableList l = list({var('x', 2), var('y', 1)});
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << l; });
    EXPECT_EQ(bytes.toHex(), QByteArray("9cffffff0200000002000000"
                                        "01000000780200000000000000"
                                        "01000000790100000000000000"));
    MVariableList back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    // A list read from an archive does not count as simplified, even if its factors are already
    // merged.
    EXPECT_FALSE(back.isSimplified());
    EXPECT_EQ(describe(back), "x^2 y");

    MVar v('x', -3, nullptr);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { ar << v; }).toHex(), QByteArray("0100000078fdffffff00000000"));
}

TEST(MVariableList, ArchiveReadsOldListsAndRefusesNewerOnes)
{
    // Starts with a factor of its own to show that loading replaces the contents instead of adding
    // to them.
    MVariableList old = list({var('q', 1)});
    loadBytes(hexBytes("02000000780200000079ffffffff"), [&](CArchive& ar) { ar >> old; });
    EXPECT_EQ(describe(old), "x^2 y^-1");
    EXPECT_FALSE(old.isSimplified());

    MVariableList future;
    // A list or a single variable with a newer layout number is refused with an exception instead
    // of being read on a guess.
    EXPECT_THROW(loadBytes(hexBytes("9cffffff0300000000000000"), [&](CArchive& ar) { ar >> future; }),
                 MArchiveException);
    MVar v;
    EXPECT_THROW(loadBytes(hexBytes("0200000078010000000000000000"), [&](CArchive& ar) { ar >> v; }),
                 MArchiveException);
    // A huge count with little data behind it reads what is there.
    MVariableList greedy;
    loadBytes(hexBytes("9cffffff02000000ffffff7f0100000078020000000000000000"),
              [&](CArchive& ar) { ar >> greedy; });
    EXPECT_EQ(describe(greedy), "x^2");
    // The stored count must not decide how much memory is set aside; the capacity stays small
    // because only one factor could be read.
    EXPECT_LE(greedy.capacity(), 64);
}

// A record may hold many factors at the largest power still spelled out; they print whole.
TEST(MVariableList, LongSpelledOutPowersPrintWhole)
{
    QByteArray bytes = hexBytes("64000000"); // the layout from before the marker: 100 factors
    for (int i = 0; i < 100; ++i)
        bytes += hexBytes("78e8030000"); // x^1000
    MVariableList l;
    loadBytes(bytes, [&](CArchive& ar) { ar >> l; });
    // Loading does not merge: the equal factors stay 100 entries instead of becoming one.
    ASSERT_EQ(l.count(0, 0), 100);
    // 100 factors of 1,000 letters each make 100,000 letters, so the text must not be cut at some
    // fixed length.
    EXPECT_EQ(text(l.print()), std::string(100000, 'x'));
}

TEST(MVariableList, ArchiveRoundTripWithSubscripts)
{
    MVariableList l = list(
        {subscripted('x', 2, "n-1"), MVar('v', 1, new MMathObject(CString("max"))), var(MVar::THETA, 3)});
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << l; });
    MVariableList back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_TRUE(back == l);
    // Equality ignores the order of the factors, so the printed text is compared as well.
    EXPECT_EQ(text(back.print()), text(l.print()));
}

TEST(MVariableList, ArchiveReaderSurvivesDamagedBytes)
{
    MVariableList sample = list({subscripted('x', 2, "n-1"), var('y', 1)});
    const QByteArray valid = storeBytes([&](CArchive& ar) { ar << sample; });
    // The fixed seed gives the same random sequence on each run, so a failing round can be
    // repeated.
    std::mt19937 random(31337);
    for (int k = 0; k < 3000; ++k) {
        const QByteArray bytes = damagedCopy(valid, random);
        MVariableList l;
        try {
            loadBytes(bytes, [&](CArchive& ar) { ar >> l; });
        } catch (const MArchiveException&) {
            // A refusal through MArchiveException is an accepted outcome; an exception of another
            // type would fail the test.
            continue;
        }
        // A list that does load may hold odd letters, powers or subscripts, and must still get
        // through simplifying, printing and the signature.
        l.simplify(604);
        (void)l.print();
        (void)l.getSignature();
    }
}

} // namespace
