/*
 * Tests the geometric diagrams generator and its options dialog from the outside, by checking a
 * drawn figure against the facts recorded for it. A builder draws a figure and adds one text key
 * per fact; collectMarks reads the red marks back from the figure's primitives, placesOf works out
 * where each letter stands, and marksGive decides from those two alone whether a key is shown.
 * Recorded keys must pass that check and statements offered as not given must fail it. The random
 * draws depend on seeds and the keys pile up in the generator, so tests that compare or repeat
 * draws seed first and clear the key sets between figures. The remaining tests cover archiving,
 * key spelling, whole questions, copies run on a worker thread and the dialog's rules.
 */
#include "topics/segments/MGeometricDiagramsGenerator.h"
#include "topics/segments/MGeometricDiagramsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using GeometricDiagramsGeneratorOptions = MGeometricDiagramsGenerator::Options;
using Builder = MShape* (MGeometricDiagramsGenerator::*)(MMathList*, int&, MStringSet&);
// Diagram type t is entry t - 1, so the order here must match the type numbers that placesOf
// switches on.
const Builder builders[] = {
    &MGeometricDiagramsGenerator::createDiagramType1, &MGeometricDiagramsGenerator::createDiagramType2,
    &MGeometricDiagramsGenerator::createDiagramType3, &MGeometricDiagramsGenerator::createDiagramType4,
    &MGeometricDiagramsGenerator::createDiagramType5, &MGeometricDiagramsGenerator::createDiagramType6,
};

// The tolerance is inclusive and measured as straight-line distance in figure units.
bool near(const MPoint& a, const MPoint& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

// Distance to the endless line through a and b, not to the segment: the cross product of the
// direction with the offset, divided by the direction's length. The points a and b must differ;
// equal points give 0 / 0, a NaN that fails any "less than" test made on it.
double distanceToLine(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
}

// Degrees in [0, 360).
double directionOf(const MPoint& from, const MPoint& to)
{
    // atan2 gives -180 to 180, so a ray pointing straight down comes out as -90 and is moved up to
    // 270.
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The angle between type 5's top arm and its stem.
double thetaOf(const MLineSegment& topArm)
{
    // The stem leaves the arm's first point downwards, at 270 degrees, so an arm at 160 gives 270
    // - 160 = 110. The added 360 keeps the fmod argument positive, because fmod keeps the sign of
    // its first argument: an arm at 330 gives 300 instead of -60.
    return std::fmod(270 - directionOf(topArm.getPoint1(), topArm.getPoint2()) + 360, 360);
}

// Red is what tells a mark from the diagram's own lines, so a mark drawn in any other shade would
// be missed by collectMarks.
bool isRed(const MRidorevaElement& element)
{
    const QColor c = element.m_style.getColor();
    return c.red() == 255 && c.green() == 0 && c.blue() == 0;
}

// The red marks of a figure, read from its primitives: tick centres, arcs (centre and middle direction),
// parallel-mark centres and the vertices of right-angle brackets.
struct Marks
{
    std::vector<MPoint> ticks;
    // The second value is the arc's middle direction in degrees. After unwrapping it can reach or
    // pass 360, which does no harm because marksGive uses it just to build a direction vector.
    std::vector<std::pair<MPoint, double>> arcs;
    std::vector<MPoint> parallels;
    // The vertex and the directions of the two legs.
    struct Bracket
    {
        MPoint vertex;
        MVector leg1;
        MVector leg2;
    };
    std::vector<Bracket> brackets;
};

// Walks the shape tree depth first and appends to marks, so the caller passes in an empty Marks.
// Nested shapes are entered whatever their own colour; the colour test applies to the primitives
// inside them.
void collectMarks(const MShape& shape, Marks& marks)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        if (auto* child = dynamic_cast<MShape*>(element)) {
            // A right-angle bracket is recognised by its structure: a nested shape of exactly two
            // simple segments that end at the same point. Any other child count leaves both
            // pointers null and the shape is searched like an ordinary group.
            auto* a = child->count() == 2 ? dynamic_cast<MSimpleLineSegment*>(child->getElement(0)) : nullptr;
            auto* b = child->count() == 2 ? dynamic_cast<MSimpleLineSegment*>(child->getElement(1)) : nullptr;
            if (a && b && isRed(*a) && near(a->m_p2, b->m_p2, 0.01)) {
                // The shared end is the bracket's inner corner, and the figure's vertex is the
                // opposite corner of the same parallelogram. With outer ends (100, 0) and (0, 100)
                // meeting at (100, 100), the vertex is (100 + 0 - 100, 0 + 100 - 100) = (0, 0).
                const MPoint vertex(a->m_p1.x + b->m_p1.x - a->m_p2.x, a->m_p1.y + b->m_p1.y - a->m_p2.y);
                marks.brackets.push_back({vertex, MVector(vertex, a->m_p1), MVector(vertex, b->m_p1)});
                // Without this the bracket's two strokes would also be collected as congruence
                // ticks.
                continue;
            }
            collectMarks(*child, marks);
            continue;
        }
        if (!isRed(*element))
            continue;
        if (auto* arc = dynamic_cast<MSimpleArc*>(element)) {
            // An arc that passes through 0 degrees has an end smaller than its start. From 350 to
            // 10 the end becomes 370 and the middle 360; without the step the middle would be 180,
            // on the far side of the vertex.
            double end = arc->m_endAngle;
            if (end < arc->m_startAngle)
                end += 360;
            marks.arcs.push_back({arc->m_center, (arc->m_startAngle + end) / 2});
        } else if (auto* polygon = dynamic_cast<MSimplePolygon*>(element)) {
            // The mean of the corners stands for the mark's centre. Dividing each corner by the
            // count as it is added gives the mean without a separate sum.
            MPoint centre(0, 0);
            const auto& points = polygon->m_points;
            for (const MPoint& p : points)
                centre = MPoint(centre.x + p.x / points.size(), centre.y + p.y / points.size());
            marks.parallels.push_back(centre);
        } else if (auto* tick = dynamic_cast<MSimpleLineSegment*>(element)) {
            // Reached by red simple segments that are not part of a bracket; the tick's midpoint
            // is where it crosses the side it marks.
            marks.ticks.push_back(MPoint((tick->m_p1.x + tick->m_p2.x) / 2, (tick->m_p1.y + tick->m_p2.y) / 2));
        }
    }
}

