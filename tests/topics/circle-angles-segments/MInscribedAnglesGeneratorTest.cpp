#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"
#include "topics/circle-angles-segments/MInscribedAnglesOptions.h"
#include "topics/similarity/MGeoExtensionGenerators.h"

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
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "topics/CircleArcLabelsTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MInscribedAnglesOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using InscribedAnglesGeneratorOptions = MInscribedAnglesGenerator::Options;

MShape* inscribedFigure(const MMathList& list)
{
    if (list.count() == 0 || !list[0] || !list[0]->getVerticalList())
        return nullptr;
    MVerticalList* lines = list[0]->getVerticalList();
    return lines->count() > 0 ? listShape(*(*lines)[lines->count() - 1]) : nullptr;
}

int inscribedLineCount(const MMathList& list)
{
    return list.count() > 0 && list[0] && list[0]->getVerticalList() ? list[0]->getVerticalList()->count()
                                                                     : 0;
}

double radiusOf(const MPoint& p)
{
    return std::hypot(p.x, p.y);
}

// The question shows five choices, no two alike as objects, and the marked one is the answer.
testing::AssertionResult choicesDistinctByValue(const MExpQuestion& question, const MMathList& answer)
{
    const std::vector<MMathList> choices = shownChoices(question, 5);
    if (choices.size() != 5u)
        return testing::AssertionFailure() << choices.size() << " choices";
    for (size_t i = 0; i < choices.size(); ++i)
        for (size_t j = i + 1; j < choices.size(); ++j)
            if (choices[i] == choices[j])
                return testing::AssertionFailure() << "choices " << i << " and " << j << " alike";
    const int index = question.getAnswerIndex();
    if (index < 0 || index >= 5 || !(choices[size_t(index)] == answer))
        return testing::AssertionFailure() << "the marked choice " << index << " is not the answer";
    return testing::AssertionSuccess();
}

