/*
 * Checks the generator of coordinate plane transformations by reading figures back out of its
 * questions and moving them again with the transformation that the question's identity names.
 * Helpers collect vertices from text and dots from drawings, bring both into graph units and
 * compare them as sets of points. A second group measures where vertex letters stand, by their
 * boxes and by the drawn pixels. A test sets options, calls transferOptionsToDialog to bring them
 * into line, seeds the draw and owns the question returned by generate. Other tests cover
 * archives, preset subclasses, wording, wrong choices and the dialog.
 */
#include "topics/coordinate/MTransformationsGenerator.h"
#include "topics/coordinate/MTransformationDilationGenerator.h"
#include "topics/coordinate/MTransformationReflectionGenerator.h"
#include "topics/coordinate/MTransformationRotationGenerator.h"
#include "topics/coordinate/MTransformationTranslationGenerator.h"
#include "topics/coordinate/MTransformationsOptions.h"
#include "ui_MTransformationsOptions.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MVerticalList.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using TransformationsGeneratorOptions = MTransformationsGenerator::Options;
using Kind = MTransformationsGenerator::Kind;

// A vertex as the text lists it. The letter has its spaces trimmed and keeps its prime, so "A"
// belongs to a given figure and "A'" to an image.
struct Vertex
{
    QString letter;
    double x = 0;
    double y = 0;
};

// The lettered vertices of every vertex list in the math list, stacked lines included.
void vertexLists(const MMathList& list, std::vector<Vertex>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        // Stacked lines are walked in place and appended in reading order. Callers depend on that
        // order when they split a question's list into the figure and its image.
        if (MVerticalList* stacked = object->getVerticalList()) {
            for (int line = 0; line < stacked->count(); ++line)
                vertexLists(*(*stacked)[line], out);
        } else if (const MOrderedPair* pair = orderedPairAt(list, i)) {
            // A vertex pair follows its letter; the pairs of an arrow or displacement rule do not.
            Vertex v;
            v.letter = i > 0 ? QString(list[i - 1]->print()).trimmed() : QString();
            // One capital letter with an optional prime passes, so "D'" is taken. A pair with
            // nothing before it gets an empty letter and is left out, as is one after an arrow.
            if (!QRegularExpression("^[A-Z]'?$").match(v.letter).hasMatch())
                continue;
            pair->m_x.asDecimal(v.x, 0, 0);
            pair->m_y.asDecimal(v.y, 0, 0);
            out.push_back(v);
        }
    }
}

// The dots of a figure tree, by colour (0x00BBGGRR), in drawing units.
void dotsOf(const MShape& shape, std::map<unsigned int, std::vector<MPoint>>& out)
{
    // Groups are entered recursively, and dots of one colour keep their drawing order. Colour is
    // what tells a given figure from its image when both stand on one plane.
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        if (auto* inner = dynamic_cast<MShape*>(element))
            dotsOf(*inner, out);
        else if (auto* dot = dynamic_cast<MPointElement*>(element))
            out[dot->m_style.getColorRef()].push_back(dot->m_point);
    }
}

// The planes of a math list (stacked lines included).
void planesOf(const MMathList& list, std::vector<MShape*>& out)
{
    // The pointers lead to the figures held by the list, so the list must outlive them, and a
    // change made through one shows in the list. An object without a figure is passed over, since
    // the cast of a null pointer is null.
    for (int i = 0; i < list.count(); ++i) {
        if (MVerticalList* stacked = list[i]->getVerticalList()) {
            for (int line = 0; line < stacked->count(); ++line)
                planesOf(*(*stacked)[line], out);
        } else if (auto* shape = dynamic_cast<MShape*>(list[i]->getFigure())) {
            out.push_back(shape);
        }
    }
}

// The points are taken by value and converted in that copy. The side must be that of the plane the
// points came from: the tests pass 2880 for the question's plane and the work plane, and 1872 for
// the answer's plane.
std::vector<MPoint> inGraphUnits(std::vector<MPoint> points, double side)
{
    const MRidorevaGraph plane(-5, 5, -5, 5, side, side, 1, 1, 1, 0, "", 1, 1, 0);
    for (MPoint& p : points)
        p = plane.convertToGraphCoordinates(p);
    return points;
}

// How many elements of a figure tree are drawn in each colour (0x00BBGGRR).
void elementColours(const MShape& shape, std::map<unsigned int, int>& out)
{
    // A group is counted itself and then its contents too. The totals only serve to compare one
    // tree with its recoloured copy.
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        ++out[element->m_style.getColorRef()];
        if (auto* inner = dynamic_cast<MShape*>(element))
            elementColours(*inner, out);
    }
}

using PointSet = std::set<std::pair<long, long>>;

// Points in quarter units, so that equal points compare equal.
PointSet quarterSet(const std::vector<MPoint>& points)
{
    // Rounding to quarters absorbs conversion error: 1.2500001 becomes 5, the same as 1.25. The
    // set forgets order and repeats, so a figure matches its image even if their vertices are
    // listed from different starts.
    PointSet out;
    for (const MPoint& p : points)
        out.insert({std::lround(p.x * 4), std::lround(p.y * 4)});
    return out;
}

// The image of a point under the transformation the identity names, by its own matrix or vector.
MPoint transformedByIdentity(const int* id, MPoint p)
{
    // Place 1 names the kind: 1 slides, 2 flips, 3 turns and 4 dilates. Places 5 and 6 hold that
    // kind's two parameters.
    const int kind = id[1];
    const int p1 = id[5];
    const int p2 = id[6];
    switch (kind) {
    case 1:
        return MPoint(p.x + p1, p.y + p2);
    case 2:
        // A mirror line is kept as two points, each packed as 100 x + y. The line x = 2 through
        // (2, -100) and (2, 100) gives 100 and 300: the difference of 200 marks it as vertical,
        // and 400 / 200 gives back h = 2.
        if (p2 - p1 == 200) {
            const double h = (p1 + p2) / 200.0;
            return MPoint(2 * h - p.x, p.y);
        }
        // For y = -3 the points (-100, -3) and (100, -3) pack to -10003 and 9997. They differ by
        // 20000, and half their sum is -3.
        if (p2 - p1 == 20000) {
            const double h = (p1 + p2) / 2.0;
            return MPoint(p.x, 2 * h - p.y);
        }
        // What remains are the diagonals from the origin. The point (100, 100) packs to 10100 and
        // means y = x; (100, -100) packs to 9900 and means y = -x.
        return p2 == 10100 ? MPoint(p.y, p.x) : MPoint(-p.y, -p.x);
    case 3:
        // Positive angles turn counterclockwise: 90 takes (1, 0) to (0, 1), and -90 takes it to
        // (0, -1). Any other value is treated as a half turn.
        return p1 == 90 ? MPoint(-p.y, p.x) : p1 == -90 ? MPoint(p.y, -p.x) : MPoint(-p.x, -p.y);
    default:
        // The factor is kept in thousandths, so 2500 enlarges by 2.5 and 500 halves.
        return MPoint(p.x * p1 / 1000.0, p.y * p1 / 1000.0);
    }
}

// Stacked lines are joined by a single space, with none after the last. A rule therefore reads the
// same whether or not it was wrapped.
QString compact(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        if (MVerticalList* stacked = list[i]->getVerticalList()) {
            for (int line = 0; line < stacked->count(); ++line)
                text += compact(*(*stacked)[line]) + (line + 1 < stacked->count() ? " " : "");
        } else {
            text += QString(list[i]->print());
        }
    }
    return text;
}

// What a vertex letter on a plane keeps a label gap from: the axes' arrowheads and names, and the sides of
// every figure drawn there.
struct LetterSurroundings
{
    // Each letter with the point it names.
    std::vector<std::pair<const MLabel*, MPoint>> letters;
    // Labels whose element name ends in "-Axis Label".
    std::vector<const MLabel*> axisNames;
    // The corner points of each arrowhead, without the first one repeated at the end.
    std::vector<std::vector<MPoint>> arrowheads;
    // Both ends of every side of the figures, in drawing units.
    std::vector<std::pair<MPoint, MPoint>> sides;
};

// The recursion hands down two facts about the groups around an element: whether an axis encloses
// it, and which polygon is the nearest one. The same element type means different things by them:
// a small filled polygon is an arrowhead only inside an axis, and a segment is a side only inside
// a figure. Callers start with neither.
void collectLetterSurroundings(const MShape& shape, LetterSurroundings& out, bool inAxis = false,
                               const MPolygon* figure = nullptr)
{
    const bool inFigure = figure != nullptr;
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        const QString name = QString(element->getName());
        if (auto* label = dynamic_cast<const MLabel*>(element)) {
            if (name.endsWith(QStringLiteral("-Axis Label")))
                out.axisNames.push_back(label);
            else if (inFigure && name.endsWith(QStringLiteral(" Label")) &&
                     name.contains(QStringLiteral("Point"))) {
                // The number in the label's name picks the vertex, counted from 1: a name ending
                // in " Point 3 Label" belongs to the third point. A label without a number is that
                // of the first point.
                const QRegularExpressionMatch vertex = QRegularExpression(" Point (\\d+) Label$").match(name);
                out.letters.push_back(
                    {label, figure->getPoint(vertex.hasMatch() ? vertex.captured(1).toInt() : 1)});
            }
        } else if (auto* head = dynamic_cast<const MSimplePolygon*>(element)) {
            if (inAxis)
                out.arrowheads.push_back(head->m_points);
        } else if (auto* side = dynamic_cast<const MSimpleLineSegment*>(element)) {
            if (inFigure)
                out.sides.push_back({side->m_p1, side->m_p2});
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            // An inner polygon replaces the figure handed down, while a plain group passes the
            // outer one on. Being inside an axis, once true, stays true for everything below.
            collectLetterSurroundings(
                *inner, out, inAxis || name.contains(QStringLiteral("-Axis")),
                dynamic_cast<const MPolygon*>(element) ? static_cast<const MPolygon*>(element) : figure);
        }
    }
}