// Where the letters of a builder's diagram stand, by the builder's own construction (lines by two points).
struct Places
{
    std::map<char, MPoint> points;
    // Keyed by the line's own letter. The two points fix its direction and position, and are not
    // ends of the line.
    std::map<char, std::pair<MPoint, MPoint>> lines;
};

// Point at the given distance from the origin, with the angle in degrees measured from the
// positive x axis.
MPoint polar(double length, double degrees)
{
    return MPoint(length * std::cos(degrees * M_PI / 180), length * std::sin(degrees * M_PI / 180));
}

// L holds the point letters and l the line letters, both indexed as the builder indexes them.
// Types 1, 2 and 6 have fixed coordinates; types 3, 4 and 5 vary, so their free part is read from
// the figure's first elements and the order of those elements matters here.
Places placesOf(int type, const MShape& figure, const CString& L, const CString& l)
{
    Places places;
    const auto set = [&](int i, MPoint p) { places.points[L[i]] = p; };
    switch (type) {
    // The 1386.5 is where the outer letters stand on the extended legs: 0.65 of the way from 990
    // to 1600, or 990 + 0.65 * 610.
    case 1:
        set(0, MPoint(0, 0)), set(1, MPoint(0, 1000)), set(2, MPoint(1000, 0));
        set(3, MPoint(1386.5, 0)), set(4, MPoint(0, 1386.5));
        break;
    case 2:
        set(0, MPoint(2400, 0)), set(1, MPoint(2400, 900)), set(2, MPoint(1500, 900));
        set(3, MPoint(2067, 1600)), set(4, MPoint(300, 1600));
        // Line letters run from the top line to the bottom one: y = 1600, 900, then 0.
        for (int i = 0; i < 3; ++i) {
            const double y = i == 0 ? 1600 : i == 1 ? 900 : 0;
            places.lines[l[i]] = {MPoint(0, y), MPoint(3000, y)};
        }
        break;
    case 3: {
        // The second element's far end lies at 90 + x degrees, which gives back the drawn angle x.
        // For x = 60, letters 1 and 4 lie opposite each other at 150 and -30, letters 2 and 5 at
        // 90 and 270, and letter 3 at 30 halves the angle between letters 4 and 2. Letters 6 and 7
        // are the midpoints of two of the arms.
        auto* second = dynamic_cast<MLineSegment*>(figure.getElement(1));
        const double x = directionOf(MPoint(0, 0), second->getPoint2()) - 90;
        set(0, MPoint(0, 0)), set(1, polar(1320, 90 + x)), set(2, MPoint(0, 1320)), set(3, polar(1320, x / 2));
        set(4, polar(1320, x - 90)), set(5, MPoint(0, -1320)), set(6, MPoint(0, -660)), set(7, polar(660, 90 + x));
        break;
    }
    case 4: {
        auto* upper = dynamic_cast<MTriangle*>(figure.getElement(0));
        auto* lower = dynamic_cast<MTriangle*>(figure.getElement(1));
        // Triangle corners count from 1 and letters from 0, so corner v of the upper triangle is
        // letter v - 1 and corner v of the lower one is letter v + 2.
        for (int v = 1; v <= 3; ++v) {
            set(v - 1, upper->getPoint(v));
            set(v + 2, lower->getPoint(v));
        }
        break;
    }
    case 5: {
        auto* topArm = dynamic_cast<MLineSegment*>(figure.getElement(1));
        // One angle places both arms: the top one points at 270 - theta and the bottom one at 90 +
        // theta. For theta = 110 these are 160 and 200, mirror images that each make 110 with the
        // stem.
        const double theta = thetaOf(*topArm);
        set(0, MPoint(0, 1800) + MVector(270 - theta) * 1000), set(1, MPoint(0, 1800)), set(2, MPoint(0, 900));
        set(3, MPoint(1000, 900)), set(4, MPoint(0, 0)), set(5, MPoint(0, 0) + MVector(90 + theta) * 1000);
        break;
    }
    // Type 6, a rectangle 1000 wide and 600 high. Any type number without its own case lands here
    // too.
    default:
        set(0, MPoint(0, 600)), set(1, MPoint(1000, 600)), set(2, MPoint(0, 0)), set(3, MPoint(1000, 0));
        break;
    }
    return places;
}

// Splits a key into its names and hands the relation back without its spaces: "AB = CD = EF" gives
// three names and "=". A key with none of the three relations gives an empty list and an empty
// relation, which marksGive answers with false.
QStringList keyNames(const QString& key, QString& relation)
{
    // The spaces belong to the separator, so the names come out of the split without padding.
    for (const char* word : {" = ", " perp ", " || "}) {
        if (key.contains(word)) {
            relation = QString(word).trimmed();
            return key.split(word);
        }
    }
    relation.clear();
    return {};
}

