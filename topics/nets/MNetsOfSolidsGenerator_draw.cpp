/*
 * Builds a solid and its flattened net, keeping the printed measures apart from the drawn
 * proportions, so that a wrong measure can stand on a true drawing. The draw members share one
 * course: scale the dimensions, build and label the solid, flatten it with drawNet, and let
 * placeNet hand out the nets. They read m_live, m_netVariant and m_labelSolid, and some also
 * m_solidKind or m_useDiameter, so these must be set first.
 */
#include "topics/nets/MNetsOfSolidsGenerator.h"

#include "ridoreva/elements/MLabel.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPolygonPrismEx.h"
#include "ridoreva/solids/MPolygonPyramidEx.h"
#include "ridoreva/solids/MRectangularPrismEx.h"
#include "ridoreva/solids/MRectangularPyramidEx.h"
#include "ridoreva/solids/MTriangularPrismEx.h"
#include "ridoreva/solids/MTriangularPyramidEx.h"

#include <algorithm>
#include <cmath>

// Every member: the labels show the given values; the drawing takes them too, or the problem's own with
// keepTrueShape; the largest drawing dimension is scaled to the member's constant.

void MNetsOfSolidsGenerator::placeNet(MShape* labelled, MShape* outline, int labelNet, MShape*& netOut,
                                      MShape** labelledNetOut)
{
    // When the measures are wanted apart from the net, the labelled net and the bare outline both
    // go to the caller. Otherwise the labelled net is the net, a spare outline is freed (deleting
    // null does nothing), and labelledNetOut is left as it was, so a caller that passes it with
    // labelNet set has to clear it beforehand.
    if (!labelNet && labelledNetOut) {
        *labelledNetOut = labelled;
        netOut = outline;
    } else {
        netOut = labelled;
        delete outline;
    }
}