double numberIn(const MMathList& list)
{
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

// What a student reads off an inscribed-angle figure: the circle, the points where chords meet it, the
// letters of those points, and each measure label as an angle (inside the circle, at the nearest chord end,
// between the chords around it) or an arc (outside, between the points on either side of it).
struct InscribedReading
{
    MPoint centre;
    double radius = 0;
    // The points chords end at on the circle, counter-clockwise from direction 0.
    std::vector<MPoint> points;
    std::vector<std::pair<int, int>> chords;
    std::map<QString, int> letters;
    // One row per fact: coefficients of the elementary arcs (points[i] to points[i + 1]), then x and y,
    // and the value.
    std::vector<std::vector<double>> rows;
    std::vector<double> values;
    // The measure asked with "?" (coefficients), if any.
    std::vector<double> asked;
    // Labels that read two ways.
    int ambiguous = 0;
    std::string why;
};

double inscribedDirection(const MPoint& centre, const MPoint& p)
{
    double d = std::atan2(p.y - centre.y, p.x - centre.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

// The coefficients of the counter-clockwise arc from point i to point j.
std::vector<double> inscribedArc(const InscribedReading& r, int i, int j)
{
    const int n = int(r.points.size());
    std::vector<double> row(size_t(n + 2), 0);
    for (int k = i; k != j; k = (k + 1) % n)
        row[size_t(k)] = 1;
    return row;
}

// The arc an inscribed angle at vertex v between the chords to a and b intercepts, halved.
std::vector<double> inscribedAngle(const InscribedReading& r, int v, int a, int b)
{
    const int n = int(r.points.size());
    // The arc from a to b counter-clockwise, unless it passes the vertex.
    bool passes = false;
    for (int k = a; k != b; k = (k + 1) % n)
        passes = passes || k == v;
    std::vector<double> row = passes ? inscribedArc(r, b, a) : inscribedArc(r, a, b);
    for (double& c : row)
        c /= 2;
    return row;
}

// The angle between two chords from one point of the circle that the place p (a label or a bracket) marks:
// its vertex and the chords' other ends. A wide label far out in its angle may sit as snug in another one
// (both openings hold it, near both sides); then rank 1 is the second reading, and ambiguous is set.
bool inscribedAngleAt(const InscribedReading& r, MPoint p, int& v, int& a, int& b, int rank = 0,
                      bool* ambiguous = nullptr)
{
    std::vector<vn::shown::ShownAngle> angles;
    std::vector<std::array<int, 3>> named;
    for (size_t i = 0; i < r.chords.size(); ++i)
        for (size_t j = i + 1; j < r.chords.size(); ++j) {
            const auto [a1, b1] = r.chords[i];
            const auto [a2, b2] = r.chords[j];
            // The shared end is the vertex.
            const int vertex = a1 == a2 || a1 == b2 ? a1 : b1 == a2 || b1 == b2 ? b1 : -1;
            if (vertex < 0)
                continue;
            const int end1 = vertex == a1 ? b1 : a1, end2 = vertex == a2 ? b2 : a2;
            angles.push_back({r.points[size_t(vertex)], r.points[size_t(end1)], r.points[size_t(end2)]});
            named.push_back({vertex, end1, end2});
        }
    const auto holding = vn::shown::anglesHolding(p, angles);
    const bool second = holding.size() > 1 && holding[1].first < 1.5 * holding[0].first;
    if (ambiguous)
        *ambiguous = second;
    if (holding.empty() || (rank == 1 && !second))
        return false;
    const int at = holding[size_t(rank)].second;
    v = named[size_t(at)][0];
    a = named[size_t(at)][1];
    b = named[size_t(at)][2];
    return true;
}

// The counter-clockwise elementary arc that holds the direction of p from the centre.
int inscribedArcHolding(const InscribedReading& r, MPoint p)
{
    const double d = inscribedDirection(r.centre, p);
    const int n = int(r.points.size());
    for (int i = 0; i < n; ++i) {
        const double from = inscribedDirection(r.centre, r.points[size_t(i)]);
        double span = inscribedDirection(r.centre, r.points[size_t((i + 1) % n)]) - from;
        double at = d - from;
        if (span <= 0)
            span += 360;
        if (at < 0)
            at += 360;
        if (at < span)
            return i;
    }
    return -1;
}

// variant picks, bit by bit, the second reading of each label that has one.
InscribedReading inscribedRead(const MShape& figure, unsigned variant = 0)
{
    using namespace vn::shown;
    InscribedReading r;
    for (const MSimpleCircle* circle : figure.findElementsByType<MSimpleCircle>()) {
        if (circle->m_radius > r.radius) {
            r.radius = circle->m_radius;
            r.centre = circle->m_center;
        }
    }
    const auto onCircle = [&r](const MPoint& p) { return std::fabs(dist(p, r.centre) - r.radius) < 1; };
    std::vector<ShownStroke> chords;
    for (const ShownStroke& stroke : shownStrokes(figure))
        if (dist(stroke.a, stroke.b) > 200 && onCircle(stroke.a) && onCircle(stroke.b))
            chords.push_back(stroke);
    r.points = strokeEnds(chords);
    std::sort(r.points.begin(), r.points.end(), [&r](const MPoint& a, const MPoint& b) {
        return inscribedDirection(r.centre, a) < inscribedDirection(r.centre, b);
    });
    const int n = int(r.points.size());
    if (n < 3) {
        r.why = "fewer than three points on the circle";
        return r;
    }
    for (const ShownStroke& chord : chords) {
        const int i = nearestPoint(chord.a, r.points), j = nearestPoint(chord.b, r.points);
        r.chords.push_back({i, j});
        // A chord through the centre is a diameter: each of its arcs is a half circle.
        if (distanceToSegment(r.centre, chord.a, chord.b) < 1) {
            r.rows.push_back(inscribedArc(r, i, j));
            r.values.push_back(180);
        }
    }
    std::vector<double> whole(size_t(n + 2), 1);
    whole[size_t(n)] = whole[size_t(n + 1)] = 0;
    r.rows.push_back(whole);
    r.values.push_back(360);
    // A square corner is an inscribed angle of 90.
    for (const MPoint& corner : shownSquareCorners(figure)) {
        int v = 0, a = 0, b = 0;
        if (!inscribedAngleAt(r, corner, v, a, b)) {
            r.why = "a square corner between no chords";
            return r;
        }
        r.rows.push_back(inscribedAngle(r, v, a, b));
        r.values.push_back(90);
    }
    for (const ShownLabel& label : shownLabels(figure)) {
        if (label.text.size() == 1 && label.text[0].isUpper()) {
            r.letters[label.text] = nearestPoint(label.centre, r.points);
            continue;
        }
        std::vector<double> row;
        if (dist(label.centre, r.centre) < r.radius) {
            int v = 0, a = 0, b = 0;
            bool ambiguous = false;
            inscribedAngleAt(r, label.centre, v, a, b, 0, &ambiguous);
            const int rank = ambiguous ? int((variant >> r.ambiguous) & 1) : 0;
            r.ambiguous += ambiguous ? 1 : 0;
            if (!inscribedAngleAt(r, label.centre, v, a, b, rank)) {
                r.why = "label " + label.text.toStdString() + " between no chords";
                return r;
            }
            row = inscribedAngle(r, v, a, b);
        } else {
            row = inscribedArc(r, inscribedArcHolding(r, label.centre),
                               (inscribedArcHolding(r, label.centre) + 1) % n);
        }
        if (label.text == "?") {
            r.asked = row;
            continue;
        }
        // A number of degrees, or a binomial in x or in y: measure - k·x = c.
        const MMathList& content = label.label->m_content;
        if (content.count() == 0 || content[0]->getType() != MMathObject::expressionType) {
            r.why = "unread label " + label.text.toStdString();
            return r;
        }
        const MExpression e = content[0]->extractExpression();
        const bool inY = e.contains(MExpression("y"));
        const bool inX = e.contains(MExpression("x"));
        double at0 = 0, at1 = 0;
        if (!e.asDecimal(at0, inY ? 'y' : 'x', 0) || !e.asDecimal(at1, inY ? 'y' : 'x', 1)) {
            r.why = "unread label " + label.text.toStdString();
            return r;
        }
        if (inX)
            row[size_t(n)] = -(at1 - at0);
        if (inY)
            row[size_t(n + 1)] = -(at1 - at0);
        r.rows.push_back(row);
        r.values.push_back(at0);
    }
    return r;
}

// The value the facts fix for the measure with the given coefficients; NaN when they leave it open or
// contradict each other.
double inscribedSolve(const InscribedReading& r, std::vector<double> target, std::string& why)
{
    std::vector<std::vector<double>> m = r.rows;
    std::vector<double> v = r.values;
    const size_t columns = target.size();
    std::vector<size_t> pivots;
    size_t row = 0;
    for (size_t c = 0; c < columns && row < m.size(); ++c) {
        size_t best = row;
        for (size_t i = row; i < m.size(); ++i)
            if (std::fabs(m[i][c]) > std::fabs(m[best][c]))
                best = i;
        if (std::fabs(m[best][c]) < 1e-9)
            continue;
        std::swap(m[best], m[row]);
        std::swap(v[best], v[row]);
        const double p = m[row][c];
        for (double& x : m[row])
            x /= p;
        v[row] /= p;
        for (size_t i = 0; i < m.size(); ++i) {
            if (i == row || std::fabs(m[i][c]) < 1e-12)
                continue;
            const double f = m[i][c];
            for (size_t k = 0; k < columns; ++k)
                m[i][k] -= f * m[row][k];
            v[i] -= f * v[row];
        }
        pivots.push_back(c);
        ++row;
    }
    for (size_t i = row; i < m.size(); ++i)
        if (std::fabs(v[i]) > 1e-6) {
            why = "the given measures contradict each other";
            return std::nan("");
        }
    double value = 0;
    for (size_t i = 0; i < pivots.size(); ++i) {
        const double f = target[pivots[i]];
        value += f * v[i];
        for (size_t k = 0; k < columns; ++k)
            target[k] -= f * m[i][k];
    }
    for (double left : target)
        if (std::fabs(left) > 1e-9) {
            why = "the given measures leave the asked one open";
            return std::nan("");
        }
    return value;
}

// The angle or arc the "Find" line names, as coefficients: an angle sign before three letters, an arc
// sign over two (the minor arc) or three (through the middle letter).
bool inscribedNamed(const InscribedReading& r, const MMathList& line, std::vector<double>& out)
{
    for (int i = 0; i < line.count(); ++i) {
        const MShape* sign = dynamic_cast<MShape*>(line[i]->getFigure());
        if (!sign)
            continue;
        QString letters;
        for (const vn::shown::ShownLabel& label : vn::shown::shownLabels(*sign))
            if (label.text != "m")
                letters += label.text;
        std::vector<int> at;
        for (QChar letter : letters) {
            const auto found = r.letters.find(QString(letter));
            if (found == r.letters.end())
                return false;
            at.push_back(found->second);
        }
        const bool angle = sign->findElementsByType<MSimplePolyLine>().size() > 0;
        if (angle && at.size() == 3) {
            out = inscribedAngle(r, at[1], at[0], at[2]);
            return true;
        }
        if (!angle && at.size() == 2) {
            // The minor arc: the shorter way round, by the drawn points.
            const std::vector<double> one = inscribedArc(r, at[0], at[1]);
            const double span = inscribedDirection(r.centre, r.points[size_t(at[1])]) -
                                inscribedDirection(r.centre, r.points[size_t(at[0])]);
            const double ccw = span < 0 ? span + 360 : span;
            out = ccw <= 180 ? one : inscribedArc(r, at[1], at[0]);
            return true;
        }
        if (!angle && at.size() == 3) {
            // Through the middle letter.
            out = inscribedArc(r, at[0], at[2]);
            bool holds = false;
            for (size_t k = 0; k < r.points.size(); ++k)
                holds = holds || (out[k] != 0 && int(k) == at[1]);
            if (!holds || at[1] == at[0])
                out = inscribedArc(r, at[2], at[0]);
            return true;
        }
        return false;
    }
    return false;
}

// The line of a question drawn as lines that starts with "Find ", or null.
const MMathList* inscribedFindLine(const MMathList& question)
{
    if (question.count() == 0 || !question[0]->getVerticalList())
        return nullptr;
    const MVerticalList* lines = question[0]->getVerticalList();
    for (int i = 0; i < lines->count(); ++i)
        if (listText(*(*lines)[i]).startsWith("Find "))
            return (*lines)[i];
    return nullptr;
}

} // namespace

TEST(MInscribedAnglesGenerator, ArchiveBytesVersionsPresetAndRecord)
{
    MInscribedAnglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000300000001000000");
    MSysEqInscribedAnglesGenerator preset;
    EXPECT_EQ(trailingArchiveBytes(preset, 16).toHex(), "01000000000000000300000004000000");
    EXPECT_EQ(preset.getDialog()->m_options.problemKind, 3);
    EXPECT_EQ(preset.getDialog()->m_options.complexity, 4);

    for (const char* name : {"MInscribedAnglesGenerator", "MSysEqInscribedAnglesGenerator"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MInscribedAnglesGenerator*>(made.get()), nullptr);
    }
    std::unique_ptr<CObject> reread(copyObject(&preset));
    EXPECT_NE(dynamic_cast<MSysEqInscribedAnglesGenerator*>(reread.get()), nullptr);

    // Damaged values come back clamped, in the stored copy and in the dialog.
    set.m_options = InscribedAnglesGeneratorOptions{1, 2, 3};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Question type 7, problem kind -3, complexity 12.
    const QByteArray damaged = QByteArray::fromHex("07000000fdffffff0c000000");
    bytes.replace(bytes.size() - 12, 12, damaged);
    MInscribedAnglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.m_options.questionType, 1);
    EXPECT_EQ(copy.m_options.problemKind, 0);
    EXPECT_EQ(copy.m_options.complexity, 4);
    EXPECT_EQ(copy.getDialog()->m_options.questionType, 1);

    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(4);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 0);
}