// Whether the figure's marks give the fact of the key, worked out from the marks alone.
bool marksGive(const QString& key, const Places& places, const Marks& marks)
{
    QString relation;
    const QStringList names = keyNames(key, relation);
    // Must be asked before at, since map::at throws for a letter the diagram does not have.
    const auto has = [&](QChar c) { return places.points.count(c.toLatin1()) > 0; };
    const auto at = [&](QChar c) { return places.points.at(c.toLatin1()); };
    // One letter names a whole line and two letters the line through two points. It returns false
    // when the diagram lacks a letter, so a fact about absent parts counts as not given.
    const auto lineOf = [&](const QString& name, std::pair<MPoint, MPoint>& out) {
        if (name.size() == 1) {
            auto it = places.lines.find(name[0].toLatin1());
            if (it == places.lines.end())
                return false;
            out = it->second;
            return true;
        }
        if (name.size() != 2 || !has(name[0]) || !has(name[1]))
            return false;
        out = {at(name[0]), at(name[1])};
        return true;
    };
    std::vector<int> counts;
    // Both congruence relations use "="; the length of the first name tells them apart, two
    // letters for segments and three for angles. The names in one key must therefore be of the
    // same kind.
    if (relation == "=" && names[0].size() == 2) {
        for (const QString& name : names) {
            if (!has(name[0]) || !has(name[1]))
                return false;
            const MPoint a = at(name[0]), b = at(name[1]);
            const MPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
            int n = 0;
            // A tick belongs to the segment when it is within 160 of the midpoint and less than 5
            // off the line. The wide first limit lets several ticks sit side by side around the
            // middle; the narrow second one shuts out ticks of neighbouring sides.
            for (const MPoint& t : marks.ticks)
                n += near(t, middle, 160) && distanceToLine(t, a, b) < 5;
            counts.push_back(n);
        }
    } else if (relation == "=") {
        for (const QString& name : names) {
            if (!has(name[0]) || !has(name[1]) || !has(name[2]))
                return false;
            // The middle letter is the vertex, so the order of the outer two does not affect the
            // count.
            const MPoint a = at(name[0]), v = at(name[1]), c = at(name[2]);
            const MVector u1(v, a), u2(v, c);
            int n = 0;
            for (const auto& arc : marks.arcs) {
                const MVector mid(arc.second);
                // An arc counts when it is centred on the vertex and its middle direction lies
                // between the arms, where the two part angles add up to the whole. With arms at 0
                // and 60, a middle at 30 gives 30 + 30 - 60 = 0 and counts; a middle at 90 gives
                // 90 + 30 - 60 = 60 and does not.
                n += near(arc.first, v, 1) &&
                     std::fabs(angleBetween(mid, u1) + angleBetween(mid, u2) - angleBetween(u1, u2)) < 1;
            }
            counts.push_back(n);
        }
    } else if (relation == "||") {
        for (const QString& name : names) {
            std::pair<MPoint, MPoint> line;
            if (!lineOf(name, line))
                return false;
            int n = 0;
            // The distance is taken to the endless line, so a mark drawn on a side's extension,
            // beyond the named points, still counts.
            for (const MPoint& p : marks.parallels)
                n += distanceToLine(p, line.first, line.second) < 60;
            counts.push_back(n);
        }
    } else if (relation == "perp") {
        std::pair<MPoint, MPoint> p, q;
        if (!lineOf(names[0], p) || !lineOf(names[1], q))
            return false;
        const double d1x = p.second.x - p.first.x, d1y = p.second.y - p.first.y;
        const double d2x = q.second.x - q.first.x, d2y = q.second.y - q.first.y;
        // Zero when the lines are parallel, or when one of them has no direction. They then have
        // no single meeting point, and the division below would fail.
        const double cross = d1x * d2y - d1y * d2x;
        if (std::fabs(cross) < 1e-9)
            return false;
        // The share of the way along the first line at which the second crosses it. For (0, -900)
        // to (0, 1500) and (-700, 600) to (1700, 600) it is -3600000 / -5760000 = 0.625, and the
        // meeting point is y = -900 + 0.625 * 2400 = 600.
        const double s = ((q.first.x - p.first.x) * d2y - (q.first.y - p.first.y) * d2x) / cross;
        const MPoint meet(p.first.x + s * d1x, p.first.y + s * d1y);
        // Named segments must meet, at a point of both; a line letter names the whole line.
        const auto onSegment = [&](const QString& name, const std::pair<MPoint, MPoint>& ends) {
            if (name.size() == 1)
                return true;
            const double length = std::hypot(ends.second.x - ends.first.x, ends.second.y - ends.first.y);
            // A point lies on a segment exactly when its distances to the two ends add up to the
            // length. The 0.5 absorbs rounding, and lets a corner shared by both segments count as
            // a point of each.
            return std::hypot(meet.x - ends.first.x, meet.y - ends.first.y) +
                       std::hypot(meet.x - ends.second.x, meet.y - ends.second.y) <
                   length + 0.5;
        };
        if (!onSegment(names[0], p) || !onSegment(names[1], q))
            return false;
        const MVector u(p.first, p.second), v(q.first, q.second);
        // A leg may point either way along its line, so an angle near 0 and one near 180 both
        // count.
        const auto along = [](const MVector& leg, const MVector& line) {
            const double a = angleBetween(leg, line);
            return a < 0.5 || a > 179.5;
        };
        // The bracket has to stand at the meeting point with one leg along each line, in either
        // order. Lines that merely look perpendicular do not pass, as a bracket has to be found.
        for (const auto& b : marks.brackets) {
            if (near(b.vertex, meet, 1) &&
                ((along(b.leg1, u) && along(b.leg2, v)) || (along(b.leg1, v) && along(b.leg2, u))))
                return true;
        }
        return false;
    } else {
        return false;
    }
    // Every name must carry the same, nonzero number of marks: counts of 2 and 2 give the fact, 1
    // and 2 do not, and 0 and 0 mean that nothing is marked.
    for (int n : counts) {
        if (n == 0 || n != counts[0])
            return false;
    }
    return counts.size() >= 2;
}

// The transfer may correct the values, so tests that depend on the result read m_options or live()
// afterwards instead of the options they passed in.
void setOptions(MGeometricDiagramsGenerator& set, GeometricDiagramsGeneratorOptions options)
{
    set.m_options = options;
    set.transferOptionsToDialog();
}

// Fixed letters make the recorded keys predictable. Position i in the string is the index that pts
// and placesOf use, so "ABCDEFGHJK" makes index 8 the letter J.
void useLetters(MGeometricDiagramsGenerator& set, const char* points = "ABCDEFGHJK", const char* lines = "mnpqrs")
{
    set.m_pointLetters = points;
    set.m_lineLetters = lines;
}

// The extensions a polygon's sides carry (segments inside the sides, no longer than the longest leg), in
// the order they were added.
std::vector<MLineSegment*> extensionsOf(const MShape& polygon, double longestLeg)
{
    std::vector<MLineSegment*> out;
    for (int i = 0; i < polygon.count(); ++i) {
        auto* side = dynamic_cast<MLineSegment*>(polygon.getElement(i));
        if (!side)
            continue;
        for (MLineSegment* piece : side->findElementsByType<MLineSegment>()) {
            // The search can return the side itself, hence the pointer test. The strict length
            // limit then drops pieces as long as the limit or longer.
            if (piece != side && piece->getLength() < longestLeg)
                out.push_back(piece);
        }
    }
    return out;
}

