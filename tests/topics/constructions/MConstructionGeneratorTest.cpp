/*
 * Checks the behaviour the construction topics share, using both the registered classes and a
 * scripted topic whose figures the test controls. The first tests work through the object map and
 * the archive: a set is created by name or directly, stored as bytes, its option block is
 * overwritten, and the result is read back. ScriptedConstruction then feeds figures of known size
 * into generate(), so that attempts, scaling and the split between answer and marks can be counted
 * exactly. The last test calls the base class directly.
 */
#include "topics/constructions/MConstructAltitudesGenerator.h"
#include "topics/constructions/MConstructAngleBisectorGenerator.h"
#include "topics/constructions/MConstructCentroidGenerator.h"
#include "topics/constructions/MConstructMediansGenerator.h"
#include "topics/constructions/MConstructPerpBisectorGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vn::constructiontest;

namespace {

struct ConstructionRecord
{
    const char* name;
    // Direct base in the runtime class record. The test also derives from it what
    // generatesFreeResponseOnly() should give: true for a direct child of MConstructionGenerator,
    // false for a preset such as MConstructCentroidGenerator.
    const char* base;
    // Last option field as the new set stores it.
    const char* construction;
};

// Every registered construction class, topics first, then the catalogue's presets.
const ConstructionRecord constructionRecords[] = {
    {"MConstructMediansGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructAltitudesGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructAngleBisectorGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructPerpBisectorGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructAnglesGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructCirclesGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructLineSegmentsGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructTrianglesGenerator", "MConstructionGenerator", "00000000"},
    {"MConstructCentroidGenerator", "MConstructMediansGenerator", "01000000"},
    {"MConstructOrthocenterGenerator", "MConstructAltitudesGenerator", "01000000"},
    {"MConstructIncenterGenerator", "MConstructAngleBisectorGenerator", "02000000"},
    {"MConstructCircumcenterGenerator", "MConstructPerpBisectorGenerator", "02000000"},
};

// Creates a set through the object map. An unregistered name and a class that is not a
// construction set both give null, so one pointer check covers both. The caller owns the result.
std::unique_ptr<MConstructionGenerator> makeByName(const char* name)
{
    CRuntimeClass* record = globalObjectMapLookup(name);
    if (!record)
        return nullptr;
    return std::unique_ptr<MConstructionGenerator>(dynamic_cast<MConstructionGenerator*>(record->Create()));
}

QByteArray recordOf(MGenerator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    return bytes;
}

void readRecord(MGenerator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    set.Serialize(ar);
}

// The option block of a record: the last 20 bytes.
QByteArray withOptions(QByteArray bytes, std::initializer_list<unsigned int> values)
{
    // Five 32-bit values fill the block: version, compact spacing, diagram size, show work,
    // construction. The record must be at least 20 bytes long and the list may hold at most five
    // values, or the writes leave the block.
    int at = bytes.size() - 20;
    for (unsigned int value : values) {
        // Lowest byte first, as the archive stores it: 40 becomes 28 00 00 00 and 0xfffffffe
        // becomes fe ff ff ff.
        for (int k = 0; k < 4; ++k)
            bytes[at++] = char((value >> (8 * k)) & 0xff);
    }
    return bytes;
}

// A construction whose figures come from the test: counts its calls.
class ScriptedConstruction : public MConstructionTopic<MConstructMediansOptions, 3>
{
public:
    ScriptedConstruction()
        : MConstructionTopic(999)
    {
    }

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override
    {
        ++m_calls;
        directions = "Do it.";
        description = "Scripted";
        // The texts are set but the figure pointers stay as the caller passed them, so the attempt
        // yields nothing to draw. It has already been counted above.
        if (m_noFigures)
            return;
        work = new MShape(CString(""));
        // These two segments fix the outline. A size counts one more than the span, so the default
        // 4319 by 100 measures 4320 by 101, exactly the Medium width, and needs no scaling.
        work->addElement(new MSimpleLineSegment(0, 0, m_width, 0, CString("")));
        work->addElement(new MSimpleLineSegment(0, 0, 0, m_height, CString("")));
        answer = new MShape(CString(""));
        auto* arc = new MSimpleArc(MPoint(m_width / 2, 0), 10, 0, 90, CString(""), 0);
        arc->m_style = arcStyle();
        answer->addElement(arc);
        auto* result = new MSimpleLineSegment(0, 0, m_width / 2, m_height / 2, CString(""));
        result->m_style = answerStyle();
        answer->addElement(result);
        // Two labels on one spot in the first few figures.
        if (m_calls <= m_collidingCalls) {
            work->addElement(new MLabel("A", MPoint(10, 10), 68, CString("")));
            work->addElement(new MLabel("B", MPoint(10, 10), 68, CString("")));
        }
        if (m_wideMarks) {
            // Reaches from 0 left to -m_width, outside the work figure, which starts at x = 0. Its
            // auxiliary style makes it part of the work, not of the result.
            auto* mark = new MSimpleLineSegment(-m_width, 0, 0, 0, CString(""));
            mark->m_style = auxiliaryStyle();
            answer->addElement(mark);
        }
        // Must come after the last addElement on answer: it sorts what is already there, taking
        // the arc and the mark out when the work is hidden.
        organizeWork(answer, marks);
    }

