/*
 * Drives the circle-segments generator and its options form through fixed seeds and checks what
 * comes out. A test writes m_options, calls transferOptionsToDialog, seeds with vnSrand and then
 * generates; the order matters, because the same options and seed have to give the same question.
 * The checks compare the question (its identity numbers, figure, choices and answer) with the
 * generator's own members such as m_points, m_lengths and m_pieces. Those members describe the
 * question made last, so they are read before the next one is generated. The later tests play
 * answer-guessing tricks over many questions and compare the hits with chance.
 */
#include "topics/circle-angles-segments/MCircleSegmentsGenerator.h"
#include "topics/circle-angles-segments/MCircleSegmentsOptions.h"

#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenNumberChoices.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MCircleSegmentsOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace {

using CircleSegmentsGeneratorOptions = MCircleSegmentsGenerator::Options;

// The figure is the last line of the vertical list in the list's first item. A solve question has
// the figure as its single line and a measure question has it third, so taking the last line
// serves both. An empty list or one of another shape gives null, which the caller asserts on.
MShape* segmentsFigure(const MMathList& list)
{
    // The count is tested first, so list[0] is not read from an empty list, and the item is tested
    // before its vertical list is asked for.
    if (list.count() == 0 || !list[0] || !list[0]->getVerticalList())
        return nullptr;
    MVerticalList* lines = list[0]->getVerticalList();
    return lines->count() > 0 ? listShape(*(*lines)[lines->count() - 1]) : nullptr;
}

double distanceBetween(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The distance from c to the line through p and q.
double distanceToLine(const MPoint& c, const MPoint& p, const MPoint& q)
{
    // The cross product of the line's direction with the vector from p to c, divided by the
    // direction's length. For c = (1, 5), p = (0, 0), q = (3, 0) it is |3 * 5 - 0 * 1| / 3 = 5.
    // The line is endless, not the segment between the points, and p and q must differ or the
    // division is by zero.
    const double dx = q.x - p.x, dy = q.y - p.y;
    return std::fabs(dx * (c.y - p.y) - dy * (c.x - p.x)) / std::hypot(dx, dy);
}

// Puts x into e and returns the number. NaN stands for an expression that gives none: it compares
// false with everything, so the EXPECT_NEAR and EXPECT_GT checks fail on it instead of passing by
// accident.
double valueAtX(const MExpression& e, double x)
{
    double d = std::nan("");
    if (!e.asDecimal(d, 'x', x))
        return std::nan("");
    return d;
}

// The relation's polynomial in x, simplified, without its common factor.
MExpression reducedRelation(MExpression relation)
{
    // The relation is taken by value because these calls change it in place. The common factor is
    // removed from the simplified form, and the second pass tidies what is left before degree and
    // leading term are read.
    relation.simplifyExpression(600, nullptr, 0);
    relation.removeCommmonFactor();
    relation.simplifyExpression(600, nullptr, 0);
    return relation;
}

} // namespace

// Pins the archive layout byte by byte, then checks that a reload keeps the options, that
// out-of-range values are brought into range, that a newer options version is refused, and that
// setType sets the question type in both the generator and its dialog.
TEST(MCircleSegmentsGenerator, ArchiveBytesVersionsAndRecord)
{
    MCircleSegmentsGenerator set;
    // 36 bytes are nine little-endian ints: a leading 1, then the eight options of a new
    // generator, 0, 1, 1, 1, 0, 0, 0, 0. A change of a default or of the field order shows up
    // here.
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "01000000"
              "00000000010000000100000001000000000000000000000000000000"
              "00000000");
    CRuntimeClass* record = globalObjectMapLookup("MCircleSegmentsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MCircleSegmentsGenerator*>(made.get()), nullptr);

    // Neighbouring fields get differing values where their ranges allow, so most swaps of two
    // fields in saving or loading would change the 32 option bytes compared below.
    set.m_options = CircleSegmentsGeneratorOptions{1, 0, 1, 0, 1, 2, 1, 1};
    std::unique_ptr<MCircleSegmentsGenerator> copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 32).toHex(),
              "0100000000000000010000000000000001000000020000000100000001000000");

    // Damaged values are clamped on loading.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // The options are the last 32 bytes of the archive, so they can be overwritten without
    // touching what comes before. The ints put in are 5, 9, -1, 2, 7, 3, 99 and -10.
    bytes.replace(bytes.size() - 32, 32,
                  QByteArray::fromHex("0500000009000000ffffffff02000000070000000300000063000000f6ffffff"));
    MCircleSegmentsGenerator damaged;
    {
        CArchive ar(&bytes, CArchive::load);
        damaged.Serialize(ar);
    }
    const CircleSegmentsGeneratorOptions d = damaged.getDialog()->m_options;
    // Each value goes to the nearer end of its range: 0 to 1 for the flags and 0 to 2 for the
    // complexity and the count of x expressions. So 99 becomes 2 and -10 becomes 0.
    const int expected[] = {1, 1, 0, 1, 1, 2, 2, 0};
    const int got[] = {d.questionType,           d.useSecantTangent,     d.useSecantSecantInside,
                       d.useSecantSecantOutside, d.allowPseudoQuadratic, d.complexityChoice,
                       d.xExpressionsChoice,     d.solveOrMeasure};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(got[i], expected[i]) << i;

    EXPECT_TRUE(newerOptionsVersionRefused(set, 8));
    // Types 10 and 8 both stand for question type 1, and 9 for question type 0. The three calls
    // alternate, so each has to change the value the one before it left.
    set.setType(10);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
    set.setType(8);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 1);
}

