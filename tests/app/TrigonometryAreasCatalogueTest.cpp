/*
 * Checks a fixed table of label and class name pairs in two ways. The catalogue must hold each
 * pair, and each class name alone must lead to a working generator. The second check goes from the
 * name to a runtime record in the global object map, from the record to a new object, and from the
 * object to the MGenerator type. A class that is listed but not registered, or registered but of
 * another kind, therefore fails here.
 */
#include "app/CatalogueTestSupport.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "document/MGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using vn::cataloguetest::catalogueHas;

// The trigonometry, regular-polygon and quadrilateral topics and their presets stand under their labels and
// are made by name.
TEST(TrigonometryAreasCatalogue, TopicsAndPresetsUnderTheirLabels)
{
    const struct
    {
        // Labels repeat: three rows share "Finding", and "Inverse" and "Using" have three each. A
        // label alone does not identify a row, so the trace below uses the class name.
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
        // A missing record ends the test, because the next line calls through the pointer.
        ASSERT_NE(record, nullptr);
        // The caller owns what Create returns. A null result also fails the cast check below,
        // since dynamic_cast of null is null.
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MGenerator*>(made.get()), nullptr);
    }
}
