/*
 * Checks the named solids presets against a table that gives each one its expected question number
 * and allowed figure kinds. The first test goes through the table, builds each preset from its
 * name through the global object map, and compares its options, its dialog and a run of seeded
 * questions with the row. The other two tests take single presets through an archive round trip
 * and through their dialog.
 */
#include "topics/solids/MSolidsPresets.h"
#include "topics/solids/MSolidsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <memory>
#include <set>

namespace {

struct PresetRow
{
    const char* name;
    int complexity;
    std::set<int> kinds;
};

// Both ends are included and the extra kinds are merged in, so kindRange(7, 11, {13}) gives 7, 8,
// 9, 10, 11 and 13.
std::set<int> kindRange(int first, int last, std::initializer_list<int> more = {})
{
    std::set<int> out(more);
    for (int kind = first; kind <= last; ++kind)
        out.insert(kind);
    return out;
}

const std::vector<PresetRow>& presetRows()
{
    static const std::vector<PresetRow> rows = {
        {"MSpheresVolume", 1, {14}},
        {"MSpheresSurfaceArea", 3, {14}},
        {"MPrismsVolume", 1, kindRange(1, 6)},
        {"MPrismsLateralArea", 2, kindRange(1, 6)},
        {"MPrismsSurfaceArea", 3, kindRange(1, 6)},
        {"MCylindersVolume", 1, {12}},
        {"MCylindersLateralArea", 2, {12}},
        {"MCylindersSurfaceArea", 3, {12}},
        {"MPyramidsVolume", 1, kindRange(7, 11)},
        {"MPyramidsLateralArea", 2, kindRange(7, 11)},
        {"MPyramidsSurfaceArea", 3, kindRange(7, 11)},
        {"MConesVolume", 1, {13}},
        {"MConesLateralArea", 2, {13}},
        {"MConesSurfaceArea", 3, {13}},
        {"MSurfaceAreaSolids", 3, kindRange(1, 14)},
        {"MSurfaceAreaPrismsCylinders", 3, kindRange(1, 6, {12})},
        {"MSurfaceAreaPyramidsCones", 3, kindRange(7, 11, {13})},
        {"MVolumeSolids", 1, kindRange(1, 14)},
        {"MVolumePrismsCylinders", 1, kindRange(1, 6, {12})},
        {"MVolumePyramidsCones", 1, kindRange(7, 11, {13})},
        {"MLateralAreaSolids", 2, kindRange(1, 14)},
        {"MLateralAreaPrismsCylinders", 2, kindRange(1, 6, {12})},
        {"MLateralAreaPyramidsCones", 2, kindRange(7, 11, {13})},
    };
    return rows;
}

// Goes through the runtime class record, so the preset is built without naming its C++ type. The
// caller owns the result; an unregistered name gives null, which the tests must assert on before
// use.
std::unique_ptr<MSolidsGenerator> madeByName(const char* name)
{
    CRuntimeClass* record = globalObjectMapLookup(name);
    if (!record)
        return nullptr;
    return std::unique_ptr<MSolidsGenerator>(dynamic_cast<MSolidsGenerator*>(record->Create()));
}

} // namespace