struct Box
{
    // The edges belong to the box, so a point exactly on one is inside.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool contains(const MPoint& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// Whether any part of the segment lies in the box (clipped against each edge in turn).
bool segmentMeetsBox(const Box& box, MPoint p, MPoint q)
{
    // The stretch from..to is the part of the segment still inside, as fractions of its length,
    // and each axis cuts it down. For a box from 0 to 2 both ways and a segment from (-1, 1) to
    // (3, 1), the x edges leave 0.25 to 0.75. The y test passes, so the two meet.
    double from = 0, to = 1;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double start[2] = {p.x, p.y};
    const double low[2] = {box.minX, box.minY};
    const double high[2] = {box.maxX, box.maxY};
    for (int k = 0; k < 2; ++k) {
        // Dividing by a component near zero is avoided: the segment runs along these two edges, so
        // it lies between them over its whole length or not at all. A segment of no length is
        // handled here on both axes.
        if (std::fabs(d[k]) < 1e-12) {
            if (start[k] < low[k] || start[k] > high[k])
                return false;
            continue;
        }
        double a = (low[k] - start[k]) / d[k];
        double b = (high[k] - start[k]) / d[k];
        // A segment that runs towards smaller values reaches the high edge first, so the two
        // fractions change places.
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
        // Only an empty stretch means a miss. With from equal to to, the segment just touches the
        // box, and that counts as meeting it.
        if (from > to)
            return false;
    }
    return true;
}

// The label's typeset box and, where an italic letter leans out of it, its ink, grown by grown.
bool boxOf(const MLabel& label, int grown, Box& box)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Without extents there is no box. The caller has to leave such a label out, because box is
    // then not written.
    if (!label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return false;
    // The ink extents only ever widen the typeset box. If they cannot be had, the typeset box is
    // used alone.
    int inkMinX = minX, inkMaxX = maxX, inkMinY = minY, inkMaxY = maxY;
    if (label.getOutputExtents(CPoint(0, 0), inkMinX, inkMaxX, inkMinY, inkMaxY, 1)) {
        minX = std::min(minX, inkMinX);
        maxX = std::max(maxX, inkMaxX);
        minY = std::min(minY, inkMinY);
        maxY = std::max(maxY, inkMaxY);
    }
    // The margin goes on all four sides: a label from 10 to 50, grown by 20, reaches from -10 to
    // 70.
    box = Box{double(minX - grown), double(maxX + grown), double(minY - grown), double(maxY + grown)};
    return true;
}

// The vertex letters of the plane whose box, grown by the label gap, reaches an arrowhead, an axis name or a
// side of a figure; each named with what it is too near.
QStringList lettersTooNear(const MShape& plane)
{
    LetterSurroundings around;
    collectLetterSurroundings(plane, around);
    QStringList near;
    for (const auto& [letter, at] : around.letters) {
        Box box;
        // A letter without extents is passed over, since there is nothing to compare.
        if (!boxOf(*letter, labelInkGap, box))
            continue;
        const QString text = QString(letter->m_content.print()).trimmed();
        for (const auto& head : around.arrowheads) {
            bool meets = false;
            // The remainder closes the outline: three corners give the edges 0-1, 1-2 and 2-0. The
            // loop ends at the first hit, so one arrowhead is reported once for a letter.
            for (std::size_t i = 0; i < head.size() && !meets; ++i)
                meets = segmentMeetsBox(box, head[i], head[(i + 1) % head.size()]);
            if (meets)
                near << text + QStringLiteral(" by an arrowhead");
        }
        for (const MLabel* name : around.axisNames) {
            Box other;
            // Two boxes overlap when they do so along both axes, and touching counts. Only the
            // letter's box carries the gap; growing the name's as well would demand it twice.
            if (boxOf(*name, 0, other) && other.minX <= box.maxX && box.minX <= other.maxX &&
                other.minY <= box.maxY && box.minY <= other.maxY)
                near << text + QStringLiteral(" by the axis name ") +
                            QString(name->m_content.print()).trimmed();
        }
        // A letter stands by its own point: the sides through that point, of either figure, need only stay
        // out of its box.
        Box typeset;
        boxOf(*letter, 0, typeset);
        for (const auto& side : around.sides) {
            // An end less than one drawing unit from the letter's point is taken as that very
            // point, which allows for rounding. Such a side is tested against the ungrown box,
            // since a letter close to its vertex could hardly keep the full gap from the sides
            // that meet there.
            const bool throughItsPoint = std::hypot(side.first.x - at.x, side.first.y - at.y) < 1 ||
                                         std::hypot(side.second.x - at.x, side.second.y - at.y) < 1;
            if (segmentMeetsBox(throughItsPoint ? typeset : box, side.first, side.second)) {
                near << text + QStringLiteral(" on a side");
                // One entry for sides is enough per letter. Arrowheads and axis names can each add
                // entries of their own.
                break;
            }
        }
    }
    return near;
}

} // namespace