// Checks the filter that decides which relations count as usable quadratics, then the wording
// built from the complexity and solve-or-measure options.
TEST(MCircleSegmentsGenerator, QuadraticTestAndTexts)
{
    // A relation passes when, simplified and freed of its common factor, it has degree 2 and
    // leading coefficient 1 or -1. 2x^2 + 4x - 6 reduces to x^2 + 2x - 3 and passes, while 2x^2 +
    // 3x - 5 keeps its 2 and is rejected though it factors. (x+2)^2 - (x+1)(x+7) loses its squares
    // and leaves -4x - 3, so it is rejected as linear.
    const struct
    {
        const char* relation;
        bool rejected;
    } rows[] = {
        {"x*x+2*x-3", false},  {"(x+3)*(x+1)-8", false}, {"2*x*x+4*x-6", false},
        {"2*x*x+3*x-5", true}, {"3*x+4", true},          {"x*x*x-1", true},
        {"-x*x+5*x-4", false}, {"x*(x+2)-x*x-5", true},  {"(x+2)*(x+2)-(x+1)*(x+7)", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.relation);
        EXPECT_EQ(MCircleSegmentsGenerator::isTooHardOrIsNotQuadratic(MExpression(row.relation)),
                  row.rejected);
    }

    // Complexity 0, 1 and 2 choose linear, quadratic or both in the description. Measure mode adds
    // the closing clause there and replaces the whole first sentence of the directions.
    const struct
    {
        int complexity;
        int measure;
        const char* description;
    } texts[] = {
        {0, 0, "Circle Segments: Solve Linear Equations"},
        {1, 0, "Circle Segments: Solve Quadratic Equations"},
        {2, 1, "Circle Segments: Solve Linear and Quadratic Equations, Then Find Measurement"},
    };
    MCircleSegmentsGenerator set;
    for (const auto& row : texts) {
        SCOPED_TRACE(row.description);
        set.m_options.complexityChoice = row.complexity;
        set.m_options.solveOrMeasure = row.measure;
        set.transferOptionsToDialog();
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(CString(set.m_description), CString(row.description));
        const CString directions =
            row.measure ? "Find the measure of the line segment indicated.  Assume that lines "
                          "which appear tangent are tangent."
                        : "Solve for [x].  Assume that lines which appear tangent are tangent.";
        EXPECT_EQ(CString(set.m_directions), directions);
        EXPECT_EQ(CString(question.m_directions), questionDirectionsFrom(directions));
    }
    EXPECT_EQ(CString(set.pts(1, 3)), CString(pts(set.m_pointLetters, {1, 3})));
}