TEST(MInscribedAnglesGenerator, LetterNamesAndSystems)
{
    EXPECT_EQ(CString(pts("KLMPQRSTV", {1, 0, 2})), CString("LKM"));
    EXPECT_EQ(CString(pts("KLMPQRSTV", {0, 12})), CString("K"));
    EXPECT_EQ(CString(pts("KLMPQRSTV", {-1, 8})), CString("V"));
    // x coefficients 2 and 3, y coefficients 4 and 6: no single solution.
    EXPECT_FALSE(MInscribedAnglesGenerator::systemHasEasyElimination(2, 4, 3, 6));
    // x coefficients 2 and 6, y coefficients 3 and 5: 2 divides 6.
    EXPECT_TRUE(MInscribedAnglesGenerator::systemHasEasyElimination(2, 3, 6, 5));
    // One solution, but neither pair divides: no easy elimination.
    EXPECT_FALSE(MInscribedAnglesGenerator::systemHasEasyElimination(2, 3, 3, 5));
}

TEST(MInscribedAnglesGenerator, DirectionsAndDescriptions)
{
    const struct
    {
        int kind;
        int complexity;
        const char* directions;
        const char* description;
    } rows[] = {
        {0, 3,
         "State if each angle is an inscribed angle.  If it is, name the angle and the intercepted arc.",
         "Inscribed Angles: State if Angle is Inscribed"},
        {1, 0, "Find the measure of the arc or angle indicated.", "Inscribed Angles: One-Step Numeric"},
        {2, 1, "Find the measure of the arc or angle indicated.", "Inscribed Angles: Multi-Step Numeric"},
        {3, 2, "Solve for [x].", "Inscribed Angles: Solve for x"},
        {3, 3, "Find the measure of the arc or angle indicated.",
         "Inscribed Angles: Solve for x, Then for Measurement"},
        {1, 4, "Solve for [x] and [y].", "Inscribed Angles: System of Equations"},
    };
    MInscribedAnglesGenerator set;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = InscribedAnglesGeneratorOptions{0, row.kind, row.complexity};
        set.transferOptionsToDialog();
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(CString(set.m_directions), CString(row.directions));
        EXPECT_EQ(CString(set.m_description), CString(row.description));
        EXPECT_EQ(CString(question.m_directions), questionDirectionsFrom(row.directions));
    }
    EXPECT_EQ(questionDirectionsFrom("Solve for [x]."), CString("Solve for [x]: "));
}

