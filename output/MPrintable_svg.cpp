/*
 * Produces SVG bytes either through an installed drawer or with the built-in writer, which
 * measures the object first because the ascent places the baseline.
 */
#include "output/MPrintable.h"

#include "core/CPoint.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "output/VnSvgEmitter.h"

QByteArray MPrintable::vnSvgBytes(int margin)
{
    // A null sink measures with the built-in metrics, as the writer below will draw.
    VnPainter measuring(static_cast<VnPaintSink*>(nullptr), 1, 1);
    prepareOutputPD(&measuring, 0, 1.0);
    CPoint origin(0, 0);
    MTextSize const size = PDOutput(&measuring, origin, 1);

    VnSvgEmitter writer;
    writer.begin(1, 1);
    {
        VnPainter painter(&writer, 1, 1);
        prepareOutputPD(&painter, 0, 1.0);
        // An ascent of 300 puts the baseline at -300, so the box's top lies at zero.
        CPoint at(0, -int(size.ascent()));
        PDOutput(&painter, at, 0);
    }
    // The block above has already destroyed the painter, so drawing is over before the writer
    // finishes.
    return writer.endCropped(margin);
}

namespace {

MPrintable::SvgDrawer g_printableSvgDrawer = nullptr;

} // namespace

void MPrintable::setSvgDrawer(SvgDrawer drawer)
{
    g_printableSvgDrawer = drawer;
}

QByteArray MPrintable::svgBytes()
{
    return g_printableSvgDrawer ? g_printableSvgDrawer(*this) : vnSvgBytes(0);
}
