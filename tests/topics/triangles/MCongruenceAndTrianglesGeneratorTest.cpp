/*
 * Checks the congruent-triangles question generator and its options dialog by rebuilding the
 * expected results on their own. The helpers at the top turn triangle letters into part names and
 * congruence statements, and read angle arcs and side ticks back out of a drawn figure. The tests
 * seed the random source, run the generator, then compare its answers, choices and figures with
 * what the helpers derive from m_letters1 and m_letters2, which have to be read after the question
 * is generated. Options are pushed to the dialog before generating, and values outside their range
 * are fed in on purpose.
 */
#include "topics/triangles/MCongruenceAndTrianglesGenerator.h"
#include "topics/triangles/MCongruenceAndTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using CongruenceAndTrianglesGeneratorOptions = MCongruenceAndTrianglesGenerator::Options;

// Tells marked figures from unmarked ones: a plain diagram must give 0, a marked one more than 0.
int redElements(const MShape& shape)
{
    int count = 0;
    for (MRidorevaElement* element : shape.findElementsByType<MRidorevaElement>()) {
        // Elements that are themselves shapes are skipped, so a container's own colour is not
        // counted as a mark.
        if (!dynamic_cast<MShape*>(element) && element->m_style.getColorRef() == 255)
            ++count;
    }
    return count;
}

// Names are drawn notation: lists are compared as lists, their printed text says little.
MMathList congruenceText(const CString& first, const CString& second)
{
    // The two spaces are separate objects and part of the expected value, because the tests
    // compare this list with == against generated answers and choices.
    MMathList statement = formatTriangleName(first);
    statement.append(MMathObject(" "));
    statement.append(getCongruentSymbol());
    statement.append(MMathObject(" "));
    statement.append(formatTriangleName(second));
    return statement;
}

// The name of part k of a triangle written from its letters alone, the other triangle's letters telling
// which points are shared.
MMathList expectedPartName(const CString& letters, const CString& other, int part)
{
    // Adding 3 before the remainder lets callers step one place off either end: at(-1) is letter 2
    // and at(3) is letter 0. Without it, -1 % 3 would stay -1 in C++ and index before the string.
    const auto at = [&letters](int i) { return letters[(i + 3) % 3]; };
    // Parts 1 to 3 are sides, each starting at its own vertex. For ABC they are AB, BC and CA, the
    // last one wrapping round through at(3).
    if (part <= 3) {
        CString pair;
        pair += at(part - 1);
        pair += at(part);
        return formatSegmentName(pair);
    }
    // Parts 4 to 6 are the angles at vertices 0 to 2. One letter is enough while the other
    // triangle does not use that point.
    const int vertex = part - 4;
    if (other.Find(at(vertex), 0) < 0)
        return formatAngleName(at(vertex), 0);
    // At a shared point a single letter would fit an angle of either triangle, so three letters
    // are used with the vertex in the middle. For ABC and part 4 this gives CAB.
    CString three;
    three += at(vertex - 1);
    three += at(vertex);
    three += at(vertex + 1);
    return formatAngleName(three, 0);
}

// The marks a marking figure gives triangle `name`: red arcs centred on each vertex and opening into the
// triangle, and red ticks crossing each side near it. Ticks on a side both triangles share count for both.
struct CongruenceMarks
{
    // Slot i holds the count for the angle at vertex i, and the matching tick slot the count for
    // the side from vertex i to the next, both in the numbering the marks were made with.
    int arcs[3] = {0, 0, 0};
    int ticks[3] = {0, 0, 0};
};