// Covers the stored layout, the repair of impossible options, loading from the older layout and
// the refusal of a newer one.
TEST(MTransformationsGenerator, ArchiveVersionsAndTypeSwitch)
{
    MTransformationsGenerator set;
    // Fourteen little-endian ints: version 2, then the thirteen options in the order of the
    // Options fields. The defaults read reflectAbout 1, rotateDirection 2 and complexity 1.
    // Triangles, quadrilaterals and the first three kinds are on, while the single point and
    // dilations are off.
    EXPECT_EQ(trailingArchiveBytes(set, 56).toHex(), "02000000"
                                                     "00000000"
                                                     "00000000"
                                                     "00000000"
                                                     "01000000"
                                                     "02000000"
                                                     "01000000"
                                                     "00000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "00000000");
    CRuntimeClass* record = globalObjectMapLookup("MTransformationsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(set.m_directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.m_description, CString("Transformations in the Coordinate Plane"));

    // Out of range, no shape and no transformation: clamped, then the dialog's rules.
    set.m_options = TransformationsGeneratorOptions{5, 3, -1, 9, 9, 7, 0, 0, 0, 0, 0, 0, 0};
    auto copy = reloadedCopy(set);
    // The numbers are first brought into range: 5 becomes 1, -1 becomes 0, 9 becomes 2. As no
    // shape and no transformation is left on, triangles and translations are then switched on,
    // because a question needs one of each.
    const TransformationsGeneratorOptions& o = copy->m_options;
    EXPECT_EQ(std::vector<int>({o.questionType, o.given, o.ruleStyle, o.reflectAbout, o.rotateDirection,
                                o.complexity, o.triangles, o.translations}),
              std::vector<int>({1, 1, 0, 2, 2, 2, 1, 1}));
    // A rule with dilations takes no single point.
    set.m_options = TransformationsGeneratorOptions{0, 0, 0, 1, 2, 0, 1, 0, 0, 0, 0, 0, 1};
    copy = reloadedCopy(set);
    // Two rules act in turn here. Asking for the rule while dilations are on removes the single
    // point, and as that was the only shape, triangles have to come on in its place.
    EXPECT_EQ(copy->m_options.singlePoint, 0);
    EXPECT_EQ(copy->m_options.triangles, 1);
    EXPECT_EQ(copy->m_options.dilations, 1);

    // Version 1 has no dilations; version 3 is refused before any option is read.
    set.m_options = TransformationsGeneratorOptions{0, 1, 2, 0, 1, 2, 1, 1, 0, 1, 1, 0, 1};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Version 1 ends one int earlier. Dropping the last 4 bytes takes dilations away and leaves 13
    // ints of 4 bytes, so the version now starts 52 bytes from the end.
    QByteArray older = bytes.left(bytes.size() - 4);
    older[older.size() - 52] = 1;
    MTransformationsGenerator oldReader;
    // Set beforehand, so that the 0 found after loading must come from the loading itself and not
    // from a fresh object's default.
    oldReader.m_options.dilations = 1;
    {
        CArchive ar(&older, CArchive::load);
        oldReader.Serialize(ar);
    }
    EXPECT_EQ(oldReader.m_options.dilations, 0);
    EXPECT_EQ(oldReader.m_options.rotations, 0);
    EXPECT_EQ(oldReader.m_options.rotateDirection, 1);
    EXPECT_EQ(oldReader.getDialog()->m_options.ruleStyle, 2);
    // The 13 is the number of option ints that stand after the version in the current layout.
    EXPECT_TRUE(newerOptionsVersionRefused(set, 13));

    // Type 3 leaves free response and type 8 gives multiple choice; the second is read from the
    // dialog, to see that it followed.
    MTransformationsGenerator switched;
    switched.setType(3);
    EXPECT_EQ(switched.m_options.questionType, 0);
    switched.setType(8);
    EXPECT_EQ(switched.getDialog()->m_options.questionType, 1);
}

// Each preset subclass must differ from the topic only in its options, and it must be known to the
// object map under its own name.
TEST(MTransformationsGenerator, PresetsRecordsAndBytes)
{
    const struct
    {
        const char* name;
        std::function<MTransformationsGenerator*()> make;
        // The last six option ints: triangles, quadrilaterals, then translations, reflections,
        // rotations and dilations. Both shapes are on in every row, and just one of the four
        // kinds.
        const char* options7to12;
    } rows[] = {
        {"MTransformationTranslationGenerator", [] { return new MTransformationTranslationGenerator; },
         "010000000100000001000000000000000000000000000000"},
        {"MTransformationReflectionGenerator", [] { return new MTransformationReflectionGenerator; },
         "010000000100000000000000010000000000000000000000"},
        {"MTransformationRotationGenerator", [] { return new MTransformationRotationGenerator; },
         "010000000100000000000000000000000100000000000000"},
        {"MTransformationDilationGenerator", [] { return new MTransformationDilationGenerator; },
         "010000000100000000000000000000000000000001000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MTransformationsGenerator> preset(row.make());
        // Options 0 to 6: free response, a plane, words, any horizontal or vertical line, counterclockwise,
        // graphing, no single point.
        EXPECT_EQ(trailingArchiveBytes(*preset, 52).toHex().toStdString(),
                  std::string("00000000000000000000000001000000000000000100000000000000") + row.options7to12);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        // The recorded base and the class of the made object are both checked: if Create made the
        // base instead, an object restored by name would lose its own type.
        EXPECT_EQ(QString(record->GetBaseClassName()), QString("MTransformationsGenerator"));
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_EQ(QString(made->GetRuntimeClass()->className()), QString(row.name));
        // The dialog is the topic's, with the preset's options.
        EXPECT_EQ(preset->getDialog()->m_options.complexity, 1);
    }
}

TEST(MTransformationsGenerator, RulesInWords)
{
    MTransformationsGenerator set;
    // Reading through compact makes the expected texts independent of where a rule is wrapped.
    const auto text = [&] { return compact(set.getTransformationText()); };
    // The kind and the member that belongs to it are set by hand. getTransformationText reads only
    // what fits the current kind, so values left from earlier cases do no harm.
    set.m_nTransformation = Kind::translation;
    set.m_translation = MVector(3, -1);
    EXPECT_EQ(text(), QString("translation: 3 units right and 1 unit down"));
    // A part of zero is left out, and a distance of 1 takes the singular "unit". A translation of
    // (0, 0) has no wording tested here.
    set.m_translation = MVector(0, 2);
    EXPECT_EQ(text(), QString("translation: 2 units up"));
    set.m_translation = MVector(-1, 0);
    EXPECT_EQ(text(), QString("translation: 1 unit left"));
    // Style 2 writes the displacement as a pair, style 1 writes the arrow rule, and 0, the default
    // used above, writes words. Each change goes through the dialog before the text is asked for.
    set.m_options.ruleStyle = 2;
    set.transferOptionsToDialog();
    EXPECT_EQ(text().remove(' '), QString("translation:(-1,0)"));
    set.m_options.ruleStyle = 1;
    set.transferOptionsToDialog();
    set.m_translation = MVector(3, -2);
    EXPECT_EQ(text().remove(' '), QString("translation:(x,y)\xE2\x86\x92(x+3,y-2)"));

    set.m_nTransformation = Kind::reflection;
    const struct
    {
        // Two points fix the mirror line. The axes and other upright or level lines reach out to
        // 100 either way, and the diagonals start at the origin.
        MPoint p, q;
        const char* rule;
    } mirrors[] = {
        {MPoint(0, -100), MPoint(0, 100), "reflection across the y-axis"},
        {MPoint(-100, 0), MPoint(100, 0), "reflection across the x-axis"},
        {MPoint(2, -100), MPoint(2, 100), "reflection across x = 2"},
        {MPoint(-100, -3), MPoint(100, -3), "reflection across y = -3"},
        {MPoint(0, 0), MPoint(100, 100), "reflection across y = x"},
        {MPoint(0, 0), MPoint(100, -100), "reflection across y = -x"},
    };
    for (const auto& mirror : mirrors) {
        set.m_mirrorLine = MSimpleLineSegment(mirror.p, mirror.q, CString());
        EXPECT_EQ(text().remove(' '), QString(mirror.rule).remove(' '));
    }
    set.m_nTransformation = Kind::rotation;
    // Half a turn ends in the same place either way round, so its text names no direction. The two
    // bytes after the number are the degree sign in UTF-8.
    const std::pair<int, const char*> turns[] = {
        {90, "rotation 90\xC2\xB0 counterclockwise about the origin"},
        {-90, "rotation 90\xC2\xB0 clockwise about the origin"},
        {180, "rotation 180\xC2\xB0 about the origin"}};
    for (const auto& turn : turns) {
        set.m_nRotationAngle = turn.first;
        EXPECT_EQ(text(), QString::fromUtf8(turn.second));
    }
    set.m_nTransformation = Kind::dilation;
    set.m_dilationFactor = MExpression("1/2");
    EXPECT_EQ(text().remove(' '), QString("dilationof1/2abouttheorigin"));
}

// Wrapped rules once stood with the second line's top on the first line's baseline.
TEST(MTransformationsGenerator, WrappedRulesKeepTheLineSpacing)
{
    MTransformationsGenerator set;
    // Counts the rules that were really stacked, because a run in which nothing wraps would pass
    // without testing anything.
    int wrapped = 0;
    const auto check = [&] {
        const MMathList rule = set.getTransformationText();
        for (int i = 0; i < rule.count(); ++i) {
            MVerticalList* lines = rule[i]->getVerticalList();
            if (!lines || lines->count() < 2)
                continue;
            ++wrapped;
            // The stacked lines are drawn on their own, so each band of ink is one line of text.
            // Lines that run into each other merge into one band, and the count then falls below
            // the number of lines.
            MMathList alone;
            alone.append(MMathObject(*lines));
            EXPECT_EQ(inkBands(alone.asImage(200, 0), 5), lines->count()) << compact(rule).toStdString();
        }
    };
    set.m_nTransformation = Kind::rotation;
    for (int angle : {90, -90, 180}) {
        set.m_nRotationAngle = angle;
        check();
    }
    set.m_nTransformation = Kind::translation;
    // All 120 translations other than (0, 0) are tried, since the length of the wording decides
    // whether it wraps.
    for (int a = -5; a <= 5; ++a) {
        for (int b = -5; b <= 5; ++b) {
            set.m_translation = MVector(a, b);
            if (a != 0 || b != 0)
                check();
        }
    }
    EXPECT_GT(wrapped, 0);
}

// With answers shown, the answer overlay once printed the grey given figure red as well.
constexpr unsigned int kGivenGrey = 0x828282;

TEST(MTransformationsGenerator, AnswerOverlayKeepsTheGivenFigureGrey)
{
    MTransformationsGenerator set;
    // Not every question has an answer figure with grey in it. This count shows that the loop met
    // some.
    int overlays = 0;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        // The figure is given as vertices, with dilations on, and complexity runs through all
        // three kinds of question.
        set.m_options = TransformationsGeneratorOptions{0, 1, 0, 1, 2, complexity, 0, 1, 1, 1, 1, 1, 1};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 20; ++seed) {
            vnSrand(seed * 53 + unsigned(complexity));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << complexity);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            auto* answer = dynamic_cast<MShape*>(q->getAnswerShape());
            if (!answer)
                continue;
            // The recolouring is done on a clone, so the answer figure keeps its colours and both
            // trees can be counted.
            std::unique_ptr<MShape> shown(static_cast<MShape*>(answer->cloneFigure()));
            std::map<unsigned int, int> before;
            elementColours(*answer, before);
            if (before[kGivenGrey] == 0)
                continue;
            ++overlays;
            // As the question's layout shows an answer over its work plane.
            shown->changeToRed();
            // A colour that is missing from the map reads as 0, so grey that was turned red shows
            // up as a difference.
            std::map<unsigned int, int> after;
            elementColours(*shown, after);
            EXPECT_EQ(after[kGivenGrey], before[kGivenGrey]);
            // Red must appear as well, or a recolouring that did nothing would pass the grey test.
            EXPECT_GT(after[0x0000F0], 0);
        }
    }
    EXPECT_GT(overlays, 0);
}