TEST(MSolidsPresets, EachPresetByNameWithItsQuestionAndSolids)
{
    // Fixes the size of the table, so a row lost in an edit fails here instead of silently
    // shrinking the coverage.
    ASSERT_EQ(presetRows().size(), 23u);
    const MSolidsGenerator::Options defaults;
    for (const PresetRow& row : presetRows()) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString("MSolidsGenerator"));
        std::unique_ptr<MSolidsGenerator> set = madeByName(row.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetRuntimeClass()->GetClassName(), CString(row.name));
        const MSolidsGenerator::Options& o = set->m_options;
        EXPECT_EQ(o.complexity, row.complexity);
        // The whole range is walked, so a kind that is wrongly allowed fails as well as one that
        // is missing.
        for (int kind = 1; kind <= 14; ++kind)
            EXPECT_EQ(o.figureAllowed(kind), row.kinds.count(kind) ? 1 : 0) << kind;
        // Everything else keeps the topic's defaults; the dialog holds the preset at once.
        EXPECT_EQ(o.questionType, defaults.questionType);
        EXPECT_EQ(o.numberRange, defaults.numberRange);
        EXPECT_EQ(o.givenMode, defaults.givenMode);
        EXPECT_EQ(o.roundTo, defaults.roundTo);
        EXPECT_EQ(o.keepPi, defaults.keepPi);
        EXPECT_EQ(set->getDialog()->m_options.complexity, row.complexity);

        // Questions ask the preset's question about its own solids (a lateral area never of a sphere).
        for (unsigned seed = 1; seed <= 12; ++seed) {
            vnSrand(seed * 37);
            std::unique_ptr<MQuestion> q(set->generate());
            ASSERT_NE(q, nullptr) << "seed " << seed * 37;
            const int kind = set->m_solidKind;
            EXPECT_TRUE(row.kinds.count(kind)) << kind;
            // The row for MLateralAreaSolids lists kind 14, so the check above would let a sphere
            // through; this one rules it out for the lateral area.
            EXPECT_FALSE(row.complexity == 2 && kind == 14);
            // The second ID number packs kind and question together: kind 13 with complexity 2
            // gives 130200.
            EXPECT_EQ(q->getID()[1], kind * 10000 + row.complexity * 100);
        }
    }
}

TEST(MSolidsPresets, StoredPresetReadsBackAsItselfWithTheStoredOptions)
{
    std::unique_ptr<MSolidsGenerator> set = madeByName("MPrismsVolume");
    ASSERT_NE(set, nullptr);
    // These values differ from what the preset starts with, so finding them in the copy shows they
    // came from the archive and not from the constructor.
    set->m_options.complexity = 3;
    set->m_options.roundTo = 2;
    set->m_options.cylinder = 1;
    std::unique_ptr<CObject> copy(copyObject(set.get()));
    auto* read = dynamic_cast<MSolidsGenerator*>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRuntimeClass()->GetClassName(), CString("MPrismsVolume"));
    EXPECT_EQ(read->m_options.complexity, 3);
    EXPECT_EQ(read->m_options.roundTo, 2);
    EXPECT_EQ(read->m_options.cylinder, 1);
    EXPECT_EQ(read->m_options.cone, 0);
    EXPECT_EQ(read->getDialog()->m_options.complexity, 3);

    // The record is the topic's: the same bytes as the topic with the same options.
    MSolidsGenerator topic;
    topic.m_options = set->m_options;
    // The 84 bytes are 21 four-byte integers: the version, three settings, fourteen kinds and
    // three last settings. Only the tail is compared.
    EXPECT_EQ(trailingArchiveBytes(*set, 84).toHex(), trailingArchiveBytes(topic, 84).toHex());

    std::unique_ptr<MSolidsGenerator> cones = madeByName("MConesLateralArea");
    ASSERT_NE(cones, nullptr);
    // Version 2, then type, size, given, the fourteen kinds (the cone alone), complexity 2, rounding, pi.
    QByteArray golden = QByteArray::fromHex("02000000000000000400000000000000");
    // Each integer is stored low byte first, so an allowed kind reads 01000000.
    for (int kind = 1; kind <= 14; ++kind)
        golden += QByteArray::fromHex(kind == 13 ? "01000000" : "00000000");
    golden += QByteArray::fromHex("020000000000000000000000");
    EXPECT_EQ(trailingArchiveBytes(*cones, golden.size()).toHex(), golden.toHex());
}

// The preset starts with the sphere allowed. The dialog works on its own options and clears the
// sphere there, and transferOptionsToGenerator then carries that to the generator, so the calls
// must stay in this order.
TEST(MSolidsPresets, LateralAreaOfAllSolidsDropsTheSphereOnceItsDialogIsAccepted)
{
    std::unique_ptr<MSolidsGenerator> set = madeByName("MLateralAreaSolids");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->m_options.sphere, 1);
    MSolidsOptions& dialog = *set->getDialog();
    dialog.m_quantity = 3;
    dialog.openHeadless();
    dialog.optionsChanged();
    EXPECT_EQ(dialog.m_options.sphere, 0);
    set->transferOptionsToGenerator();
    EXPECT_EQ(set->m_options.sphere, 0);
    EXPECT_EQ(set->m_options.complexity, 2);
    // The cone is checked to show that only the sphere went, not the other round solids with it.
    EXPECT_EQ(set->m_options.cone, 1);
}
