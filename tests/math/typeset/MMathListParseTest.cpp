/*
 * Checks how typed text turns into math objects and lists. MMathObject::autoDetect classifies one
 * piece of text, while MMathList::convertCommandBlocks splits a longer text into plain runs and
 * bracketed blocks, and parseString also lays the result out in lines. Blocks that name a figure,
 * such as a segment or an angle, go to writer functions set for the whole MMathList class, so
 * tests that need them hold a NotationWritersScope for as long as they parse. Results are compared
 * by type number, and for text objects by their text too.
 */
#include "math/typeset/MMathList.h"

#include "../engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(MMathObjectDetect, TypedTextBecomesTheKindItDescribes)
{
    struct Row
    {
        const char* text;
        int type;
    };
    // Near misses sit side by side: "x<5" has both sides and "<5" lacks one, "(1, 2)" balances and
    // "(1,2))" does not. The last row shows that line breaks and tabs inside math are ignored, as
    // it gets the same type as "x+1".
    const Row rows[] = {
        {"x~=3.14", 1408}, {"x =~ 3", 1408}, {"~=3", 1108},
        {"x<5", 308},      {"1<x<5", 808},   {"x < 1 or x > 4", 808},
        {"x<>5", 308},     {"<5", 1108},     {"y=2x+1", 208},
        {"2x = 4", 208},   {"(1, 2)", 908},  {"1,2", 908},
        {"(1,2,3)", 1308}, {"[x+1]", 108},   {"x+1", 108},
        {"[", 508},        {"", 508},        {")(", 1108},
        {"3 <", 1108},     {"(1,2))", 1108}, {"x\r\n+\t1", 108},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MMathObject object;
        object.autoDetect(row.text);
        EXPECT_EQ(object.getType(), row.type);
    }
    MMathObject error;
    error.autoDetect("[)(");
    ASSERT_NE(error.getFancyText(), nullptr);
    // Text that cannot be read is kept whole, with its opening bracket, so the user sees what was
    // typed.
    EXPECT_EQ(text(error.getFancyText()->m_text), "[)(");
    EXPECT_TRUE(error.getFancyText()->isErrorStyle());
    MMathObject bracketed;
    bracketed.autoDetect("[x+1]");
    MMathObject plain;
    plain.autoDetect("x+1");
    // The outer brackets only mark math and leave no trace in the object.
    EXPECT_TRUE(bracketed == plain);
}

TEST(MMathObjectDetect, TuplesNeedBalancedTopLevelCommas)
{
    MMathObject object("kept");
    // Refused in turn for a parenthesis too many, text before the opening one, no members, and a
    // member that is not an expression.
    EXPECT_FALSE(object.detectOrderedPairOrTuple("(1,2))"));
    EXPECT_FALSE(object.detectOrderedPairOrTuple("f(1,2)"));
    EXPECT_FALSE(object.detectOrderedPairOrTuple("()"));
    EXPECT_FALSE(object.detectOrderedPairOrTuple("(1,+)"));
    // A refused text must leave the object as it was, since detection may go on to try another
    // kind.
    EXPECT_EQ(text(object.print()), "kept");
    // The comma inside the square brackets is not at the top level, so this counts two members and
    // not three.
    EXPECT_TRUE(object.detectOrderedPairOrTuple("([1,2],3)"));
    EXPECT_EQ(object.getType(), MMathObject::orderedPairType);
}