// Drives the generator's steps one at a time, which lets the test supply the figure, read the
// drawn parameters and look at the image directly.
TEST(MTransformationsGenerator, DrawnTransformations)
{
    MTransformationsGenerator set;
    std::set<int> factors;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        // A triangle whose largest coordinate is 1.
        delete set.m_pFigure;
        // The generator holds its figure by a plain pointer, so the earlier one was deleted just
        // above and this one takes its place.
        set.m_pFigure = new MPolygon(CString("Original Polygon"));
        for (const MPoint p : {MPoint(-1, -1), MPoint(0, 1), MPoint(1, 0)})
            set.m_pFigure->addPoint(p);
        set.m_strLetters = "DEFG";
        set.m_nTransformation = Kind::dilation;
        int p1 = 0, p2 = 0;
        // Both results come back through the arguments. For a dilation the first is the factor in
        // thousandths; for a translation they are the two shifts.
        set.createTransformation(p1, p2);
        factors.insert(p1);
        set.m_nTransformation = Kind::translation;
        set.createTransformation(p1, p2);
        ASSERT_TRUE(p1 != 0 || p2 != 0);
        // The figure reaches out to 1 in x and in y, and the window ends at 5. A shift of 4 puts
        // that vertex on the edge, and 5 would put it outside.
        ASSERT_TRUE(std::abs(p1) <= 4 && std::abs(p2) <= 4);
    }
    // All of these must turn up over the 400 seeds and nothing else. The largest is 5, since a
    // coordinate of 1 then just reaches the window's edge, and 1000 is missing because it would
    // leave the figure unchanged.
    EXPECT_EQ(factors, std::set<int>({250, 500, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000}));

    // The reflected triangle DEF is listed E', F', D', each letter at the image of its own vertex.
    set.m_nTransformation = Kind::reflection;
    set.m_mirrorLine = MSimpleLineSegment(MPoint(0, -100), MPoint(0, 100), CString());
    // The image's list begins at another vertex than the figure's. The letters are given in that
    // order, and each has to stay with the image of its own vertex.
    set.m_strImageLetters = "EFD";
    set.createImageFigure();
    std::vector<Vertex> image;
    vertexLists(set.m_pImage->namePolygonByVertices(set.m_strImageLetters, CString("'"), 1), image);
    ASSERT_EQ(image.size(), 3u);
    EXPECT_EQ(image[0].letter, QString("E'"));
    EXPECT_EQ(image[1].letter, QString("F'"));
    EXPECT_EQ(image[2].letter, QString("D'"));
    // The vertices are D (-1, -1), E (0, 1) and F (1, 0). Across the y-axis x changes its sign, so
    // E' stays at (0, 1), F' goes to (-1, 0) and D' to (1, -1).
    EXPECT_EQ(std::make_pair(image[0].x, image[0].y), std::make_pair(0.0, 1.0));
    EXPECT_EQ(std::make_pair(image[1].x, image[1].y), std::make_pair(-1.0, 0.0));
    EXPECT_EQ(std::make_pair(image[2].x, image[2].y), std::make_pair(1.0, -1.0));
    int p1 = 0, p2 = 0;
    vnSrand(4);
    set.createTransformation(p1, p2);
    // Only three letters are compared, because the figure has only three vertices to name.
    EXPECT_EQ(set.m_strImageLetters.Left(3), CString("EFD"));

    // A single point at the origin is never turned or dilated; on the axes only it needs another mirror.
    for (const TransformationsGeneratorOptions& options :
         {TransformationsGeneratorOptions{0, 0, 0, 0, 2, 1, 1, 0, 0, 0, 0, 1, 1},
          TransformationsGeneratorOptions{0, 0, 0, 0, 2, 1, 1, 0, 0, 0, 1, 0, 0}}) {
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(seed);
            // The kind has to be chosen before the figure is made, since whether the origin will
            // do as a single point depends on it.
            set.chooseTransformation();
            int a = 0, b = 0, c = 0;
            ASSERT_TRUE(set.createFigure(a, b, c));
            // The first result packs the first vertex as 100 x + y. Within the window it is 0 only
            // for the origin: (1, -5) already gives 95.
            EXPECT_FALSE(a == 0 && set.m_pFigure->getVertexCount() == 1) << seed;
        }
    }
}

TEST(MTransformationsGenerator, WrongRulesMissTheImage)
{
    MTransformationsGenerator set;
    // Every kind but dilation is on, with all shapes and all mirror lines, so wrong rules can come
    // from any of three kinds.
    set.m_options = TransformationsGeneratorOptions{1, 0, 0, 2, 2, 0, 1, 1, 1, 1, 1, 1, 0};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        vnSrand(seed);
        MMathList question, answer;
        int identity[6] = {0, 0, 0, 0, 0, 0};
        ASSERT_TRUE(set.createProblem(question, answer, identity));
        // The right image is copied first, because getChoice below leaves the wrong rule's image
        // in m_pImage.
        std::vector<MPoint> right;
        for (int i = 1; i <= set.m_pImage->getVertexCount(); ++i)
            right.push_back(set.m_pImage->getPoint(i));
        // The answer's image is put in place by hand before any choice is asked for, as getChoice
        // is called directly here.
        set.m_answerImage = *set.m_pImage;
        for (int k = 0; k < 8; ++k) {
            // getChoice may find no usable rule and say so; that round is simply passed over. The
            // second argument changes after four rounds, so both of its values are tried.
            MMathList choice;
            if (!set.getChoice(choice, k >= 4))
                continue;
            std::vector<MPoint> wrong;
            for (int i = 1; i <= set.m_pImage->getVertexCount(); ++i)
                wrong.push_back(set.m_pImage->getPoint(i));
            // Compared as sets of points: a wrong rule that lands on the same points is also a
            // right answer, even if its vertices come in another order.
            EXPECT_NE(quarterSet(wrong), quarterSet(right))
                << "seed " << seed << " " << compact(choice).toStdString();
        }
    }
}

// The factor a written rule dilates by, or nothing for a rule of another kind.
std::optional<double> dilationFactorOf(const MMathList& rule)
{
    // A factor may be written as a decimal or as a fraction: "dilation of 2.5" and "dilation of 5
    // / 2" both come out as 2.5. A missing second number counts as a denominator of 1.
    static const QRegularExpression factor(QStringLiteral("dilation of ([0-9.]+)(?: / ([0-9]+))?"));
    const QRegularExpressionMatch m = factor.match(listText(rule));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble() / (m.captured(2).isEmpty() ? 1.0 : m.captured(2).toDouble());
}

// Two rules of one image (a dilation of 2.5 and one of 5/2) would both be wrong at sight: no two choices of
// a question name the same dilation.
TEST(MTransformationsGenerator, NoTwoRulesShownNameOneDilation)
{
    MTransformationDilationGenerator set;
    // Multiple choice with the rule to be found, so the choices are written rules.
    set.m_options.questionType = 1;
    set.m_options.complexity = 0;
    set.transferOptionsToDialog();
    int dilationPairs = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The base number shifts the whole row of seeds, and the consecutive offsets give each
        // question a draw of its own.
        vnSrand(vnSeedBaseNumber() * 7919u + seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        std::vector<double> factors;
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
            if (const auto f = dilationFactorOf(choice))
                factors.push_back(*f);
        for (size_t i = 0; i < factors.size(); ++i)
            for (size_t j = i + 1; j < factors.size(); ++j) {
                // Four factors in a question make six pairs. The total is checked at the end,
                // since without any pair the comparison would never run.
                ++dilationPairs;
                EXPECT_NE(factors[i], factors[j]) << "seed " << seed;
            }
    }
    EXPECT_GT(dilationPairs, 200);
}

// Beside an image of another size every rule shown is a dilation on the answer's side of 1, since a rule that
// keeps the size, or one that grows a figure that shrank, is wrong at sight; and the answer takes any place
// among the factors shown, so that neither the largest nor the smallest finds it beyond chance.
TEST(MTransformationsGenerator, DilationRulesGiveNoKeyAwayByTheirFactor)
{
    const struct
    {
        const char* name;
        // The last value switches dilations on. The third row has every kind on, so its questions
        // about other kinds are left out further down.
        TransformationsGeneratorOptions options;
        unsigned questions;
        int choices;
    } rows[] = {
        {"dilations, on a plane", {1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1}, 400, 4},
        {"dilations, as vertices, five choices", {1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1}, 400, 5},
        {"all kinds", {1, 0, 1, 2, 2, 0, 0, 1, 1, 1, 1, 1, 1}, 800, 4},
    };
    const ShownChoiceCountScope preference;
    const struct
    {
        const char* name;
        bool largest;
    } tricks[] = {{"the largest factor shown", true}, {"the smallest factor shown", false}};
    std::vector<int> hits(std::size(tricks), 0);
    // Adds up 1 / n for each question, which is the number of hits expected from blind guessing.
    // It is only printed beside a failure and is not compared.
    double blind = 0;
    int picks = 0;
    MTransformationsGenerator set;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g.preferences().m_numChoices = row.choices;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (unsigned n = 0; n < row.questions; ++n) {
            // The product may pass the range of unsigned, where it wraps in a defined way. The
            // seeds lie far apart, unlike those of a plain count.
            vnSrand(vnSeedBaseNumber() * 7919u + n * 2654435761u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr) << "question " << n;
            const std::vector<MMathList> shown = shownChoices(*q, q->getNumChoices());
            // Only questions whose right choice is a dilation are counted; the rest carry no
            // factor to guess by.
            const auto key = dilationFactorOf(shown[size_t(q->getAnswerIndex())]);
            if (!key)
                continue;
            std::vector<double> factors;
            for (const MMathList& choice : shown) {
                const auto f = dilationFactorOf(choice);
                // Both sides of 1 are compared: beside a key of 5/2 every factor must be above 1,
                // and beside 1/2 none may be. A choice that is no dilation fails as well.
                EXPECT_TRUE(f && (*f > 1) == (*key > 1))
                    << "question " << n << ": " << listText(choice).toStdString() << " beside " << *key;
                if (f)
                    factors.push_back(*f);
            }
            EXPECT_EQ(int(factors.size()), row.choices) << "question " << n;
            ++picks;
            blind += 1.0 / double(factors.size());
            for (size_t t = 0; t < std::size(tricks); ++t) {
                // The list is not empty here, because the key itself is one of the choices. The
                // picked factor can be compared exactly, as both were read by the same function.
                const auto picked = tricks[t].largest ? std::max_element(factors.begin(), factors.end())
                                                      : std::min_element(factors.begin(), factors.end());
                hits[t] += *picked == *key ? 1 : 0;
            }
        }
    }
    EXPECT_GT(picks, 500);
    for (size_t t = 0; t < std::size(tricks); ++t) {
        // Written without division: with 600 picks, 200 hits still pass and 201 do not.
        SCOPED_TRACE(tricks[t].name);
        // Four or five factors shown: a blind pick finds a quarter or a fifth; a third stands well clear.
        EXPECT_LE(hits[t] * 3, picks) << hits[t] << " of " << picks << " picks against " << blind
                                      << " blind, seed base " << vnSeedBaseNumber();
    }
}