// Every question of many seeds and option sets: the measures on the figure are those of the drawn points,
// each inscribed angle is half its arc, the answer is the asked measure (or x, or x and y).
TEST(MInscribedAnglesGenerator, Population)
{
    MeasurementKitScope kit;
    std::vector<InscribedAnglesGeneratorOptions> sets;
    for (int kind = 0; kind <= 3; ++kind)
        for (int complexity = 0; complexity <= 4; ++complexity)
            sets.push_back(InscribedAnglesGeneratorOptions{(kind + complexity) % 2, kind, complexity});
    sets.push_back(InscribedAnglesGeneratorOptions{9, -4, 12});
    std::set<int> codes;
    int yes = 0, no = 0;
    std::unique_ptr<MInscribedAnglesGenerator> preset(new MSysEqInscribedAnglesGenerator);
    MInscribedAnglesGenerator plain;
    for (size_t row = 0; row <= sets.size(); ++row) {
        MInscribedAnglesGenerator& set = row < sets.size() ? plain : *preset;
        if (row < sets.size()) {
            set.m_options = sets[row];
            set.transferOptionsToDialog();
        }
        const InscribedAnglesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            vnSrand(seed * 7919 + unsigned(row) * 31);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << o.problemKind << " complexity "
                                            << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 456);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            MShape* drawn = inscribedFigure(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            const CRect box = drawn->getOutputRect(CPoint(0, 0));
            EXPECT_LT(std::abs(box.right - box.left), 4000);
            EXPECT_LT(std::abs(box.bottom - box.top), 4000);
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctByValue(*q, answer));
            const QString answerText = listText(answer);

            if (o.problemKind == 0) {
                EXPECT_EQ(id[1], 0);
                codes.insert(id[3]);
                EXPECT_TRUE(id[3] == 1 || id[3] == 3) << id[3];
                EXPECT_TRUE(id[4] >= 1 && id[4] <= 30) << id[4];
                if (o.complexity <= 1)
                    EXPECT_EQ(id[2], 0);
                EXPECT_EQ(inscribedLineCount(shown), 1);
                // The marked angle as drawn: its vertex is the end its two sides share.
                const std::vector<vn::shown::ShownStroke> sides = vn::shown::shownStrokes(*drawn);
                MPoint circleCentre;
                double radius = 0;
                for (const MSimpleCircle* circle : drawn->findElementsByType<MSimpleCircle>())
                    if (circle->m_radius > radius) {
                        radius = circle->m_radius;
                        circleCentre = circle->m_center;
                    }
                ASSERT_EQ(sides.size(), 2u);
                MPoint vertex = sides[0].a;
                for (const MPoint& end : {sides[0].a, sides[0].b})
                    if (dist(end, sides[1].a) < 1 || dist(end, sides[1].b) < 1)
                        vertex = end;
                const bool onCircle = std::fabs(dist(vertex, circleCentre) - radius) < 1;
                EXPECT_EQ(id[3] == 1, onCircle);
                const MPoint* m = set.m_markedAngle;
                if (id[3] == 1) {
                    ++yes;
                    // The vertex lies on the circle: "Yes; " with angle BAC and its arc.
                    EXPECT_NEAR(radiusOf(m[0]), radius, 1);
                    EXPECT_TRUE(answerText.startsWith("Yes; ")) << answerText.toStdString();
                    const CString L = set.m_pointLetters;
                    const double arc = 2 * angleAtVertex(m[0], m[1], m[2]);
                    const CString arcName = arc >= 170 - 0.01 ? pts(L, {1, 3, 2}) : pts(L, {1, 2});
                    EXPECT_TRUE(answer == set.formatAnswer(formatAngleName(pts(L, {1, 0, 2}), 1),
                                                           formatArcName(arcName, "")));
                } else {
                    ++no;
                    EXPECT_LT(radiusOf(m[0]), radius - 100);
                    EXPECT_EQ(answerText, "No");
                }
                for (const MMathList& choice : shownChoices(*q, 5)) {
                    const QString text = listText(choice);
                    EXPECT_TRUE(text == "No" || text.startsWith("Yes; ")) << text.toStdString();
                }
                continue;
            }

            EXPECT_EQ(id[4], 0);
            EXPECT_TRUE(id[1] == 1 || id[1] == 2) << id[1];
            EXPECT_TRUE(o.problemKind == 3 || id[1] == o.problemKind);
            codes.insert(id[3]);
            EXPECT_TRUE(o.complexity != 4 || id[3] == 5);
            // The measures as the labels and the drawing give them, solved as a student would: each
            // inscribed angle is half its intercepted arc, the arcs make a whole circle.
            // A label that fits two angles is read both ways; some reading must give the answer.
            std::string why;
            bool answered = false;
            unsigned readings = 1;
            for (unsigned variant = 0; variant < readings && variant < 16 && !answered; ++variant) {
                const InscribedReading read = inscribedRead(*drawn, variant);
                ASSERT_TRUE(read.why.empty()) << read.why;
                readings = 1u << read.ambiguous;
                const size_t n = read.points.size();
                std::vector<double> xOnly(n + 2, 0), yOnly(n + 2, 0);
                xOnly[n] = 1;
                yOnly[n + 1] = 1;
                if (o.complexity == 4) {
                    const double x = inscribedSolve(read, xOnly, why);
                    const double y = inscribedSolve(read, yOnly, why);
                    answered =
                        !std::isnan(x) && !std::isnan(y) &&
                        answerText == QString("x = %1, y = %2").arg(std::round(x)).arg(std::round(y)) &&
                        std::fabs(x - std::round(x)) < 1e-6 && std::fabs(y - std::round(y)) < 1e-6;
                } else if (o.complexity == 2) {
                    const double x = inscribedSolve(read, xOnly, why);
                    answered = !std::isnan(x) && std::fabs(answerText.toDouble() - x) < 1e-6;
                } else {
                    std::vector<double> target = read.asked;
                    const MMathList* find = inscribedFindLine(shown);
                    if (find)
                        ASSERT_TRUE(inscribedNamed(read, *find, target)) << listText(*find).toStdString();
                    ASSERT_EQ(target.size(), n + 2) << "nothing asked";
                    EXPECT_TRUE(!find || read.asked.empty());
                    const double measure = inscribedSolve(read, target, why);
                    answered = !std::isnan(measure) && std::fabs(numberIn(answer) - measure) <= 0.5 + 1e-6;
                }
            }
            EXPECT_TRUE(answered) << answerText.toStdString() << " not found from the figure: " << why;
            if (o.complexity == 4) {
                EXPECT_TRUE(answerText.startsWith("x = "));
            } else if (o.complexity == 2) {
                EXPECT_EQ(inscribedLineCount(shown), 1);
            } else {
                EXPECT_TRUE(answerText.endsWith(QChar(0x00B0)));
                EXPECT_EQ(inscribedLineCount(shown), o.complexity == 3 || inscribedFindLine(shown) ? 3 : 1);
                if (o.complexity == 1)
                    EXPECT_EQ(inscribedLineCount(shown), 1);
                if (o.complexity == 0 || o.complexity == 1)
                    EXPECT_EQ(id[2], int(std::lround(numberIn(answer) * 100)));
            }
        }
    }
    EXPECT_GT(yes, 0);
    EXPECT_GT(no, 0);
    for (int code : {1, 2, 3, 5, 6, 21})
        EXPECT_TRUE(codes.count(code)) << code;
}