TEST(MMathObjectDetect, GraphingExpressionAndOrientation)
{
    struct Row
    {
        const char* text;
        bool found;
        const char* expected;
        int orientation;
        const char* message;
    };
    // Orientation is 1 when y is given in terms of x and 0 when x is given in terms of y. A
    // constant follows the isolated variable, so "3 = y" gives 1, and a bare expression follows
    // the variable it contains. Rows that are not found have their orientation left unchecked.
    const Row rows[] = {
        {"x = 2y", true, "2y", 0, ""},
        {"3 = y", true, "3", 1, ""},
        {"y = x^2", true, "x^2", 1, ""},
        {"x + y = 3", false, "", 0, "Isolate x or y on one side"},
        {"x^2 + 1", true, "x^2+1", 1, ""},
        {"y + 1", true, "y+1", 0, ""},
        {"x y + 1", false, "", 0, "Too many variables"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MMathObject object;
        object.autoDetect(row.text);
        MExpression out;
        // Neither valid value, so a found row passes only if the call sets it.
        int orientation = -1;
        CString message;
        EXPECT_EQ(object.determineGraphingExpression(out, orientation, &message), row.found);
        EXPECT_EQ(text(message), row.message);
        if (row.found) {
            EXPECT_TRUE(out == MExpression(row.expected)) << text(out.print());
            EXPECT_EQ(orientation, row.orientation);
        }
    }
    MMathObject words("not math");
    int orientation = 0;
    MExpression out;
    // The message is optional, and a null pointer must be accepted on failure too.
    EXPECT_FALSE(words.determineGraphingExpression(out, orientation, nullptr));
}

// Writers that name what they were asked for, standing in for the problem-building kit's.
MMathList namedList(const char* kind, const CString& letters)
{
    return MMathList(MMathObject(CString(kind) + ":" + letters));
}

// Installs the writers for one test and takes them out when the scope ends, even if an ASSERT
// returns early. The destructor sets empty writers and does not bring back earlier ones, so scopes
// must not be nested.
class NotationWritersScope
{
public:
    NotationWritersScope()
    {
        MMathList::NotationWriters writers;
        writers.line = [](CString letters) { return namedList("line", letters); };
        writers.ray = [](CString letters) { return namedList("ray", letters); };
        writers.segment = [](CString letters) { return namedList("segment", letters); };
        writers.segmentMeasure = [](CString letters) { return MMathObject(CString("m segment:") + letters); };
        writers.arc = [](CString letters, CString prefix) {
            // The bar keeps an empty prefix visible: "[arc PQ]" gives "arc:|PQ" and "[m arc AB]"
            // gives "arc:m|AB".
            return namedList("arc", prefix + "|" + letters);
        };
        writers.angle = [](CString letters, int measure) {
            return namedList(measure ? "m angle" : "angle", letters);
        };
        writers.circle = [](const CString& letter) { return namedList("circle", letter); };
        writers.triangle = [](CString letters) { return namedList("triangle", letters); };
        writers.congruent = [] { return MMathObject(CString("congruent")); };
        MMathList::setNotationWriters(writers);
    }
    ~NotationWritersScope() { MMathList::setNotationWriters(MMathList::NotationWriters()); }
};

// Each object as type:text, joined with "|".
std::string describe(const MMathList& list)
{
    std::string joined;
    for (int i = 0; i < list.count(); ++i) {
        joined += (i ? "|" : "") + std::to_string(list[i]->getType());
        // Typed math is named by its kind alone.
        if (list[i]->getType() == MMathObject::textType)
            joined += ":" + text(list[i]->print());
    }
    return joined;
}

TEST(MMathListParse, BracketBlocksAndTextRuns)
{
    NotationWritersScope writers;
    struct Row
    {
        const char* text;
        const char* objects;
    };
    // An escaped opening bracket loses its backslash but the closing one keeps it. A stray "]"
    // stays text, while an unclosed "[" makes math of the rest. Command words ignore case and
    // extra spaces, yet a command with no letters, a line break after the word, or letters after
    // "congruent" falls back to typed math, 108.
    const Row rows[] = {
        {"Find [x+1].", "508:Find |108|508:."},
        {"\\[not math\\]", "508:[not math\\]"},
        {"[[a, b]]", "108"},
        {"a ] b", "508:a ] b"},
        {"x [y", "508:x |108"},
        {"[ Segment  AB ]", "508:segment:AB"},
        {"[segment ]", "108"},
        {"[m segment CD]", "508:m segment:CD"},
        {"[m arc AB]", "508:arc:m|AB"},
        {"[length of arc AB]", "508:arc:l|AB"},
        {"[arc PQ]", "508:arc:|PQ"},
        {"[measure of angle ABC]", "508:m angle:ABC"},
        {"[line AB]", "508:line:AB"},
        {"[line\nAB]", "108"},
        {"[ray XY] and [circle O]", "508:ray:XY|508: and |508:circle:O"},
        {"[triangle ABC]", "508:triangle:ABC"},
        {"[Congruent]", "508:congruent"},
        {"[congruent AB]", "108"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MMathList list;
        list.convertCommandBlocks(row.text);
        EXPECT_EQ(describe(list), row.objects);
    }
}

TEST(MMathListParse, WithoutWritersNotationIsTypedMath)
{
    MMathList list;
    // Depends on no writers being set, which the scope's destructor ensures after the test above.
    list.convertCommandBlocks("[segment AB]");
    EXPECT_EQ(describe(list), "108");
}

TEST(MMathListParse, ParseStringWrapsAndALineBreakEndsALine)
{
    MMathList list;
    list.parseString("Solve [x+1=3].\r\nThen check.", 100000, nullptr);
    // At a width of 100000 this short text has no need to wrap, so the second line comes from
    // "\r\n", counted as one break.
    EXPECT_EQ(list.getNumLines(), 2);
    EXPECT_FALSE(list.sizeIsCached());
}

// Typed math that reads but holds an illegal part would print the illegal-expression marker in the question;
// it shows as the typed text in the error style, as other math that does not read.
TEST(MMathListParse, MathWithAnIllegalPartShowsAsTheTypedText)
{
    for (const char* typed : {"[[[[]]]]", "[[[]]]", "[x+[[]]]", "[[[]] = 2]", "[[[]] < 3]", "[([[]], 1)]"}) {
        SCOPED_TRACE(typed);
        MMathList list;
        list.parseString(typed, 3000, nullptr);
        // The whole input becomes one object: in "[[[]] = 2]" the readable right side is not kept
        // apart from the illegal left.
        ASSERT_EQ(list.count(), 1);
        EXPECT_FALSE(list.containsIllegalExpression());
        ASSERT_NE(list[0]->getFancyText(), nullptr) << text(list[0]->print());
        EXPECT_TRUE(list[0]->getFancyText()->isErrorStyle());
    }
}

TEST(MMathListParse, NonsenseEndsAsTextOrErrorRunsWithoutHanging)
{
    // The fixed seed gives the same 300 inputs on every run, so a failure can be repeated.
    std::mt19937 random(99);
    const char alphabet[] = "[]\\()x+=<>~,. \n\r1";
    for (int round = 0; round < 300; ++round) {
        CString typed;
        // The length, 0 to 39, is drawn once at the start of the loop. Taking 1 from sizeof leaves
        // out the terminating null.
        for (int i = int(random() % 40); i > 0; --i)
            typed += alphabet[random() % (sizeof alphabet - 1)];
        MMathList list;
        // Widths run from -500 to 2499, so zero and negative ones occur. The cast comes before the
        // subtraction because the generator's numbers are unsigned and would wrap.
        list.parseString(typed, int(random() % 3000) - 500, nullptr);
        // Results are not compared; the test passes if printing and measuring come to an end for
        // whatever was parsed.
        list.getManualEditFormat();
        list.getSize(nullptr);
    }
}

} // namespace
