/*
 * Handles the buttons that print one solid at measurements the user types. Each handler asks for
 * lengths through a shared helper, which repeats the dimensions dialog until a check passes or the
 * user cancels. It then builds a temporary solid from the values in twips, draws its net with
 * blank labels and hands that over to be printed and deleted. The checks run while the dialog is
 * still in use, so a rejected entry brings a message and another try, and no solid is built from
 * it.
 */
#include "topics/nets/MNetsOfSolidsUtilityDlg.h"

#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPolygonPrismEx.h"
#include "ridoreva/solids/MPolygonPyramidEx.h"
#include "ridoreva/solids/MRectangularPrismEx.h"
#include "ridoreva/solids/MRectangularPyramidEx.h"
#include "ridoreva/solids/MTriangularPrismEx.h"
#include "ridoreva/solids/MTriangularPyramidEx.h"
#include "topics/nets/MDimensionsDlg.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <functional>
#include <initializer_list>

// The "Go" buttons: one solid at the typed measurements, printed at true size.

namespace {

QString netsUtilityText(char const* text)
{
    // A free function has no tr of its own. Naming the dialog's class as the context lets these
    // texts share its translations.
    return QCoreApplication::translate("MNetsOfSolidsUtilityDlg", text);
}

QString netsUtilityZeroMessage()
{
    return netsUtilityText("You can't use a measurement of zero.");
}

// The dimensions dialog limits a side count to 100; a count set past it is held there.
constexpr int kNetsUtilityMostSides = 100;

} // namespace

void MNetsOfSolidsUtilityDlg::printAndDelete(MShape* net)
{
    // printNet leaves ownership with its caller and returns early on cancel, so the delete here
    // covers both outcomes.
    printNet(net);
    delete net;
}

bool MNetsOfSolidsUtilityDlg::askLengths(char const* caption1, char const* caption2, char const* caption3,
                                         char const* caption4, double lengths[4], const std::function<bool()>& check)
{
    std::unique_ptr<MDimensionsDlg> dialog;
    return queryDimensions(dialog, false, caption1, caption2, caption3, caption4, [&](MDimensionsDlg& typed) {
        // The lengths are stored before the check runs, because the callers' checks look at their
        // own array, which is this one. All four are read even where a caption is null; callers
        // ignore those entries. If the first dialog is cancelled the array is never filled, so a
        // false result must end the handler.
        lengths[0] = typed.measurement1Twips();
        lengths[1] = typed.measurement2Twips();
        lengths[2] = typed.measurement3Twips();
        lengths[3] = typed.measurement4Twips();
        return check();
    });
}

bool MNetsOfSolidsUtilityDlg::askPolygonBase(int& sides, double& edge, double& height)
{
    std::unique_ptr<MDimensionsDlg> dialog;
    // The true argument makes the first field a whole number, which is why it is read as it is and
    // not in twips.
    return queryDimensions(dialog, true, "Number of Sides", "Base Edge Length", "Height", nullptr,
                           [&](MDimensionsDlg& typed) {
                               // Too many sides are lowered without a message, 150 becoming 100,
                               // while too few are refused below.
                               sides = std::min(typed.measurement1AsIs(), kNetsUtilityMostSides);
                               edge = typed.measurement2Twips();
                               height = typed.measurement3Twips();
                               if (sides < 3) {
                                   inform(netsUtilityText("The polygonal base must have at least 3 sides."));
                                   return false;
                               }
                               // Reached with at least 3 sides, so the user sees one message at a
                               // time.
                               return allAboveZero({edge, height});
                           });
}

bool MNetsOfSolidsUtilityDlg::allAboveZero(std::initializer_list<double> lengths)
{
    for (double length : lengths) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values. It stops at the first bad length, so several zeros bring a single message.
        if (!(length > 0)) {
            inform(netsUtilityZeroMessage());
            return false;
        }
    }
    return true;
}

bool MNetsOfSolidsUtilityDlg::askTriangularBase(double lengths[4])
{
    return askLengths("Base Side 1", "Base Side 2", "Base Side 3", "Height", lengths, [&] {
        // A side of 0 fails the strict triangle test first.
        if (!triangleIsPossible(lengths[0], lengths[1], lengths[2])) {
            inform(netsUtilityText("Those side lengths can't form a triangle."));
            return false;
        }
        // Sides that form a triangle are already above 0, so in practice this catches a height of
        // zero.
        return allAboveZero({lengths[0], lengths[1], lengths[2], lengths[3]});
    });
}