// Many seeds over every option set: the figure is drawn to scale and touches where it should, the pieces
// keep the segment-product theorem at the answer, and the answer is x or the asked segment.
TEST(MCircleSegmentsGenerator, Population)
{
    MeasurementKitScope kit;
    std::vector<CircleSegmentsGeneratorOptions> sets;
    // kinds is a bit mask: bit 0 for tangent and secant, bit 1 for crossing chords, bit 2 for two
    // secants outside. The remaining flags follow from parities, which gives 63 sets without a
    // full product. For kinds 5, complexity 1, count 2 the set is {1, 1, 0, 1, 1, 1, 2, 0}.
    for (int kinds = 1; kinds <= 7; ++kinds)
        for (int complexity = 0; complexity <= 2; ++complexity)
            for (int count = 0; count <= 2; ++count)
                sets.push_back(CircleSegmentsGeneratorOptions{
                    (kinds + count) % 2, kinds & 1, (kinds >> 1) & 1, (kinds >> 2) & 1,
                    (complexity + count) % 2, complexity, count, (kinds + complexity) % 2});
    // Three sets the loops do not reach: no figure kind at all, a tangent-only quadratic that asks
    // for two expressions with pseudo-quadratics off, and values outside their ranges.
    sets.push_back(CircleSegmentsGeneratorOptions{0, 0, 0, 0, 0, 0, 1, 1});
    sets.push_back(CircleSegmentsGeneratorOptions{0, 1, 0, 0, 0, 1, 1, 0});
    sets.push_back(CircleSegmentsGeneratorOptions{3, 7, -1, 9, 4, 8, -2, 6});
    // Tangent, outer part and inner part of the secant, each a whole-number solution of A * A = B
    // * (B + C): 6 * 6 = 4 * 9, 12 * 12 = 9 * 16, 15 * 15 = 9 * 25 and 20 * 20 = 16 * 25.
    const std::set<std::vector<long>> tangentSets = {{6, 4, 5}, {12, 9, 7}, {15, 9, 16}, {20, 16, 9}};
    std::set<int> kindsSeen;
    int failures = 0;
    MCircleSegmentsGenerator set;
    for (size_t row = 0; row < sets.size(); ++row) {
        set.m_options = sets[row];
        set.transferOptionsToDialog();
        // Read back after the transfer, so the expectations below follow the options as the
        // generator then holds them and not the raw row, which may be out of range.
        const CircleSegmentsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            // The row adds at most 65 * 17 = 1105, far less than the step between seeds, so no two
            // questions of this test start from the same seed.
            vnSrand(seed * 104729 + unsigned(row) * 17);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " row " << row << " kinds " << o.useSecantTangent
                         << o.useSecantSecantInside << o.useSecantSecantOutside << " complexity "
                         << o.complexityChoice << " count " << o.xExpressionsChoice << " measure "
                         << o.solveOrMeasure);
            if (!q) {
                // ADD_FAILURE records the failure and goes on, so one barren set does not hide the
                // results of the rows after it.
                ADD_FAILURE() << "no figure passed within the cap";
                ++failures;
                continue;
            }
            const int* id = q->getID();
            EXPECT_EQ(id[0], 459);
            const int kind = set.m_figureKind;
            kindsSeen.insert(kind);
            EXPECT_EQ(id[5], kind);
            // Tens digit for quadratic, units digit for the number of pieces written in x: 12 is a
            // quadratic with x in two pieces, 1 a linear equation with x in one.
            EXPECT_EQ(id[1], set.m_isQuadratic * 10 + set.m_xExpressionCount);
            // In A * B = C * D a single piece linear in x cannot produce a square, so crossing
            // chords need x in two pieces to be quadratic.
            EXPECT_FALSE(kind == 1 && set.m_isQuadratic && set.m_xExpressionCount == 1);
            EXPECT_FALSE(kind == 0 && set.m_xExpressionCount == 2 && !o.allowPseudoQuadratic);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            MShape* drawn = segmentsFigure(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            const CRect box = drawn->getOutputRect(CPoint(0, 0));
            // Magnitudes are compared, so the size limit holds whichever way the rectangle's edges
            // run.
            EXPECT_LT(std::abs(box.right - box.left), 4000);
            EXPECT_LT(std::abs(box.bottom - box.top), 4000);
            const QList<MSimpleCircle*> circles = drawn->findElementsByType<MSimpleCircle>();
            ASSERT_EQ(circles.size(), 1);
            const MPoint centre = circles[0]->m_center;
            const double r = circles[0]->m_radius;
            // P and L point into the generator's own arrays, so they belong to the question just
            // generated and change with the next call to generate().
            const MPoint* P = set.m_points;
            const long* L = set.m_lengths;

            // The pieces as drawn, in the order A, B, C, D, and the points that must lie on the circle.
            std::vector<double> drawnPieces;
            std::vector<int> onCircle;
            if (kind == 0) {
                // P[1] is the vertex outside the circle, P[0] the point of tangency, and P[2] and
                // P[3] the near and far crossings of the secant. A is the tangent, B the secant's
                // outer part and C its inner part.
                drawnPieces = {distanceBetween(P[0], P[1]), distanceBetween(P[1], P[2]),
                               distanceBetween(P[2], P[3])};
                onCircle = {0, 2, 3};
                // P[0] lies on the circle and the line from the vertex through it is one radius
                // from the centre, which together make it a tangent and not a second secant.
                EXPECT_NEAR(distanceToLine(centre, P[0], P[1]), r, r * 1e-6);
                EXPECT_LE(distanceBetween(centre, P[1]) / r, 2.75);
                bool known = false;
                // The lengths must be one of the base sets scaled by 1, 2 or 3. 18, 12, 15 is the
                // first set times 3, and 18 * 18 = 12 * 27 still holds, since scaling multiplies
                // both sides by the same square.
                for (const auto& base : tangentSets)
                    for (long m = 1; m <= 3; ++m)
                        known = known || (L[0] == m * base[0] && L[1] == m * base[1] && L[2] == m * base[2]);
                EXPECT_TRUE(known) << L[0] << " " << L[1] << " " << L[2];
                EXPECT_EQ(L[0] * L[0], L[1] * (L[1] + L[2]));
            } else if (kind == 1) {
                // P[4] is where the chords cross. A and B make up the chord from P[3] to P[1], C
                // and D the chord from P[2] to P[0].
                drawnPieces = {distanceBetween(P[3], P[4]), distanceBetween(P[4], P[1]),
                               distanceBetween(P[4], P[2]), distanceBetween(P[0], P[4])};
                onCircle = {0, 1, 2, 3};
                // Keeping the crossing within 0.6 of the radius from the centre stops any of the
                // four pieces from shrinking to almost nothing against the circle.
                EXPECT_LE(distanceBetween(centre, P[4]) / r, 0.6);
                EXPECT_EQ(L[0] * L[1], L[2] * L[3]);
            } else {
                // P[2] is the vertex outside. A and C are the outer parts that start there, B and
                // D the inner parts beyond them, so each whole secant is its outer part plus its
                // inner part.
                drawnPieces = {distanceBetween(P[1], P[2]), distanceBetween(P[0], P[1]),
                               distanceBetween(P[2], P[3]), distanceBetween(P[3], P[4])};
                onCircle = {0, 1, 3, 4};
                const double vertex = distanceBetween(centre, P[2]) / r;
                EXPECT_TRUE(vertex >= 1.44 && vertex <= 2.2) << vertex;
                EXPECT_EQ(L[0] * (L[0] + L[1]), L[2] * (L[2] + L[3]));
            }
            for (int i : onCircle)
                EXPECT_NEAR(distanceBetween(centre, P[i]), r, r * 1e-6) << "point " << i;
            // To scale: every drawn piece over its length is the same.
            for (size_t i = 1; i < drawnPieces.size(); ++i)
                EXPECT_NEAR(drawnPieces[i] / double(L[i]), drawnPieces[0] / double(L[0]), 1e-6);

            // The written pieces at the value of x are the lengths, so the theorem holds for them.
            long x = 0;
            // x has to be a whole number here, because the answer text is compared with
            // QString::number(x) further down.
            ASSERT_TRUE(set.m_xValueExpression.isInteger(x));
            int inX = 0;
            for (size_t i = 0; i < drawnPieces.size(); ++i) {
                EXPECT_NEAR(valueAtX(set.m_pieces[i], double(x)), double(L[i]), 1e-9) << i;
                inX += set.m_pieces[i].contains(MExpression("x")) ? 1 : 0;
            }
            EXPECT_EQ(inX, set.m_xExpressionCount);
            // Indexed by the figure kind, with A to D in the order of m_pieces. Each relation is
            // the theorem with both sides on the left, so it is 0 at the right x.
            const char* relations[] = {"A*A-B*(B+C)", "A*B-C*D", "A*(A+B)-C*(C+D)"};
            MExpression relation(relations[kind]);
            static const char letters[] = {'A', 'B', 'C', 'D'};
            // The tangent relation has no D, so the fourth substitution changes nothing there. The
            // pieces are written in x, so a letter replaced later is not found inside a piece put
            // in earlier.
            for (int i = 0; i < 4; ++i)
                relation.substitute(letters[i], set.m_pieces[i], 0);
            const MExpression reduced = reducedRelation(relation);
            // The degree is taken after reduction, because x in two pieces may still give a linear
            // equation. With A = x + 2, B = x + 1 and C = 6 the squares cancel and -4x - 3 is
            // left.
            EXPECT_EQ(reduced.getDegree(0, 0), set.m_isQuadratic ? 2 : 1);
            if (set.m_isQuadratic) {
                double leading = 0;
                ASSERT_TRUE(reduced.getSumOfTerms(2, 0, 0).asDecimal(leading, 0, 0));
                EXPECT_NEAR(std::fabs(leading), 1, 1e-9);
            }

            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            const MVerticalList* lines = shown[0]->getVerticalList();
            // No value of x offered makes a written piece 0 or negative.
            for (const MMathList& choice : shownChoices(*q, 5)) {
                long offered = 0;
                // In measure mode the choices are lengths and not values of x, so they are not put
                // into the pieces. A choice that is not a whole number is passed over as well.
                if (o.solveOrMeasure != 0 || !choice[0]->extractExpression().isInteger(offered))
                    continue;
                for (size_t i = 0; i < drawnPieces.size(); ++i)
                    EXPECT_GT(valueAtX(set.m_pieces[i], double(offered)), 0)
                        << "x = " << offered << " piece " << i;
            }
            // Solving shows the figure alone and has 0 at id[2]. Measuring adds lines above the
            // figure, the first starting with "Find ", and has 1 to 4 at id[2].
            if (o.solveOrMeasure == 0) {
                EXPECT_EQ(listText(answer), QString::number(x));
                EXPECT_EQ(lines->count(), 1);
                EXPECT_EQ(id[2], 0);
            } else {
                EXPECT_EQ(listText(answer), QString::number(set.m_answerLength));
                EXPECT_EQ(lines->count(), 3);
                EXPECT_TRUE(listText(*(*lines)[0]).startsWith("Find "));
                // The asked segment is a piece or a whole segment.
                std::set<long> segments(L, L + 4);
                // The one whole segment admitted is B + C for the tangent figure and A + B for the
                // other two; C + D is not accepted.
                segments.insert(kind == 0 ? L[1] + L[2] : L[0] + L[1]);
                EXPECT_TRUE(segments.count(set.m_answerLength)) << set.m_answerLength;
                EXPECT_GE(id[2], 1);
                EXPECT_LE(id[2], 4);
            }
            EXPECT_EQ(id[4], int(set.m_answerLength * 10));
        }
    }
    // Without this the checks for a figure kind could go unrun for all seeds and the test would
    // still pass.
    EXPECT_EQ(kindsSeen.size(), 3u);
    EXPECT_EQ(failures, 0);
}

