/*
 * Checks the nets of solids generator and its presets: stored bytes, options, generated questions
 * and drawn figures. Solids are known by a kind number from 1 to 13 with 4 unused, and the helpers
 * turn that number into names, allowed dimensions and option flags. The population test generates
 * from fixed seeds, reads kind and dimensions from the question's identity array, then counts the
 * faces of the drawn net and deduces the solid from them independently. Tests that set m_options
 * and then generate call transferOptionsToDialog in between, so that dialog and generator agree.
 */
#include "topics/nets/MNetsOfSolidsGenerator.h"
#include "topics/nets/MNetsOfSolidsOptions.h"
#include "topics/nets/MNetsOfSolidsPresets.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using NetsOptions = MNetsOfSolidsGenerator::Options;

// Indexed by kind - 1. The empty string holds the place of the unused kind 4, so that kind 5 still
// finds the pentagonal prism at index 4.
const char* const netsExpectedNames[] = {"triangular prism",
                                         "square prism",
                                         "rectangular prism",
                                         "",
                                         "pentagonal prism",
                                         "hexagonal prism",
                                         "triangular pyramid",
                                         "square pyramid",
                                         "rectangular pyramid",
                                         "pentagonal pyramid",
                                         "hexagonal pyramid",
                                         "cylinder",
                                         "cone"};

// Every name a solid of the kind goes by as these nets draw it: right solids, the square prism a cube.
QStringList netsNamesFor(int kind)
{
    // kind must be 1 to 13. Kind 13 gives cone, right cone, circular cone and right circular cone;
    // kind 2 gives square prism, right square prism and cube.
    const QString name = QString::fromUtf8(netsExpectedNames[kind - 1]);
    QStringList names{name, "right " + name};
    if (kind == 12 || kind == 13)
        names << "circular " + name << "right circular " + name;
    if (kind == 2)
        names << "cube";
    if (kind == 7)
        names << "tetrahedron";
    return names;
}

// Returns the non-empty label texts sorted and without duplicates, so two figures can be compared
// by what they show, however often and in whatever order they draw it. It cannot tell how many
// labels there are.
QStringList netsLabelTexts(const MShape& figure)
{
    QStringList out;
    for (const MLabel* label : figure.findElementsByType<MLabel>()) {
        const QString text = listText(label->m_content);
        if (!text.isEmpty())
            out << text;
    }
    out.removeDuplicates();
    out.sort();
    return out;
}