// Extents that cannot be worked out count as not fitting. Both limits are strict.
bool fitsColumn(const MShape& shape)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!shape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return false;
    return maxX - minX < 4600 && maxY - minY < 6000;
}

QString keyAt(const MStringSet& keys, int i)
{
    return QString(keys.getString(i));
}

} // namespace

TEST(MGeometricDiagramsGenerator, ArchiveBytesVersionsAndRecord)
{
    MGeometricDiagramsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "010000000000000002000000010000000100000001000000010000000000000001000000");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    // The class must be found by name and its record must create an object of the same type.
    CRuntimeClass* record = globalObjectMapLookup("MGeometricDiagramsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MGeometricDiagramsGenerator*>(made.get()), nullptr);

    // Damaged values are clamped, and every kind of fact switched off comes back on as the rule asks.
    set.m_options = GeometricDiagramsGeneratorOptions{4, 9, 0, 0, 0, 0, -3, 7};
    set.transferOptionsToDialog();
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000003000000010000000100000001000000010000000000000001000000");
    set.m_options = GeometricDiagramsGeneratorOptions{0, 1, 0, 0, 0, 1, 0, 0};
    set.transferOptionsToDialog();
    // Each archive lives in its own block, so the storing one is destroyed before the loading one
    // opens the same buffer.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MGeometricDiagramsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    const GeometricDiagramsGeneratorOptions o = copy.getDialog()->options();
    EXPECT_EQ(o.piecesOfInformation, 1);
    // The four option fields after the piece count are the kinds of fact. Just parallel was on
    // with a piece count of 1, which means two facts, so a second kind must have been switched on;
    // the next two checks show that it is congruent segments.
    EXPECT_EQ(o.congruentSegments + o.congruentAngles + o.perpendicular + o.parallel, 2);
    EXPECT_EQ(o.congruentSegments, 1);
    EXPECT_EQ(o.parallel, 1);

    // Changing this one byte must make the load throw, and the generator that refused it must
    // still hold the piece count 2 and complexity 1 checked below.
    bytes[bytes.size() - 36] = 2;
    MGeometricDiagramsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.piecesOfInformation, 2);
    EXPECT_EQ(refused.m_options.complexity, 1);

    // Type 8 selects question type 1 and type 9 selects 0. The numbers on either side of that
    // pair, and 0, must leave the setting at 0.
    for (int type : {0, 7, 10}) {
        refused.setType(type);
        EXPECT_EQ(refused.m_options.questionType, 0) << type;
    }
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->options().questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.getDialog()->options().questionType, 0);
}

TEST(MGeometricDiagramsGenerator, RelationshipKeys)
{
    // Unused name slots are empty strings. The expected keys show the normal form: segment letters
    // in alphabetical order, an angle turned so that its smaller outer letter comes first with the
    // vertex kept in the middle, then the names sorted among themselves.
    const struct
    {
        const char* relation;
        const char* names[4];
        const char* key;
    } rows[] = {
        {"=", {"CD", "BA", "", ""}, "AB = CD"},
        {"=", {"CBA", "FED", "", ""}, "ABC = DEF"},
        {"=", {"DBE", "ABC", "", ""}, "ABC = DBE"},
        {"perp", {"m", "BA", "", ""}, "AB perp m"},
        {"=", {"HG", "FE", "DC", "BA"}, "AB = CD = EF = GH"},
        {"||", {"c", "a", "b", ""}, "a || b || c"},
        // A fourth name needs a third.
        {"=", {"CD", "AB", "", "EF"}, "AB = CD"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        MStringSet keys;
        EXPECT_TRUE(MGeometricDiagramsGenerator::addRelationship(keys, row.relation, row.names[0], row.names[1],
                                                                  row.names[2], row.names[3]));
        EXPECT_EQ(QString(keys.getString(0)), row.key);
        // Adding the same fact again must be refused without growing the set; this is how a
        // repeated fact is noticed.
        EXPECT_FALSE(MGeometricDiagramsGenerator::addRelationship(keys, row.relation, row.names[0], row.names[1],
                                                                   row.names[2], row.names[3]));
        EXPECT_EQ(keys.count(), 1);
    }
    MStringSet keys;
    EXPECT_TRUE(MGeometricDiagramsGenerator::addRelationship(keys, "=", "CBA", "DEF"));
    // ABC and FED are the same two angles as CBA and DEF read backwards, so the key already
    // exists. BAC on the next line has its vertex at A, is a different angle, and so makes a new
    // key.
    EXPECT_FALSE(MGeometricDiagramsGenerator::addRelationship(keys, "=", "ABC", "FED"));
    EXPECT_TRUE(MGeometricDiagramsGenerator::addRelationship(keys, "=", "BAC", "DEF"));
    EXPECT_TRUE(MGeometricDiagramsGenerator::addRelationship(keys, "||", 'b', 'a'));
    EXPECT_EQ(QString(keys.getString(2)), "a || b");

    MGeometricDiagramsGenerator set;
    useLetters(set, "ABCDEFGHJK");
    // pts picks letters by index and keeps the order asked for; putting them into normal form is
    // left to addRelationship.
    EXPECT_EQ(QString(set.pts(9, 0)), "KA");
    EXPECT_EQ(QString(set.pts(2, 1, 0)), "CBA");
}

// Perpendicular draw 1 is the only candidate with only perpendicular facts on and the others recorded.
TEST(MGeometricDiagramsGenerator, NotGivenRecordsLetterKeysWhateverTheNotation)
{
    MGeometricDiagramsGenerator set;
    setOptions(set, GeometricDiagramsGeneratorOptions{0, 0, 0, 0, 1, 0, 0, 1});
    const GeometricDiagramsGeneratorOptions o = set.live();
    ASSERT_EQ(o.perpendicular, 1);
    useLetters(set);
    std::set<QString> seen;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        vnSrand(seed);
        set.m_relationships.removeAll();
        // Every kind but perpendicular draw 1 already recorded.
        for (const char* key : {"AB = AC", "AB = CD", "BH = FG", "CD = DE", "BC = CE", "AB = EF", "AC = BD",
                                "ABC = ACB", "BCD = CBE", "BCD = DCE", "BAC = EAF", "CAD = DAE", "BAC = BCA",
                                "ABC = EFG", "AB perp q", "AB perp BC", "BE perp CD", "AB perp BE",
                                "BE perp EF", "AB perp BD", "m || n", "AC || DE", "AB || CE", "AC || BD"})
            set.m_relationships.addString(key);
        const int before = set.m_relationships.count();
        const MMathList statement = set.getNotGiven();
        // A draw may come back empty, which is no error here; one success over the thirty seeds is
        // enough for the check after the loop.
        if (statement.count() == 0)
            continue;
        ASSERT_EQ(set.m_relationships.count(), before + 1);
        // New keys go to the end, so the one just recorded stands at the old count.
        seen.insert(keyAt(set.m_relationships, before));
    }
    EXPECT_TRUE(seen.count("AB perp AC"));

    // With compound relationships off no compound candidate comes out; nothing at all once all are used.
    MGeometricDiagramsGenerator plain;
    setOptions(plain, GeometricDiagramsGeneratorOptions{0, 3, 1, 1, 1, 1, 0, 1});
    useLetters(plain);
    vnSrand(5);
    int made = 0;
    // The set is not cleared between calls, so each statement uses up a candidate and the sixty
    // calls run past the supply.
    for (int i = 0; i < 60; ++i) {
        if (plain.getNotGiven().count() > 0)
            ++made;
    }
    for (int i = 0; i < plain.m_relationships.count(); ++i) {
        const QString key = keyAt(plain.m_relationships, i);
        QString relation;
        EXPECT_EQ(keyNames(key, relation).size(), 2) << key.toStdString();
    }
    // The set began empty, so each statement made must have left exactly one key, and empty
    // results must have left none.
    EXPECT_EQ(made, plain.m_relationships.count());
    EXPECT_LT(made, 60);
    EXPECT_EQ(plain.getNotGiven().count(), 0);
}