TEST(MCircleSegmentsGenerator, ChordsOnlyQuadraticAndIdentityOfTheQuestionAlone)
{
    MeasurementKitScope kit;
    MCircleSegmentsGenerator set;
    // The count choice 0 asks for x in one piece, which crossing chords cannot turn into a
    // quadratic. The identity 12 shows that the generator moves to two pieces instead of failing.
    set.m_options = CircleSegmentsGeneratorOptions{0, 0, 1, 0, 0, 1, 0, 0};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        ASSERT_NE(q, nullptr) << seed;
        EXPECT_EQ(q->getID()[1], 12);
        EXPECT_EQ(set.m_figureKind, 1);
    }
    // Tangent figure only, two expressions, no pseudo-quadratic equations: the figure has no such form, so
    // x goes into one piece.
    set.m_options = CircleSegmentsGeneratorOptions{0, 1, 0, 0, 0, 0, 1, 0};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        ASSERT_NE(q, nullptr) << seed;
        EXPECT_EQ(q->getID()[1], 1);
    }
    // Solve mode with two expressions: no length of an earlier question in the identity.
    set.m_options = CircleSegmentsGeneratorOptions{0, 0, 1, 1, 0, 0, 1, 0};
    set.transferOptionsToDialog();
    // The same seed is set just before each generate() call. One generator has already made
    // questions under other options and the other is new, so a value left over from earlier work
    // would show as a difference in the identity.
    vnSrand(9);
    std::unique_ptr<MQuestion> first(set.generate());
    MCircleSegmentsGenerator fresh;
    fresh.m_options = set.m_options;
    fresh.transferOptionsToDialog();
    vnSrand(9);
    std::unique_ptr<MQuestion> second(fresh.generate());
    ASSERT_TRUE(first && second);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(first->getID()[i], second->getID()[i]) << i;
}