// Works from geometry alone: for each vertex it finds the bisector of the interior angle, counts
// the red arcs that open around it, then counts the short red segments lying across the side to
// the next vertex. A figure without the named triangle gives all zeros, which marksPairEveryPart
// rejects.
CongruenceMarks readMarks(const MShape& figure, const char* name)
{
    CongruenceMarks marks;
    auto* triangle = dynamic_cast<MTriangle*>(figure.getElement(name, 0));
    if (!triangle)
        return marks;
    const auto direction = [](const MPoint& from, const MPoint& to) {
        return std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI;
    };
    // Smallest angle between two directions in degrees, from 0 to 180. For 350 and 10 the raw gap
    // of 340 becomes 20.
    const auto difference = [](double a, double b) {
        double d = std::fmod(std::fabs(a - b), 360.0);
        return d > 180 ? 360 - d : d;
    };
    // A mirrored triangle's vertex numbers run one place on from the ones its marks were made with.
    const int shift = triangle->hasBeenReflected() ? 1 : 0;
    for (int k = 1; k <= 3; ++k) {
        // Vertices count from 1 and slots from 0. Unmirrored, vertex 3 goes to slot 2; mirrored,
        // it goes to (2 + 1) % 3 = 0.
        const int part = (k - 1 + shift) % 3;
        const MPoint at = triangle->getPoint(k);
        const MPoint previous = triangle->getPoint(k == 1 ? 3 : k - 1);
        const MPoint next = triangle->getPoint(k == 3 ? 1 : k + 1);
        const double toPrevious = direction(at, previous), toNext = direction(at, next);
        const double width = difference(toPrevious, toNext);
        // Adding the two unit vectors gives the bisector without trouble at the 180 degree wrap.
        // Directions 170 and -170 add up to one pointing at 180, whereas their plain average would
        // be 0, the opposite way.
        const double x = std::cos(toPrevious * M_PI / 180) + std::cos(toNext * M_PI / 180);
        const double y = std::sin(toPrevious * M_PI / 180) + std::sin(toNext * M_PI / 180);
        const double bisector = std::atan2(y, x) * 180 / M_PI;
        for (MSimpleArc* arc : figure.findElementsByType<MSimpleArc>()) {
            // Only red arcs centred within 1 unit of this vertex can belong to it.
            if (arc->m_style.getColorRef() != 255 || dist(arc->m_center, at) > 1)
                continue;
            // Brings the sweep into 0 to 360 even when the arc passes through zero: from 350 to 20
            // it is (-330 + 720) mod 360 = 30, so the middle lies at 365, which difference treats
            // as 5.
            double sweep = std::fmod(arc->m_endAngle - arc->m_startAngle + 720, 360.0);
            // Two triangles may meet at this point, so the centre alone does not settle whose arc
            // it is. The arc's middle must fall inside this triangle's own angle, within half its
            // width of the bisector.
            if (difference(arc->m_startAngle + sweep / 2, bisector) < width / 2)
                ++marks.arcs[part];
        }
        const double length = dist(at, next);
        for (MSimpleLineSegment* tick : figure.findElementsByType<MSimpleLineSegment>()) {
            // A tick is short compared with its side. The length limit keeps out longer red
            // segments, so on a side of length 100 nothing above 30 counts.
            if (tick->m_style.getColorRef() != 255 || tick->getLength() > 0.3 * length)
                continue;
            const MPoint middle = tick->getMidpoint();
            // Position of the tick's middle along the side, as a fraction: 0 at this vertex and 1
            // at the next.
            const double t = ((middle.x - at.x) * (next.x - at.x) + (middle.y - at.y) * (next.y - at.y)) /
                             (length * length);
            // Distance of the tick's middle from the line through the side, taken as the cross
            // product divided by the side's length.
            const double off = std::fabs((middle.x - at.x) * (next.y - at.y) - (middle.y - at.y) * (next.x - at.x)) /
                               length;
            // Leaving out the ends keeps ticks of neighbouring sides from being counted here. On a
            // side of length 100 the middle must lie between 10 and 90 along it and less than 5
            // away from it.
            if (t > 0.1 && t < 0.9 && off < 0.05 * length)
                ++marks.ticks[part];
        }
    }
    return marks;
}

// Every corresponding pair carries the same marks, and the three pairs of each kind differ.
bool marksPairEveryPart(const CongruenceMarks& a, const CongruenceMarks& b)
{
    for (int k = 0; k < 3; ++k) {
        // A zero count fails even when both sides agree on it, so an unmarked part, or a triangle
        // that was not found, never passes as paired.
        if (a.arcs[k] == 0 || a.arcs[k] != b.arcs[k] || a.ticks[k] == 0 || a.ticks[k] != b.ticks[k])
            return false;
    }
    return a.arcs[0] != a.arcs[1] && a.arcs[1] != a.arcs[2] && a.arcs[0] != a.arcs[2];
}

// Packs the three character codes into the number the generator stores in the question's ids. ABC
// gives 6500 + 660 + 67 = 7227.
int letterCode(const CString& letters)
{
    return 100 * letters[0] + 10 * letters[1] + letters[2];
}

} // namespace

