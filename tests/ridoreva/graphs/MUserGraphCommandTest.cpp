/*
 * Sends typed graph commands through addUserFeature and checks what comes back: the returned
 * element, the number of elements added and the error text. Single commands go through runCommand,
 * which builds a new graph per call, so table rows cannot influence one another. Lists of commands
 * are drawn with addAllToGraph and then stored, reloaded, copied and damaged as archive bytes. A
 * null return is not by itself a failure, since some commands draw several pieces and return no
 * element, so the tests read the three results together.
 */
#include "ridoreva/graphs/MRidorevaGraph.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/graphs/MUserGraphElement.h"
#include "ridoreva/graphs/MUserGraphElementList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// A plane on (-10, 10) both ways at 2 inches.
MRidorevaGraph userPlane()
{
    // The bounds decide several expectations: a circle of radius 10 about the origin still fits,
    // one of radius 11 goes off the graph. The name matters too, because DrawnForms expects a
    // rectangle to answer "Plane".
    return MRidorevaGraph(-10, 10, -10, 10, 2880, 2880, CString("Plane"), 0);
}

// Keeps plain copies of the results, since the graph and the elements it was given are gone once
// runCommand returns.
struct UserOutcome
{
    bool drawn = false;
    // Growth of the graph's element count. It is kept apart from drawn because function and
    // piecewise commands add elements yet return null.
    int added = 0;
    std::string error;
};

UserOutcome runCommand(const char* command)
{
    // The graph may hold elements of its own from the start, so the count before the command is
    // subtracted rather than assumed to be zero.
    MRidorevaGraph graph = userPlane();
    const int before = graph.count();
    CString error;
    UserOutcome outcome;
    outcome.drawn =
        graph.addUserFeature(CString(command), 0xFF0000, 1.0, CString(" named "), error) != nullptr;
    outcome.added = graph.count() - before;
    outcome.error = text(error);
    return outcome;
}

} // namespace