// The seed fixes the random draws, so a failure can be repeated. The caller owns the question and
// must allow for null, which stands for a failed attempt.
std::unique_ptr<MExpQuestion> netsGenerated(MNetsOfSolidsGenerator& set, unsigned seed)
{
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

// An empty list of kinds keeps the default flags of Options; a list with entries clears every flag
// and then sets just those. kindFlag gives a pointer to member, so a flag is reached by kind
// number. Values are stored as given, which lets tests pass ones out of range.
NetsOptions netsOptions(int type, int measures, int fancy, int complexity,
                        std::initializer_list<int> kinds = {})
{
    NetsOptions o;
    o.questionType = type;
    o.withMeasurements = measures;
    o.fancyNets = fancy;
    o.complexity = complexity;
    if (kinds.size() > 0) {
        o.setAllFigures(0);
        for (int kind : kinds)
            o.*NetsOptions::kindFlag(kind) = 1;
    }
    return o;
}

// The smallest angle of a triangle from its sides by the law of cosines, degrees.
double netsSmallestAngle(double a, double b, double c)
{
    // Sides 3, 4 and 5 give (16 + 25 - 9) / 40 = 0.8 for the angle opposite 3, about 36.9 degrees.
    // The sides must form a triangle, or acos gets a value outside -1 to 1 and returns NaN.
    const auto angle = [](double opposite, double x, double y) {
        return std::acos((x * x + y * y - opposite * opposite) / (2 * x * y)) * 180 / M_PI;
    };
    return std::min({angle(a, b, c), angle(b, a, c), angle(c, a, b)});
}

// The dimensions the identity records obey the kind's row of the table of dimensions.
testing::AssertionResult netsDimensionsValid(int kind, int complexity, const int* id)
{
    // The identity holds lengths as integers in hundredths, so 750 is 7.5. Entry 1 is the height,
    // 2 to 4 are the sides and 5 is the radius.
    const double h = id[1] / 100.0, a = id[2] / 100.0, b = id[3] / 100.0, c = id[4] / 100.0,
                 r = id[5] / 100.0;
    const auto whole = [](double x, double low, double high) {
        return x == std::round(x) && x >= low && x <= high;
    };
    // The inequalities come first so that angles are computed only for a real triangle. Sides 5,
    // 12 and 13 fail, as their smallest angle is about 22.6 degrees; the 1e-9 lets an angle of
    // exactly 25 pass in spite of rounding.
    const auto triangle = [&] {
        return a + b > c && a + c > b && b + c > a && netsSmallestAngle(a, b, c) >= 25 - 1e-9;
    };
    bool ok = true;
    switch (kind) {
    case 1:
        ok = triangle() && whole(h, 5, 2 * std::max({a, b, c})) && h != a && h != b && h != c;
        break;
    case 2:
        ok = whole(a, 5, 20) && a == b && a == h;
        break;
    case 3:
        // Up to complexity 1 the second side must be two to four times the first, so 5 goes with
        // 10 to 20 and the two can never be equal. Above that equal sides are possible, which is
        // why b != a belongs to the second branch alone.
        ok = whole(a, 5, 20) && whole(h, 5, 20) && h != a && h != b &&
             (complexity <= 1 ? whole(b, 2 * a, 4 * a) : whole(b, 5, 20) && b != a);
        break;
    case 5:
    case 6:
        ok = whole(a, 3, 15) && whole(h, 5, 20) && h != a;
        break;
    case 7:
        ok = triangle() && whole(h, 5, 20);
        break;
    case 8:
        ok = whole(a, 5, 20) && a == b && whole(h, a, 25);
        break;
    case 9:
        ok = whole(a, 5, 20) && whole(h, std::min(a, b), 25);
        break;
    case 10:
    case 11:
        ok = whole(a, 3, 15) && whole(h, a, 20);
        break;
    case 12:
        ok = whole(r, 2, 15) && whole(h, 5, 20);
        break;
    case 13:
        // A cone's height need not be whole. Radius 3 allows 5 to 12, as 1.5 * 3 = 4.5 rounds up
        // to 5.
        ok = whole(r, 2, 15) && h >= std::round(1.5 * r) && h <= 4 * r;
        break;
    default:
        ok = false;
    }
    if (ok)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "kind " << kind << " h " << h << " sides " << a << ", " << b << ", " << c << " r " << r;
}

// The faces of a drawn net, as a student counts them: every closed region the edges bound, by its number
// of corners, and the circles and arcs of round solids. Lines that end where no other line ends (heights,
// apothems, radii and their square corners) are measurements, not edges.
struct NetsFaceCensus
{
    // Maps a number of corners to a number of faces: the net of a pentagonal prism gives five
    // faces under 4 and two under 5.
    std::map<int, int> polygons;
    // Squares are counted in polygons under 4 as well; this count tells a cube from other boxes
    // and a square pyramid from a rectangular one.
    int squares = 0;
    int circles = 0;
    int arcs = 0;
};

NetsFaceCensus netsFaceCensus(const MShape& net)
{
    using namespace vn::shown;
    NetsFaceCensus census;
    census.circles = int(net.findElementsByType<MSimpleCircle>().size());
    census.arcs = int(net.findElementsByType<MSimpleArc>().size());
    std::vector<ShownStroke> strokes = shownStrokes(net);
    // Ends less than 1 drawing unit apart count as the same point. The stroke itself is left out,
    // since its own end would always match.
    const auto endsElsewhere = [&strokes](size_t self, const MPoint& p) {
        for (size_t i = 0; i < strokes.size(); ++i)
            if (i != self && (dist(strokes[i].a, p) < 1 || dist(strokes[i].b, p) < 1))
                return true;
        return false;
    };
    // Taking away one stroke can leave another loose that ended on it, so the scan repeats until a
    // pass removes nothing. It restarts after each erase because the later indexes have shifted.
    for (bool removed = true; removed;) {
        removed = false;
        for (size_t i = 0; i < strokes.size(); ++i) {
            if (!endsElsewhere(i, strokes[i].a) || !endsElsewhere(i, strokes[i].b)) {
                strokes.erase(strokes.begin() + long(i));
                removed = true;
                break;
            }
        }
    }
    // Edges between corners: strokes split where another stroke ends on them, drawn once however often.
    const std::vector<MPoint> corners = strokeEnds(strokes);
    // From here on a corner is known by its index. The lower index comes first in each pair, so a
    // fold line drawn once for each of its two faces is a single edge.
    std::set<std::pair<int, int>> edges;
    for (const ShownStroke& stroke : strokes) {
        std::vector<std::pair<double, int>> along;
        const double length = dist(stroke.a, stroke.b);
        // Corners on a stroke are ordered by their fraction of its length. A stroke of 100 with a
        // corner at 40 yields 0, 0.4 and 1 and so two edges, which lets a long side meet several
        // shorter ones.
        for (size_t c = 0; c < corners.size(); ++c)
            if (distanceToSegment(corners[c], stroke.a, stroke.b) < 1)
                along.push_back({dist(stroke.a, corners[c]) / length, int(c)});
        std::sort(along.begin(), along.end());
        for (size_t k = 0; k + 1 < along.size(); ++k)
            edges.insert({std::min(along[k].second, along[k + 1].second),
                          std::max(along[k].second, along[k + 1].second)});
    }
    std::vector<std::vector<int>> around(corners.size());
    for (const auto& [u, v] : edges) {
        around[size_t(u)].push_back(v);
        around[size_t(v)].push_back(u);
    }
    const auto direction = [&corners](int from, int to) {
        return std::atan2(corners[size_t(to)].y - corners[size_t(from)].y,
                          corners[size_t(to)].x - corners[size_t(from)].x);
    };
    for (size_t u = 0; u < corners.size(); ++u)
        std::sort(around[u].begin(), around[u].end(),
                  [&](int a, int b) { return direction(int(u), a) < direction(int(u), b); });
    // Each edge walked once each way, turning as far clockwise as possible: the bounded faces come out
    // counter-clockwise, the outside clockwise.
    std::set<std::pair<int, int>> walked;
    for (const auto& [first, second] : edges) {
        // An inner edge borders a face on each side, so it is walked in both directions, and each
        // direction belongs to one face.
        for (const auto& start : {std::make_pair(first, second), std::make_pair(second, first)}) {
            if (walked.count(start))
                continue;
            std::vector<int> face;
            std::pair<int, int> step = start;
            // The walk ends when it meets a step already taken. Each edge has only two steps, so
            // the guard is a bound that a walk cannot exceed.
            for (size_t guard = 0; guard <= 2 * edges.size() && !walked.count(step); ++guard) {
                walked.insert(step);
                face.push_back(step.first);
                const std::vector<int>& next = around[size_t(step.second)];
                // Looks up the corner just left among the neighbours, which are sorted by angle,
                // and takes the one before it. Adding the size keeps the index from going
                // negative: with 3 neighbours and position 0 it is (0 + 3 - 1) % 3 = 2.
                const long at = long(std::find(next.begin(), next.end(), step.first) - next.begin());
                const int turn = next[size_t((at + long(next.size()) - 1) % long(next.size()))];
                step = {step.second, turn};
            }
            // Shoelace sum, twice the signed area: a unit square walked counter-clockwise gives 2.
            // The outline around the whole net comes out negative and is dropped, so it is not
            // counted as a face.
            double area = 0;
            for (size_t k = 0; k < face.size(); ++k) {
                const MPoint& p = corners[size_t(face[k])];
                const MPoint& q = corners[size_t(face[(k + 1) % face.size()])];
                area += p.x * q.y - q.x * p.y;
            }
            if (area <= 0)
                continue;
            // Corners where the outline turns; points on a straight edge do not count.
            std::vector<MPoint> turns;
            for (size_t k = 0; k < face.size(); ++k) {
                const MPoint& before = corners[size_t(face[(k + face.size() - 1) % face.size()])];
                const MPoint& here = corners[size_t(face[k])];
                const MPoint& after = corners[size_t(face[(k + 1) % face.size()])];
                // Half a degree of tolerance absorbs rounding in the coordinates. A rectangle with
                // a neighbour's corner in the middle of one side has five points but counts four.
                if (std::fabs(angleAtVertex(here, before, after) - 180) > 0.5)
                    turns.push_back(here);
            }
            ++census.polygons[int(turns.size())];
            if (turns.size() == 4) {
                const double side = dist(turns[0], turns[1]);
                // Four equal sides make a rhombus, and one right angle then settles that it is a
                // square. Lengths may differ by up to 1 percent of the first side.
                bool square = std::fabs(angleAtVertex(turns[1], turns[0], turns[2]) - 90) < 0.5;
                for (size_t k = 0; k < 4; ++k)
                    square = square && std::fabs(dist(turns[k], turns[(k + 1) % 4]) - side) < 0.01 * side;
                census.squares += square ? 1 : 0;
            }
        }
    }
    return census;
}

// The solid a census is the net of, or "" when it is the net of none.
QString netsSolidOf(const NetsFaceCensus& c)
{
    // Compares the whole map, so an additional face of another shape also rules a solid out.
    // Entries wanted zero times are dropped first, since the census has no entry for a shape it
    // did not find.
    const auto only = [&c](std::map<int, int> wanted) {
        for (auto it = wanted.begin(); it != wanted.end();)
            it = it->second == 0 ? wanted.erase(it) : std::next(it);
        return c.polygons == wanted;
    };
    if (c.circles == 2 && c.arcs == 0 && only({{4, 1}}))
        return "cylinder";
    // The sector of a cone is bounded by an arc, so no region with straight edges may be left
    // over.
    if (c.circles == 1 && c.arcs >= 1 && only({}))
        return "cone";
    if (c.circles != 0 || c.arcs != 0)
        return "";
    static const char* const bases[] = {"", "", "", "triangular", "", "pentagonal", "hexagonal"};
    // bases is indexed by the number of corners: a hexagonal prism is two faces with 6 corners and
    // six with 4. A solid whose base has as many corners as its sides cannot be listed this way,
    // because a map holds each key once; those are tested below by their total, such as four
    // triangles for the triangular pyramid.
    for (int n : {3, 5, 6}) {
        if (n != 3 && only({{n, 2}, {4, n}}))
            return QString(bases[n]) + " prism";
        if (n != 3 && only({{n, 1}, {3, n}}))
            return QString(bases[n]) + " pyramid";
    }
    if (only({{3, 2}, {4, 3}}))
        return "triangular prism";
    if (only({{3, 4}}))
        return "triangular pyramid";
    if (only({{4, 6}}))
        return c.squares == 6 ? "square prism" : "rectangular prism";
    if (only({{4, 1}, {3, 4}}))
        return c.squares == 1 ? "square pyramid" : "rectangular pyramid";
    return "";
}

} // namespace