// Pins the coordinates that placesOf repeats by hand. If a builder's geometry changes, both this
// test and placesOf have to follow.
TEST(MGeometricDiagramsGenerator, BuilderCoordinates)
{
    MGeometricDiagramsGenerator set;
    setOptions(set, GeometricDiagramsGeneratorOptions{0, 3, 1, 1, 1, 1, 1, 1});
    useLetters(set);
    // The builders are called directly instead of through generate, so the number of facts wanted
    // is set by hand.
    set.m_piecesWanted = 4;
    MMathList statements[5];
    MStringSet keys;

    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        for (int type = 1; type <= 6; ++type) {
            SCOPED_TRACE(type);
            vnSrand(seed);
            int count = 0;
            // The builder adds to this set, and leftovers from the previous figure would break the
            // comparison of count with keys.count().
            keys.removeAll();
            std::unique_ptr<MShape> figure((set.*builders[type - 1])(statements, count, keys));
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(count, keys.count());
            EXPECT_LE(count, 4);
            if (type == 1) {
                // The legs are 1000 long and the extensions sought run from 990 to 1600, 610
                // units, so a limit of 1000 separates them.
                const std::vector<MLineSegment*> extensions = extensionsOf(*figure, 1000);
                ASSERT_EQ(extensions.size(), 3u);
                int found = 0;
                for (MLineSegment* e : extensions) {
                    // An extension starts 10 units inside the corner at 1000, so it overlaps the
                    // side. Its point at 0.65 is 1386.5, where placesOf puts the outer letter.
                    if (near(e->getPoint1(), MPoint(0, 990), 0.01)) {
                        ++found;
                        EXPECT_TRUE(near(e->getPoint2(), MPoint(0, 1600), 0.01));
                        EXPECT_TRUE(near(e->getPointAt(0.65), MPoint(0, 1386.5), 0.01));
                    }
                    if (near(e->getPoint1(), MPoint(990, 0), 0.01)) {
                        ++found;
                        EXPECT_TRUE(near(e->getPoint2(), MPoint(1600, 0), 0.01));
                        EXPECT_TRUE(near(e->getPointAt(0.65), MPoint(1386.5, 0), 0.01));
                    }
                }
                EXPECT_EQ(found, 2);
                bool exterior = false;
                for (int i = 0; i < keys.count(); ++i)
                    exterior |= keyAt(keys, i) == "BCD = CBE";
                // The point elements and the exterior angle fact go together: the figure has such
                // elements exactly when the key BCD = CBE was recorded.
                EXPECT_EQ(exterior, !figure->findElementsByType<MPointElement>().isEmpty());
            } else if (type == 2) {
                std::vector<MLineSegment*> parts;
                for (int i = 0; i < figure->count(); ++i)
                    if (auto* s = dynamic_cast<MLineSegment*>(figure->getElement(i)))
                        parts.push_back(s);
                for (MLineSegment* s : parts) {
                    // The segment is picked out by its exact starting x, then both of its ends are
                    // checked against the places of letters 1 and 0.
                    if (s->getPoint1().x == 2400) {
                        EXPECT_TRUE(near(s->getPoint2(), MPoint(2400, 0), 0.01));
                        EXPECT_TRUE(near(s->getPoint1(), MPoint(2400, 900), 0.01));
                    }
                    if (s->getPoint1().x == 1500) {
                        EXPECT_TRUE(near(s->getPoint1(), MPoint(1500, 900), 0.01));
                        EXPECT_TRUE(near(s->getPoint2(), MPoint(2067, 1600), 0.01));
                    }
                }
            } else if (type == 4) {
                auto* upper = dynamic_cast<MTriangle*>(figure->getElement(0));
                auto* lower = dynamic_cast<MTriangle*>(figure->getElement(1));
                ASSERT_TRUE(upper && lower);
                EXPECT_TRUE(near(upper->getPoint(1), MPoint(0, 0), 0.01));
                EXPECT_TRUE(near(upper->getPoint(2), MPoint(1000, 1000), 0.01));
                EXPECT_TRUE(near(upper->getPoint(3), MPoint(2000, 0), 0.01));
                for (MTriangle* t : {upper, lower}) {
                    // The limit lies just above the length of the slanted legs, 1000 times the
                    // square root of 2 or about 1414.2.
                    const std::vector<MLineSegment*> extensions = extensionsOf(*t, 1414.3);
                    ASSERT_EQ(extensions.size(), 2u);
                    const MPoint a = extensions[0]->getPoint2(), b = extensions[1]->getPoint2();
                    // Measured between the two outer ends, so the same check serves both triangles
                    // wherever the lower one stands.
                    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 3200, 0.02);
                }
            } else if (type == 5) {
                auto* topArm = dynamic_cast<MLineSegment*>(figure->getElement(1));
                const double theta = thetaOf(*topArm);
                bool endBracket = false;
                for (int i = 0; i < keys.count(); ++i)
                    endBracket |= keyAt(keys, i) == "AB perp BE" || keyAt(keys, i) == "BE perp EF";
                // A bracket where an arm meets the stem requires exactly 90 degrees. Without one
                // the angle is a multiple of ten from 70 to 150 other than 90, so a right angle
                // there does not appear unmarked.
                if (endBracket) {
                    // Rounding to six decimals removes the error left by the trigonometry before
                    // the strict comparison.
                    EXPECT_DOUBLE_EQ(std::round(theta * 1e6) / 1e6, 90);
                } else {
                    const int t = int(std::lround(theta));
                    EXPECT_NEAR(theta, t, 1e-6);
                    EXPECT_TRUE(t != 90 && t >= 70 && t <= 150 && t % 10 == 0) << t;
                }
            } else if (type == 6) {
                std::vector<MLineSegment*> sides;
                for (int i = 0; i < 4; ++i)
                    sides.push_back(dynamic_cast<MLineSegment*>(figure->getElement(i)));
                ASSERT_TRUE(sides[0] && sides[1]);
                EXPECT_TRUE(near(sides[0]->getPoint1(), MPoint(0, -900), 0.01));
                EXPECT_TRUE(near(sides[0]->getPoint2(), MPoint(0, 1500), 0.01));
                EXPECT_TRUE(near(sides[1]->getPoint1(), MPoint(-700, 600), 0.01));
                EXPECT_TRUE(near(sides[1]->getPoint2(), MPoint(1700, 600), 0.01));
                Marks marks;
                collectMarks(*figure, marks);
                for (const MPoint& p : marks.parallels) {
                    // Parallel marks below the rectangle sit on the downward extensions, which end
                    // at y = -900; they must lie between -646 and -386.
                    if (p.y < 0) {
                        EXPECT_NEAR(p.y, -516, 130);
                    }
                }
            }
        }
    }
}