TEST(MUserGraphCommand, RefusalsAddNothing)
{
    // Messages are compared in full, with line breaks and double blanks. Some rows sit just past a
    // limit: an end angle of 36001 exceeds 100 turns of 360 degrees, which is 36000. The bare
    // "arcsin(x)" gets the usage text for arc, while "y = arcsin(x)" is drawn in DrawnForms. The
    // quoted inequality in the system row keeps the blank that followed its comma.
    struct Row
    {
        const char* command;
        const char* error;
    } rows[] = {
        {"circle(1,,3)", "circle(xCenter, yCenter, radius)\nExactly three values required."},
        {"circle(0, 0, 0)", "Radius must be positive"},
        {"circle(20, 0, 1)", "Center is not on graph"},
        {"circle(0, 0, 11)", "Circle goes off graph"},
        {"line(1, 2, 3)", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line(11, 0, 0, 0)", "First point is not on graph"},
        {"line(0, 0, 0, 11)", "Second point is not on graph"},
        {"rect(0, 0, 1)", "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required."},
        {"triangle(0, 0, 1, 1)", "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required."},
        {"triangle(0, 0, 1, 1, 30, 1)", "Third point is not on graph"},
        {"ellipse(0, 0, 1)", "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required."},
        {"ellipse(0, 0, 1, -1)", "Radii must be positive"},
        {"ellipse(0, 0, 12, 1)", "Ellipse goes off graph"},
        {"arc(0, 0, 1, 0)",
         "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
        {"arcsin(x)", "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
        {"arc(20, 0, 1, 0, 90)", "Arc goes off graph"},
        {"arc(0, 0, -1, 0, 90)", "Radius must be positive"},
        {"arc(0, 0, 1, 0, 36001)", "An arc may go around at most 100 times"},
        {"system(y < x)", "system(inequality1, inequality2, ...)\nTwo or more inequalities required."},
        {"system(y < x, y < x.y.z)", "' y < x.y.z' contains an error"},
        {"system", "system(inequality1, inequality2, ...)"},
        {"shadebetween(x^2, x = 3)", "Both parts must be a function of x, or both a function of y"},
        {"shadebetween(x^2, 1, 3)", "ShadeBetween(func1, func2, [start, stop])\nExactly two "
                                    "expressions/equations required.  Start and stop "
                                    "are optional."},
        {"shadebetween(y = x + z, x, 0, 1)", "Too many variables in first parameter"},
        {"shadebetween(x, y = x + z, 0, 1)", "Too many variables in second parameter"},
        {"shadebetween(x < 2, x)", "First parameter must be an expression or equation"},
        {"function (x^2, x > 0)", "function(expression, domain)"},
        {"function(x^2, hello)", "function(expression, domain)"},
        {"piecewise x", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"circle(a, 2, 3)", "Could not approximate a"},
        {"system(x^2 + y^2 < 4, y > 0)",
         "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4."},
        {"shadebetween", "ShadeBetween(func1, func2, [start, stop])"},
        {"shadebetween(x, x^2, 20, 30)", "Unable to shade that system"},
        {"shadebetween(x, x^2, 0, q)", "Could not approximate 'q'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const UserOutcome outcome = runCommand(row.command);
        EXPECT_FALSE(outcome.drawn);
        // A refusal has to come before anything is added, so that no half-drawn command stays on
        // the graph.
        EXPECT_EQ(outcome.added, 0);
        EXPECT_EQ(outcome.error, row.error);
    }
}

TEST(MUserGraphCommand, LimitsOnOutsideText)
{
    // The command itself has 16 characters and would be drawn; with 2000 blanks it has 2016. The
    // limit therefore counts trailing blanks as well.
    std::string longCommand = "line(0, 0, 1, 1)";
    longCommand.append(2000, ' ');
    EXPECT_EQ(runCommand(longCommand.c_str()).error, "A graph command may have at most 2000 characters");
    // One value plus 40 more makes 41, above the limit of 32. The message about the limit has to
    // win over the one about line needing exactly four values.
    std::string many = "line(0";
    for (int i = 0; i < 40; ++i)
        many += ", 0";
    many += ")";
    EXPECT_EQ(runCommand(many.c_str()).error, "A graph command takes at most 32 values");
    // Also 1 + 40 = 41 entries, each a valid inequality, so the number of them is the sole reason
    // to refuse.
    std::string system = "system(y < x";
    for (int i = 0; i < 40; ++i)
        system += ", y > -9";
    system += ")";
    EXPECT_EQ(runCommand(system.c_str()).error, "A system may have at most 32 inequalities");
    // The wording for a division by zero is left open; the test asks just for some message and no
    // new element.
    EXPECT_EQ(runCommand("circle(0, 0, 1/0)").added, 0);
    EXPECT_FALSE(runCommand("circle(0, 0, 1/0)").error.empty());
}

TEST(MUserGraphCommand, ThicknessFactorIsClamped)
{
    // A factor of 1 stands for thickness 20, so 1.5 gives 30. Results are held between 2 and 200:
    // 0.001 would give 0.02 and becomes 2, and 1e300 becomes 200. NaN and infinity count as factor
    // 1 and give 20, so infinity does not end at the upper limit.
    struct Row
    {
        const char* name;
        double factor;
        int thickness;
    } rows[] = {
        {"plain", 1.5, 30},
        {"huge", 1e300, 200},
        {"tiny", 0.001, 2},
        {"negative", -4, 2},
        {"not a number", std::nan(""), 20},
        {"infinite", HUGE_VAL, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph graph = userPlane();
        CString error;
        auto* shape = dynamic_cast<MShape*>(
            graph.addUserFeature(CString("line(0, 0, 1, 1)"), 0xFF, row.factor, CString(), error));
        ASSERT_NE(shape, nullptr);
        // Stops here for an empty shape, because the next line reads its first element.
        ASSERT_GT(shape->count(), 0);
        EXPECT_EQ(shape->getElement(0)->m_style.getThickness(), row.thickness);
    }
}

TEST(MUserGraphCommand, DrawnForms)
{
    struct Row
    {
        const char* command;
        // False marks commands that add their pieces to the graph but return null, with no error
        // text.
        bool returnsElement;
    } rows[] = {
        {"line(-5, -4, 7, 3)", true},
        {"LINE(0, 0, 1, 1)", true},
        {"rect(-1, -1, 3, 5)", true},
        {"rectangle(-1, -1, 3, 5)", true},
        {"Circle(2, 1, 3)", true},
        {"circle(0, 0, 10)", true},
        {"ellipse(0, 0, 4, 2)", true},
        {"triangle(0, 0, 4, 0, 0, 3)", true},
        {"arc(0, 0, 3, 0, 90)", true},
        {"system(y < x+1, y >= -2x)", true},
        {"shadebetween(x^2, y = 3)", true},
        {"shadebetween(e^-xx, 0, -3, 0)", true},
        {"y < -x/2 + 1", true},
        {"y = arcsin(x)", true},
        {"(1, 1)", true},
        {"function(x^2, x > 0)", false},
        {"piecewise [x^2] if [x < 0], [x] if [x >= 0]", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const UserOutcome outcome = runCommand(row.command);
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(outcome.drawn, row.returnsElement);
        EXPECT_GT(outcome.added, 0);
    }
    // Nothing recognised: no message, nothing drawn.
    for (const char* words : {"", "hello there"}) {
        SCOPED_TRACE(words);
        const UserOutcome outcome = runCommand(words);
        EXPECT_FALSE(outcome.drawn);
        EXPECT_EQ(outcome.error, "");
    }
    // Capital P is no piecewise command.
    EXPECT_EQ(runCommand("Piecewise [x] if [x < 0]").error, "");

    // One graph is kept for the following calls, so that the second rectangle meets the first.
    MRidorevaGraph graph = userPlane();
    CString error;
    MRidorevaElement* first =
        graph.addUserFeature(CString("rect(-1, -1, 3, 5)"), 0xFF, 2.0, CString("A"), error);
    ASSERT_NE(first, nullptr);
    // The name "A" passed with the command does not show up on a rectangle, unlike the equation
    // further down, which takes its given name.
    EXPECT_EQ(text(first->getName()), "Plane");
    MRidorevaElement* second =
        graph.addUserFeature(CString("rectangle(-1, -1, 3, 5)"), 0xFF, 2.0, CString("A"), error);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    const std::string sentence = text(graph.getContentSentence());
    const std::string phrase = "a rectangle with opposite corners at";
    ASSERT_NE(sentence.find(phrase), std::string::npos);
    // Searching again from one past the first match proves that the sentence has the phrase twice:
    // an equal rectangle with an equal name is not merged with the earlier one.
    EXPECT_NE(sentence.find(phrase, sentence.find(phrase) + 1), std::string::npos);
    MRidorevaElement* named =
        graph.addUserFeature(CString("y = x"), 0xFF, 1.0, CString("  Line one \n"), error);
    ASSERT_NE(named, nullptr);
    // Blanks and the line break around the given name are trimmed, the blank inside it stays.
    EXPECT_EQ(text(named->getName()), "Line one");
}

TEST(MUserGraphCommand, ElementsAndLists)
{
    MUserGraphElementList list;
    list.add(new MUserGraphElement(CString("circle(0, 0, 3)"), 0x00AA00, 1.5, CString("c")));
    list.add(new MUserGraphElement(CString("function(x^2, x > 0)"), 0xFF0000, 1.0, CString("f")));
    list.add(new MUserGraphElement());
    MRidorevaGraph graph = userPlane();
    const int before = graph.count();
    // The result counts elements that got a drawn element back. The circle does, the function
    // draws but returns null, and the empty element draws nothing, hence 1 of 3.
    EXPECT_EQ(list.addAllToGraph(graph), 1);
    // The circle and the pieces of the function.
    EXPECT_GE(graph.count(), before + 2);
    EXPECT_NE(list.getAt(0)->m_drawnElement, nullptr);
    EXPECT_EQ(list.getAt(1)->m_drawnElement, nullptr);
    EXPECT_EQ(text(list.getAt(1)->m_errorText), "");
    EXPECT_EQ(list.getAt(2)->m_drawnElement, nullptr);
    EXPECT_EQ(text(list.getAt(2)->m_errorText), "");
    EXPECT_EQ(list.getAt(3), nullptr);
    EXPECT_EQ(list.getAt(-1), nullptr);

    // This overload reports through the element: the message lands in its m_errorText.
    MUserGraphElement failing(CString("circle(0, 0, 0)"), 0, 1, CString());
    EXPECT_EQ(graph.addUserFeature(failing), nullptr);
    EXPECT_EQ(text(failing.m_errorText), "Radius must be positive");

    const QByteArray bytes = storeBytes([&](CArchive& ar) { list.Serialize(ar); });
    MUserGraphElementList back;
    // Put in beforehand so that a count of 3 after loading, not 4, shows that reading replaces the
    // old contents.
    back.add(new MUserGraphElement());
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    ASSERT_EQ(back.count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(back.getAt(i)->m_text), text(list.getAt(i)->m_text));
        EXPECT_EQ(back.getAt(i)->m_colour, list.getAt(i)->m_colour);
        EXPECT_EQ(back.getAt(i)->m_thicknessFactor, list.getAt(i)->m_thicknessFactor);
        EXPECT_EQ(text(back.getAt(i)->m_name), text(list.getAt(i)->m_name));
        // The pointer to the drawn element belongs to one graph and is not restored from the
        // archive.
        EXPECT_EQ(back.getAt(i)->m_drawnElement, nullptr);
    }
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    // Element version 2 is refused; the elements read before it stay.
    QByteArray newer = storeBytes([&](CArchive& ar) {
        // Builds the layout by hand: list version 1, a count of 2, one whole element, then a 2
        // where the second element's version is read.
        ar << 1u << 2u;
        list.getAt(0)->Serialize(ar);
        ar << 2u;
    });
    MUserGraphElementList partial;
    EXPECT_THROW(loadBytes(newer, [&](CArchive& ar) { partial.Serialize(ar); }), MArchiveException);
    EXPECT_EQ(partial.count(), 1);
    // Version 0 reads like 1.
    QByteArray old = bytes;
    // Skips the 4-byte list version and the 4-byte count to reach the low byte of the first
    // element's version.
    old[4 + 4] = 0;
    MUserGraphElementList older;
    loadBytes(old, [&](CArchive& ar) { older.Serialize(ar); });
    EXPECT_EQ(older.count(), 3);
    // A count of two billion reads what is there.
    QByteArray huge = bytes;
    // The count is stored low byte first, so these four bytes read 0x77359400, which is
    // 2,000,000,000 and still positive as a signed 32-bit number.
    huge[4] = char(0x00);
    huge[5] = char(0x94);
    huge[6] = char(0x35);
    huge[7] = char(0x77);
    MUserGraphElementList counted;
    // Running out of data may throw or not; what counts is that the three complete elements are
    // kept.
    try {
        loadBytes(huge, [&](CArchive& ar) { counted.Serialize(ar); });
    } catch (const MArchiveException&) {
    }
    EXPECT_EQ(counted.count(), 3);

    MUserGraphElementList grown;
    grown.growTo(3);
    ASSERT_EQ(grown.count(), 3);
    EXPECT_EQ(grown.getAt(2)->m_colour, 0xaa0000u);
    EXPECT_EQ(grown.getAt(2)->m_thicknessFactor, 1.0);
    // growTo does not shrink: asking for 2 leaves the 3 elements in place.
    list.growTo(2);
    EXPECT_EQ(list.count(), 3);
    grown.setColorAll(0x123);
    grown.setTextAll(CString("line(0, 0, 1, 1)"));
    grown.setThicknessFactorAll(2);
    EXPECT_EQ(grown.getAt(1)->m_colour, 0x123u);
    EXPECT_EQ(text(grown.getAt(1)->m_text), "line(0, 0, 1, 1)");
    {
        // The copy is destroyed at the end of this block, before list is read again. If both
        // shared their elements, that read would touch freed memory. Assigning the copy to itself
        // must not lose its elements either.
        MUserGraphElementList copy(list);
        copy = copy;
        EXPECT_EQ(copy.count(), 3);
    }
    EXPECT_EQ(text(list.getAt(0)->m_text), "circle(0, 0, 3)");

    // A fixed seed gives the same 200 damaged copies in every run, so a failing round can be
    // repeated.
    std::mt19937 random(218);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        MUserGraphElementList target;
        try {
            // Damaged bytes may load or throw MArchiveException. An exception of another type
            // escapes the catch and fails the test.
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
    }
}

TEST(MUserGraphCommand, DrawnSample)
{
    MRidorevaGraph graph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    MUserGraphElementList list;
    // The function leaves the graph on purpose of its range: x^2/4 passes 10 near x = 6.3, well
    // before the right edge. The other shapes stay inside, such as the arc, which reaches from -8
    // to -2 across.
    for (const char* command : {"line(-5, -4, 7, 3)", "circle(2, 1, 3)", "system(y < x+1, y >= -2x)",
                                "arc(-5, 5, 3, 0, 270)", "function(x^2/4, x > 0)", "ellipse(-6, -6, 3, 2)"})
        list.add(new MUserGraphElement(CString(command), 0xAA0000, 1.0, CString()));
    list.addAllToGraph(graph);
    FigureSheet sheet(400, 400);
    sheet.drawAt(graph, 40, 40);
    EXPECT_FALSE(sheet.ink().isEmpty());
    EXPECT_TRUE(sheet.save(QStringLiteral("graphs"), QStringLiteral("user-commands.png")));
}