// A reader takes an arc's measure for the arc whose middle is nearest it: that is its own arc, in every
// problem and complexity.
TEST(MInscribedAnglesGenerator, ArcMeasuresReadAsTheirOwnArcs)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    MInscribedAnglesGenerator set;
    int read = 0;
    for (int kind = 0; kind <= 3; ++kind) {
        for (int complexity = 0; complexity <= 4; ++complexity) {
            set.m_options.problemKind = kind;
            set.m_options.complexity = complexity;
            set.transferOptionsToDialog();
            SCOPED_TRACE(testing::Message() << "kind " << kind << " complexity " << complexity);
            expectArcMeasuresReadAsTheirArcs(set, 16, unsigned(kind * 5 + complexity), read);
        }
    }
    EXPECT_GT(read, 60);
}

// The identity of an identification question carries no measure of an earlier question.
TEST(MInscribedAnglesGenerator, IdentityDependsOnTheQuestionAlone)
{
    MInscribedAnglesGenerator set;
    set.m_options = InscribedAnglesGeneratorOptions{0, 1, 0};
    set.transferOptionsToDialog();
    vnSrand(3);
    std::unique_ptr<MQuestion> measure(set.generate());
    ASSERT_NE(measure, nullptr);
    EXPECT_NE(measure->getID()[3], 0);
    set.m_options = InscribedAnglesGeneratorOptions{0, 0, 0};
    set.transferOptionsToDialog();
    vnSrand(5);
    std::unique_ptr<MQuestion> first(set.generate());
    MInscribedAnglesGenerator fresh;
    fresh.m_options = InscribedAnglesGeneratorOptions{0, 0, 0};
    fresh.transferOptionsToDialog();
    vnSrand(5);
    std::unique_ptr<MQuestion> second(fresh.generate());
    ASSERT_TRUE(first && second);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(first->getID()[i], second->getID()[i]) << i;
}