// Clicks through a form opened without a window and follows how one choice forces, disables or
// restores another. The steps build on each other's state, so their order matters.
TEST(MCircleSegmentsOptions, RulesPresetsAndForm)
{
    MCircleSegmentsOptions dialog;
    // An arbitrary quantity, compared again after each preset to show that presets leave it alone.
    dialog.m_quantity = 5;
    dialog.setOptions({1, 1, 1, 1, 0, 0, 0, 0});
    dialog.openHeadless();
    // The name has to be the widget's objectName in the form; findChild returns null for any
    // other.
    auto box = [&](const char* name) { return dialog.findChild<QCheckBox*>(name); };
    auto radio = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };

    // Unchecking all figure kinds checks the first again.
    box("IDC_TYPE1")->click();
    // The second kind is unchecked last, yet the first comes back on. That tells a fallback to the
    // first kind from a mere undoing of the last click.
    box("IDC_TYPE3")->click();
    box("IDC_TYPE2")->click();
    EXPECT_TRUE(box("IDC_TYPE1")->isChecked());
    EXPECT_EQ(dialog.m_options.useSecantTangent, 1);
    EXPECT_EQ(dialog.m_options.useSecantSecantInside, 0);

    // Chords only with quadratic: x in two expressions, the count disabled; linear enables it again.
    box("IDC_TYPE2")->click();
    // The chords are checked before the tangent figure is unchecked. The other way round, no kind
    // would be left for a moment and the form would check the first one again.
    box("IDC_TYPE1")->click();
    radio("IDC_QUADRATIC")->click();
    EXPECT_EQ(dialog.m_options.xExpressionsChoice, 1);
    EXPECT_TRUE(radio("IDC_TWO")->isChecked());
    for (const char* name : {"IDC_ONE", "IDC_TWO", "IDC_ANY"})
        EXPECT_FALSE(radio(name)->isEnabled()) << name;
    radio("IDC_LINEAR")->click();
    for (const char* name : {"IDC_ONE", "IDC_TWO", "IDC_ANY"})
        EXPECT_TRUE(radio(name)->isEnabled()) << name;

    // Tangent only with two expressions: pseudo-quadratic forced on.
    box("IDC_TYPE1")->click();
    box("IDC_TYPE2")->click();
    radio("IDC_TWO")->click();
    EXPECT_TRUE(box("IDC_PSEUDO")->isChecked());
    EXPECT_FALSE(box("IDC_PSEUDO")->isEnabled());
    EXPECT_EQ(dialog.m_options.allowPseudoQuadratic, 1);

    // The three presets run in turn on one dialog, so each has to set every option itself and
    // cannot lean on the state before it. Easy also has to clear the pseudo-quadratic box that the
    // previous step forced on.
    const struct
    {
        const char* name;
        void (MCircleSegmentsOptions::*click)();
        CircleSegmentsGeneratorOptions expected;
        bool pseudoEnabled;
    } rows[] = {
        {"easy", &MCircleSegmentsOptions::onEasyClicked, {1, 0, 1, 0, 0, 0, 0, 0}, false},
        {"medium", &MCircleSegmentsOptions::onMediumClicked, {1, 1, 1, 1, 0, 0, 2, 1}, true},
        {"hard", &MCircleSegmentsOptions::onHardClicked, {1, 1, 1, 1, 0, 1, 1, 1}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const CircleSegmentsGeneratorOptions o = dialog.m_options;
        // Both structs are spread into arrays in field order, so a failure names the position of
        // the option that differs.
        const int got[] = {o.questionType,           o.useSecantTangent,     o.useSecantSecantInside,
                           o.useSecantSecantOutside, o.allowPseudoQuadratic, o.complexityChoice,
                           o.xExpressionsChoice,     o.solveOrMeasure};
        const CircleSegmentsGeneratorOptions& e = row.expected;
        const int want[] = {e.questionType,           e.useSecantTangent,     e.useSecantSecantInside,
                            e.useSecantSecantOutside, e.allowPseudoQuadratic, e.complexityChoice,
                            e.xExpressionsChoice,     e.solveOrMeasure};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
        EXPECT_EQ(box("IDC_PSEUDO")->isEnabled(), row.pseudoEnabled);
        EXPECT_FALSE(box("IDC_PSEUDO")->isChecked());
        EXPECT_EQ(dialog.m_quantity, 5);
    }

    // The shared top rows supply 12 of the 30 names, and the 18 listed here follow them.
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Options",
                                                                   "groupBox_Angles_to_use",
                                                                   "IDC_TYPE1",
                                                                   "IDC_TYPE2",
                                                                   "IDC_TYPE3",
                                                                   "IDC_PSEUDO",
                                                                   "groupBox_Complexity",
                                                                   "IDC_LINEAR",
                                                                   "IDC_QUADRATIC",
                                                                   "IDC_EITHER",
                                                                   "line",
                                                                   "IDC_ONE",
                                                                   "IDC_TWO",
                                                                   "IDC_ANY",
                                                                   "line_2",
                                                                   "IDC_SOLVE",
                                                                   "IDC_MEASURE",
                                                                   "directions"};
    EXPECT_EQ(nodes.size(), 30);
    vn::topicform::expectForm<Ui_MCircleSegmentsOptions>("MCircleSegmentsOptions",
                                                         "Segment Measures in Circles", nodes,
                                                         [] { return new MCircleSegmentsOptions; });
}

