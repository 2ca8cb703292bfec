/*
 * Pins how MTerm reads typed text: a coefficient, then letters or special names with optional
 * subscripts. The table test runs whole terms through parse and spells the result out with
 * describe, while later tests call the name and subscript readers and the string comparison
 * directly. The last two check that printed terms read back equal and that random or very long
 * text is handled.
 */
#include "math/engine/MTerm.h"

#include "EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Coefficient, then each factor as letter, subscript and power: "3 | x_2 y".
std::string describe(const MTerm& t)
{
    // The bar is written even when no factor follows, so a plain number comes out as "12 |".
    std::string out = text(t.getCoef().print()) + " |";
    const MVariableList& vars = t.getVariables();
    for (int i = 0; i < vars.count(); ++i) {
        const MVar& v = vars.at(i);
        out += " ";
        // Special variables are stored under small codes rather than characters, 25 for OMEGA for
        // example, so their name has to be looked up.
        out += v.isSpecialVariable() ? text(MVar::getSpecialVariableText(v.getLetter()))
                                     : std::string(1, v.getLetter());
        if (v.getSubscript()) {
            // A lone opening quote marks a text subscript, which keeps v_"max apart from an
            // expression subscript that prints the same letters.
            out += v.getSubscript()->getType() == MMathObject::textType ? "_\"" : "_";
            out += text(v.getSubscript()->print());
        }
        if (v.getPower() != 1)
            out += "^" + std::to_string(v.getPower());
    }
    return out;
}

