/*
 * Collects the labels and class names of the index's "Constructions" group into a map, then
 * compares it with the expected entries and creates each class from its registered name.
 */
#include "app/MTopicCatalogue.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "topics/constructions/MConstructionGenerator.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <map>
#include <memory>

// The index's "Constructions" group opens every construction topic and preset by a registered class.
TEST(ConstructionCatalogue, EveryEntryMakesItsConstructionSet)
{
    const std::map<QString, QString> wanted = {
        {"Medians of a triangle", "MConstructMediansGenerator"},
        {"Centroid", "MConstructCentroidGenerator"},
        {"Orthocenter", "MConstructOrthocenterGenerator"},
        {"Incenter", "MConstructIncenterGenerator"},
        {"Circumcenter", "MConstructCircumcenterGenerator"},
        {"Line segments", "MConstructLineSegmentsGenerator"},
        {"Angles", "MConstructAnglesGenerator"},
        {"Circles", "MConstructCirclesGenerator"},
        {"Triangles", "MConstructTrianglesGenerator"},
        {"Altitudes of a triangle", "MConstructAltitudesGenerator"},
        {"Angle bisectors", "MConstructAngleBisectorGenerator"},
        {"Perpendicular bisectors", "MConstructPerpBisectorGenerator"},
    };
    std::map<QString, QString> found;
    const MTopicTable index = indexTopicGroups();
    for (std::size_t g = 0; g < index.count; ++g) {
        const MTopicGroupRow& group = index.groups[g];
        // The scan goes on after a match, so rows from any further group with this heading would
        // join the same map.
        if (QString(group.heading) != QStringLiteral("Constructions"))
            continue;
        for (std::size_t r = 0; r < group.count; ++r)
            found[QString(group.rows[r].label)] = QString(group.rows[r].className);
    }
    for (const auto& [label, className] : wanted) {
        SCOPED_TRACE(label.toStdString());
        // Must come before the lookup below: operator[] would insert an empty class name for a
        // missing label.
        ASSERT_EQ(found.count(label), 1u);
        EXPECT_EQ(found[label], className);
        // The UTF-8 bytes are a temporary that lives to the end of this full expression, long
        // enough for the CString and the lookup.
        CRuntimeClass* record = globalObjectMapLookup(CString(className.toUtf8().constData()));
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        // The cast asks for a construction set, so a registered class of another kind fails even
        // under the right label.
        EXPECT_NE(dynamic_cast<MConstructionGenerator*>(made.get()), nullptr);
    }
}