TEST(MNetsOfSolidsGenerator, ArchiveBytesVersionsAndTypeSwitch)
{
    MNetsOfSolidsGenerator set;
    // Seventeen little-endian integers of four bytes, 68 bytes in all, close the record: three
    // here, twelve from the loop and two after it. The first is the version.
    QByteArray golden = QByteArray::fromHex("010000000000000001000000");
    for (int i = 0; i < 12; ++i)
        golden += QByteArray::fromHex("01000000");
    golden += QByteArray::fromHex("0000000002000000");
    EXPECT_EQ(trailingArchiveBytes(set, golden.size()).toHex(), golden.toHex());
    CRuntimeClass* record = globalObjectMapLookup("MNetsOfSolidsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MNetsOfSolidsGenerator*>(made.get()), nullptr);

    // Round trip: out-of-range values come back clamped, a record without any solid offers the prism.
    set.m_options = netsOptions(4, 7, -3, 11);
    set.m_options.setAllFigures(0);
    std::unique_ptr<MNetsOfSolidsGenerator> copy = reloadedCopy(set);
    // Each value lands on the nearest limit: 4 and 7 become 1, -3 becomes 0 and 11 becomes 3.
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.withMeasurements, 1);
    EXPECT_EQ(copy->m_options.fancyNets, 0);
    EXPECT_EQ(copy->m_options.complexity, 3);
    EXPECT_EQ(copy->m_options.useTriangularPrism, 1);
    EXPECT_EQ(copy->getDialog()->m_options.complexity, 3);
    EXPECT_TRUE(newerOptionsVersionRefused(*copy, 16));

    // Version 0 was read as the first one.
    QByteArray bytes;
    {
        MNetsOfSolidsGenerator old;
        old.m_options = netsOptions(1, 0, 1, 1, {12});
        CArchive ar(&bytes, CArchive::store);
        old.Serialize(ar);
    }
    // Counts 17 integers back from the end to the version. Its low byte is stored first, so
    // clearing that one byte turns 1 into 0.
    bytes[bytes.size() - 4 * 17] = 0;
    MNetsOfSolidsGenerator reader;
    {
        CArchive ar(&bytes, CArchive::load);
        reader.Serialize(ar);
    }
    EXPECT_EQ(reader.m_options.complexity, 1);
    EXPECT_EQ(reader.m_options.useCylinder, 1);
    EXPECT_EQ(reader.m_options.useCone, 0);

    // Type 8 selects question type 1, the one with choices, and the other types tried give 0. The
    // dialog has to follow at once.
    for (const auto& [type, question] : {std::pair<int, int>{8, 1}, {9, 0}, {7, 0}, {3, 0}}) {
        SCOPED_TRACE(type);
        MNetsOfSolidsGenerator s;
        s.setType(type);
        EXPECT_EQ(s.m_options.questionType, question);
        EXPECT_EQ(s.getDialog()->m_options.questionType, question);
    }
}

