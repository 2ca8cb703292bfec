/*
 * Checks that each listed label stands beside its class in the index or the course order, then
 * creates the class through its runtime record and expects a generator.
 */
#include "app/CatalogueTestSupport.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "document/MGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using vn::cataloguetest::catalogueHas;

// The circle-measure topics and their presets stand under their labels, in the index and the course order,
// and are made by name.
TEST(CircleMeasuresCatalogue, TopicsAndPresetsUnderTheirLabels)
{
    const struct
    {
        const char* label;
        const char* className;
    } rows[] = {
        {"Measures of arcs and central angles", "MArcsCentralAnglesGenerator"},
        {"Arc length and sector area", "MArcSectorGenerator"},
        {"Circumference and area", "MCirclesGenerator"},
        {"Arcs, measures", "MArcsCentralAnglesGenerator"},
        {"Central angles, measures", "MArcsCentralAnglesGenerator"},
        {"Length", "MArcSectorGenerator"},
        {"Sectors", "MSectorAreaGenerator"},
        {"Sector area", "MSectorAreaGenerator"},
        {"Area", "MCirclesGenerator"},
        {"Circles", "MCirclesGenerator"},
        {"Circumference", "MCircleCirumferenceGenerator"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        // One match in either table is enough. The trace above gives only the class, which several
        // rows share (MCirclesGenerator has three), so the label is added to tell them apart.
        EXPECT_TRUE(catalogueHas(row.label, row.className)) << row.label;
        CRuntimeClass* record = globalObjectMapLookup(row.className);
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        // The cast of a null pointer is null too, so a creation that yields no object fails here
        // as well.
        EXPECT_NE(dynamic_cast<MGenerator*>(made.get()), nullptr);
    }
}
