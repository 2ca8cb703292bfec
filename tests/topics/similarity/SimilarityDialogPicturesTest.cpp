/*
 * Opens the options dialogs of four generators through getDialog() and openHeadless(), then hands
 * each to saveDialogPicture under the name of its options class. An empty return fails the test,
 * while the look of the picture is compared with nothing. The generators are locals of the test,
 * so they are still alive whenever their dialog pointers are used.
 */
#include "topics/similarity/MGeoExtensionGenerators.h"
#include "topics/similarity/MProportionalPartsOptions.h"
#include "topics/similarity/MRightTriangleSimilarityOptions.h"
#include "topics/similarity/MSimilarPolygonsOptions.h"
#include "topics/similarity/MSimilarTrianglesOptions.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>

// Pictures of the four dialogs as a teacher opens them, with their sample questions; the preset opens with
// only its figure kind checked.
TEST(SimilarityDialogs, Pictures)
{
    MTriangleAngleBisectorTheoremGenerator bisector;
    bisector.getDialog()->openHeadless();
    // Both boxes are checked before the picture is taken, so the saved picture shows the state
    // asserted here.
    EXPECT_FALSE(bisector.getDialog()->findChild<QCheckBox*>("IDC_CHECK1")->isChecked());
    EXPECT_TRUE(bisector.getDialog()->findChild<QCheckBox*>("IDC_CHECK3")->isChecked());
    EXPECT_FALSE(saveDialogPicture(bisector.getDialog(), "MProportionalPartsOptions").isEmpty());
    MRightTriangleSimilarityGenerator right;
    right.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(right.getDialog(), "MRightTriangleSimilarityOptions").isEmpty());
    MSimilarPolygonsGenerator polygons;
    polygons.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(polygons.getDialog(), "MSimilarPolygonsOptions").isEmpty());
    MSimilarTrianglesGenerator triangles;
    triangles.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(triangles.getDialog(), "MSimilarTrianglesOptions").isEmpty());
}