TEST(MInscribedAnglesOptions, EnablingRulePresetsAndForm)
{
    MInscribedAnglesOptions dialog;
    dialog.m_quantity = 7;
    dialog.setOptions({1, 3, 2});
    dialog.openHeadless();
    const char* complexityButtons[] = {"IDC_ONESTEP", "IDC_TWOSTEP", "IDC_SOLVEX", "IDC_XTWOSTEP",
                                       "IDC_SYSTEM"};
    dialog.findChild<QRadioButton*>("IDC_STATE")->click();
    EXPECT_EQ(dialog.m_options.problemKind, 0);
    EXPECT_EQ(dialog.m_options.complexity, 2);
    for (const char* name : complexityButtons)
        EXPECT_FALSE(dialog.findChild<QRadioButton*>(name)->isEnabled()) << name;
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_SOLVEX")->isChecked());
    dialog.findChild<QRadioButton*>("IDC_ARC")->click();
    for (const char* name : complexityButtons)
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isEnabled()) << name;
    EXPECT_EQ(dialog.m_options.complexity, 2);

    const struct
    {
        const char* name;
        void (MInscribedAnglesOptions::*click)();
        int kind;
        int complexity;
    } rows[] = {
        {"easy", &MInscribedAnglesOptions::onEasyClicked, 0, 0},
        {"medium", &MInscribedAnglesOptions::onMediumClicked, 3, 1},
        {"hard", &MInscribedAnglesOptions::onHardClicked, 3, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.problemKind, row.kind);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 7);
        EXPECT_EQ(dialog.findChild<QRadioButton*>("IDC_SYSTEM")->isEnabled(), row.kind != 0);
    }

    MSysEqInscribedAnglesGenerator preset;
    preset.getDialog()->openHeadless();
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_EITHER")->isChecked());
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_SYSTEM")->isChecked());

    const QStringList nodes = vn::topicform::topRows +
                              QStringList{"groupBox_Complexity", "IDC_STATE",    "IDC_ANGLE",   "IDC_ARC",
                                          "IDC_EITHER",          "line",         "IDC_ONESTEP", "IDC_TWOSTEP",
                                          "IDC_SOLVEX",          "IDC_XTWOSTEP", "IDC_SYSTEM",  "directions"};
    EXPECT_EQ(nodes.size(), 24);
    vn::topicform::expectForm<Ui_MInscribedAnglesOptions>("MInscribedAnglesOptions", "Inscribed Angles",
                                                          nodes, [] { return new MInscribedAnglesOptions; });
}