TEST(MNetsOfSolidsGenerator, PresetsRegisterAndKeepTheirOptions)
{
    const struct
    {
        const char* name;
        int withMeasurements;
        std::vector<int> kinds;
        int complexity;
    } rows[] = {
        {"MNetsConesGenerator", 1, {13}, 2},
        {"MNetsCylindersGenerator", 1, {12}, 2},
        {"MNetsPrismsGenerator", 1, {1, 2, 3, 5, 6}, 2},
        {"MNetsPyramidsGenerator", 1, {7, 8, 9, 10, 11}, 2},
        {"MNetsIdentifyGenerator", 0, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0},
        {"MNetsLabelNetGenerator", 1, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1},
        {"MNetsDrawSolidGenerator", 1, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString("MNetsOfSolidsGenerator"));
        std::unique_ptr<CObject> made(record->Create());
        auto* set = dynamic_cast<MNetsOfSolidsGenerator*>(made.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetRuntimeClass()->GetClassName(), CString(row.name));
        const NetsOptions& o = set->m_options;
        EXPECT_EQ(o.questionType, 0);
        EXPECT_EQ(o.withMeasurements, row.withMeasurements);
        EXPECT_EQ(o.fancyNets, 0);
        EXPECT_EQ(o.complexity, row.complexity);
        // All kinds are tried, not just those listed, so a solid allowed by mistake fails as well,
        // and so does the unused kind 4.
        for (int kind = 1; kind <= 13; ++kind) {
            const bool on = std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end();
            EXPECT_EQ(o.figureAllowed(kind), on ? 1 : 0) << kind;
        }
        EXPECT_EQ(set->getDialog()->m_options.complexity, row.complexity);
    }

    // A stored prisms preset with the cylinder added comes back with it.
    MNetsPrismsGenerator prisms;
    // Loading must bring back the stored flags and not apply the preset's own again. The cone
    // stays off, as adding one solid must not bring in another.
    prisms.m_options.useCylinder = 1;
    std::unique_ptr<MNetsPrismsGenerator> copy = reloadedCopy(prisms);
    EXPECT_EQ(copy->m_options.useCylinder, 1);
    EXPECT_EQ(copy->m_options.useCone, 0);
}