// A dilation's vertex lists are the answer beside its slips (swapped, turned, both): a student who reads them
// as text, by their order or by where their first vertex lies, finds the answer no more often than a blind
// pick does.
TEST(MTransformationsGenerator, DilatedVertexListsGiveNoKeyAway)
{
    using Lists = std::vector<std::vector<Vertex>>;
    // Finds the list whose first vertex comes before all the others. The result is -1 if a list
    // has no vertices or if two share the best place, since the trick then names no single choice.
    const auto firstBy = [](const Lists& lists, const std::function<bool(const Vertex&, const Vertex&)>& before) {
        int best = -1;
        bool tied = false;
        for (int i = 0; i < int(lists.size()); ++i) {
            if (lists[size_t(i)].empty())
                return -1;
            const Vertex& v = lists[size_t(i)].front();
            // A new best clears the tie, because earlier equals no longer matter. A tie is noted
            // when neither vertex comes before the other.
            if (best < 0 || before(v, lists[size_t(best)].front())) {
                best = i;
                tied = false;
            } else if (!before(lists[size_t(best)].front(), v)) {
                tied = true;
            }
        }
        return tied ? -1 : best;
    };
    const struct
    {
        const char* name;
        // Gives the index of the choice that this way of guessing would take, or -1 if it cannot
        // decide.
        std::function<int(const std::vector<QString>&, const Lists&)> pick;
    } tricks[] = {
        {"the first in alphabetical order",
         [](const std::vector<QString>& texts, const Lists&) {
             return int(std::min_element(texts.begin(), texts.end()) - texts.begin());
         }},
        {"the last in alphabetical order",
         [](const std::vector<QString>& texts, const Lists&) {
             return int(std::max_element(texts.begin(), texts.end()) - texts.begin());
         }},
        {"the first vertex lowest, then leftmost",
         [&](const std::vector<QString>&, const Lists& lists) {
             return firstBy(lists, [](const Vertex& a, const Vertex& b) {
                 // Lowest y wins, and x decides between equals: (3, -2) comes before (-1, 0), and
                 // (-1, -2) before (3, -2).
                 return a.y < b.y || (a.y == b.y && a.x < b.x);
             });
         }},
        {"the first vertex leftmost, then highest",
         [&](const std::vector<QString>&, const Lists& lists) {
             return firstBy(lists, [](const Vertex& a, const Vertex& b) {
                 return a.x < b.x || (a.x == b.x && a.y > b.y);
             });
         }},
    };
    MTransformationDilationGenerator set;
    set.m_options.questionType = 1;
    // Complexity 2 asks for the image's vertices, so the choices are lists of letters and pairs.
    set.m_options.complexity = 2;
    std::vector<int> hits(std::size(tricks), 0), picks(std::size(tricks), 0);
    for (const int given : {0, 1}) {
        set.m_options.given = given;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(vnSeedBaseNumber() * 7919u + seed * 31u + unsigned(given));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr) << "seed " << seed;
            std::vector<QString> texts;
            Lists lists;
            // The texts and the vertex lists are filled side by side, so an index from either one
            // also fits the answer index.
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                texts.push_back(listText(choice));
                lists.emplace_back();
                vertexLists(choice, lists.back());
            }
            for (size_t t = 0; t < std::size(tricks); ++t) {
                const int picked = tricks[t].pick(texts, lists);
                // Undecided questions count neither as picks nor as hits. Counting them as misses
                // would make a trick look weaker than it is.
                picks[t] += picked >= 0 ? 1 : 0;
                hits[t] += picked >= 0 && picked == q->getAnswerIndex() ? 1 : 0;
            }
        }
    }
    for (size_t t = 0; t < std::size(tricks); ++t) {
        SCOPED_TRACE(tricks[t].name);
        // Four choices: a blind pick finds a quarter; a third stands well clear of chance over these picks.
        EXPECT_GT(picks[t], 200);
        EXPECT_LE(hits[t] * 3, picks[t]) << hits[t] << " of " << picks[t] << " picks, seed base "
                                         << vnSeedBaseNumber();
    }
}

// The image of a lattice figure under a turn, a flip or a slide lies on the lattice: where dilations are
// enabled too, no wrong image of such a question has a coordinate in halves or quarters.
TEST(MTransformationsGenerator, WrongImagesOfATurnFlipOrSlideLieOnTheLattice)
{
    MTransformationsGenerator set;
    const struct
    {
        const char* name;
        TransformationsGeneratorOptions options;
    } rows[] = {
        {"all kinds, on a plane", {1, 0, 0, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1}},
        {"all kinds, as vertices", {1, 1, 0, 2, 2, 2, 0, 1, 1, 1, 1, 1, 1}},
        {"rotations and dilations", {1, 0, 0, 2, 2, 2, 1, 1, 1, 0, 0, 1, 1}},
    };
    static const QRegularExpression fraction(QStringLiteral("\\d[./]\\d"));
    const unsigned base = vnSeedBaseNumber();
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int lattice = 0;
        // Two far-apart starting points are used, each with 40 questions, so a row is tried on 80
        // draws.
        for (const unsigned start : {base + 9u, base + 7919u * 1000u}) {
            for (unsigned n = 0; n < 40; ++n) {
                vnSrand(start + n * 2654435761u);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                SCOPED_TRACE(testing::Message() << row.name << " seed base " << start << " question " << n);
                ASSERT_NE(q, nullptr);
                // A dilation may rightly lead off the lattice, so its questions are left out here.
                if (q->getID()[1] == MTransformationsGenerator::dilation)
                    continue;
                ++lattice;
                for (const MMathList& choice : shownChoices(*q, 5))
                    EXPECT_FALSE(fraction.match(listText(choice)).hasMatch())
                        << listText(choice).toStdString();
            }
        }
        // Requires enough questions of the other kinds, because a row that drew almost nothing but
        // dilations would prove little.
        EXPECT_GT(lattice, 20) << row.name;
    }
}