void MNetsOfSolidsGenerator::drawTriangularPrism(MShape*& solidOut, MShape*& netOut, double a, double b,
                                                 double c, double h, int labelNet, int keepTrueShape,
                                                 MShape** labelledNetOut)
{
    const double da = keepTrueShape ? m_baseSide1 : a, db = keepTrueShape ? m_baseSide2 : b;
    const double dc = keepTrueShape ? m_baseSide3 : c, dh = keepTrueShape ? m_height : h;
    // Half the height is compared, so a prism may be drawn up to 2000 high while its sides stay
    // within 1000. Sides 3, 4, 5 and height 12 give 1000 / 6: the sides become 500, 667 and 833,
    // the height 2000. At least one dimension must be above zero.
    const double k = 1000 / std::max({da, db, dc, dh / 2});
    auto* solid = new MTriangularPrismEx(da * k, db * k, dc * k, dh * k, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        solid->labelSide(1, measureLabel(a));
        solid->labelSide(2, measureLabel(b));
        solid->labelSide(3, measureLabel(c));
        solid->labelHeight(measureLabel(h));
    }
    solidOut = solid;
    // Measures are typeset when they are wanted on the net or on a second copy; drawNet is asked
    // for a bare outline in the second case.
    const bool labels = labelNet || labelledNetOut;
    MShape* outline = nullptr;
    MShape* net = labels ? solid->drawNet(measureLabel(a), measureLabel(b), measureLabel(c), measureLabel(h),
                                          blank(), m_netVariant, labelNet ? nullptr : &outline)
                         : solid->drawNet(blank(), blank(), blank(), blank(), blank(), m_netVariant, nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

void MNetsOfSolidsGenerator::drawRectangularPrism(MShape*& solidOut, MShape*& netOut, int, double l, double w,
                                                  double h, int labelNet, int keepTrueShape,
                                                  MShape** labelledNetOut)
{
    const double dl = keepTrueShape ? m_baseSide1 : l, dw = keepTrueShape ? m_baseSide2 : w;
    const double dh = keepTrueShape ? m_height : h;
    // The longest edge is drawn 800 long: 4 by 2 by 5 gives a factor of 160 and edges of 640, 320
    // and 800.
    const double k = 800 / std::max({dl, dw, dh});
    auto* solid = new MRectangularPrismEx(dl * k, dw * k, dh * k, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        solid->labelLength(measureLabel(l));
        solid->labelWidth(measureLabel(w));
        solid->labelHeight(measureLabel(h));
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    MShape* outline = nullptr;
    MShape* net = labels ? solid->drawNet(measureLabel(l), measureLabel(w), measureLabel(h), m_netVariant,
                                          labelNet ? nullptr : &outline)
                         : solid->drawNet(blank(), blank(), blank(), m_netVariant, nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

void MNetsOfSolidsGenerator::drawPolygonPrism(MShape*& solidOut, MShape*& netOut, int, double a, double h,
                                              double p, int labelNet, int keepTrueShape,
                                              MShape** labelledNetOut)
{
    const double da = keepTrueShape ? m_baseSide1 : a, dh = keepTrueShape ? m_height : h;
    // The apothem p is printed but has no part in the drawing, which follows from the base edge
    // and the height: 3 and 6 give a factor of 125, so 375 and 750.
    const double k = 750 / std::max(da, dh);
    // The kind's number itself is the first argument here, and drawPolygonPyramid passes it less
    // 5, so renumbering the kinds would change the shapes drawn.
    auto* solid = new MPolygonPrismEx(m_solidKind, da * k, dh * k, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        solid->labelBaseEdge(measureLabel(a));
        solid->labelHeight(measureLabel(h));
        solid->drawAndLabelApothem(measureLabel(p));
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    MShape* outline = nullptr;
    MShape* net = labels ? solid->drawNet(measureLabel(a), measureLabel(h), measureLabel(p), m_netVariant,
                                          labelNet ? nullptr : &outline)
                         : solid->drawNet(blank(), blank(), blank(), m_netVariant, nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

// h shapes the drawing and is not printed, while the slant height t is printed and does not shape
// it. The two are not checked against each other.
void MNetsOfSolidsGenerator::drawTriangularPyramid(MShape*& solidOut, MShape*& netOut, double a, double b,
                                                   double c, double t, double h, int labelNet,
                                                   int keepTrueShape, MShape** labelledNetOut)
{
    const double da = keepTrueShape ? m_baseSide1 : a, db = keepTrueShape ? m_baseSide2 : b;
    const double dc = keepTrueShape ? m_baseSide3 : c, dh = keepTrueShape ? m_height : h;
    // The whole height counts here, unlike in the triangular prism: sides of 6 with a height of 8
    // give a factor of 125, so 750 and 1000.
    const double k = 1000 / std::max({da, db, dc, dh});
    auto* solid = new MTriangularPyramidEx(da * k, db * k, dc * k, dh * k, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        solid->labelSide(1, measureLabel(a), 0);
        solid->labelSide(2, measureLabel(b), 1);
        solid->labelSide(3, measureLabel(c), 0);
        solid->drawAndLabelSlantHeight(3, measureLabel(t), 0);
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    MShape* outline = nullptr;
    // drawNet takes seven labels; the measures fill the first three and the sixth, and the rest
    // stay blank.
    MShape* net = labels
                      ? solid->drawNet(measureLabel(a), measureLabel(b), measureLabel(c), blank(), blank(),
                                       measureLabel(t), blank(), m_netVariant, labelNet ? nullptr : &outline)
                      : solid->drawNet(blank(), blank(), blank(), blank(), blank(), blank(), blank(),
                                       m_netVariant, nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

void MNetsOfSolidsGenerator::drawRectangularPyramid(MShape*& solidOut, MShape*& netOut, int, double l,
                                                    double w, double h, double s, int labelNet,
                                                    int keepTrueShape, MShape** labelledNetOut)
{
    const double dl = keepTrueShape ? m_baseSide1 : l, dw = keepTrueShape ? m_baseSide2 : w;
    const double dh = keepTrueShape ? m_height : h;
    // l, w and h set the proportions, and s is just printed. For 10, 5 and 4 the factor is 100, so
    // the solid is built 1000 by 500 by 400.
    const double k = 1000 / std::max({dl, dw, dh});
    auto* solid = new MRectangularPyramidEx(dl * k, dw * k, dh * k, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        solid->labelLength(measureLabel(l), 0);
        solid->labelWidth(measureLabel(w), 0);
        solid->drawAndLabelSlantHeightFromWidth(measureLabel(s));
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    MShape* outline = nullptr;
    MShape* net = labels ? solid->drawNet(measureLabel(l), measureLabel(w), blank(), measureLabel(s),
                                          m_netVariant, labelNet ? nullptr : &outline, false)
                         : solid->drawNet(blank(), blank(), blank(), blank(), m_netVariant, nullptr, false);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

void MNetsOfSolidsGenerator::drawPolygonPyramid(MShape*& solidOut, MShape*& netOut, int, double a, double h,
                                                double p, double s, int labelNet, int keepTrueShape,
                                                MShape** labelledNetOut)
{
    const double da = keepTrueShape ? m_baseSide1 : a, dh = keepTrueShape ? m_height : h;
    const double k = 750 / std::max(da, dh);
    auto* solid = new MPolygonPyramidEx(m_solidKind - 5, da * k, dh * k, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        solid->labelBaseEdge(measureLabel(a));
        solid->drawAndLabelSlantHeight(measureLabel(s));
        solid->drawAndLabelApothem(measureLabel(p));
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    MShape* outline = nullptr;
    // The order here is edge, apothem, slant height, while the prism's net takes edge, height,
    // apothem. The labels share one type, so a swap would still compile.
    MShape* net = labels ? solid->drawNet(measureLabel(a), measureLabel(p), measureLabel(s), m_netVariant,
                                          labelNet ? nullptr : &outline)
                         : solid->drawNet(blank(), blank(), blank(), m_netVariant, nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

void MNetsOfSolidsGenerator::drawCylinder(MShape*& solidOut, MShape*& netOut, double r, double h,
                                          int labelNet, int keepTrueShape, MShape** labelledNetOut)
{
    const double dr = keepTrueShape ? m_radius : r, dh = keepTrueShape ? m_height : h;
    // The diameter, not the radius, is compared with the height: radius 3 and height 4 give 1100 /
    // 6, so a radius of 550 and a height of 733.
    const double k = 1100 / std::max(2 * dr, dh);
    auto* solid = new MCylinder(dh * k, dr * k, 0, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        // The radius is doubled for the label alone, so r stays a radius throughout: 2.5 prints as
        // 5.
        if (m_useDiameter)
            solid->drawAndLabelDiameter(measureLabel(2 * r));
        else
            solid->drawAndLabelRadius(measureLabel(r));
        solid->labelHeight(measureLabel(h), 1, 0, 40);
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    const MLabel radiusLabel = labels && !m_useDiameter ? measureLabel(r) : blank();
    const MLabel diameterLabel = labels && m_useDiameter ? measureLabel(2 * r) : blank();
    MShape* outline = nullptr;
    // An outline is requested under the same condition by which placeNet hands one out; were they
    // to differ, netOut could end up null.
    MShape* net = solid->drawNet(radiusLabel, diameterLabel, labels ? measureLabel(h) : blank(), m_netVariant,
                                 labels && !labelNet ? &outline : nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}

void MNetsOfSolidsGenerator::drawCone(MShape*& solidOut, MShape*& netOut, double r, double s, int labelNet,
                                      int keepTrueShape, MShape** labelledNetOut)
{
    // MCone is built from a height, so it is worked out from the slant height: slant 5 and radius
    // 3 give a height of 4, and the factor 1000 / 6 makes that 667 with a radius of 500. A slant
    // shorter than m_radius, such as 2 against 3, gives height 0 and a flat figure instead of NaN.
    const double dr = keepTrueShape ? m_radius : r, ds = keepTrueShape ? m_slantHeight : s;
    // The height always comes from the problem's own radius; never the root of a negative.
    const double e = std::sqrt(std::max(0.0, ds * ds - m_radius * m_radius));
    const double largest = std::max(2 * dr, e);
    // With no extent at all the factor is 0, since 1000 / 0 is infinite and times 0 would send NaN
    // to MCone.
    const double k = largest > 0 ? 1000 / largest : 0;
    auto* solid = new MCone(e * k, dr * k, 0, CString());
    if (m_live.withMeasurements == 1 && m_labelSolid) {
        if (m_useDiameter)
            solid->drawAndLabelDiameter(measureLabel(2 * r));
        else
            solid->drawAndLabelRadius(measureLabel(r));
        solid->labelSlantHeight(measureLabel(s));
    }
    solidOut = solid;
    const bool labels = labelNet || labelledNetOut;
    const MLabel radiusLabel = labels && !m_useDiameter ? measureLabel(r) : blank();
    const MLabel diameterLabel = labels && m_useDiameter ? measureLabel(2 * r) : blank();
    MShape* outline = nullptr;
    // The slant height takes the third place, which the cylinder's net gives to its height.
    MShape* net = solid->drawNet(radiusLabel, diameterLabel, labels ? measureLabel(s) : blank(), m_netVariant,
                                 labels && !labelNet ? &outline : nullptr);
    placeNet(net, outline, labelNet, netOut, labelledNetOut);
}