// A copied generator must make the same questions as its source from the same seeds, so every
// option a question depends on has to travel with the copy. The second part renders one sample
// sheet for each complexity.
TEST(MCircleSegmentsGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    for (const CircleSegmentsGeneratorOptions& options :
         {CircleSegmentsGeneratorOptions{1, 1, 1, 1, 1, 2, 2, 1},
          CircleSegmentsGeneratorOptions{0, 1, 1, 1, 0, 1, 1, 0}}) {
        MCircleSegmentsGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        std::unique_ptr<MCircleSegmentsGenerator> copy(
            static_cast<MCircleSegmentsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(questionIdsFromSeeds(set, 5, false), questionIdsFromSeeds(*copy, 5, true));
    }
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MCircleSegmentsGenerator;
        // Pseudo-quadratics are on for the linear sheet alone, and the other two ask for a
        // measured segment. x may stand in either number of pieces on all three.
        sheet->m_options = CircleSegmentsGeneratorOptions{
            complexity % 2, 1, 1, 1, complexity == 0 ? 1 : 0, complexity, 2, complexity > 0};
        // setType writes the question type again, 0 for type 9 and 1 for type 8, so the type
        // passed has to match the options just set or it would overwrite them.
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 29, 6, QStringLiteral("circle-segments-%1").arg(complexity))
                .isNull());
    }
}