// Every fact a builder records is found in the marks it drew, and every statement offered as not given
// names marks that are not there.
TEST(MGeometricDiagramsGenerator, MarksGiveTheRecordedFactsAndNothingOffered)
{
    const GeometricDiagramsGeneratorOptions sets[] = {
        {0, 3, 1, 1, 1, 1, 1, 1}, {0, 3, 1, 1, 1, 1, 0, 1}, {0, 1, 1, 0, 0, 1, 0, 1},
        {0, 0, 0, 1, 1, 0, 0, 0}, {0, 2, 1, 1, 0, 1, 1, 1},
    };
    // Two alphabets alternate with the parity of the seed, so a key built from fixed letters
    // instead of the generator's own would be caught.
    const char* const letterSets[][2] = {{"ABCDEFGHJK", "mnpqrs"}, {"PQRSTUVWXY", "abcdef"}};
    for (const GeometricDiagramsGeneratorOptions& options : sets) {
        MGeometricDiagramsGenerator set;
        setOptions(set, options);
        const GeometricDiagramsGeneratorOptions o = set.live();
        // The option counts from zero: a value of 3 asks for four facts.
        set.m_piecesWanted = o.piecesOfInformation + 1;
        for (unsigned seed = 1; seed <= 25; ++seed) {
            for (int type = 1; type <= 6; ++type) {
                const auto& letters = letterSets[seed % 2];
                useLetters(set, letters[0], letters[1]);
                SCOPED_TRACE(testing::Message() << "seed " << seed << " type " << type << " pieces "
                                                << set.m_piecesWanted << " compound " << o.allowCompound);
                // The multiplier 31 exceeds the six types, so each pair of seed and type gets its
                // own starting value. The standard engine is seeded as well because part of the
                // choice of facts is drawn from it.
                vnSrand(seed * 31 + unsigned(type));
                seedStdRandom(seed);
                MMathList statements[5];
                int count = 0;
                // One generator serves all the figures of an option set, so both key sets must be
                // emptied or earlier facts would count as already used.
                set.m_relationships.removeAll();
                set.m_impliedRelationships.removeAll();
                // The keys go straight into the generator's own set, so getNotGiven below sees the
                // facts of this figure as taken.
                std::unique_ptr<MShape> figure((set.*builders[type - 1])(statements, count, set.m_relationships));
                EXPECT_EQ(count, set.m_relationships.count());
                EXPECT_LE(count, set.m_piecesWanted);
                const Places places = placesOf(type, *figure, set.m_pointLetters, set.m_lineLetters);
                Marks marks;
                collectMarks(*figure, marks);
                for (int i = 0; i < count; ++i) {
                    const QString key = keyAt(set.m_relationships, i);
                    EXPECT_TRUE(marksGive(key, places, marks)) << key.toStdString();
                    EXPECT_TRUE(statements[i].count() > 0);
                    if (!o.allowCompound) {
                        QString relation;
                        EXPECT_EQ(keyNames(key, relation).size(), 2) << key.toStdString();
                    }
                }
                // Each statement records its own key, so further rounds ask for different ones. An
                // empty result means the candidates have run out, and the rounds stop there.
                for (int k = 0; k < 4; ++k) {
                    const int before = set.m_relationships.count();
                    if (set.getNotGiven().count() == 0)
                        break;
                    ASSERT_EQ(set.m_relationships.count(), before + 1);
                    const QString key = keyAt(set.m_relationships, before);
                    EXPECT_FALSE(marksGive(key, places, marks)) << key.toStdString();
                }
            }
        }
    }
}