    int m_calls = 0;
    bool m_noFigures = false;
    bool m_wideMarks = false;
    // Number of first attempts that get the two overlapping labels: with 3, calls 1 to 3 collide
    // and call 4 is the first usable one.
    int m_collidingCalls = 0;
    double m_width = 4319;
    double m_height = 100;
};

} // namespace

TEST(MConstructionGenerator, RecordsBytesAndStoredOptions)
{
    for (const ConstructionRecord& row : constructionRecords) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString(row.base));
        std::unique_ptr<MConstructionGenerator> set = makeByName(row.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetRuntimeClass(), record);
        EXPECT_EQ(set->generatesFreeResponseOnly(), CString(row.base) == "MConstructionGenerator");
        ASSERT_NE(set->m_queryBox, nullptr);
        // Version 1, compact spacing 0, size 1 (Medium), show work 1, then the construction from
        // the table, four bytes for each value.
        EXPECT_EQ(trailingArchiveBytes(*set, 20).toHex(),
                  QByteArray("01000000000000000100000001000000") + row.construction);

        // A newer block is refused before any option is read.
        const QByteArray bytes = recordOf(*set);
        std::unique_ptr<MConstructionGenerator> reader = makeByName(row.name);
        const QByteArray before = trailingArchiveBytes(*reader, 20);
        // The first three options differ from the defaults 0, 1 and 1, so a reader that took over
        // even one of them before checking the version would change the block compared below.
        EXPECT_THROW(readRecord(*reader, withOptions(bytes, {2, 1, 2, 0, 2})),
                     MLoadingFutureVersionException);
        EXPECT_EQ(trailingArchiveBytes(*reader, 20), before);

        // Damaged values: compact spacing other than 1 is off, a size outside 0-2 is Small, "Show work"
        // non-zero is on, a construction outside the topic's list is the first.
        readRecord(*reader, withOptions(bytes, {1, 7, 3, 5, 40}));
        EXPECT_EQ(trailingArchiveBytes(*reader, 20).toHex(), "0100000000000000000000000100000000000000");
        const MConstructionValues live = reader->constructionOptions();
        EXPECT_EQ(live.diagramSize, 0);
        EXPECT_EQ(live.construction, 0);
        // Such a set still makes questions: the first construction, Small.
        std::unique_ptr<MExpQuestion> damaged(static_cast<MExpQuestion*>(reader->generate()));
        ASSERT_NE(damaged, nullptr);
        EXPECT_EQ(damaged->getID()[1], 0);
        // Scaling applies to work and answer together, so the width is measured on a copy that
        // holds both.
        MShape joint(*dynamic_cast<MShape*>(damaged->getWorkShape()));
        joint.copyElementsFrom(*dynamic_cast<MShape*>(damaged->getAnswerShape()));
        EXPECT_NEAR(joint.getSize().cx, 2880, 29);
        // The same rules for values that are negative when read as signed: -1 is not 1, so compact
        // spacing is off; -2 and -1 lie below their lists; a show work of -1 is still non-zero.
        readRecord(*reader, withOptions(bytes, {1, 0xffffffffu, 0xfffffffeu, 0xffffffffu, 0xffffffffu}));
        EXPECT_EQ(trailingArchiveBytes(*reader, 20).toHex(), "0100000000000000000000000100000000000000");

        // Free response whatever is asked.
        set->setType(8);
        std::unique_ptr<MQuestion> question(set->generate());
        ASSERT_NE(question, nullptr);
        // Holds for the presets too, although their generatesFreeResponseOnly() is false; type 8
        // was requested just above.
        EXPECT_EQ(question->getType(), 9);
    }
}

