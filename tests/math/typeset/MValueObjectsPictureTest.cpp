/*
 * Draws seven relations, pairs and tuples in one row of a single math list and saves the image for
 * a person to look at; the test itself checks only that each object has a width and that the image
 * exists and is saved.
 */
#include "TestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

// For the person looking: each value object drawn once, side by side.
TEST(MValueObjectsPicture, RelationsPairsAndTuples)
{
    MMathList page;
    const MMathObject objects[] = {
        MMathObject(MEquation("y = 2x + 1")),
        MMathObject(MInequality("x <= 1/2")),
        MMathObject(MCompoundInequality(CString("-2 <= x < 3"))),
        MMathObject(MCompoundInequality(CString("x < 1 or x >= 5"))),
        MMathObject(MOrderedPair(MExpression("1/2"), MExpression("-3"))),
        MMathObject(MOrderedNTuple(MExpression("a"), MExpression("b^2"), MExpression("c"))),
        MMathObject(MApproximation("pi ~= 3.14")),
    };
    for (const MMathObject& object : objects) {
        // getSize is not const, so a temporary copy is measured.
        EXPECT_GT(MMathObject(object).getSize(nullptr).width(), 0);
        page.append(object);
        // A text object of blanks keeps neighbouring objects apart in the row.
        page.append(MMathObject("    "));
    }
    const QImage image = page.asImage(150, 10);
    // The assertion stops the test before it tries to save a null image.
    ASSERT_FALSE(image.isNull());
    const QString folder = vnArtefactFolder();
    EXPECT_TRUE(image.save(folder + QStringLiteral("/value-objects.png")));
}