// A square prism (a cube too) is a rectangular prism and a square pyramid a rectangular one: a question
// naming such a solid never offers the pair's other name, which would be a second right choice.
TEST(MNetsOfSolidsGenerator, NameChoicesNeverHoldTwoNamesOfOneSolid)
{
    MNetsOfSolidsGenerator set;
    set.m_options = netsOptions(1, 0, 0, 0, {2, 3, 8, 9});
    set.transferOptionsToDialog();
    int asked = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::unique_ptr<MExpQuestion> q = netsGenerated(set, seed * 17);
        if (!q)
            continue;
        ++asked;
        MMathList answer;
        q->getAnswer(answer);
        QStringList shown;
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
            shown << listText(choice);
        SCOPED_TRACE(shown.join(QStringLiteral(" | ")).toStdString());
        ASSERT_TRUE(shown.contains(listText(answer)));
        for (const char* solid : {"prism", "pyramid"}) {
            const QString square = QStringLiteral("square %1").arg(solid);
            const QString rectangular = QStringLiteral("rectangular %1").arg(solid);
            // The pair is forbidden only when the answer belongs to it; with a prism as the answer
            // both pyramid names may still appear as wrong choices.
            if (listText(answer) == square || listText(answer) == rectangular)
                EXPECT_FALSE(shown.contains(square) && shown.contains(rectangular));
        }
    }
    EXPECT_GT(asked, 30);
}