TEST(MTermParse, Cases)
{
    struct Row
    {
        const char* input;
        bool ok;
        // Output of describe, compared just for rows that parse; failing rows leave it empty.
        const char* expected;
    };
    // Digits straight after a letter are its subscript, so x2y is x_2 times y. A special name
    // gives way to single letters when another letter touches it: pi after 3 is PI, but pix is p i
    // x and xpi is x p i.
    const Row rows[] = {
        {"-x", true, "-1 | x"},
        {"-", true, "-1 |"},
        {"3.50y", true, "3.5 | y"},
        {"2.0", true, "2 |"},
        {".5", true, "0.5 |"},
        {"7.", true, "7 |"},
        {"x2y", true, "1 | x_2 y"},
        {"x_12", true, "1 | x_12"},
        {"a_[n-1]b", true, "1 | a_n - 1 b"},
        {"a_[n-1", false, ""},
        {"a_", false, ""},
        {"a_[", false, ""},
        // A subscript that is not an expression fails its term rather than giving a letter equal to nothing.
        {"pe__rm2", false, ""},
        {"a_[_x]", false, ""},
        {"theta__1", false, ""},
        {"v_\"max\"", true, "1 | v_\"max"},
        {"v_\"max", false, ""},
        {"theta", true, "1 | THETA"},
        {"THETA2", true, "1 | THETA_2"},
        {"Delta", true, "1 | DELTA"},
        {"CAPDELTA", true, "1 | CAPDELTA"},
        {"pix", true, "1 | p i x"},
        {"pizza", true, "1 | p i z z a"},
        {"3pi", true, "3 | PI"},
        {"3pi x", true, "3 | PI"},
        {"pi2x", true, "1 | PI_2"},
        {"theta_1", true, "1 | THETA_1"},
        {"2xi", true, "2 | XI"},
        {"2ix", true, "2 | i x"},
        {"2xy", true, "2 | x y"},
        {"xpi", true, "1 | x p i"},
        {"raisedellipsis", true, "1 | RAISEDELLIPSIS"},
        {"ellipsis", true, "1 | ELLIPSIS"},
        {"degrees", true, "1 | DEGREES"},
        {"x_n2", true, "1 | x_n2"},
        {"box", true, "1 | BOX"},
        {"", false, ""},
        {"3x+", false, ""},
        {"2 x", false, ""},
        {"x__", false, ""},
        {"12", true, "12 |"},
        {"-0", true, "0 |"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        MTerm t;
        EXPECT_EQ(t.parse(row.input), row.ok);
        if (row.ok) {
            EXPECT_EQ(describe(t), row.expected);
            // Parsing does not merge equal letters, which is why pizza keeps two separate z
            // factors. Simplifying does that later.
            EXPECT_EQ(t.getStatus(), TSUNSIMPLIFIED);
        }
    }
}

TEST(MTermParse, FailureGivesTheTermZero)
{
    // A constructor cannot return false, so text that fails to parse becomes the term 0, already
    // marked simplified.
    const MTerm failed("a_[n-1");
    EXPECT_EQ(text(failed.print()), "0");
    EXPECT_TRUE(failed.isSimplified());
    EXPECT_EQ(text(MTerm("3pi").print()), "3PI");
}

TEST(MTermParse, SpecialNames)
{
    MVar v;
    int length = 0;
    // The name is matched as a prefix: OMEGAx succeeds with length 5 and leaves the x. Whether a
    // following letter rules the name out is therefore not settled by this function.
    EXPECT_TRUE(MTerm::parseSpecialVariable("OMEGAx", v, length));
    EXPECT_EQ(v.getLetter(), 25);
    EXPECT_EQ(length, 5);
    EXPECT_TRUE(MTerm::parseSpecialVariable("epsilon", v, length));
    EXPECT_EQ(v.getLetter(), 8);
    EXPECT_TRUE(MTerm::parseSpecialVariable("eta", v, length));
    EXPECT_EQ(v.getLetter(), 10);
    // A failed match must leave the variable as it was, so it starts with a letter and power that
    // would reveal a change.
    MVar untouched('q', 3, nullptr);
    EXPECT_FALSE(MTerm::parseSpecialVariable("qx", untouched, length));
    EXPECT_EQ(untouched.getLetter(), 'q');
    EXPECT_EQ(untouched.getPower(), 3);
    // The beginning of a name is not enough: p alone does not match pi.
    EXPECT_FALSE(MTerm::parseSpecialVariable("p", untouched, length));
}

TEST(MTermParse, Subscripts)
{
    MVar v('x', 1, new MMathObject(CString("old")));
    int position = 0;
    // Finding no subscript counts as success, and the position stays on the letter.
    EXPECT_TRUE(MTerm::parseSubscript("xy", position, v));
    EXPECT_EQ(v.getSubscript(), nullptr); // cleared first
    EXPECT_EQ(position, 0);
    // The position goes in as the index of the letter and comes out as the index of the last
    // character used. Here that is 8, the outer closing bracket, so the inner pair must be matched
    // on the way.
    EXPECT_TRUE(MTerm::parseSubscript("x_[a_[1]]y", position, v));
    EXPECT_EQ(position, 8);
    ASSERT_NE(v.getSubscriptExpression(), nullptr);
    EXPECT_EQ(text(v.getSubscript()->print()), "a1");
    position = 0;
    // Without brackets the subscript runs on through the plus sign, so index 4 is the final 1 and
    // the subscript is k + 1.
    EXPECT_TRUE(MTerm::parseSubscript("x_k+1", position, v));
    EXPECT_EQ(position, 4);
    EXPECT_EQ(text(v.getSubscript()->print()), "k + 1");
}

TEST(MTermParse, VnStrniCmp)
{
    EXPECT_EQ(vnStrniCmp("PIx", "pi", 2), 0);
    EXPECT_EQ(vnStrniCmp("ab", "ab", 0), 0);
    // A null string sorts after a real one, and two nulls are equal.
    EXPECT_EQ(vnStrniCmp(nullptr, "a", 1), 1);
    EXPECT_EQ(vnStrniCmp("a", nullptr, 1), -1);
    EXPECT_EQ(vnStrniCmp(nullptr, nullptr, 1), 0);
    EXPECT_LT(vnStrniCmp("abc", "abd", 3), 0);
    EXPECT_GT(vnStrniCmp("b", "A", 1), 0);
    // A count beyond the end of both strings stops at their terminators.
    EXPECT_EQ(vnStrniCmp("ab", "AB", 10), 0);
    EXPECT_NE(vnStrniCmp("a", "ab", 2), 0);
}

// Printed terms read back as equal terms through the expression parser, which splits at the "*" that the
// printed form puts after names and subscripts.
TEST(MTermParse, PrintReadsBack)
{
    const char* inputs[] = {"3xxy",   "-2.5x", "x2y",  "a_[n-1]b",        "v_\"max\"w", "4pi",
                            "-theta", "7",     "2.25", "-x_[k+1]x_[k+1]", "0.125ab"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        MTerm t(input);
        MExpression back(static_cast<const char*>(t.print()));
        back.simplify(nullptr);
        // The term member is compared below, so the node must first be known to be a term; the
        // assertion ends the test otherwise.
        ASSERT_EQ(back.getType(), ETTERM) << text(t.print());
        EXPECT_TRUE(back.term == t) << text(t.print()) << " read as " << text(back.print());
    }
}

// Random text, and random edits of good text, parse or fail without crashing or looping.
TEST(MTermParse, SurvivesRandomText)
{
    // The characters favour special names, numbers, subscripts and operators, so that random
    // strings often get past the first character. The terminating null counts in sizeof, hence the
    // minus one where a character is picked.
    const char alphabet[] = "0123456789.-_[]\"xyzpiethaTHE +*/^()";
    std::mt19937 random(1234);
    for (int k = 0; k < 20000; ++k) {
        std::string input;
        const int length = static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i)
            input += alphabet[random() % (sizeof alphabet - 1)];
        MTerm t;
        if (t.parse(input.c_str())) {
            t.simplify(604);
            (void)t.print();
            (void)t.printToMathJax(MMathJax::AsciiMath, 0, 0);
        }
    }
    // A long run of digits is not a number.
    EXPECT_FALSE(MTerm().parse(std::string(400, '9').c_str()));
    // The 5000 factors are merged by simplifying into the single power x^5000.
    MTerm longText;
    EXPECT_TRUE(longText.parse(std::string(5000, 'x').c_str()));
    longText.simplify(604);
    EXPECT_EQ(longText.getPower('x'), 5000);
}

} // namespace
