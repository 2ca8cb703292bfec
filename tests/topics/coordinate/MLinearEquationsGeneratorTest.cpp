/*
 * Exercises the question set that asks for a line's equation, given its graph, another equation,
 * points or a slope. The central check rebuilds two points of the line from the shown text alone,
 * with no help from the generator, and puts them into the answer's equation. Other tests compare
 * the choices with one another and make sure that a simple guessing trick does not find the key.
 * Given and written form depend on each other, so a set or its dialog may change a forbidden pair;
 * the tests therefore read the options back after transferOptionsToDialog.
 */
#include "topics/coordinate/MLinearEquationsGenerator.h"
#include "topics/coordinate/MLinearEquationsOptions.h"
#include "ui_MLinearEquationsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/coordinate/LineTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

using LinearEquationsGeneratorOptions = MLinearEquationsGenerator::Options;

// Gives NaN when the place is past the end or holds something other than an expression. A NaN
// carries through the sums in pointsFromGivens, where isfinite then turns it into a failure. The
// index must be zero or more, as just the upper end is tested.
double numberAt(const MMathList& list, int index)
{
    if (index >= list.count() || list[index]->getType() != MMathObject::expressionType)
        return std::nan("");
    return expressionValue(*static_cast<const MExpression*>(list[index]->getObject()));
}

// Gives null when the place is past the end or holds no equation, so callers test the result
// before they use it. The type test has to come before the cast, which checks nothing itself.
const MEquation* equationAt(const MMathList& list, int index)
{
    if (index >= list.count() || list[index]->getType() != MMathObject::equationType)
        return nullptr;
    return static_cast<const MEquation*>(list[index]->getObject());
}

// The values count only when the result is true: if the second coordinate can't be read as a
// number, x may already have been overwritten.
bool pairAt(const MMathList& list, int index, double& x, double& y)
{
    const MOrderedPair* pair = orderedPairAt(list, index);
    return pair && pair->m_x.asDecimal(x, 0, 0) && pair->m_y.asDecimal(y, 0, 0);
}

// Two points of the line the question's givens describe, worked out here from the shown text alone.
bool pointsFromGivens(int given, const MMathList& text, MPoint& p, MPoint& q)
{
    double a = 0, b = 0, c = 0;
    // Reads a, b and c by reference, so it must run after linearCoefficients has filled them. A
    // vertical line has b = 0 and takes its two points at x = c/a; any other line takes them at x
    // = 0 and x = 1. For 2x - 3y = 6 these are (0, -2) and (1, -4/3). It returns true so that it
    // can close the chain of conditions in cases 2 to 5.
    const auto fromCoefficients = [&] {
        if (b == 0) {
            p = MPoint(c / a, 0), q = MPoint(c / a, 1);
        } else {
            p = MPoint(0, c / b), q = MPoint(1, (c - a) / b);
        }
        return true;
    };
    // The cases are the values of the given option, in the order of the dialog's buttons: a graph,
    // slope and intercept, four kinds of equation, point and slope, two points, and a point with a
    // parallel or perpendicular line.
    switch (given) {
    case 0: {
        MShape* plane = listShape(text);
        if (!plane)
            return false;
        std::vector<MPoint> points;
        curvePoints(*plane, 0xff0000, points);
        if (points.size() < 2)
            return false;
        // The window -5..5 and the side 2160 must be those of the question's plane, or the points
        // land on another line. The first and last points of the curve are used, which must exist,
        // hence the test for two above.
        const MRidorevaGraph window(-5, 5, -5, 5, 2160, 2160, 1, 1, 1, 1, "", 1, 1, 0);
        p = window.convertToGraphCoordinates(points.front());
        q = window.convertToGraphCoordinates(points.back());
        return true;
    }
    case 1: {
        // The text runs label, slope, label, intercept, so the numbers are at places 1 and 3. The
        // second point lies one step to the right, at height m + yIntercept.
        const double m = numberAt(text, 1);
        const double yIntercept = numberAt(text, 3);
        p = MPoint(0, yIntercept), q = MPoint(1, m + yIntercept);
        return std::isfinite(m) && std::isfinite(yIntercept);
    }
    case 2:
    case 3:
    case 4:
    case 5:
        // The order matters: the equation must exist before it is read, and its coefficients must
        // be filled before the points are worked out.
        return equationAt(text, 0) && linearCoefficients(*equationAt(text, 0), a, b, c) && fromCoefficients();
    case 6: {
        double x = 0, y = 0;
        if (!pairAt(text, 1, x, y))
            return false;
        p = MPoint(x, y);
        // A vertical line shows a word in place of its slope. It is handled before numberAt, which
        // would give NaN for it, and the second point is taken straight above the first.
        if (listText(text).endsWith("undefined")) {
            q = MPoint(x, y + 1);
            return true;
        }
        const double m = numberAt(text, 3);
        q = MPoint(x + 1, y + m);
        return std::isfinite(m);
    }
    case 7: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!pairAt(text, 1, x1, y1) || !pairAt(text, 3, x2, y2))
            return false;
        p = MPoint(x1, y1), q = MPoint(x2, y2);
        return true;
    }
    default: {
        double x = 0, y = 0;
        if (!pairAt(text, 1, x, y) || !equationAt(text, 3) ||
            !linearCoefficients(*equationAt(text, 3), a, b, c))
            return false;
        // For a*x + b*y = c the step (b, -a) runs along the line and (a, b) runs across it. With
        // 2x - 3y = 6 a parallel moves by (-3, -2), slope 2/3, and a perpendicular by (2, -3),
        // slope -3/2.
        p = MPoint(x, y);
        // The direction of the other line, or its normal for a perpendicular.
        q = given == 8 ? MPoint(x + b, y - a) : MPoint(x + a, y + b);
        return true;
    }
    }
}