TEST(MCongruenceAndTrianglesGenerator, ArchiveBytesVersionsAndRecord)
{
    MCongruenceAndTrianglesGenerator set;
    // Five little-endian 32-bit words: the version 1, then the default questionType 0,
    // diagramGiven 2, allowCommonPoints 1 and complexity 1. A change in order, width or defaults
    // shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000020000000100000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MCongruenceAndTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MCongruenceAndTrianglesGenerator*>(made.get()), nullptr);

    // Three of the four values are out of range. After the transfer the stored words read 1, 2, 0
    // and 2, so 9 has come down to 2, -4 up to 0 and 3 down to 2.
    set.m_options = CongruenceAndTrianglesGeneratorOptions{1, 9, -4, 3};
    set.transferOptionsToDialog();
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    EXPECT_EQ(bytes.right(20).toHex(), "0100000001000000020000000000000002000000");
    // The version word starts 20 bytes from the end, and its low byte comes first, so this one
    // byte turns version 1 into 2 and loading has to throw.
    bytes[bytes.size() - 20] = 2;
    MCongruenceAndTrianglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The archive held complexity 2, so finding the default 1 shows that the refused load left
    // this option alone.
    EXPECT_EQ(refused.m_options.complexity, 1);
    for (int type : {0, 7, 10}) {
        refused.setType(type);
        EXPECT_EQ(refused.m_options.questionType, 0) << type;
    }
    // Type 8 is the one tried here that selects questionType 1, and the dialog's copy of the
    // options must follow too.
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
}

// Runs each of the three figure builders over many seeds and collects the second triangle's
// letters, then checks createSituation, which returns a plain diagram and its marked counterpart.
TEST(MCongruenceAndTrianglesGenerator, SituationsLettersAndMarks)
{
    MCongruenceAndTrianglesGenerator set;
    std::set<std::string> common, vertical, touching;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        vnSrand(seed);
        // The builders rewrite m_letters2 to show shared points, so both names are reset before
        // each call. A failed ASSERT leaves only this lambda, and the seed loop carries on.
        const auto run = [&set](MShape* (MCongruenceAndTrianglesGenerator::*build)(), std::set<std::string>& out) {
            set.m_letters1 = "ABC";
            set.m_letters2 = "DEF";
            std::unique_ptr<MShape> diagram((set.*build)());
            ASSERT_NE(diagram, nullptr);
            EXPECT_EQ(diagram->findElementsByType<MTriangle>().size(), 2);
            out.insert(QString(set.m_letters2).toStdString());
        };
        run(&MCongruenceAndTrianglesGenerator::createCommonSideSituation, common);
        EXPECT_EQ(set.m_commonSide, 1);
        run(&MCongruenceAndTrianglesGenerator::createVerticalAngleSituation, vertical);
        run(&MCongruenceAndTrianglesGenerator::createTouchingSituation, touching);
    }
    // Comparing whole sets demands that each variant turns up within the 40 seeds and that no
    // other does. With a common side, A and B are shared in either order.
    EXPECT_EQ(common, (std::set<std::string>{"BAF", "ABF"}));
    // One point is shared in each of these two situations: here it is A, in first place, while the
    // touching triangles share C in any of the three places.
    EXPECT_EQ(vertical, (std::set<std::string>{"AEF"}));
    EXPECT_EQ(touching, (std::set<std::string>{"CEF", "DCF", "DEC"}));

    // Every situation leaves its marks in the marks shape; without common points the letters stay apart.
    for (int allow = 0; allow <= 1; ++allow) {
        // The switch is set on the dialog's options, the ones createSituation has to follow here.
        set.getDialog()->m_options.allowCommonPoints = allow;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            vnSrand(seed);
            set.m_letters1 = "ABC";
            set.m_letters2 = "DEF";
            MShape* diagram = nullptr;
            MShape* marks = nullptr;
            ASSERT_TRUE(set.createSituation(diagram, marks));
            // The caller owns both returned shapes, so they are wrapped at once and freed even if
            // a later check ends the test.
            std::unique_ptr<MShape> ownedDiagram(diagram), ownedMarks(marks);
            EXPECT_EQ(redElements(*diagram), 0);
            EXPECT_GT(redElements(*marks), 0);
            EXPECT_FALSE(diagram->labelsPoorlyPlaced(200, 0));
            if (!allow) {
                EXPECT_EQ(QString(set.m_letters2), "DEF");
            }
        }
    }
}