TEST(MConstructionGenerator, PresetReopensWithTheChosenConstructionAndCompactSpacingSticks)
{
    MConstructCentroidGenerator centroid;
    EXPECT_EQ(centroid.getDialog()->m_options.construction, 1);
    centroid.getDialog()->m_options.construction = 2;
    centroid.transferOptionsToGenerator();
    MConstructCentroidGenerator reopened;
    readRecord(reopened, recordOf(centroid));
    EXPECT_EQ(reopened.m_options.construction, 2);
    // The dialog must show the stored 2. Falling back to the preset's 1 here would undo the choice
    // at the next transfer to the generator.
    EXPECT_EQ(reopened.getDialog()->m_options.construction, 2);

    const struct
    {
        const char* name;
        unsigned int compact;
        // Trailing space of the question: 400 when the stored flag is exactly 1, otherwise 480.
        // The damaged 2 therefore counts as off.
        int expected;
    } rows[] = {{"compact", 1, 400}, {"off", 0, 480}, {"damaged", 2, 480}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MConstructMediansGenerator set;
        readRecord(set, withOptions(recordOf(set), {1, row.compact, 1, 1, 0}));
        std::unique_ptr<MQuestion> question(set.generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getSpaceTrailing(), row.expected);
        EXPECT_EQ(set.m_spaceTrailing, row.expected);
        MConstructMediansGenerator again;
        readRecord(again, recordOf(set));
        EXPECT_EQ(again.m_spaceTrailing, row.expected);
    }
}