TEST(MGeometricDiagramsGenerator, IdentityIgnoresLetters)
{
    MGeometricDiagramsGenerator set;
    setOptions(set, GeometricDiagramsGeneratorOptions{0, 2, 1, 1, 1, 1, 0, 1});
    set.m_piecesWanted = 3;
    for (int type = 1; type <= 6; ++type) {
        unsigned signatures[2];
        for (int pass = 0; pass < 2; ++pass) {
            useLetters(set, pass ? "PQRSTUVWXY" : "ABCDEFGHJK", pass ? "abcdef" : "mnpqrs");
            // Both passes start from the same seeds, so the letters are the one thing that differs
            // between the two figures.
            vnSrand(11);
            seedStdRandom(11);
            MMathList statements[5];
            int count = 0;
            MStringSet keys;
            std::unique_ptr<MShape> figure((set.*builders[type - 1])(statements, count, keys));
            // The labels carry the letters, so they are taken out before the signatures are
            // compared; what remains must be identical.
            figure->removeElementsByType<MLabel>(nullptr);
            EXPECT_TRUE(figure->findElementsByType<MLabel>().isEmpty());
            signatures[pass] = figure->getSignature();
        }
        EXPECT_EQ(signatures[0], signatures[1]) << type;
    }
}

TEST(MGeometricDiagramsGenerator, DirectionsAndDescriptions)
{
    MGeometricDiagramsGenerator set;
    MExpQuestion question;
    setOptions(set, GeometricDiagramsGeneratorOptions{0, 2, 1, 1, 1, 1, 0, 1});
    set.setDirectionsAndDescription(&question);
    EXPECT_EQ(QString(set.m_directions), "List all information given by the marks on the diagram.");
    EXPECT_EQ(QString(set.m_description), "Geometric Diagrams: What Info is Given");
    // The question's own copy of the directions ends in a colon and a space where the generator's
    // ends in a full stop.
    EXPECT_EQ(QString(question.m_directions), "List all information given by the marks on the diagram: ");
    setOptions(set, GeometricDiagramsGeneratorOptions{0, 2, 1, 1, 1, 1, 0, 0});
    set.setDirectionsAndDescription(&question);
    EXPECT_EQ(QString(set.m_directions), "Write if the statement given is indicated by the marks on the diagram.");
    EXPECT_EQ(QString(set.m_description), "Geometric Diagrams: Is This Info Given");
}

TEST(MGeometricDiagramsGenerator, Population)
{
    // The last two sets are deliberately bad input: one has every kind of fact off, the other has
    // values outside their ranges. Questions must still come out of both.
    const GeometricDiagramsGeneratorOptions sets[] = {
        {0, 2, 1, 1, 1, 1, 0, 1}, {1, 2, 1, 1, 1, 1, 0, 1}, {1, 1, 1, 1, 1, 1, 0, 1}, {1, 3, 1, 1, 1, 1, 1, 1},
        {1, 0, 1, 1, 1, 1, 0, 1}, {0, 0, 1, 1, 1, 1, 0, 0}, {1, 3, 1, 1, 1, 1, 1, 0}, {1, 1, 0, 0, 0, 1, 0, 0},
        {1, 3, 0, 0, 0, 0, 0, 1}, {5, -2, 3, 9, -1, 0, 4, 8},
    };
    const QString given = "Given by the diagram";
    const QString notGiven = "Not given by the diagram";
    for (const GeometricDiagramsGeneratorOptions& options : sets) {
        MGeometricDiagramsGenerator set;
        setOptions(set, options);
        // Read back after the transfer, because the expectations below depend on the corrected
        // values and not on those listed above.
        const GeometricDiagramsGeneratorOptions o = set.m_options;
        const int wanted = o.piecesOfInformation + 1;
        int failures = 0;
        std::set<int> types;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 7717 + unsigned(wanted));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " options " << o.questionType << ","
                                            << o.piecesOfInformation << "," << o.allowCompound << ","
                                            << o.complexity);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            // A seed may fail to give a question. Up to two failures in forty are accepted for
            // each option set.
            if (!q) {
                ++failures;
                continue;
            }
            types.insert(set.m_diagramType);
            EXPECT_EQ(q->getID()[0], 440);
            EXPECT_NE(q->getID()[1], 0);
            for (int i = 2; i < 7; ++i)
                EXPECT_EQ(q->getID()[i], 0);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(set.m_statementCount >= wanted, true);

            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            const int slots = o.complexity == 0 ? 2 : 5;
            const auto choices = shownChoices(*q, slots);
            ASSERT_EQ(int(choices.size()), slots);
            // Every pair is compared, since two equal choices would leave more than one right
            // answer or waste a slot.
            for (size_t i = 0; i < choices.size(); ++i)
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            int marked = 0;
            for (int i = 0; i < slots; ++i)
                marked += q->getAnswerIndex() == i;
            EXPECT_EQ(marked, 1);

            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 1);
            if (o.complexity == 0) {
                EXPECT_EQ(q->getNumChoices(), 2);
                std::set<QString> texts;
                for (const auto& c : choices)
                    texts.insert(listText(c));
                EXPECT_EQ(texts, std::set<QString>({given, notGiven}));
                MVerticalList* lines = shown[0]->getVerticalList();
                ASSERT_NE(lines, nullptr);
                ASSERT_EQ(lines->count(), 3);
                const MMathList statement = *(*lines)[2];
                bool among = false;
                for (int i = 0; i < wanted; ++i)
                    among |= statement == set.m_statements[i];
                // The shown statement must be one of the drawn facts exactly when the answer says
                // it is given. The test is an equivalence, so it catches a wrong answer in both
                // directions.
                EXPECT_EQ(among, listText(answer) == given);
                ASSERT_NE(listShape(*(*lines)[0]), nullptr);
                EXPECT_TRUE(fitsColumn(*listShape(*(*lines)[0])));
            } else {
                ASSERT_NE(listShape(shown), nullptr);
                EXPECT_TRUE(fitsColumn(*listShape(shown)));
                for (const auto& c : choices) {
                    ASSERT_EQ(c.count(), 1);
                    MVerticalList* lines = c[0]->getVerticalList();
                    ASSERT_NE(lines, nullptr);
                    // Wrong choices have as many lines as the right one, so the length of a list
                    // gives nothing away.
                    EXPECT_EQ(lines->count(), wanted);
                }
                MVerticalList* lines = answer[0]->getVerticalList();
                // The right choice must repeat the recorded statements in the same order, not
                // merely the same set.
                for (int i = 0; i < wanted; ++i)
                    EXPECT_TRUE(*(*lines)[i] == set.m_statements[i]);
            }
        }
        EXPECT_LE(failures, 2);
        EXPECT_GE(types.size(), 1u);
    }
}