// Every kind over many seeds: the answer rebuilt from the letters, wrong choices that pair vertices wrongly.
TEST(MCongruenceAndTrianglesGenerator, Population)
{
    // Fields are questionType, diagramGiven, allowCommonPoints and complexity. The last row is out
    // of range, and the checks below use the values as they stand after the transfer.
    const CongruenceAndTrianglesGeneratorOptions sets[] = {{0, 0, 1, 0}, {1, 1, 1, 0}, {0, 2, 0, 0}, {1, 2, 1, 1}, {0, 0, 0, 1},
                            {1, 0, 1, 2}, {0, 2, 0, 2}, {5, -1, 7, 9}};
    for (const CongruenceAndTrianglesGeneratorOptions& raw : sets) {
        MCongruenceAndTrianglesGenerator set;
        set.m_options = raw;
        set.transferOptionsToDialog();
        const CongruenceAndTrianglesGeneratorOptions o = set.m_options;
        int failures = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // With complexity and diagramGiven both in 0 to 2 the added offset runs from 0 to 8,
            // below the step of 31, so rows differing in either one never reuse a seed. Seed 1
            // with complexity 1 and diagramGiven 2 gives 36.
            vnSrand(seed * 31 + unsigned(o.complexity * 3 + o.diagramGiven));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " options " << o.questionType << ","
                                            << o.diagramGiven << "," << o.allowCommonPoints << "," << o.complexity);
            // The generator may give up on a seed and return null. That is tolerated for at most 2
            // of the 30 seeds, as checked after the loop.
            if (!q) {
                ++failures;
                continue;
            }
            const CString l1 = set.m_letters1;
            const CString l2 = set.m_letters2;
            const int* ids = q->getID();
            EXPECT_EQ(ids[0], 439);
            EXPECT_EQ(ids[2], letterCode(l1));
            EXPECT_EQ(ids[3], letterCode(l2));
            EXPECT_FALSE(q->containsIllegalExpression());
            if (!o.allowCommonPoints) {
                for (int i = 0; i < 3; ++i)
                    EXPECT_LT(l1.Find(l2[i], 0), 0);
            }
            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            const MMathList shown = q->getQuestion();
            const auto choices = shownChoices(*q, q->getNumChoices());
            for (size_t i = 0; i < choices.size(); ++i)
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;

            // Complexity 0 asks for the part matching a named one. ids[1] is the part number, and
            // the answer is the same-numbered part of the other triangle: with ABC and DEF, part 5
            // asks for angle B and expects angle E.
            if (o.complexity == 0) {
                const int part = ids[1];
                ASSERT_GE(part, 1);
                ASSERT_LE(part, 6);
                EXPECT_TRUE(answer == expectedPartName(l2, l1, part));
                ASSERT_EQ(shown.count(), 1);
                MVerticalList* lines = shown[0]->getVerticalList();
                ASSERT_NE(lines, nullptr);
                // The statement comes first and the asked part last. A given diagram adds two
                // lines and sits at index 2.
                ASSERT_EQ(lines->count(), o.diagramGiven == 0 ? 3 : 5);
                EXPECT_TRUE(*(*lines)[0] == congruenceText(l1, l2));
                MMathList asked = expectedPartName(l1, l2, part);
                asked.append(MMathObject(" "));
                asked.append(getCongruentSymbol());
                asked.append(MMathObject(" ?"));
                EXPECT_TRUE(*(*lines)[lines->count() - 1] == asked);
                if (o.diagramGiven != 0) {
                    MShape* drawn = listShape(*(*lines)[2]);
                    ASSERT_NE(drawn, nullptr);
                    // Red marks may appear only when diagramGiven is 2; with 1 the figure is shown
                    // plain.
                    EXPECT_EQ(redElements(*drawn) > 0, o.diagramGiven == 2);
                }
                for (const auto& c : choices)
                    EXPECT_GT(c.count(), 0);
            } else if (o.complexity == 1) {
                // Complexity 1 asks the student to mark the figure, so the work shape starts
                // without red and the answer shape carries the marks.
                ASSERT_NE(q->getWorkShape(), nullptr);
                ASSERT_NE(q->getAnswerShape(), nullptr);
                EXPECT_EQ(redElements(*static_cast<MShape*>(q->getWorkShape())), 0);
                EXPECT_GT(redElements(*static_cast<MShape*>(q->getAnswerShape())), 0);
                MVerticalList* lines = shown[0]->getVerticalList();
                ASSERT_NE(lines, nullptr);
                EXPECT_EQ(lines->count(), 2);
                for (size_t i = 0; i < choices.size(); ++i) {
                    MShape* drawn = listShape(choices[i]);
                    ASSERT_NE(drawn, nullptr);
                    const bool paired = marksPairEveryPart(readMarks(*drawn, "Triangle 1"), readMarks(*drawn, "Triangle 2"));
                    const CongruenceMarks m1 = readMarks(*drawn, "Triangle 1"), m2 = readMarks(*drawn, "Triangle 2");
                    // Each choice is a marked figure, and the marks read back must match part for
                    // part in the correct choice and in no other. The message prints all counts so
                    // a misread mark can be traced.
                    EXPECT_EQ(paired, int(i) == q->getAnswerIndex())
                        << i << " side " << set.m_commonSide << " arcs " << m1.arcs[0] << m1.arcs[1] << m1.arcs[2] << "/"
                        << m2.arcs[0] << m2.arcs[1] << m2.arcs[2] << " ticks " << m1.ticks[0] << m1.ticks[1]
                        << m1.ticks[2] << "/" << m2.ticks[0] << m2.ticks[1] << m2.ticks[2];
                }
            } else {
                // What remains is complexity 2, where the congruence statement itself is asked for
                // from a figure.
                EXPECT_TRUE(answer == congruenceText(l1, l2));
                ASSERT_NE(listShape(shown), nullptr);
                // The six statements that pair vertex i with vertex i; no wrong choice is one of them.
                std::vector<MMathList> right;
                for (int shift = 0; shift < 6; ++shift) {
                    static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
                    CString a, b;
                    // Applying one order to both names keeps every vertex with its partner, so the
                    // statement stays true. Order 1, 2, 0 turns ABC and DEF into BCA and EFD.
                    for (int i : orders[shift]) {
                        a += l1[i];
                        b += l2[i];
                    }
                    right.push_back(congruenceText(a, b));
                }
                for (size_t i = 0; i < choices.size(); ++i) {
                    const bool pairsRightly =
                        std::any_of(right.begin(), right.end(), [&](const MMathList& r) { return r == choices[i]; });
                    EXPECT_EQ(pairsRightly, int(i) == q->getAnswerIndex()) << i;
                }
                // Every statement of the two triangles, by the vertex pairing it makes: two choices with one
                // pairing would be one wrong statement written twice, which the student strikes together.
                static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                 {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
                std::vector<std::pair<MMathList, int>> statements;
                // Ordering the two names independently gives 36 statements, which fall into six
                // pairings of six statements each.
                for (const auto& first : orders) {
                    for (const auto& second : orders) {
                        CString a, b;
                        int partner[3] = {0, 0, 0};
                        for (int k = 0; k < 3; ++k) {
                            a += l1[first[k]];
                            b += l2[second[k]];
                            // Records which vertex of the second triangle stands at the same place
                            // as each vertex of the first.
                            partner[first[k]] = second[k];
                        }
                        // Reads the three partners as base-3 digits, giving each pairing its own
                        // number. The correct pairing 0, 1, 2 gives 5; first order 1, 0, 2 against
                        // second order 1, 2, 0 gives partners 2, 1, 0 and so 21.
                        const int pairing = 9 * partner[0] + 3 * partner[1] + partner[2];
                        statements.emplace_back(congruenceText(a, b), pairing);
                    }
                }
                std::set<int> pairings;
                for (const MMathList& choice : choices) {
                    const auto found = std::find_if(statements.begin(), statements.end(),
                                                    [&](const auto& st) { return st.first == choice; });
                    ASSERT_NE(found, statements.end());
                    // insert reports false when the number is already there, which catches two
                    // choices that say the same thing in different letter orders.
                    EXPECT_TRUE(pairings.insert(found->second).second) << "a pairing offered twice";
                }
            }
        }
        EXPECT_LE(failures, 2);
    }
}