// A student who reads the lengths offered finds the key no more often than a blind pick: not by its rank
// (the figures favour short keys, and bounds near them left it the shortest or the second), not as the one
// choice repeating no number the figure shows (wrong lengths near the key fell on the figure's others), not
// as the one power among them (the figures' products make many keys squares or powers of 2), and not as an
// end of the one pair in a factor's ratio (small keys come mostly as a few lengths).
TEST(MCircleSegmentsGenerator, ChoicesGiveNoRankRepeatOrPowerAway)
{
    MeasurementKitScope kit;
    // Tells whether the rounded value is a whole number to a power of 2 or more. For 32, base 2
    // runs 4, 8, 16, 32 and matches; for 12 the runs 4, 8 and 9 miss it. 1 is not counted, since
    // no base starts at or below it.
    const auto power = [](double v) {
        const long n = std::lround(v);
        for (long base = 2; base * base <= n; ++base)
            for (long p = base * base; p <= n; p *= base)
                if (p == n)
                    return true;
        return false;
    };
    // An unread choice has no value and counts as repeating nothing. Numbers are matched within
    // 1e-9 because both sides are doubles.
    const auto repeatsShown = [](const MExpQuestion& q, const std::optional<double>& v) {
        const std::vector<double> shown = numbersShownIn(q.getQuestion());
        return v &&
               std::any_of(shown.begin(), shown.end(), [&v](double g) { return std::fabs(g - *v) < 1e-9; });
    };
    // Each trick looks at the choices and returns the index it would pick, or -1 when it does not
    // apply. The order is fixed by two users below: names[] is parallel to this list, and the
    // first four entries must be the ranks.
    std::vector<KeyTrick> tricks;
    for (int rank = 0; rank < 4; ++rank)
        tricks.push_back(rankKeyTrick(rank));
    // The first choice repeating no shown number, where another repeats one.
    tricks.push_back([repeatsShown](const KeyTrickChoices& read, const MExpQuestion& q) {
        int pick = -1, repeating = 0;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (repeatsShown(q, read.values[i]))
                ++repeating;
            else if (pick < 0)
                pick = int(i);
        }
        // With no repeating choice the trick has nothing to tell the choices apart, so it stays
        // out instead of picking the first one.
        return repeating > 0 ? pick : -1;
    });
    // The one choice repeating a shown number.
    tricks.push_back([repeatsShown](const KeyTrickChoices& read, const MExpQuestion& q) {
        // The loop runs to the end because a second repeating choice must cancel the pick. With 6,
        // 9, 14, 20 and only 9 in the figure it picks 9; with 9 and 14 both there it picks none.
        int pick = -1, repeating = 0;
        for (size_t i = 0; i < read.values.size(); ++i)
            if (repeatsShown(q, read.values[i])) {
                ++repeating;
                pick = int(i);
            }
        return repeating == 1 ? pick : -1;
    });
    // The one power among the choices.
    tricks.push_back([power](const KeyTrickChoices& read, const MExpQuestion&) {
        // Works by the same count: 7, 9, 12, 15 gives 9, while 8 beside 9 makes two powers and no
        // pick.
        int pick = -1, powers = 0;
        for (size_t i = 0; i < read.values.size(); ++i)
            if (read.values[i] && power(*read.values[i])) {
                ++powers;
                pick = int(i);
            }
        return powers == 1 ? pick : -1;
    });
    // The one choice among those least alike the others, place by place, that lies nearest their mean
    // (wrong lengths moved off the figure's numbers crowded beside them, the key left alone in the middle).
    tricks.push_back([](const KeyTrickChoices& read, const MExpQuestion&) {
        // alike counts equal characters at equal places, read from the left. For 15, 18, 20, 25
        // the counts are 2, 1, 1, 2 and the mean is 19.5. 18 and 20 are least alike, 20 is nearest
        // the mean, so 20 is picked.
        const size_t n = read.texts.size();
        std::vector<int> alike(n, 0);
        std::vector<double> fromMean(n, 0);
        double mean = 0;
        for (size_t i = 0; i < n; ++i) {
            // The mean needs every value, so a single unread choice takes the question out of this
            // trick.
            if (!read.values[i])
                return -1;
            mean += *read.values[i] / double(n);
            for (size_t j = 0; j < n; ++j)
                for (qsizetype k = 0; j != i && k < std::min(read.texts[i].size(), read.texts[j].size()); ++k)
                    alike[i] += read.texts[i][k] == read.texts[j][k] ? 1 : 0;
        }
        for (size_t i = 0; i < n; ++i)
            fromMean[i] = std::fabs(*read.values[i] - mean);
        // Marks all places that hold the smallest value. When all values are equal none is marked,
        // since being least then singles nothing out, and the trick makes no pick.
        const auto leastOf = [n](const auto& measure) {
            const auto [low, high] = std::minmax_element(measure.begin(), measure.end());
            std::vector<bool> least(n, false);
            for (size_t i = 0; i<n&& * high> * low; ++i)
                least[i] = measure[i] == *low;
            return least;
        };
        const std::vector<bool> leastAlike = leastOf(alike), nearest = leastOf(fromMean);
        int pick = -1, both = 0;
        for (size_t i = 0; i < n; ++i)
            if (leastAlike[i] && nearest[i]) {
                pick = int(i);
                ++both;
            }
        return both == 1 ? pick : -1;
    });
    // Either end of the one pair of choices in a factor's ratio (a window a share of the key wide reaches
    // the partner below a small key far more often than the one above).
    const auto inFactorRatio = [](double a, double b) {
        // True when one number is 2, 3, 4 or 8 times the other, in either order: 4 and 12 form a
        // pair, 4 and 20 do not.
        static const double factors[] = {2, 3, 4, 8};
        return std::any_of(std::begin(factors), std::end(factors), [&](double f) {
            return std::fabs(a - f * b) < 1e-9 || std::fabs(b - f * a) < 1e-9;
        });
    };
    for (const bool larger : {true, false})
        tricks.push_back([inFactorRatio, larger](const KeyTrickChoices& read, const MExpQuestion&) {
            return memberOfTheOnePair(read, inFactorRatio, larger);
        });
    // One name for each trick, in the order they were pushed. A new trick needs its name at the
    // same position, because names[t] is read for every tally.
    const char* const names[] = {"the shortest",
                                 "the second shortest",
                                 "the third shortest",
                                 "the longest",
                                 "a length repeating no shown number",
                                 "the one length repeating a shown number",
                                 "the one power",
                                 "the least alike nearest the mean",
                                 "the larger of the one factor pair",
                                 "the smaller of the one factor pair"};
    // Quadratics with x for a piece, whose keys crowd at 4 and 6, have their ranks read over enough
    // questions to tell a rank taken a third of the time from a quarter.
    const struct
    {
        // The fields go into the options of the same kind; rankQuestions is how many questions the
        // rank tricks are played on, while the first run over all tricks takes 200 for every row.
        int solveOrMeasure, complexity, expressions, rankQuestions;
    } rows[] = {{1, 0, 0, 200}, {1, 2, 2, 200}, {0, 2, 0, 200}, {0, 0, 1, 200}, {0, 1, 0, 800}};
    MCircleSegmentsGenerator set;
    for (size_t row = 0; row < std::size(rows); ++row) {
        set.m_options = CircleSegmentsGeneratorOptions{};
        set.m_options.solveOrMeasure = rows[row].solveOrMeasure;
        set.m_options.complexityChoice = rows[row].complexity;
        set.m_options.xExpressionsChoice = rows[row].expressions;
        set.m_options.allowPseudoQuadratic = 1;
        set.transferOptionsToDialog();
        std::vector<KeyTrickTally> tallies = playKeyTricks(set, 200, unsigned(row) + 11, tricks);
        // Ranks are read among the four choices a sheet shows.
        const std::vector<KeyTrick> ranks(tricks.begin(), tricks.begin() + 4);
        // The ranks are played a second time with the same seed argument but their own number of
        // questions, and these tallies replace the first four from the run above.
        const std::vector<KeyTrickTally> shown =
            playKeyTricks(set, rows[row].rankQuestions, unsigned(row) + 11, ranks, true);
        std::copy(shown.begin(), shown.end(), tallies.begin());
        for (size_t t = 0; t < tallies.size(); ++t)
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t]))
                << "row " << row << ", " << names[t] << ": " << keyTrickReport(tallies[t]);
    }
}