// The key of a set that draws one solid is its name every time, and a cone's name is shorter and earlier
// than any other solid's: among the shown names, by length and alphabetically, the key stands where a blind
// pick would, and every wrong name is one of another solid.
TEST(MNetsOfSolidsGenerator, ShownNamesPlaceTheKeyAnywhere)
{
    // Builds a strategy that picks the shortest, longest, first or last text without knowing the
    // answer. It returns an index among the shown texts, or -1 for no pick.
    const auto extreme = [](bool byLength, bool last) {
        return [byLength, last](const KeyTrickChoices& read, const MExpQuestion&) {
            const auto before = [byLength](const QString& a, const QString& b) {
                return byLength ? a.size() < b.size() : a < b;
            };
            int found = 0;
            for (int i = 1; i < int(read.texts.size()); ++i) {
                if (last ? before(read.texts[size_t(found)], read.texts[size_t(i)])
                         : before(read.texts[size_t(i)], read.texts[size_t(found)]))
                    found = i;
            }
            // A tie for the extreme picks nothing.
            for (int i = 0; i < int(read.texts.size()); ++i) {
                // Two texts tie when neither comes before the other. Lengths 4, 8 and 4 find index
                // 0 as the shortest, then index 2 ties with it and the result is -1.
                if (i != found && !before(read.texts[size_t(i)], read.texts[size_t(found)]) &&
                    !before(read.texts[size_t(found)], read.texts[size_t(i)]))
                    return -1;
            }
            return found;
        };
    };
    const struct
    {
        const char* name;
        std::vector<int> kinds;
    } rows[] = {
        {"cones", {13}},
        {"cylinders", {12}},
        {"every solid", {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    const char* const tricks[] = {"the shortest", "the longest", "the first alphabetically",
                                  "the last alphabetically"};
    MNetsOfSolidsGenerator set;
    unsigned salt = 0;
    for (const auto& row : rows) {
        set.m_options = netsOptions(1, 0, 0, 0, {});
        set.m_options.setAllFigures(0);
        for (const int kind : row.kinds)
            set.m_options.*NetsOptions::kindFlag(kind) = 1;
        set.transferOptionsToDialog();
        // Serves as a check, not as a guess: it picks a text only if the key is no name of the
        // solid, or if a wrong choice names the solid or its counterpart. Its tally must therefore
        // stay at 0 picks.
        const KeyTrick otherSolids = [](const KeyTrickChoices& read, const MExpQuestion& q) {
            const int kind = q.getID()[6];
            // The other of a square and a rectangular solid would be right too.
            const int pair = kind == 2 ? 3 : kind == 3 ? 2 : kind == 8 ? 9 : kind == 9 ? 8 : 0;
            for (int i = 0; i < int(read.texts.size()); ++i) {
                const QString& text = read.texts[size_t(i)];
                const bool key = i == q.getAnswerIndex();
                if (netsNamesFor(kind).contains(text) != key || (!key && pair && netsNamesFor(pair).contains(text)))
                    return i;
            }
            return -1;
        };
        // The order of this list ties the tallies to the tricks array: 0 to 3 are the four blind
        // picks and 4 is the check on names.
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(set, 240, ++salt,
                          {extreme(true, false), extreme(true, true), extreme(false, false),
                           extreme(false, true), otherSolids});
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(testing::Message() << row.name << ", " << tricks[t]);
            // Ties give no pick, so a minimum is needed: a trick that seldom applied would say
            // little about chance.
            EXPECT_GT(tallies[size_t(t)].picks, 100);
            EXPECT_FALSE(keyTrickBeatsChance(tallies[size_t(t)])) << keyTrickReport(tallies[size_t(t)]);
        }
        EXPECT_EQ(tallies[4].picks, 0) << row.name << ": a name of the key's solid among the wrong ones";
    }
}

TEST(MNetsOfSolidsGenerator, PopulationAgreesWithTheDimensionsTable)
{
    std::vector<NetsOptions> sets;
    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int type = 0; type <= 1; ++type) {
            for (int measures = 0; measures <= 1; ++measures)
                sets.push_back(netsOptions(type, measures, (complexity + measures) % 2, complexity));
        }
    }
    sets.push_back(netsOptions(9, -4, 7, 12, {}));
    sets.back().setAllFigures(0);
    sets.push_back(netsOptions(1, 1, 1, 1, {2, 12, 13}));
    sets.push_back(netsOptions(1, 0, 0, 2, {3, 8}));

    MNetsOfSolidsGenerator set;
    int failed = 0;
    int made = 0;
    std::set<int> kindsSeen;
    for (const NetsOptions& raw : sets) {
        set.m_options = raw;
        set.transferOptionsToDialog();
        // Read back after the transfer, because the checks below rely on values in range and a raw
        // set may hold complexity 12.
        const NetsOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const unsigned drawn = seed * 131 + unsigned(o.complexity) * 7 + unsigned(o.withMeasurements);
            SCOPED_TRACE(testing::Message()
                         << "seed " << drawn << " complexity " << o.complexity << " type " << o.questionType
                         << " measures " << o.withMeasurements << " fancy " << o.fancyNets);
            std::unique_ptr<MExpQuestion> q = netsGenerated(set, drawn);
            if (!q) {
                ++failed;
                continue;
            }
            ++made;
            const int* id = q->getID();
            EXPECT_EQ(id[0], 416);
            const int kind = id[6];
            kindsSeen.insert(kind);
            EXPECT_TRUE(o.figureAllowed(kind)) << kind;
            EXPECT_TRUE(netsDimensionsValid(kind, o.complexity, id));
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : 1300);
            EXPECT_FALSE(q->containsIllegalExpression());

            MMathList answer;
            q->getAnswer(answer);
            const std::vector<MMathList> choices = shownChoices(*q, 5);
            // Figure choices read alike as text (unlabelled, or the same numbers on other edges); the
            // question itself refuses equal figures. Names must differ as text.
            if (o.questionType == 1 && o.complexity == 0) {
                EXPECT_TRUE(choicesDistinctWithAnswer(*q, int(choices.size()), answer));
            }
            if (o.questionType == 1) {
                EXPECT_GE(choices.size(), 3u);
                EXPECT_GE(q->getAnswerIndex(), 0);
                EXPECT_LT(q->getAnswerIndex(), int(choices.size()));
            }
            const MMathList questionList = q->getQuestion();
            // At complexity 0 the question shows a net and asks for the name, at 1 and 2 it shows
            // the solid and the answer is a net, and at 3 it shows the net and the answer is the
            // solid.
            const MShape* shown = listShape(questionList);
            ASSERT_NE(shown, nullptr);
            EXPECT_FALSE(const_cast<MShape*>(shown)->labelsPoorlyPlaced(0, 0));
            if (o.complexity == 0) {
                // The solid named is the one whose faces the drawn net has.
                EXPECT_EQ(netsSolidOf(netsFaceCensus(*shown)), QString(netsExpectedNames[kind - 1]));
                // A choice may use any name of the solid, such as cube for a square prism, but a
                // written answer has to be the plain name.
                if (o.questionType == 1)
                    EXPECT_TRUE(netsNamesFor(kind).contains(listText(answer))) << listText(answer).toStdString();
                else
                    EXPECT_EQ(listText(answer).toStdString(), std::string(netsExpectedNames[kind - 1]));
                if (o.withMeasurements == 0)
                    EXPECT_TRUE(netsLabelTexts(*shown).isEmpty());
                for (const MMathList& choice : choices) {
                    EXPECT_NE(listText(choice), QString("trapezoidal prism"));
                    EXPECT_NE(listText(choice), QString("sphere"));
                }
                continue;
            }
            const MShape* answerShape = listShape(answer);
            ASSERT_NE(answerShape, nullptr);
            // The net drawn, in the question or the answer, folds into the solid of the kind.
            EXPECT_EQ(netsSolidOf(netsFaceCensus(o.complexity == 3 ? *shown : *answerShape)),
                      QString(netsExpectedNames[kind - 1]));
            const CSize size = answerShape->getSize();
            // The limits hold the figure; labels may stand a little outside.
            EXPECT_LE(size.cx, 2592 + 1200);
            EXPECT_LE(size.cy, 2016 + 1200);
            if (o.withMeasurements == 0 && o.complexity != 1) {
                EXPECT_TRUE(netsLabelTexts(*shown).isEmpty());
                EXPECT_TRUE(netsLabelTexts(*answerShape).isEmpty());
                continue;
            }
            if (o.withMeasurements == 0)
                continue;
            // The net carries exactly the solid's measurement texts.
            const MShape* solid = o.complexity == 3 ? answerShape : shown;
            const MShape* net = o.complexity == 3 ? shown : answerShape;
            const QStringList solidTexts = netsLabelTexts(*solid);
            EXPECT_EQ(netsLabelTexts(*net), solidTexts);
            // Where the identity holds every shown measure, the texts are those dimensions.
            const auto g = [](int hundredths) { return QString::asprintf("%g", hundredths / 100.0); };
            QStringList expected;
            // A cube of side 7 gives 7 three times and so a single text. A cylinder is labelled
            // with its diameter or its radius: radius 3 and height 7 give 6 and 7, or 3 and 7.
            // Other kinds leave the list empty and skip the comparison.
            if (kind == 2 || kind == 3)
                expected = {g(id[2]), g(id[3]), g(id[1])};
            else if (kind == 12)
                expected = {q->getID()[5] > 0 && solidTexts.contains(g(2 * id[5])) ? g(2 * id[5]) : g(id[5]),
                            g(id[1])};
            if (!expected.isEmpty()) {
                expected.removeDuplicates();
                expected.sort();
                EXPECT_EQ(solidTexts, expected);
            }
            if (o.complexity == 1) {
                EXPECT_NE(q->getWorkShape(), nullptr);
                EXPECT_NE(q->getAnswerShape(), nullptr);
            }
        }
    }
    // The 16 + 3 sets with 12 seeds each make 228 attempts, of which at most 20 may fail: 20 * 10
    // is below 208, but 21 * 10 is not below 207.
    EXPECT_LT(failed * 10, made) << failed << " failed attempts";
    EXPECT_GE(kindsSeen.size(), 10u);
}

