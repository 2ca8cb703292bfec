#include "app/MTopicCatalogue.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "document/MGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Whether a row with the label names the class, in the index or in the suggested order.
bool catalogueHas(const char* label, const char* className)
{
    for (const MTopicTable& table : {indexTopicGroups(), suggestedTopicChapters()}) {
        for (std::size_t i = 0; i < table.count; ++i) {
            const MTopicGroupRow& group = table.groups[i];
            for (std::size_t k = 0; k < group.count; ++k) {
                const MTopicRow& row = group.rows[k];
                if (row.className && std::strcmp(row.label, label) == 0 && std::strcmp(row.className, className) == 0)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

// The trigonometry, regular-polygon and quadrilateral topics and their presets stand under their labels and
// are made by name.
TEST(TrigonometryAreasCatalogue, TopicsAndPresetsUnderTheirLabels)
{
    const struct
    {
        const char* label;
        const char* className;
    } rows[] = {
        {"Finding sine, cosine, tangent", "MFindTrigRatiosGenerator"},
        {"Using inverse functions", "MInverseTrigGenerator"},
        {"Solving right triangles", "MFindSideTrigGenerator"},
        {"Finding", "MSineRatioGenerator"},
        {"Finding", "MCosineRatioGenerator"},
        {"Finding", "MTangentRatioGenerator"},
        {"Inverse", "MSineRatioInverseGenerator"},
        {"Inverse", "MCosineRatioInverseGenerator"},
        {"Inverse", "MTangentRatioInverseGenerator"},
        {"Using", "MSineRatioUsingGenerator"},
        {"Using", "MCosineRatioUsingGenerator"},
        {"Using", "MTangentRatioUsingGenerator"},
        {"Multi-step trig. problems", "MMultistepTrigProblemsGenerator"},
        {"Trigonometry and area", "MTrigonometryAreaGenerator"},
        {"Area and SAS", "MTriangleAreaSASGenerator"},
        {"Area, trig. required", "MPolygonAreaTrigGenerator"},
        {"Area of regular polygons", "MAreaRegularPolygonsGenerator"},
        {"Identifying", "MIdentifyQuadrilateralsGenerator"},
        {"Area of triangles and quadrilaterals", "MSimpleAreasGenerator"},
        {"Triangles", "MAreaTrianglesGenerator"},
        {"Squares", "MAreaSquaresGenerator"},
        {"Rectangles", "MAreaRectanglesGenerator"},
        {"Parallelograms", "MAreaParallelogramsGenerator"},
        {"Trapezoids", "MAreaTrapezoidsGenerator"},
        {"Kites", "MAreaKitesGenerator"},
        {"Rhombuses", "MAreaRhombusesGenerator"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        EXPECT_TRUE(catalogueHas(row.label, row.className)) << row.label;
        CRuntimeClass* record = globalObjectMapLookup(row.className);
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MGenerator*>(made.get()), nullptr);
    }
}