void MNetsOfSolidsUtilityDlg::on_pushButtonTriangularPrism_clicked()
{
    // Left unset on purpose of the query: it is filled only once a dialog has been accepted, so it
    // must not be read after a false result.
    double l[4];
    if (!askTriangularBase(l))
        return;
    MTriangularPrismEx solid(l[0], l[1], l[2], l[3], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonCube_clicked()
{
    double l[4];
    // Has its own check instead of allAboveZero because the message speaks of an edge length.
    const bool accepted = askLengths("Edge Length", nullptr, nullptr, nullptr, l, [&] {
        if (l[0] > 0)
            return true;
        inform(netsUtilityText("You can't use an edge length of zero."));
        return false;
    });
    if (!accepted)
        return;
    // One typed edge serves as length, width and height.
    MRectangularPrismEx solid(l[0], l[0], l[0], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonRectangularPrism_clicked()
{
    double l[4];
    if (!askLengths("Length", "Width", "Height", nullptr, l, [&] { return allAboveZero({l[0], l[1], l[2]}); }))
        return;
    MRectangularPrismEx solid(l[0], l[1], l[2], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::queryPolygonPrism(int sides)
{
    double l[4];
    // The side count is fixed by the button, so just the edge, l[0], and the height, l[1], are
    // asked for.
    if (!askLengths("Edge Length", "Height", nullptr, nullptr, l, [&] { return allAboveZero({l[0], l[1]}); }))
        return;
    MPolygonPrismEx solid(sides, l[0], l[1], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPentagonalPrism_clicked()
{
    queryPolygonPrism(5);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHexagonalPrism_clicked()
{
    queryPolygonPrism(6);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHeptagonalPrism_clicked()
{
    queryPolygonPrism(7);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonOctagonalPrism_clicked()
{
    queryPolygonPrism(8);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPolygonPrism_clicked()
{
    int sides = 0;
    double edge = 0;
    double height = 0;
    // All three values are written through references in each round, so after a true result they
    // are the ones that passed.
    if (!askPolygonBase(sides, edge, height))
        return;
    MPolygonPrismEx solid(sides, edge, height, CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonTriangularPyramid_clicked()
{
    double l[4];
    if (!askTriangularBase(l))
        return;
    // The first three lengths are the base sides, already known to form a triangle, and the fourth
    // is the height.
    MTriangularPyramidEx solid(l[0], l[1], l[2], l[3], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), blank(), blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonSquarePyramid_clicked()
{
    double l[4];
    if (!askLengths("Base Edge Length", "Height", nullptr, nullptr, l, [&] { return allAboveZero({l[0], l[1]}); }))
        return;
    // The base edge is passed twice to make the rectangle a square; l[1] is the height.
    MRectangularPyramidEx solid(l[0], l[0], l[1], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), blank(), 0, nullptr, false));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonRectangularPyramid_clicked()
{
    double l[4];
    if (!askLengths("Base Length", "Base Width", "Height", nullptr, l, [&] { return allAboveZero({l[0], l[1], l[2]}); }))
        return;
    MRectangularPyramidEx solid(l[0], l[1], l[2], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), blank(), 0, nullptr, false));
}

void MNetsOfSolidsUtilityDlg::queryPolygonPyramid(int sides)
{
    double l[4];
    // Works as queryPolygonPrism does, with the edge of the base in l[0] and the height in l[1].
    if (!askLengths("Base Edge Length", "Height", nullptr, nullptr, l, [&] { return allAboveZero({l[0], l[1]}); }))
        return;
    MPolygonPyramidEx solid(sides, l[0], l[1], CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 1, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPentagonalPyramid_clicked()
{
    queryPolygonPyramid(5);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHexagonalPyramid_clicked()
{
    queryPolygonPyramid(6);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHeptagonalPyramid_clicked()
{
    queryPolygonPyramid(7);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonOctagonalPyramid_clicked()
{
    queryPolygonPyramid(8);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPolygonPyramid_clicked()
{
    int sides = 0;
    double edge = 0;
    double height = 0;
    // Shares its limits with the polygon prism: 3 to 100 sides, with edge and height above 0.
    if (!askPolygonBase(sides, edge, height))
        return;
    MPolygonPyramidEx solid(sides, edge, height, CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 1, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonCylinder_clicked()
{
    double l[4];
    if (!askLengths("Radius", "Height", nullptr, nullptr, l, [&] { return allAboveZero({l[0], l[1]}); }))
        return;
    // The dialog asks for the radius first, but the solid takes the height first, so the two are
    // swapped. A radius of 1 inch and a height of 2 arrive as 1440 and 2880 and are passed as
    // 2880, 1440.
    MCylinder solid(l[1], l[0], 0, CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 0, nullptr));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonCone_clicked()
{
    double l[4];
    if (!askLengths("Radius", "Height", nullptr, nullptr, l, [&] { return allAboveZero({l[0], l[1]}); }))
        return;
    // Swapped for the same reason as in the cylinder; passing them in typed order would still
    // compile and print a cone of the wrong shape.
    MCone solid(l[1], l[0], 0, CString());
    printAndDelete(solid.drawNet(blank(), blank(), blank(), 0, nullptr));
}