// The equation is in the form: a number alone on the right, y alone on the left (or x for a vertical line),
// or y - y1 = m(x - x1).
bool hasFormShape(const MEquation& equation, int form)
{
    // Spaces are dropped so that the comparison does not hang on how the printed text is laid out.
    const QString left = QString(equation.m_left.print()).remove(' ');
    const QString right = QString(equation.m_right.print()).remove(' ');
    double value = 0;
    // The forms are 0 for standard, 1 for slope-intercept and 2 for point-slope. They are not
    // exclusive: y = 3 meets all three, as it has y alone on the left and a number on the right.
    switch (form) {
    case 0:
        return equation.m_right.asDecimal(value, 0, 0) && !left.isEmpty();
    case 1:
        return left == "y" || (left == "x" && equation.m_right.asDecimal(value, 0, 0));
    default:
        // A vertical line's point-slope form is 0 = x - x1.
        return left.startsWith("y") || (left == "0" && right.startsWith("x"));
    }
}

} // namespace

// Checks what a new set stores, the class record behind its name, and how stored options are
// brought into line when they are loaded again.
TEST(MLinearEquationsGenerator, ArchiveBytesRecordTextsAndTypeSwitch)
{
    MLinearEquationsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000000000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MLinearEquationsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MLinearEquationsGenerator*>(made.get()), nullptr);
    EXPECT_EQ(set.m_directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.m_description, CString("Writing Linear Equations"));

    // Each row pairs stored options with what loading must make of them. Besides the ranges, two
    // rules hold: point-slope form needs a given that supplies a point, and a line may not be
    // asked for in the very form it is given in. So given 3 falls back to form 0, because form 1
    // would repeat the question, while a graph falls back to form 1.
    const struct
    {
        const char* name;
        LinearEquationsGeneratorOptions stored;
        LinearEquationsGeneratorOptions loaded;
    } rows[] = {
        {"in range", {1, 7, 2}, {1, 7, 2}},
        {"clamped", {3, 12, -4}, {1, 9, 0}},
        {"point-slope form with a graph", {0, 0, 2}, {0, 0, 1}},
        {"point-slope form with standard form", {0, 2, 2}, {0, 2, 1}},
        {"point-slope form with slope-intercept form", {0, 3, 2}, {0, 3, 0}},
        {"point-slope form with any equation", {0, 5, 2}, {0, 5, 1}},
        {"standard form from standard form", {0, 2, 0}, {0, 2, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        const auto copy = reloadedCopy(set);
        EXPECT_EQ(copy->m_options.questionType, row.loaded.questionType);
        EXPECT_EQ(copy->m_options.given, row.loaded.given);
        EXPECT_EQ(copy->m_options.writeForm, row.loaded.writeForm);
        // The dialog of the copy keeps its own options, so they must have been mended too.
        EXPECT_EQ(copy->getDialog()->m_options.writeForm, row.loaded.writeForm);
    }
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    MLinearEquationsGenerator switched;
    // Type 7 leaves the new set at question type 0, while 8 moves both the set and its dialog to
    // 1.
    switched.setType(7);
    EXPECT_EQ(switched.m_options.questionType, 0);
    switched.setType(8);
    EXPECT_EQ(switched.getDialog()->m_options.questionType, 1);
}

// The set's title and directions are not fixed texts. They follow from the given and the form and
// are filled in by generate; a set that has not drawn yet still shows the general title.
TEST(MLinearEquationsGenerator, NewSetTextsAndGivens)
{
    MLinearEquationsGenerator set;
    vnSrand(3);
    std::unique_ptr<MExpQuestion> first(static_cast<MExpQuestion*>(set.generate()));
    ASSERT_NE(first, nullptr);
    // These are read after the first draw on purpose, since before it the directions are still a
    // placeholder.
    EXPECT_EQ(set.m_description, CString("Writing Slope-Intercept Form Given a Graph"));
    EXPECT_EQ(set.m_directions, CString("Write the slope-intercept form of the equation of each line."));
    EXPECT_EQ(first->m_directions, CString("Write the slope-intercept form equation of: "));

    // Given 1 with form 1 shows a slope and a y-intercept. The four pieces checked below are the
    // layout that pointsFromGivens counts on.
    set.m_options = LinearEquationsGeneratorOptions{0, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
    ASSERT_NE(q, nullptr);
    const MMathList text = q->getQuestion();
    ASSERT_EQ(text.count(), 4);
    EXPECT_EQ(QString(text[0]->print()), QString("Slope = "));
    EXPECT_EQ(QString(text[2]->print()), QString(",   y-intercept = "));
    EXPECT_EQ(q->getID()[0], 444);
    EXPECT_EQ(q->getID()[1], 1);
    EXPECT_EQ(q->getID()[5], 0);
    EXPECT_EQ(q->getID()[6], 0);
    EXPECT_EQ(set.m_description, CString("Writing Slope-Intercept Form Given Slope And Y-Intercept"));

    // Vertical lines with a point and the slope; horizontal lines with a perpendicular.
    const struct
    {
        const char* name;
        LinearEquationsGeneratorOptions options;
        // Picks the wanted kind of line from the question's identity, where places 2 and 3 hold A
        // and B of the line. B = 0 makes it vertical and A = 0 horizontal.
        bool (*wanted)(const int* id);
        const char* ending;
    } rows[] = {
        {"vertical, point and slope", {0, 6, 1}, [](const int* id) { return id[3] == 0; }, "undefined"},
        {"horizontal, perpendicular", {0, 9, 0}, [](const int* id) { return id[2] == 0; }, "perp.to x=0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        bool found = false;
        // Such lines turn up by chance, so seeds are tried until one is drawn, and the check after
        // the loop fails if none was.
        for (unsigned seed = 1; seed < 2000 && !found; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> drawn(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(drawn, nullptr);
            if (!row.wanted(drawn->getID()))
                continue;
            found = true;
            // Both sides lose their spaces before they are compared, as the expected ending has
            // one of its own. A horizontal answer is perpendicular to a vertical line, which is
            // shown as x=0.
            EXPECT_TRUE(listText(drawn->getQuestion()).remove(' ').endsWith(QString(row.ending).remove(' ')))
                << listText(drawn->getQuestion()).toStdString();
        }
        EXPECT_TRUE(found);
    }
}

// Runs every pair of given and form through twelve draws and checks the answer against points
// taken from the question's text, and the choices for their number, difference and form.
TEST(MLinearEquationsGenerator, Population)
{
    MLinearEquationsGenerator set;
    std::vector<LinearEquationsGeneratorOptions> sets;
    // The 30 pairs alternate between the two question types by the parity of given + form. Some
    // pairs are not allowed and are changed by the set. The extra row after them is out of range
    // in all three fields.
    for (int given = 0; given <= 9; ++given)
        for (int form = 0; form <= 2; ++form)
            sets.push_back(LinearEquationsGeneratorOptions{(given + form) % 2, given, form});
    sets.push_back(LinearEquationsGeneratorOptions{9, -3, 77});
    for (const LinearEquationsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, because a forbidden pair has been replaced by then and the
        // checks must follow the pair in use.
        const LinearEquationsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            // Given and form are mixed in so that different options draw different lines: seed 1
            // with given 2 and form 1 gives 71 + 14 + 1 = 86.
            const unsigned s = seed * 71 + unsigned(o.given) * 7 + unsigned(o.writeForm);
            vnSrand(s);
            SCOPED_TRACE(testing::Message()
                         << "seed " << s << " given " << o.given << " form " << o.writeForm);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 444);
            EXPECT_EQ(id[1], o.given);
            // The identity's line A, B, C.
            EXPECT_TRUE(id[2] != 0 || id[3] != 0);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());

            MPoint p, r;
            ASSERT_TRUE(pointsFromGivens(o.given, q->getQuestion(), p, r))
                << listText(q->getQuestion()).toStdString();
            MMathList answer;
            q->getAnswer(answer);
            ASSERT_EQ(answer.count(), 1);
            const MEquation* equation = equationAt(answer, 0);
            ASSERT_NE(equation, nullptr);
            // Grid points are exact; points read back from a drawn line are within a pixel.
            const double tolerance = o.given == 0 ? 0.1 : 1e-9;
            // Two different points fix a line, so an answer that holds at both is the line
            // described, however its equation is written.
            for (const MPoint& point : {p, r}) {
                double value = 0;
                ASSERT_TRUE(linearValueAt(*equation, point.x, point.y, value));
                EXPECT_NEAR(value, 0, tolerance)
                    << QString(equation->print()).toStdString() << " at " << point.x << ", " << point.y;
            }
            const auto choices = shownChoices(*q, 5);
            // Five choices are expected even from a free-response set, so these checks run for
            // both question types.
            EXPECT_EQ(choices.size(), 5u);
            EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
            for (const MMathList& choice : choices) {
                const MEquation* shown = equationAt(choice, 0);
                ASSERT_NE(shown, nullptr);
                // Wrong choices must be in the requested form too, or the key could be told by its
                // shape alone.
                EXPECT_TRUE(hasFormShape(*shown, o.writeForm)) << QString(shown->print()).toStdString();
            }
            ASSERT_GE(q->getAnswerIndex(), 0);
            // The index was checked just before, since a negative one would turn into a huge
            // position here.
            EXPECT_TRUE(choices[size_t(q->getAnswerIndex())] == answer);
        }
    }
}

// Wrong choices once showed the answer's line again: "3x = 0" beside the answer "x = 0".
TEST(MLinearEquationsGenerator, NoTwoChoicesAreOneLine)
{
    MLinearEquationsGenerator set;
    for (int given = 0; given <= 9; ++given) {
        for (int form = 0; form <= 2; ++form) {
            set.m_options = LinearEquationsGeneratorOptions{1, given, form};
            set.transferOptionsToDialog();
            const LinearEquationsGeneratorOptions o = set.m_options;
            for (unsigned seed = 1; seed <= 60; ++seed) {
                // For seed 1, given 2 and form 1 this is 131 + 22 + 1 = 154. The trace carries the
                // result so that one draw can be repeated.
                const unsigned s = seed * 131 + unsigned(o.given) * 11 + unsigned(o.writeForm);
                vnSrand(s);
                SCOPED_TRACE(testing::Message()
                             << "seed " << s << " given " << o.given << " form " << o.writeForm);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                const auto choices = shownChoices(*q, 5);
                // Holds the coefficients of the choices already seen for this question, as A, B, C
                // of A*x + B*y = C.
                std::vector<std::array<double, 3>> lines;
                for (const MMathList& choice : choices) {
                    const MEquation* shown = equationAt(choice, 0);
                    ASSERT_NE(shown, nullptr);
                    std::array<double, 3> abc{};
                    ASSERT_TRUE(linearCoefficients(*shown, abc[0], abc[1], abc[2]))
                        << QString(shown->print()).toStdString();
                    for (const auto& other : lines) {
                        // Two equations are one line when all three cross products vanish. For x =
                        // 0 and 3x = 0, the triples 1, 0, 0 and 3, 0, 0 give zero three times. All
                        // three are needed: 2x + y = 4 and 2x + y = 5 agree in the first, but the
                        // second gives 2 * 5 - 4 * 2 = 2, so they are parallel and distinct.
                        const bool proportional = std::abs(abc[0] * other[1] - abc[1] * other[0]) < 1e-9 &&
                                                  std::abs(abc[0] * other[2] - abc[2] * other[0]) < 1e-9 &&
                                                  std::abs(abc[1] * other[2] - abc[2] * other[1]) < 1e-9;
                        EXPECT_FALSE(proportional) << listText(choice).toStdString() << " repeats a line";
                    }
                    // Added after the comparison, so a choice is never measured against itself.
                    lines.push_back(abc);
                }
            }
        }
    }
}

// A student who picks the one choice written as a part of the question is (a line given in the very form
// asked, the parallel line's slope-intercept form) finds the key no more often than a blind pick, whatever
// is given and asked.
TEST(MLinearEquationsGenerator, TheOneChoiceRepeatingTheQuestionIsNoGiveAway)
{
    // Plays the student: it splits the question into its pieces, looks for choices whose text
    // equals one of them, and picks a choice when exactly one does.
    const KeyTrick repeats = [](const KeyTrickChoices& read, const MExpQuestion& q) {
        std::vector<QString> parts;
        const MMathList question = q.getQuestion();
        for (int i = 0; i < question.count(); ++i) {
            // Each piece goes into a list of its own, so that it is turned into text by itself and
            // can be compared with a whole choice.
            MMathList one;
            if (question[i])
                one.append(*question[i]);
            parts.push_back(shownListText(one, true).remove(' '));
        }
        int pick = -1;
        int found = 0;
        // The search stays within the choices the question offers, held between 2 and 5, and
        // within the texts that were read.
        for (size_t i = 0; i < read.texts.size() && int(i) < std::clamp(q.getNumChoices(), 2, 5); ++i) {
            if (std::find(parts.begin(), parts.end(), QString(read.texts[i]).remove(' ')) != parts.end()) {
                pick = int(i);
                ++found;
            }
        }
        // With no match, or with several, the trick points to no single choice and so makes no
        // pick.
        return found == 1 ? pick : -1;
    };
    MLinearEquationsGenerator set;
    for (int given = 0; given <= 9; ++given) {
        for (int form = 0; form <= 2; ++form) {
            set.m_options = LinearEquationsGeneratorOptions{1, given, form};
            set.transferOptionsToDialog();
            // A pair the set has changed would only repeat the pair it was changed to. Given 0
            // with form 2 becomes form 1, which has its own turn.
            if (set.m_options.given != given || set.m_options.writeForm != form)
                continue;
            // given * 3 + form gives each pair a number of its own, from 0 to 29.
            const KeyTrickTally tally = playKeyTrick(set, 200, unsigned(given * 3 + form), repeats);
            EXPECT_FALSE(keyTrickBeatsChance(tally))
                << "given " << given << ", form " << form << ": " << keyTrickReport(tally);
        }
    }
}

// Clicks through the dialog to show how the given and the form switch each other's buttons off,
// then tries the presets and the mending of options set from outside.
TEST(MLinearEquationsOptions, FormRulesAndPresets)
{
    MLinearEquationsGenerator set;
    MLinearEquationsOptions& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    dialog.openHeadless();
    const auto button = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    EXPECT_TRUE(button("IDC_GRAPH")->isChecked());
    EXPECT_TRUE(button("IDC_SLOPEINTERCEPT")->isChecked());
    // The starting pair already rules two buttons out: a graph names no point for point-slope
    // form, and an equation in slope-intercept form would already be the answer.
    EXPECT_FALSE(button("IDC_POINTSLOPEFORM")->isEnabled());
    EXPECT_FALSE(button("IDC_SIFORM")->isEnabled());

    // Listed in the order of the given option's values, so the place in the array is the value:
    // IDC_SIFORM is 3 and IDC_POINTPERP is 9.
    const char* const givens[] = {
        "IDC_GRAPH", "IDC_SLOPEANDINTERCEPT", "IDC_STANDARD",  "IDC_SIFORM",        "IDC_POINTSLOPE",
        "IDC_ANY",   "IDC_POINTANDSLOPE",     "IDC_TWOPOINTS", "IDC_POINTPARALLEL", "IDC_POINTPERP"};
    // Joins the names of the enabled buttons into one text, so a single comparison shows both what
    // is missing and what is too many.
    const auto enabledGivens = [&] {
        QStringList out;
        for (const char* name : givens)
            if (button(name)->isEnabled())
                out << name;
        return out.join(" ");
    };

    // Point-slope form after two points: only the givens with a point of the line stay.
    button("IDC_TWOPOINTS")->click();
    // Two points must be chosen first, because the point-slope button is switched off while the
    // graph is the given.
    button("IDC_POINTSLOPEFORM")->click();
    EXPECT_EQ(dialog.m_options.writeForm, 2);
    EXPECT_EQ(enabledGivens().toStdString(),
              "IDC_SLOPEANDINTERCEPT IDC_POINTANDSLOPE IDC_TWOPOINTS IDC_POINTPARALLEL IDC_POINTPERP");
    // Slope and intercept stay allowed here, since a y-intercept b is the point (0, b) of the
    // line.
    button("IDC_SLOPEANDINTERCEPT")->click();
    EXPECT_EQ(dialog.m_options.writeForm, 2);
    EXPECT_TRUE(button("IDC_POINTSLOPEFORM")->isChecked());

    // Standard form, then the equation in slope-intercept form.
    button("IDC_STANDARDFORM")->click();
    EXPECT_FALSE(button("IDC_STANDARD")->isEnabled());
    // Given the slope-intercept equation, one form remains: slope-intercept would repeat the
    // question, and point-slope has no point to start from.
    button("IDC_SIFORM")->click();
    EXPECT_EQ(dialog.m_options.given, 3);
    EXPECT_EQ(dialog.m_options.writeForm, 0);
    EXPECT_FALSE(button("IDC_SLOPEINTERCEPT")->isEnabled());
    EXPECT_FALSE(button("IDC_POINTSLOPEFORM")->isEnabled());

    // Multiple choice is set before the presets run, to show that they change the given and the
    // form but neither the question type nor the quantity.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MLinearEquationsOptions::*click)();
        int given;
        int form;
    } rows[] = {
        {"easy", &MLinearEquationsOptions::onEasyClicked, 1, 1},
        {"medium", &MLinearEquationsOptions::onMediumClicked, 6, 1},
        {"hard", &MLinearEquationsOptions::onHardClicked, 9, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.given, row.given);
        EXPECT_EQ(dialog.m_options.writeForm, row.form);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    // Hard: every given but the standard-form equation stays available.
    EXPECT_TRUE(button("IDC_POINTPERP")->isChecked());
    // Hard asks for standard form, and for that reason the standard-form equation is the one given
    // missing from the list below.
    EXPECT_TRUE(button("IDC_STANDARDFORM")->isChecked());
    EXPECT_EQ(enabledGivens().toStdString(),
              "IDC_GRAPH IDC_SLOPEANDINTERCEPT IDC_SIFORM IDC_POINTSLOPE IDC_ANY "
              "IDC_POINTANDSLOPE IDC_TWOPOINTS IDC_POINTPARALLEL IDC_POINTPERP");

    // Options the dialog never makes are mended when it is shown.
    set.m_options = LinearEquationsGeneratorOptions{0, 0, 2};
    set.transferOptionsToDialog();
    EXPECT_EQ(dialog.m_options.writeForm, 1);

    QStringList nodes = vn::topicform::topRows;
    nodes << "groupBox_Given_";
    // Reuses the list of givens, so the expected form and the checks above can't drift apart.
    for (const char* name : givens)
        nodes << name;
    nodes << "groupBox_Write_the_equation_in_"
          << "IDC_STANDARDFORM"
          << "IDC_SLOPEINTERCEPT"
          << "IDC_POINTSLOPEFORM"
          << "directions";
    vn::topicform::expectForm<Ui_MLinearEquationsOptions>("MLinearEquationsOptions",
                                                          "Writing Linear Equations", nodes,
                                                          [] { return new MLinearEquationsOptions; });
}

TEST(MLinearEquationsGenerator, WorkerCopyAndSampleSheets)
{
    // Steps of three take givens 0, 3, 6 and 9. Form 1 is forbidden for given 3, so the copy is
    // made after the transfer, once the options have settled.
    for (int given = 0; given <= 9; given += 3) {
        SCOPED_TRACE(given);
        MLinearEquationsGenerator set;
        set.m_options = LinearEquationsGeneratorOptions{given % 2, given, 1};
        set.transferOptionsToDialog();
        std::unique_ptr<MLinearEquationsGenerator> copy(
            static_cast<MLinearEquationsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        // Equal identity numbers from the same seeds show that the copy draws the very same
        // questions as the set.
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }
    // Six allowed pairs of given and form, with both question types among them. Each is rendered
    // once plain and once with its answers.
    const LinearEquationsGeneratorOptions sheets[] = {{0, 0, 1}, {1, 1, 1}, {0, 6, 2},
                                                      {1, 7, 0}, {0, 9, 0}, {1, 5, 1}};
    for (size_t k = 0; k < std::size(sheets); ++k) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MLinearEquationsGenerator;
            sheet->m_options = sheets[k];
            // Set from the same row as the options, so that the sheet's type and its question type
            // agree.
            sheet->setType(sheets[k].questionType == 1 ? 8 : 9);
            sheet->m_answersShown = shown;
            // The names carry the row and the kind of page, as in linear-equations-3 and
            // linear-equations-3-key, so no page shares a name with another.
            const QImage page = renderTopicSampleSheet(
                sheet, 8, 31, QStringLiteral("linear-equations-%1%2").arg(k).arg(shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}