TEST(MGeometricDiagramsGenerator, SampleSheetsAndWorkerCopies)
{
    const struct
    {
        const char* name;
        GeometricDiagramsGeneratorOptions options;
    } rows[] = {
        {"geometric-diagrams-state", {1, 0, 1, 1, 1, 1, 0, 0}},
        {"geometric-diagrams-list-3", {0, 2, 1, 1, 1, 1, 0, 1}},
        {"geometric-diagrams-list-4-compound", {1, 3, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* set = new MGeometricDiagramsGenerator;
            setOptions(*set, row.options);
            const QImage page = renderTopicSampleSheet(set, shown, 440, 6,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
    MGeometricDiagramsGenerator set;
    setOptions(set, GeometricDiagramsGeneratorOptions{1, 3, 1, 1, 1, 1, 1, 1});
    std::unique_ptr<MGeometricDiagramsGenerator> copy(static_cast<MGeometricDiagramsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The selection of facts draws from the shared engine, which is seeded with the thread's generator.
    const auto identities = [](MGenerator& from, bool onWorker) {
        std::vector<unsigned> out;
        const auto run = [&] {
            for (unsigned seed = 1; seed <= 6; ++seed) {
                vnSrand(seed);
                seedStdRandom(seed);
                std::unique_ptr<MQuestion> q(from.generate());
                // A failed draw is kept as 0, so the two runs must fail at the same seeds as well
                // as agree on the questions.
                out.push_back(q ? unsigned(q->getID()[1]) : 0u);
            }
        };
        if (!onWorker) {
            run();
            return out;
        }
        std::unique_ptr<QThread> worker(QThread::create(run));
        worker->start();
        // The worker writes to out through a reference, so it has to finish before the vector is
        // returned.
        worker->wait();
        return out;
    };
    EXPECT_EQ(identities(set, false), identities(*copy, true));
}

TEST(MGeometricDiagramsOptions, TypesFollowPiecesAndPresets)
{
    MGeometricDiagramsGenerator set;
    MGeometricDiagramsOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setOptions({1, 0, 0, 0, 0, 1, 0, 1});
    // An arbitrary quantity that the presets must leave alone; it is checked again at the end.
    dialog->m_quantity = 14;
    dialog->openHeadless();
    const auto box = [&](const char* name) { return dialog->findChild<QCheckBox*>(name); };
    const auto radio = [&](const char* name) { return dialog->findChild<QRadioButton*>(name); };

    // The radio for three facts needs at least three kinds. Parallel alone was on, so segments and
    // angles are switched on and perpendicular stays off.
    radio("IDC_RADIO3")->click();
    EXPECT_TRUE(box("IDC_SEGMENTS")->isChecked());
    EXPECT_TRUE(box("IDC_ANGLES")->isChecked());
    EXPECT_FALSE(box("IDC_PERPENDICULAR")->isChecked());
    EXPECT_TRUE(box("IDC_PARALLEL")->isChecked());
    radio("IDC_RADIO4")->click();
    for (const char* name : {"IDC_SEGMENTS", "IDC_ANGLES", "IDC_PERPENDICULAR", "IDC_PARALLEL"})
        EXPECT_TRUE(box(name)->isChecked()) << name;

    dialog->setOptions({1, 1, 0, 1, 1, 0, 0, 1});
    dialog->openHeadless();
    EXPECT_FALSE(box("IDC_SEGMENTS")->isChecked());
    // Two facts are wanted and just angles and perpendicular are on. Unticking perpendicular would
    // leave one kind, so segments is ticked in its place, not the box just cleared.
    box("IDC_PERPENDICULAR")->click();
    EXPECT_TRUE(box("IDC_SEGMENTS")->isChecked());
    EXPECT_FALSE(box("IDC_PERPENDICULAR")->isChecked());

    radio("IDC_RADIO1")->click();
    // With one fact wanted, one kind is enough. Segments and angles are on at this point: clearing
    // segments leaves angles, and clearing angles would leave nothing, so segments comes back.
    // Parallel is off and is skipped.
    for (const char* name : {"IDC_SEGMENTS", "IDC_ANGLES", "IDC_PARALLEL"}) {
        if (box(name)->isChecked())
            box(name)->click();
    }
    EXPECT_EQ(dialog->options().congruentSegments + dialog->options().congruentAngles +
                  dialog->options().perpendicular + dialog->options().parallel,
              1);
    EXPECT_TRUE(box("IDC_SEGMENTS")->isChecked());

    // Each row pairs a preset's handler with the options it must set and the names of the two
    // radio buttons that must show them.
    const struct
    {
        void (MGeometricDiagramsOptions::*click)();
        GeometricDiagramsGeneratorOptions expected;
        const char* pieces;
        const char* complexity;
    } rows[] = {
        {&MGeometricDiagramsOptions::onEasyClicked, {1, 0, 1, 1, 1, 1, 0, 0}, "IDC_RADIO1", "IDC_STATE"},
        {&MGeometricDiagramsOptions::onMediumClicked, {1, 2, 1, 1, 1, 1, 0, 1}, "IDC_RADIO3", "IDC_LIST"},
        {&MGeometricDiagramsOptions::onHardClicked, {1, 3, 1, 1, 1, 1, 1, 1}, "IDC_RADIO4", "IDC_LIST"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pieces);
        (dialog->*row.click)();
        // Options and widgets are checked separately, because a preset could change the stored
        // values without updating what the dialog shows, or the reverse.
        const GeometricDiagramsGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.piecesOfInformation, row.expected.piecesOfInformation);
        EXPECT_EQ(o.allowCompound, row.expected.allowCompound);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.congruentSegments + o.congruentAngles + o.perpendicular + o.parallel, 4);
        EXPECT_EQ(dialog->m_quantity, 14);
        EXPECT_TRUE(radio(row.pieces)->isChecked());
        EXPECT_TRUE(radio(row.complexity)->isChecked());
        EXPECT_TRUE(radio("multipleChoice")->isChecked());
        EXPECT_EQ(box("IDC_COMPOUND")->isChecked(), row.expected.allowCompound == 1);
    }
}