TEST(MInscribedAnglesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    for (const InscribedAnglesGeneratorOptions& options :
         {InscribedAnglesGeneratorOptions{1, 3, 3}, InscribedAnglesGeneratorOptions{0, 0, 0},
          InscribedAnglesGeneratorOptions{1, 3, 4}}) {
        MInscribedAnglesGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        std::unique_ptr<MInscribedAnglesGenerator> copy(
            static_cast<MInscribedAnglesGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }

    for (int complexity = -1; complexity <= 4; ++complexity) {
        auto* sheet = new MInscribedAnglesGenerator;
        sheet->m_options = complexity < 0 ? InscribedAnglesGeneratorOptions{1, 0, 0}
                                          : InscribedAnglesGeneratorOptions{complexity % 2, 3, complexity};
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 23, 6,
                                            QStringLiteral("inscribed-angles-%1")
                                                .arg(complexity < 0 ? "state" : QString::number(complexity)))
                         .isNull());
    }
}

// A measure asked after solving for x, angles and arcs alike: each wrong measure's x keeps every label the
// angle or arc it is at the key, where wrong measures drawn anywhere from 1° up implied an x that took
// another label to 0° or past its bound.
TEST(MInscribedAnglesGenerator, WrongMeasuresKeepEveryLabelInX)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    MInscribedAnglesGenerator set;
    set.m_options = InscribedAnglesGeneratorOptions{1, 3, 3};
    set.transferOptionsToDialog();
    const MeasureInXTally tally = tallyMeasuresInX(set, 150, catalogueSeed(67));
    EXPECT_GE(tally.read, 60) << "of " << tally.questions;
    EXPECT_EQ(tally.offTheFigure, 0) << "of " << tally.read << ", first " << tally.first.toStdString();
}

// A major arc's three-letter name tells it is above 180°: where the key is one, every wrong measure found
// after solving for x is too. Wrong measures drawn from 1° up left some below 180°.
TEST(MInscribedAnglesGenerator, WrongMeasuresOfAMajorArcStayAbove180)
{
    MeasurementKitScope kit;
    MInscribedAnglesGenerator set;
    set.m_options = InscribedAnglesGeneratorOptions{1, 2, 3};
    set.transferOptionsToDialog();
    int major = 0;
    for (int n = 0; n < 800; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), 7904u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        const std::vector<MMathList> choices = shownChoices(*q, std::clamp(q->getNumChoices(), 2, 5));
        const int answer = q->getAnswerIndex();
        ASSERT_TRUE(answer >= 0 && answer < int(choices.size()));
        const auto key = shownChoiceValue(choices[size_t(answer)]);
        if (!key || key->first <= 180)
            continue;
        ++major;
        for (const MMathList& choice : choices) {
            const auto value = shownChoiceValue(choice);
            EXPECT_TRUE(value && value->first > 180)
                << shownListText(choice).toStdString() << " beside the key " << key->first << " in "
                << catalogueReadText(q->getQuestion()).toStdString();
        }
    }
    EXPECT_GE(major, 15);
}