TEST(MNetsOfSolidsGenerator, WorkerCopyAndSampleSheets)
{
    for (int complexity = 0; complexity <= 3; ++complexity) {
        SCOPED_TRACE(complexity);
        MNetsOfSolidsGenerator set;
        set.m_options = netsOptions(complexity % 2, 1, complexity % 2, complexity);
        set.transferOptionsToDialog();
        std::unique_ptr<MNetsOfSolidsGenerator> copy(static_cast<MNetsOfSolidsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        // Equal identities from equal seeds show that the copy carries over the options that
        // decide what is drawn.
        EXPECT_EQ(questionIdsFromSeeds(set, 4, false), questionIdsFromSeeds(*copy, 4, true));
    }
    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MNetsOfSolidsGenerator;
            sheet->m_options = netsOptions(complexity % 2, 1, 0, complexity);
            sheet->transferOptionsToDialog();
            // The type agrees with the options set above, 8 with question type 1 and 9 with 0, so
            // this call does not change the form of the question.
            sheet->setType(complexity % 2 == 1 ? 8 : 9);
            const QImage page = renderTopicSampleSheet(
                sheet, shown, 29, 6, QStringLiteral("nets-%1%2").arg(complexity).arg(shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}

// Labels are copied from ones measured before: a change of units must still reach every label, and a copy
// must read as a label made afresh.
TEST(MNetsOfSolidsGenerator, MeasureLabelsFollowTheUnits)
{
    struct Row
    {
        const char* units;
        QStringList expected;
    };
    // One generator serves all rows, so labels kept from one row are there for the next. The
    // return to cm after in catches labels that keep their first units, and the empty unit must
    // leave no space behind the number.
    const Row rows[] = {
        {"cm", {"3 cm", "7 cm"}},
        {"in", {"3 in", "7 in"}},
        {"cm", {"3 cm", "7 cm"}},
        {"", {"3", "7"}},
    };
    MNetsOfSolidsGenerator set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.units);
        set.m_units = row.units;
        // The second pass repeats the first with the same seed and units, so labels kept from the
        // first must show the same texts.
        for (int copy = 0; copy < 2; ++copy) {
            vnSrand(11);
            MShape* solid = nullptr;
            MShape* net = nullptr;
            set.drawCylinder(solid, net, 3, 7, 1, 0, nullptr);
            // drawCylinder hands back both figures through its reference arguments; the smart
            // pointers take them over before an assertion can leave the test.
            std::unique_ptr<MShape> ownedSolid(solid), ownedNet(net);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(netsLabelTexts(*net), row.expected);
        }
    }
}