// A copy made through copyObject must produce the same question ids as its source from the same
// seeds. After that, one sheet is rendered for each row, without and with its key.
TEST(MCongruenceAndTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    MCongruenceAndTrianglesGenerator set;
    set.m_options = CongruenceAndTrianglesGeneratorOptions{1, 2, 1, 0};
    set.transferOptionsToDialog();
    std::unique_ptr<MCongruenceAndTrianglesGenerator> copy(
        static_cast<MCongruenceAndTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 5, false), questionIdsFromSeeds(*copy, 5, true));

    const struct
    {
        const char* name;
        CongruenceAndTrianglesGeneratorOptions options;
    } rows[] = {
        {"congruence-name-part", {0, 0, 1, 0}},   {"congruence-name-part-marked", {1, 2, 1, 0}},
        {"congruence-mark", {0, 2, 1, 1}},        {"congruence-mark-choices", {1, 2, 1, 1}},
        {"congruence-statement", {1, 2, 1, 2}},
    };
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* sheet = new MCongruenceAndTrianglesGenerator;
            sheet->m_options = row.options;
            // The type number decides questionType, so it is picked to agree with the row: 8
            // stands for 1, and 9 is used for 0.
            sheet->setType(row.options.questionType == 0 ? 9 : 8);
            const QImage page = renderTopicSampleSheet(sheet, shown, 439, 4,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}