TEST(MConstructionGenerator, ScalingAttemptsAndHoldingPoints)
{
    // Medium: 4320 wide, at most 5040 high; a height equal to the limit fits.
    const struct
    {
        const char* name;
        double width;
        double height;
        // Expected attempts. With height 5040 the figure measures 5041, over the limit, and its
        // width of 4320 already fits, so scaling does not help. The 100 attempts run out and a
        // figure is used all the same.
        int calls;
        // Height after scaling. For 1999 by 250 the width measures 2000, so the factor is 4320 /
        // 2000 = 2.16 and 250 * 2.16 = 540, which measures 541.
        int jointHeight;
    } rows[] = {{"fits", 4319, 100, 1, 101},
                {"at the limit", 4319, 5039, 1, 5040},
                {"one twip more", 4319, 5040, 100, 5041},
                {"scaled up", 1999, 250, 1, 541}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedConstruction set;
        set.m_width = row.width;
        set.m_height = row.height;
        std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.m_calls, row.calls);
        auto* work = dynamic_cast<MShape*>(question->getWorkShape());
        auto* answer = dynamic_cast<MShape*>(question->getAnswerShape());
        ASSERT_TRUE(work && answer);
        MShape joint(*work);
        joint.copyElementsFrom(*answer);
        EXPECT_NEAR(joint.getSize().cx, 4320, 1);
        EXPECT_EQ(joint.getSize().cy, row.jointHeight);
        EXPECT_EQ(question->m_directions, CString("Do it: "));
        EXPECT_EQ(set.m_directions, CString("Do it."));
        EXPECT_EQ(set.m_description, CString("Scripted"));
        const int* id = question->getID();
        // The identity carries the signature of the work figure as the topic built it, before scaling.
        MShape built(CString(""));
        built.addElement(new MSimpleLineSegment(0, 0, row.width, 0, CString("")));
        built.addElement(new MSimpleLineSegment(0, 0, 0, row.height, CString("")));
        EXPECT_EQ(id[2], int(built.getModerateSignature(1)));
        EXPECT_EQ(id[0], 999);
        EXPECT_EQ(id[1], 0);
        EXPECT_EQ(id[3] + id[4] + id[5] + id[6], 0);
        // The answer picture is shrunk to 2880 wide.
        EXPECT_TRUE(answerPictureFits(*question));
    }

    // Figures whose labels collide are drawn again.
    ScriptedConstruction colliding;
    colliding.m_collidingCalls = 3;
    std::unique_ptr<MQuestion> redrawn(colliding.generate());
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(colliding.m_calls, 4);

    // No figure in any attempt: no question, after exactly 100 tries.
    ScriptedConstruction empty;
    empty.m_noFigures = true;
    // Differs from the too-tall case above: when no attempt gave a figure there is nothing to fall
    // back on, so the result is null.
    EXPECT_EQ(empty.generate(), nullptr);
    EXPECT_EQ(empty.m_calls, 100);

    // "Show work" off: the arc and the mark leave the answer; the mark reaching left of the work figure
    // widens it by two white holding points at its front.
    ScriptedConstruction hidden;
    hidden.m_wideMarks = true;
    // Set in the dialog only; generate() takes it from there without a transfer call.
    hidden.getDialog()->m_options.showWork = 0;
    std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(hidden.generate()));
    ASSERT_NE(question, nullptr);
    auto* work = dynamic_cast<MShape*>(question->getWorkShape());
    auto* answer = dynamic_cast<MShape*>(question->getAnswerShape());
    ASSERT_TRUE(work && answer);
    for (const Leaf& leaf : leavesOf(answer))
        EXPECT_FALSE(isConstructionStyle(leaf.style));
    EXPECT_EQ(leavesOf(answer).size(), 1u);
    for (int i = 0; i < 2; ++i) {
        auto* dot = dynamic_cast<MPointElement*>(work->getElement(i));
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->m_style.getColorRef(), 0xFFFFFFu);
        EXPECT_EQ(dot->m_style.getThickness(), 1);
    }
    // The work figure was built from x = 0 rightwards, so a point this far left reflects the mark,
    // which was built out to -4319.
    EXPECT_LT(dynamic_cast<MPointElement*>(work->getElement(1))->m_point.x, -1000);
    // With the work shown there are no marks and no holding points.
    ScriptedConstruction shown;
    shown.m_wideMarks = true;
    std::unique_ptr<MExpQuestion> plain(static_cast<MExpQuestion*>(shown.generate()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<MPointElement*>(dynamic_cast<MShape*>(plain->getWorkShape())->getElement(0)),
              nullptr);
}

TEST(MConstructionGenerator, TheBaseConstructionAndDiagramSizes)
{
    ScriptedConstruction set;
    MShape* work = nullptr;
    MShape* answer = nullptr;
    MShape* marks = nullptr;
    CString directions;
    CString description;
    // The qualified name bypasses the override, so the base class's own figure is drawn.
    set.MConstructionGenerator::getConstruction(work, answer, marks, directions, description);
    // The caller owns the figures handed out; marks stays null, so it has nothing to free.
    std::unique_ptr<MShape> ownWork(work), ownAnswer(answer);
    EXPECT_EQ(directions, CString("Draw a cool shape."));
    EXPECT_EQ(description, CString("Derived Class Not Created"));
    EXPECT_EQ(marks, nullptr);
    ASSERT_NE(dynamic_cast<MTriangle*>(work), nullptr);
    int red = 0;
    for (const Leaf& leaf : leavesOf(answer))
        red += leaf.kind == Leaf::segment && leaf.style.getColorRef() == 0x0000FFu;
    EXPECT_EQ(red, 3);

    const struct
    {
        // Limits are in twips, 1440 to the inch, so size 1 is 3 by 3.5 inches. The rows 3 and -1
        // lie outside the list and get the limits of size 0.
        int size;
        double width;
        double height;
    } limits[] = {{0, 2880, 3600}, {1, 4320, 5040}, {2, 7200, 10080}, {3, 2880, 3600}, {-1, 2880, 3600}};
    for (const auto& row : limits) {
        double width = 0, height = 0;
        MConstructionGenerator::diagramLimits(row.size, width, height);
        EXPECT_EQ(width, row.width) << row.size;
        EXPECT_EQ(height, row.height) << row.size;
    }
}