// The broad check: it runs through the topic, its four presets and many option sets. For each
// question the given figure is recovered, moved as the identity says, and compared with the image
// that is shown or answered.
TEST(MTransformationsGenerator, Population)
{
    std::vector<std::pair<const char*, std::function<MTransformationsGenerator*()>>> makers = {
        {"all", [] { return new MTransformationsGenerator; }},
        {"translation", [] { return new MTransformationTranslationGenerator; }},
        {"reflection", [] { return new MTransformationReflectionGenerator; }},
        {"rotation", [] { return new MTransformationRotationGenerator; }},
        {"dilation", [] { return new MTransformationDilationGenerator; }},
    };
    // Between them the rows cover each kind of question with figures given both on a plane and as
    // vertices, once with all shapes and once with the single point alone. The last row holds
    // impossible values, to see that the transfer repairs them.
    std::vector<std::pair<const char*, TransformationsGeneratorOptions>> variations;
    for (int complexity = 0; complexity <= 2; ++complexity)
        for (int given = 0; given <= 1; ++given) {
            variations.push_back(
                {"everything", TransformationsGeneratorOptions{given, given, complexity, 2, 2, complexity, 1,
                                                               1, 1, 1, 1, 1, 1}});
            variations.push_back(
                {"points", TransformationsGeneratorOptions{1 - given, given, 2 - complexity, 0, 0, complexity,
                                                           1, 0, 0, 1, 1, 1, 1}});
        }
    variations.push_back(
        {"damaged", TransformationsGeneratorOptions{7, -4, 9, -9, 99, 12, 0, 0, 0, 0, 0, 0, 0}});
    int checked = 0;
    for (const auto& maker : makers) {
        std::unique_ptr<MTransformationsGenerator> set(maker.second());
        std::vector<std::pair<const char*, TransformationsGeneratorOptions>> rows = {
            {"preset", set->m_options}};
        // The name is compared as a string, since comparing two char pointers would compare their
        // addresses.
        if (maker.first == std::string("all"))
            rows.insert(rows.end(), variations.begin(), variations.end());
        // The preset's own transformation with its rule to write, every mirror line allowed.
        for (int given = 0; given <= 1; ++given) {
            TransformationsGeneratorOptions rules = set->m_options;
            rules.given = given;
            rules.complexity = 0;
            rules.reflectAbout = 2;
            rules.rotateDirection = 2;
            rows.push_back({given ? "rules from vertices" : "rules on a plane", rules});
        }
        for (const auto& row : rows) {
            set->m_options = row.second;
            set->transferOptionsToDialog();
            // Taken after the transfer, as that may alter the options: the damaged row ends up
            // with other values than it was given.
            const TransformationsGeneratorOptions o = set->m_options;
            std::vector<unsigned> seeds;
            for (unsigned seed = 1; seed <= 25; ++seed)
                seeds.push_back(seed);
            // Seeds that drew figures symmetric about their mirror line, reflected onto themselves.
            if (std::string(row.first).rfind("rules", 0) == 0)
                seeds.insert(seeds.end(), {51, 203, 226, 327});
            for (const unsigned seed : seeds) {
                // The factor 37 keeps the seeds apart, as the part added for complexity and given
                // is at most 3 * 2 + 1 = 7.
                const unsigned s = seed * 37 + unsigned(o.complexity) * 3 + unsigned(o.given);
                vnSrand(s);
                SCOPED_TRACE(testing::Message() << maker.first << " " << row.first << " seed " << s
                                                << " kind " << o.complexity << " given " << o.given);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->generate()));
                ASSERT_NE(q, nullptr);
                const int* id = q->getID();
                EXPECT_EQ(id[0], 473);
                EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
                EXPECT_FALSE(q->containsIllegalExpression());
                const int kind = id[1];
                // Asserted before kind is used as an index into the table below, whose place 0
                // stands for no kind.
                ASSERT_TRUE(kind >= 1 && kind <= 4);
                const int enabled[] = {0, o.translations, o.reflections, o.rotations, o.dilations};
                EXPECT_TRUE(enabled[kind]);
                if (kind == 1)
                    EXPECT_TRUE(id[5] != 0 || id[6] != 0);

                // The given figure: its vertex list, or the dots of the plane it is drawn on.
                const MMathList text = q->getQuestion();
                std::vector<Vertex> listed;
                vertexLists(text, listed);
                std::vector<MShape*> planes;
                planesOf(text, planes);
                std::vector<MPoint> figure;
                std::vector<MPoint> shownImage;
                // Recovers the figure from wherever this kind of question puts it. In the text of
                // a rule question the figure's vertices come first and the image's after them,
                // both equally many, so the list is cut in the middle.
                if (o.given == 1) {
                    const size_t count = o.complexity == 0 ? listed.size() / 2 : listed.size();
                    for (size_t i = 0; i < count; ++i)
                        figure.push_back(MPoint(listed[i].x, listed[i].y));
                    if (o.complexity == 0)
                        for (size_t i = count; i < listed.size(); ++i)
                            shownImage.push_back(MPoint(listed[i].x, listed[i].y));
                } else if (o.complexity == 1) {
                    // For graphing the figure stands on the work plane rather than in the
                    // question's text. One colour of dots is expected there, because the image
                    // must not be shown yet.
                    auto* work = dynamic_cast<MShape*>(q->getWorkShape());
                    ASSERT_NE(work, nullptr);
                    std::map<unsigned int, std::vector<MPoint>> dots;
                    dotsOf(*work, dots);
                    ASSERT_EQ(dots.size(), 1u);
                    figure = inGraphUnits(dots.begin()->second, 2880);
                } else {
                    ASSERT_EQ(planes.size(), 1u);
                    std::map<unsigned int, std::vector<MPoint>> dots;
                    dotsOf(*planes[0], dots);
                    // The colour value is blue in this byte order and marks the image; dots of
                    // another colour belong to the given figure.
                    for (auto& entry : dots) {
                        if (entry.first == 0xFF0000)
                            shownImage = inGraphUnits(entry.second, 2880);
                        else
                            figure = inGraphUnits(entry.second, 2880);
                    }
                }
                ASSERT_FALSE(figure.empty());
                // The identity's signature: the first three vertices as 100 x + y, in vertex order.
                if (o.given == 1) {
                    for (size_t i = 0; i < 3; ++i) {
                        // A vertex (2, -3) is kept as 200 - 3 = 197. Places beyond the vertex
                        // count hold 0, as the second and third do for a single point.
                        const int wanted =
                            i < figure.size() ? int(100 * std::lround(figure[i].x) + std::lround(figure[i].y))
                                              : 0;
                        EXPECT_EQ(id[2 + i], wanted) << i;
                    }
                }
                std::vector<MPoint> expected;
                for (const MPoint& p : figure) {
                    // A given figure always lies on whole coordinates. They are rounded before the
                    // transformation, so that small conversion errors are not multiplied by a
                    // factor.
                    EXPECT_NEAR(p.x, std::round(p.x), 1e-6);
                    EXPECT_NEAR(p.y, std::round(p.y), 1e-6);
                    expected.push_back(transformedByIdentity(id, MPoint(std::round(p.x), std::round(p.y))));
                }
                // The window ends at 5, so an image beyond it could not be drawn or read off.
                for (const MPoint& p : expected) {
                    EXPECT_LE(std::fabs(p.x), 5);
                    EXPECT_LE(std::fabs(p.y), 5);
                }

                // The image the answer shows, or for rules the image the question shows.
                MMathList answer;
                q->getAnswer(answer);
                std::vector<MPoint> image;
                if (o.complexity == 0) {
                    image = shownImage;
                    EXPECT_FALSE(compact(answer).isEmpty());
                } else if (o.complexity == 1) {
                    std::vector<MShape*> answerPlanes;
                    planesOf(answer, answerPlanes);
                    ASSERT_EQ(answerPlanes.size(), 1u);
                    std::map<unsigned int, std::vector<MPoint>> dots;
                    dotsOf(*answerPlanes[0], dots);
                    ASSERT_EQ(dots.size(), 1u);
                    image = inGraphUnits(dots.begin()->second, 1872);
                    ASSERT_NE(q->getAnswerShape(), nullptr);
                    // The work plane and the choice planes fit a page.
                    EXPECT_LE(q->getNumChoices(), 3);
                } else {
                    std::vector<Vertex> answerList;
                    vertexLists(answer, answerList);
                    for (const Vertex& v : answerList) {
                        image.push_back(MPoint(v.x, v.y));
                        EXPECT_TRUE(v.letter.endsWith("'"));
                    }
                    // Each primed letter stands at the image of its own vertex.
                    if (o.given == 1) {
                        for (const Vertex& v : answerList) {
                            // Looks for the given vertex whose letter plus a prime is the image's
                            // letter. This catches letters on the wrong vertices, which the
                            // comparison as sets below cannot see.
                            const auto from =
                                std::find_if(listed.begin(), listed.end(),
                                             [&](const Vertex& w) { return w.letter + "'" == v.letter; });
                            ASSERT_NE(from, listed.end());
                            const MPoint moved = transformedByIdentity(id, MPoint(from->x, from->y));
                            EXPECT_NEAR(moved.x, v.x, 1e-6);
                            EXPECT_NEAR(moved.y, v.y, 1e-6);
                        }
                    }
                }
                EXPECT_EQ(quarterSet(image), quarterSet(expected));
                // A rule is asked of an image apart from its figure: one that covers the figure shows a
                // single figure with its letters stacked.
                if (o.complexity == 0)
                    EXPECT_NE(quarterSet(image), quarterSet(figure)) << "the image is its own figure";

                // Five choices are asked for whatever number the question itself shows, so the
                // full set is checked for empty and equal ones.
                const auto choices = shownChoices(*q, 5);
                EXPECT_EQ(choices.size(), 5u);
                EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
                ASSERT_GE(q->getAnswerIndex(), 0);
                EXPECT_TRUE(choices[size_t(q->getAnswerIndex())] == answer);
                // No letter lies over an axis, an arrow, a side or another letter: on the question's plane,
                // the small planes of the answer and the choices, the work plane and the answer overlay read
                // over it.
                std::vector<MShape*> smallPlanes;
                for (const MMathList& choice : choices)
                    planesOf(choice, smallPlanes);
                for (MShape* plane : smallPlanes)
                    EXPECT_FALSE(plane->labelsPoorlyPlaced(0, 0)) << "a choice or answer plane";
                // Filled in two steps: first the work plane is copied and checked alone, then the
                // answer is laid over it and both are checked together. The order matters, since a
                // letter may stand clear until the answer is added.
                MShape overlaid;
                if (auto* work = dynamic_cast<MShape*>(q->getWorkShape())) {
                    overlaid.copyElementsFrom(*work);
                    EXPECT_FALSE(overlaid.labelsPoorlyPlaced(0, 0)) << "the work plane";
                }
                if (auto* overlay = dynamic_cast<MShape*>(q->getAnswerShape())) {
                    overlaid.copyElementsFrom(*overlay);
                    EXPECT_FALSE(overlaid.labelsPoorlyPlaced(0, 0)) << "the answer over the work plane";
                }
                for (MShape* plane : planes)
                    EXPECT_FALSE(plane->labelsPoorlyPlaced(0, 0));
                ++checked;
            }
        }
    }
    // Confirms that the loops really reached their end for some hundreds of questions.
    EXPECT_GT(checked, 300);
}

// A teacher saw letters under an axis' arrowhead, beside an arrow and its "y", and across the preimage's
// side. Every vertex letter of a graphing question keeps a label gap from the arrowheads, the axes' names and
// every side, of the preimage and the image alike: on the question's plane with the answer over it, and on
// the answer's plane.
TEST(MTransformationsGenerator, VertexLettersKeepAGapFromArrowsAxisNamesAndSides)
{
    const std::pair<const char*, std::function<MTransformationsGenerator*()>> makers[] = {
        {"rotation", [] { return new MTransformationRotationGenerator; }},
        {"reflection", [] { return new MTransformationReflectionGenerator; }},
    };
    int letters = 0;
    int tooNear = 0;
    QStringList examples;
    for (const auto& maker : makers) {
        // The presets are used with their own options, which ask for the image to be graphed. This
        // is why a work plane and an answer figure can both be demanded below.
        std::unique_ptr<MTransformationsGenerator> set(maker.second());
        for (unsigned seed = 1; seed <= 200; ++seed) {
            const unsigned s = seed * 7919;
            vnSrand(s);
            SCOPED_TRACE(testing::Message() << maker.first << " seed " << s);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->generate()));
            ASSERT_NE(q, nullptr);
            auto* work = dynamic_cast<MShape*>(q->getWorkShape());
            auto* overlay = dynamic_cast<MShape*>(q->getAnswerShape());
            ASSERT_TRUE(work && overlay);
            // Work plane and answer are copied onto one shape, as a reader sees them when answers
            // are shown. Only then can an image letter be tested against a side of the given
            // figure.
            MShape question;
            question.copyElementsFrom(*work);
            question.copyElementsFrom(*overlay);
            MMathList answer;
            q->getAnswer(answer);
            std::vector<MShape*> answerPlanes;
            planesOf(answer, answerPlanes);
            ASSERT_EQ(answerPlanes.size(), 1u);
            const std::pair<const char*, const MShape*> planes[] = {{"question", &question},
                                                                    {"answer", answerPlanes[0]}};
            for (const auto& [which, plane] : planes) {
                LetterSurroundings around;
                collectLetterSurroundings(*plane, around);
                letters += int(around.letters.size());
                const QStringList near = lettersTooNear(*plane);
                tooNear += int(near.size());
                // Eight examples are enough for the failure message; the count goes on beyond
                // them.
                if (!near.isEmpty() && examples.size() < 8)
                    examples << QStringLiteral("%1 %2 %3: %4")
                                    .arg(maker.first)
                                    .arg(s)
                                    .arg(which, near.join(QStringLiteral(", ")));
            }
        }
    }
    // If no letters were recognised there would be nothing too near, so the number found is
    // checked too.
    EXPECT_GT(letters, 3000);
    EXPECT_EQ(tooNear, 0) << "of " << letters << " letters; "
                          << examples.join(QStringLiteral("; ")).toStdString();
}