// The clicks build on one another in a single dialog, so their order matters: each expectation
// depends on the radio button left checked by the step before.
TEST(MCongruenceAndTrianglesOptions, GivenRadiosFollowTheKindAndPresets)
{
    MCongruenceAndTrianglesOptions dialog;
    dialog.setOptions({1, 0, 1, 0});
    dialog.m_quantity = 7;
    dialog.openHeadless();
    // Radios 4 to 6 stand for diagramGiven 0 to 2, while radios 1 to 3 choose the kind of
    // question.
    auto* none = dialog.findChild<QRadioButton*>("IDC_RADIO4");
    auto* unmarked = dialog.findChild<QRadioButton*>("IDC_RADIO5");
    auto* marked = dialog.findChild<QRadioButton*>("IDC_RADIO6");
    EXPECT_TRUE(none->isChecked());
    EXPECT_TRUE(none->isEnabled());

    dialog.findChild<QRadioButton*>("IDC_RADIO2")->click();
    // The second kind allows only the unmarked figure, so the earlier choice of no figure is
    // replaced and the other two buttons are disabled.
    EXPECT_TRUE(unmarked->isChecked());
    EXPECT_FALSE(none->isEnabled());
    EXPECT_FALSE(marked->isEnabled());
    EXPECT_EQ(dialog.options().diagramGiven, 1);
    dialog.findChild<QRadioButton*>("IDC_RADIO3")->click();
    EXPECT_TRUE(marked->isChecked());
    EXPECT_EQ(dialog.options().diagramGiven, 2);
    dialog.findChild<QRadioButton*>("IDC_RADIO1")->click();
    // Going back to the first kind frees the buttons again but keeps the current choice and does
    // not restore the one made at the start.
    EXPECT_TRUE(marked->isChecked());
    EXPECT_TRUE(none->isEnabled());

    const struct
    {
        const char* name;
        void (MCongruenceAndTrianglesOptions::*click)();
        CongruenceAndTrianglesGeneratorOptions expected;
    } rows[] = {
        {"easy", &MCongruenceAndTrianglesOptions::onEasyClicked, {1, 2, 0, 0}},
        {"medium", &MCongruenceAndTrianglesOptions::onMediumClicked, {1, 1, 1, 1}},
        {"hard", &MCongruenceAndTrianglesOptions::onHardClicked, {1, 2, 1, 2}},
    };
    // Presets run one after another on the same dialog, so each must set all three of its values
    // whatever the last one left. questionType 1 and the quantity 7 from the start must survive
    // them.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const CongruenceAndTrianglesGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.diagramGiven, row.expected.diagramGiven);
        EXPECT_EQ(o.allowCommonPoints, row.expected.allowCommonPoints);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 7);
        EXPECT_EQ(marked->isChecked(), row.expected.diagramGiven == 2);
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_COMMON")->isEnabled());
    }
}
