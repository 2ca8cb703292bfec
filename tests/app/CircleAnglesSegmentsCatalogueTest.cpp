/*
 * Flattens each of the two catalogue tables, the suggested course order and the index, into a set
 * of label and class pairs, then looks up a list of expected pairs in them. A pair is sought in
 * one table only, chosen by its row's flag. The class name of each row then goes through the
 * object map to a runtime record, whose created object must be a generator.
 */
#include "app/MTopicCatalogue.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "document/MGenerator.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <memory>
#include <set>
#include <utility>

namespace {

using CircleCatalogueEntry = std::pair<QString, QString>;

std::set<CircleCatalogueEntry> circleCatalogueEntries(const MTopicTable& table)
{
    std::set<CircleCatalogueEntry> entries;
    for (std::size_t g = 0; g < table.count; ++g)
        for (std::size_t r = 0; r < table.groups[g].count; ++r) {
            const MTopicRow& row = table.groups[g].rows[r];
            // A row may carry a label and no class; it is left out, so a lookup can match only
            // rows that name one.
            if (row.className)
                entries.insert({QString(row.label), QString(row.className)});
        }
    return entries;
}

} // namespace

// The circle topics of inscribed angles, segment measures, tangents and secant and tangent angles stand in
// the course order and in the index under their labels, and each entry makes its set by name.
TEST(CircleAnglesSegmentsCatalogue, EntriesUnderTheirLabels)
{
    const std::set<CircleCatalogueEntry> course = circleCatalogueEntries(suggestedTopicChapters());
    const std::set<CircleCatalogueEntry> index = circleCatalogueEntries(indexTopicGroups());
    const struct
    {
        const char* label;
        const char* className;
        bool inCourse;
    } rows[] = {
        {"Inscribed angles", "MInscribedAnglesGenerator", true},
        {"Segment measures", "MCircleSegmentsGenerator", true},
        {"Inscribed in a circle", "MInscribedAnglesGenerator", false},
        {"Systems and inscribed angles", "MSysEqInscribedAnglesGenerator", false},
        {"Segments in a", "MCircleSegmentsGenerator", false},
        {"Tangents", "MTangentsToCircleGenerator", true},
        {"Tangents to", "MTangentsToCircleGenerator", false},
        {"Secant and tangent angles", "MSecantTangentAnglesGenerator", true},
        {"Secant and tangents, formed by", "MSecantTangentAnglesGenerator", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const CircleCatalogueEntry entry{row.label, row.className};
        // Label and class must match together: "Tangents" is sought in the course and "Tangents
        // to" in the index, though both name the same class.
        EXPECT_TRUE((row.inCourse ? course : index).count(entry));
        CRuntimeClass* record = globalObjectMapLookup(row.className);
        // Stops the test at an unregistered name, since the next line dereferences the record.
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MGenerator*>(made.get()), nullptr);
    }
}