// A segment asked after solving for x: a wrong length read as the asked segment gives x the value at which
// its pieces make it up, and there every length the figure writes in x stays positive. Lengths drawn
// without regard to x left a wrong length whose x made another piece 0 or less.
TEST(MCircleSegmentsGenerator, WrongLengthsAfterSolvingLeaveEveryLengthInXPositive)
{
    // Stops at once if the seed base is not valid, because the seeds used below come from
    // catalogueSeed.
    ASSERT_TRUE(vnSeedBaseValid());
    MCircleSegmentsGenerator set;
    CircleSegmentsGeneratorOptions o;
    o.questionType = 1;
    o.solveOrMeasure = 1;
    o.complexityChoice = 2;
    o.xExpressionsChoice = 2;
    o.allowPseudoQuadratic = 1;
    set.m_options = o;
    set.transferOptionsToDialog();
    int read = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        // The trace shows the seed really handed to vnSrand, so a failing question can be made
        // again from it.
        const unsigned used = catalogueSeed(seed * 6151u);
        vnSrand(used);
        SCOPED_TRACE(testing::Message() << "seed " << used);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        double xAtKey = 0;
        ASSERT_TRUE(set.m_xValueExpression.asDecimal(xAtKey, 0, 0));
        // The asked segment as a line in x from the pieces it is made of.
        double at0 = 0, perX = 0;
        for (const int piece : set.m_askedPieces) {
            double a = 0, b = 0;
            ASSERT_TRUE(set.m_pieces[piece].asDecimal(a, 'x', 0.0) &&
                        set.m_pieces[piece].asDecimal(b, 'x', 1.0));
            at0 += a;
            perX += b - a;
        }
        // The asked segment does not depend on x here, so a wrong length gives no x to test, and
        // the division below would be by zero.
        if (std::fabs(perX) < 1e-9)
            continue;
        const MMathList questionText = q->getQuestion();
        std::vector<MExpression> inX;
        for (const MExpression* e : questionText.collectExpressions()) {
            double constant = 0, atKey = 0;
            // Keeps the expressions that have no value by themselves but a positive one at the
            // key's x. Plain numbers fail the first test, and expressions that x alone does not
            // settle fail the second.
            if (e && !e->asDecimal(constant, 0, 0) && e->asDecimal(atKey, 'x', xAtKey) && atKey > 0)
                inX.push_back(*e);
        }
        MMathList answer;
        q->getAnswer(answer);
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
            // The key is left out: at its x the kept expressions are positive by the way they were
            // chosen.
            if (choice == answer)
                continue;
            const MExpression* length = choice.getIfJustOneExpression();
            double value = 0;
            ASSERT_TRUE(length && length->asDecimal(value, 0, 0));
            const double x = (value - at0) / perX;
            ++read;
            for (const MExpression& e : inX) {
                double at = 0;
                EXPECT_TRUE(e.asDecimal(at, 'x', x) && at > 0)
                    << "the length " << value << " gives x = " << x << " and "
                    << QString(e.print()).toStdString() << " = " << at;
            }
        }
    }
    // Questions whose segment has no x are skipped above, so this makes sure that enough wrong
    // lengths were really tried.
    EXPECT_GT(read, 100);
}

// A measured piece of two secants is often short, so that lengths of 1 and less cut its window below: the
// key takes its rank first and is the smallest and the largest as often as a blind pick.
TEST(MCircleSegmentsGenerator, MeasuredSecantPiecesTakeEveryRankAlike)
{
    MCircleSegmentsGenerator set;
    // Two outside secants, linear, x in one piece, and a segment to measure. The other figures are
    // switched off, so that their keys cannot even out a lean in the ranks of this one.
    set.m_options = CircleSegmentsGeneratorOptions{0, 0, 0, 1, 0, 0, 0, 1};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 3000, 11), 2500, rankLeanChanceAt4p5);
}