namespace {

// Twips per pixel of the pictures below: 96 dots an inch at twice the size.
constexpr double twipsPerPixel = 1440.0 / (96 * 2);

// The question as the page draws it at zoom per cent (twice the size unless told), on white; ink is its
// inked rectangle in the picture's pixels.
QImage questionPicture(MExpQuestion& question, const CRect& ink, int zoom = 200)
{
    // Leaves 20 pixels of white on each side of the ink. The rectangle must have been measured at
    // the same zoom, or the drawing would not fit the picture.
    QImage picture(ink.right - ink.left + 40, ink.bottom - ink.top + 40, QImage::Format_RGB32);
    // 3780 dots a metre are about 96 dots an inch, since an inch is 0.0254 metres.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(Qt::white);
    VnPainter painter(&picture);
    prepareOutputPD(&painter, 0, zoom / 100.0);
    // Moves the ink's upper left corner to (20, 20). The point is in pixels and is converted only
    // after prepareOutputPD has set up the painter, because the conversion uses that setup.
    CPoint origin(20 - ink.left, 20 - ink.top);
    DPtoLP(&painter, origin);
    question.DCOutputQuestion(&painter, origin, 0, 1, 0);
    return picture;
}

// A row is dark if one of its pixels has a grey value below 160. With a second picture, pixels
// dark in both are ignored, which leaves only what the first one adds. The two pictures must be of
// equal size.
bool darkRow(const QImage& picture, int y, const QImage* unless = nullptr)
{
    for (int x = 0; x < picture.width(); ++x) {
        if (qGray(picture.pixel(x, y)) < 160 && !(unless && qGray(unless->pixel(x, y)) < 160))
            return true;
    }
    return false;
}

// The parts of a question's planes that hide, in the near-white that an answer's red leaves as it is.
enum class PlanePart
{
    // Only the letters at the points of figures; the names of the axes stay visible.
    letters,
    // The small filled polygons inside an axis group.
    arrowheads
};

// Hides by colour and removes nothing, so all other elements stay where they are and two pictures
// can be compared pixel by pixel. The recursion notes whether it is inside an axis or a polygon,
// since element type and name alone do not tell which part is meant.
void hidePart(MShape& shape, PlanePart part, bool inAxis = false, bool inFigure = false)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        const QString name = QString(element->getName());
        auto* label = dynamic_cast<MLabel*>(element);
        if (auto* inner = dynamic_cast<MShape*>(element)) {
            hidePart(*inner, part, inAxis || name.contains(QStringLiteral("-Axis")),
                     inFigure || dynamic_cast<MPolygon*>(element));
        } else if (part == PlanePart::letters ? label && inFigure && name.contains(QStringLiteral("Point")) &&
                                                    name.endsWith(QStringLiteral(" Label"))
                                              : inAxis && dynamic_cast<MSimplePolygon*>(element)) {
            element->m_style.setColor(0xFFFEFE, 255);
            // A label's text carries its own colour besides the element's style, so the colour is
            // passed down to it as well.
            if (label)
                label->passDownColor(0xFFFEFE);
        }
    }
}

// Works through the planes found in the list and changes them in place.
void hidePart(MMathList& list, PlanePart part)
{
    std::vector<MShape*> planes;
    planesOf(list, planes);
    for (MShape* plane : planes)
        hidePart(*plane, part);
}

// A copy of the question, its choices and its work and answer figures, with the part hidden.
std::unique_ptr<MExpQuestion> withPartHidden(const MExpQuestion& question, PlanePart part)
{
    auto copy = std::make_unique<MExpQuestion>(question);
    // The list is changed here and then given back with setQuestion, so that the copy is drawn
    // with it.
    MMathList text = copy->getQuestion();
    hidePart(text, part);
    copy->setQuestion(text);
    for (int i = 1; i <= copy->getNumChoices(); ++i) {
        MMathList choice;
        copy->getChoice(i, choice);
        hidePart(choice, part);
        copy->setChoice(i, choice, i == copy->getAnswerIndex());
    }
    for (MMathFigure* figure : {copy->getWorkShape(), copy->getAnswerShape()}) {
        // A question without a work or answer figure passes through here, as the cast of a null
        // pointer is null.
        if (auto* shape = dynamic_cast<MShape*>(figure))
            hidePart(*shape, part);
    }
    // Carried over so that the copy is drawn with its answers whenever the question is. Otherwise
    // the whole answer would count as a difference.
    copy->m_answersShown = question.m_answersShown;
    return copy;
}

// The least distance in pixels between the pixels that hiding either part changes.
double leastDistanceBetweenParts(const QImage& drawn, const QImage& noLetters, const QImage& noArrowheads)
{
    // A pixel belongs to a part if hiding that part changes it. All three pictures must have the
    // same size and origin.
    std::vector<QPoint> letters;
    std::vector<QPoint> arrowheads;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != noLetters.pixel(x, y))
                letters.push_back(QPoint(x, y));
            if (drawn.pixel(x, y) != noArrowheads.pixel(x, y))
                arrowheads.push_back(QPoint(x, y));
        }
    }
    // If one part left no pixel, this large value is returned and reads as far enough apart.
    // Neighbouring pixels give 1, so a result of 3 leaves about two pixels between them.
    double least = 1e9;
    for (const QPoint& letter : letters) {
        for (const QPoint& head : arrowheads)
            least = std::min(least, std::hypot(letter.x() - head.x(), letter.y() - head.y()));
    }
    return least;
}

} // namespace

// A teacher saw a graph touch its question's text: the plane under a rule stood in the text's stacked lines
// with no gap, its top arrowhead and letters against the descenders of the line above. Drawn, the white
// between the text's lowest ink and the plane's highest keeps the gap a figure keeps from its text.
TEST(MTransformationsGenerator, APlaneUnderItsRuleKeepsAClearGapFromTheTextDrawn)
{
    MTransformationsGenerator set;
    int measured = 0;
    QStringList touching;
    for (unsigned seedBase : {0u, 1000u}) {
        for (int questionType = 0; questionType <= 1; ++questionType) {
            // The figure is on a plane with the image's vertices asked for, so the plane stands
            // under the written rule. Dilations and single points are off.
            set.m_options = TransformationsGeneratorOptions{questionType, 0, 0, 1, 2, 2, 0, 1, 1, 1, 1, 1, 0};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 12; ++seed) {
                const unsigned s = seedBase + seed * 37 + unsigned(questionType);
                vnSrand(s);
                SCOPED_TRACE(testing::Message() << "seed " << s);
                std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(question, nullptr);
                // The number is drawn with the question and belongs to the text whose lower edge
                // is measured.
                question->setQuestionNum(1);
                // The same question with its plane drawn in the near-white that no ink test counts.
                MExpQuestion textOnly(*question);
                MMathList text = textOnly.getQuestion();
                std::vector<MShape*> planes;
                planesOf(text, planes);
                ASSERT_EQ(planes.size(), 1u);
                // The colour is light enough to fail darkRow's test, so the plane vanishes from
                // the measurement but still takes up its room in the layout.
                planes[0]->passDownColor(0xFFFEFE, nullptr, 0);
                textOnly.setQuestion(text);
                // Measured once, on the full question, and used for both pictures. Only with the
                // same origin can their pixels be compared.
                const CRect ink = question->getTrueOutputRect(200, false);
                const QImage drawn = questionPicture(*question, ink);
                const QImage words = questionPicture(textOnly, ink);
                // The plane begins at the first row with a dark pixel that the text alone does not
                // have. From there the search goes upward to the lowest row of text ink.
                int planeTop = 0;
                while (planeTop < drawn.height() && !darkRow(drawn, planeTop, &words))
                    ++planeTop;
                int textBottom = planeTop - 1;
                while (textBottom >= 0 && !darkRow(words, textBottom))
                    --textBottom;
                ASSERT_LT(planeTop, drawn.height()) << "no plane drawn";
                ASSERT_GE(textBottom, 0) << "no text over the plane";
                ++measured;
                // The rows strictly between the two are white. At 7.5 twips a pixel, 8 rows make
                // the 60 twips required, while 7 rows make 52.5 and are reported.
                const double gap = (planeTop - textBottom - 1) * twipsPerPixel;
                // Three points of white: the number's parenthesis may reach below the text's own line.
                if (gap < 60)
                    touching << QStringLiteral("%1: %2 twips").arg(s).arg(gap);
            }
        }
    }
    // Two seed bases, two question types and twelve seeds make 48, so no question was left
    // unmeasured.
    EXPECT_EQ(measured, 48);
    EXPECT_TRUE(touching.isEmpty()) << touching.join(QStringLiteral("; ")).toStdString();
}

// A teacher saw vertex letters at the axes' arrowheads in the options dialog's samples, which show the
// answers at the dialog's zoom. Drawn so, in every kind of question and with graphed choices, no letter's
// ink comes within 3 pixels of an arrowhead's.
TEST(MTransformationsGenerator, SampleLettersKeepOffTheArrowheadsAsTheDialogDrawsThem)
{
    constexpr int dialogZoom = 120;
    MTransformationRotationGenerator set;
    int figures = 0;
    QStringList near;
    for (int questionType = 0; questionType <= 1; ++questionType) {
        for (int complexity = 0; complexity <= 2; ++complexity) {
            for (int given = 0; given <= 1; ++given) {
                for (unsigned seed = 1; seed <= 12; ++seed) {
                    // Each way of turning and each choice of shapes in turn.
                    const int direction = int(seed % 3);
                    // This changes every three seeds while the direction changes with each one, so
                    // the twelve seeds meet all nine combinations. Value 0 allows all three
                    // shapes, 1 only triangles and 2 only quadrilaterals.
                    const int shapes = int(seed / 3 % 3);
                    set.m_options = TransformationsGeneratorOptions{
                        questionType, given,       0, 1, direction, complexity, shapes == 0,
                        shapes != 2,  shapes != 1, 0, 0, 1,         0};
                    set.transferOptionsToDialog();
                    const unsigned s = seed * 131 + unsigned(complexity * 7 + given * 3 + questionType);
                    vnSrand(s);
                    SCOPED_TRACE(testing::Message() << "seed " << s);
                    std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(set.safeGenerate()));
                    ASSERT_NE(question, nullptr);
                    question->setQuestionNum(1);
                    // Set before the hidden copies are made, as they take it over, and before the
                    // ink is measured, as the answer is part of the drawing.
                    question->m_answersShown = 1;
                    const std::unique_ptr<MExpQuestion> noLetters =
                        withPartHidden(*question, PlanePart::letters);
                    const std::unique_ptr<MExpQuestion> noArrowheads =
                        withPartHidden(*question, PlanePart::arrowheads);
                    // All three pictures use the rectangle of the full question, at the dialog's
                    // zoom. Distances are therefore in the pixels a teacher would see.
                    const CRect ink = question->getTrueOutputRect(dialogZoom, false);
                    const double least =
                        leastDistanceBetweenParts(questionPicture(*question, ink, dialogZoom),
                                                  questionPicture(*noLetters, ink, dialogZoom),
                                                  questionPicture(*noArrowheads, ink, dialogZoom));
                    ++figures;
                    if (least < 3)
                        near << QStringLiteral("type %1 kind %2 given %3 seed %4: %5 px")
                                    .arg(questionType)
                                    .arg(complexity)
                                    .arg(given)
                                    .arg(s)
                                    .arg(least);
                }
            }
        }
    }
    // Two types, three kinds of question, two ways of giving the figure and twelve seeds make 144.
    EXPECT_EQ(figures, 144);
    EXPECT_TRUE(near.isEmpty()) << near.join(QStringLiteral("; ")).toStdString();
}

// Clicks through the form and checks the options as well as the widgets, because a rule has to
// keep both in step.
TEST(MTransformationsOptions, RulesPresetsAndForm)
{
    MTransformationsGenerator set;
    MTransformationsOptions& dialog = *set.getDialog();
    // A quantity set before opening, which each preset below must leave alone.
    dialog.m_quantity = 9;
    dialog.openHeadless();
    const auto box = [&](const char* name) { return dialog.findChild<QCheckBox*>(name); };
    const auto radio = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    EXPECT_TRUE(radio("IDC_DRAWGRAPH")->isChecked());
    EXPECT_TRUE(radio("IDC_HORZVERT")->isChecked());
    EXPECT_TRUE(radio("IDC_EITHER")->isChecked());

    // The last transformation and the last shape tick themselves back.
    for (const char* name : {"IDC_TRANSLATION", "IDC_REFLECTION", "IDC_ROTATION"})
        box(name)->click();
    // Translation and reflection were already off when rotation was clicked. Rotation does go off,
    // and it is translation that comes back, so one kind is always ticked.
    EXPECT_FALSE(box("IDC_ROTATION")->isChecked());
    EXPECT_TRUE(box("IDC_TRANSLATION")->isChecked());
    EXPECT_EQ(dialog.m_options.translations, 1);
    // With rotation off its direction cannot be chosen, but the chosen button keeps its mark and
    // applies again once rotation returns.
    EXPECT_FALSE(radio("IDC_EITHER")->isEnabled());
    EXPECT_TRUE(radio("IDC_EITHER")->isChecked());
    box("IDC_ROTATION")->click();
    EXPECT_TRUE(radio("IDC_EITHER")->isEnabled());
    EXPECT_EQ(dialog.m_options.rotateDirection, 2);
    box("IDC_TRIANGLES")->click();
    box("IDC_QUAD")->click();
    // Quadrilaterals were the last shape left. Unticking them brings triangles back, as the single
    // point is off here.
    EXPECT_TRUE(box("IDC_TRIANGLES")->isChecked());
    EXPECT_EQ(dialog.m_options.triangles, 1);

    // A rule with dilations takes no single point.
    box("IDC_POINT")->click();
    EXPECT_EQ(dialog.m_options.singlePoint, 1);
    box("IDC_DILATION")->click();
    radio("IDC_RULE")->click();
    EXPECT_FALSE(box("IDC_POINT")->isChecked());
    // The box is unticked first and then locked, so that it cannot be ticked while the pair of
    // settings lasts.
    EXPECT_FALSE(box("IDC_POINT")->isEnabled());
    EXPECT_EQ(dialog.m_options.singlePoint, 0);
    radio("IDC_COORDINATES")->click();
    EXPECT_TRUE(box("IDC_POINT")->isEnabled());
    // Asking for coordinates frees the box again, but the tick is not restored: the earlier choice
    // is gone, unlike that of the turning direction.
    EXPECT_FALSE(box("IDC_POINT")->isChecked());

    radio("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MTransformationsOptions::*click)();
        // All thirteen values are compared, so a preset must also switch off what was on before
        // it, such as the dilations ticked above.
        TransformationsGeneratorOptions expected;
    } rows[] = {
        {"easy", &MTransformationsOptions::onEasyClicked, {1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0}},
        {"medium", &MTransformationsOptions::onMediumClicked, {1, 0, 0, 1, 0, 2, 0, 1, 1, 1, 1, 1, 0}},
        {"hard", &MTransformationsOptions::onHardClicked, {1, 0, 0, 2, 2, 0, 0, 1, 1, 1, 1, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const TransformationsGeneratorOptions& o = dialog.m_options;
        const TransformationsGeneratorOptions& e = row.expected;
        EXPECT_EQ(std::vector<int>({o.questionType, o.given, o.ruleStyle, o.reflectAbout, o.rotateDirection,
                                    o.complexity, o.singlePoint, o.triangles, o.quadrilaterals,
                                    o.translations, o.reflections, o.rotations, o.dilations}),
                  std::vector<int>({e.questionType, e.given, e.ruleStyle, e.reflectAbout, e.rotateDirection,
                                    e.complexity, e.singlePoint, e.triangles, e.quadrilaterals,
                                    e.translations, e.reflections, e.rotations, e.dilations}));
        // Looks again after each preset, since any one of them could overwrite the quantity.
        EXPECT_EQ(dialog.m_quantity, 9);
    }

    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Given",
                                                                   "IDC_GRAPH",
                                                                   "IDC_POINTS",
                                                                   "groupBox_Shapes",
                                                                   "IDC_POINT",
                                                                   "IDC_TRIANGLES",
                                                                   "IDC_QUAD",
                                                                   "groupBox_Transformation_to_use",
                                                                   "IDC_TRANSLATION",
                                                                   "label_1",
                                                                   "IDC_WORDS",
                                                                   "IDC_ARROWNOT",
                                                                   "IDC_DISPLACEMENT",
                                                                   "line_2",
                                                                   "IDC_REFLECTION",
                                                                   "label_2",
                                                                   "IDC_AXES",
                                                                   "IDC_HORZVERT",
                                                                   "IDC_HORZVERTDIAG",
                                                                   "line",
                                                                   "IDC_ROTATION",
                                                                   "label_3",
                                                                   "IDC_COUNTERCLOCKWISE",
                                                                   "IDC_CLOCKWISE",
                                                                   "IDC_EITHER",
                                                                   "line_3",
                                                                   "IDC_DILATION",
                                                                   "groupBox_Complexity",
                                                                   "IDC_RULE",
                                                                   "IDC_DRAWGRAPH",
                                                                   "IDC_COORDINATES",
                                                                   "directions"};
    // The 32 names listed here come on top of the 12 rows that the topic forms share.
    EXPECT_EQ(nodes.size(), 44);
    vn::topicform::expectForm<Ui_MTransformationsOptions>("MTransformationsOptions",
                                                          "Transformations in the Coordinate Plane", nodes,
                                                          [] { return new MTransformationsOptions; });
}

TEST(MTransformationsGenerator, WorkerCopyAndSampleSheets)
{
    for (int complexity = 0; complexity <= 2; ++complexity) {
        SCOPED_TRACE(complexity);
        MTransformationsGenerator set;
        // Dilations stay off for complexity 0, because a rule question with dilations would lose
        // the single point that this set has switched on.
        set.m_options = TransformationsGeneratorOptions{
            complexity % 2, 0, 1, 2, 2, complexity, 1, 1, 1, 1, 1, 1, complexity == 0 ? 0 : 1};
        set.transferOptionsToDialog();
        std::unique_ptr<MTransformationsGenerator> copy(
            static_cast<MTransformationsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        // Every draw depends on the options, so one that was not copied soon makes the identities
        // differ.
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int given = 0; given <= 1; ++given) {
            auto* sheet = new MTransformationsGenerator;
            sheet->m_options = TransformationsGeneratorOptions{given, given, complexity, 2, 2, complexity, 1,
                                                               1,     1,     1,          1, 1, 1};
            // Type 8 or 9 is chosen by the same value that fills questionType, so type and options
            // agree.
            sheet->setType(given ? 8 : 9);
            sheet->m_answersShown = 1;
            // The sheet is rendered with its answers shown, and its name carries the kind of
            // question and the way the figure is given. A null image means that nothing could be
            // rendered.
            const QImage page = renderTopicSampleSheet(
                sheet, 6, 41, QStringLiteral("transformations-%1-given%2-key").arg(complexity).arg(given));
            EXPECT_FALSE(page.isNull());
        }
    }
}
