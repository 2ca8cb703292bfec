/*
 * Holds a coordinate plane's integer window and physical size, and derives from them the two scale
 * factors that all its conversions and edge tests go through. The factors are computed anew on
 * each call, so a change of window or size takes effect at once and nothing cached can go stale.
 * Setters that change the window or an axis label also refresh the spoken sentence, while those
 * that change only the physical size do not. Degenerate sizes give a factor of 0, which the
 * conversions turn into 0 instead of dividing by it.
 */
#include "ridoreva/graphs/MRidorevaGraph.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <cstdint>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRidorevaGraph, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Records from version 2 on carry the two axis labels; the reader tests for that before reading
// them.
constexpr unsigned int planeGraphRecordVersion = 2;

// Twips per graph unit, or 0 when the span or the length cannot give one.
double planeScaleFactor(double length, double span)
{
    // Written as a negated comparison so that a NaN span is refused along with zero and reversed
    // ones.
    if (!(span > 0) || !std::isfinite(length) || !std::isfinite(span))
        return 0;
    // A length of 2880 over a window from -10 to 10 gives 2880 / 20 = 144 twips per unit. A
    // negative length gives a negative factor, which hasDrawableWindow rejects.
    return length / span;
}

double planeDivideOrZero(double value, double factor)
{
    return factor == 0 ? 0 : value / factor;
}

} // namespace

MRidorevaGraph::MRidorevaGraph(const CString& name)
    : MShape(name)
{
    vnRefreshWindowSentence();
}

MRidorevaGraph::MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                               const CString& name, int)
    : MShape(name)
    , m_physicalWidth(width)
    , m_physicalHeight(height)
    , m_xMin(xMin)
    , m_xMax(xMax)
    , m_yMin(yMin)
    , m_yMax(yMax)
{
    vnRefreshWindowSentence();
}

MRidorevaGraph::MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                               int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                               const CString& name, int xUnits, int yUnits, int noFractionalGridlines)
    : MRidorevaGraph(xMin, xMax, yMin, yMax, height, width, name, 0)
{
    // Runs after the delegated constructor, since drawing needs the window and the physical size
    // already set.
    drawGraph(labelAxes, drawGrid, squareAspectRatio, labelScale, xUnits, yUnits, noFractionalGridlines);
}

MRidorevaGraph::MRidorevaGraph(const MRidorevaGraph& other)
    : MShape(CString())
{
    *this = other;
}

// m_contentDepth is left out: the target of an assignment keeps its own depth, and a newly copied
// plane has 0 from the member's initialiser.
MRidorevaGraph& MRidorevaGraph::operator=(const MRidorevaGraph& other)
{
    if (&other == this)
        return *this;
    MShape::operator=(other);
    // The shape part fills an empty description with the noun; a plane keeps its own sentence.
    m_description = other.m_description;
    m_contentSentence = other.m_contentSentence;
    m_nonEmpty = other.m_nonEmpty;
    m_physicalWidth = other.m_physicalWidth;
    m_physicalHeight = other.m_physicalHeight;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xAxisLabel = other.m_xAxisLabel;
    m_yAxisLabel = other.m_yAxisLabel;
    m_xAxisUnits = other.m_xAxisUnits;
    m_yAxisUnits = other.m_yAxisUnits;
    m_xTickRes = other.m_xTickRes;
    m_yTickRes = other.m_yTickRes;
    m_fineVertGridlineRes = other.m_fineVertGridlineRes;
    m_fineHorzGridlineRes = other.m_fineHorzGridlineRes;
    return *this;
}

MRidorevaGraph::~MRidorevaGraph() = default;

void MRidorevaGraph::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << planeGraphRecordVersion;
        // Width precedes height here, the reverse of the parameter order elsewhere; the loading
        // half must read them in this same order.
        ar << m_physicalWidth << m_physicalHeight;
        // Window bounds may be negative, so they travel as unsigned bit patterns: -10 is stored as
        // 4294967286 and the cast on loading brings back -10.
        ar << static_cast<unsigned int>(m_xMin) << static_cast<unsigned int>(m_xMax)
           << static_cast<unsigned int>(m_yMin) << static_cast<unsigned int>(m_yMax);
        ar << m_xAxisLabel << m_yAxisLabel;
        return;
    }
    const unsigned int version = readRecordVersion(ar, planeGraphRecordVersion);
    readFigureLength(ar, m_physicalWidth);
    readFigureLength(ar, m_physicalHeight);
    unsigned int window[4] = {};
    for (unsigned int& value : window)
        ar >> value;
    m_xMin = static_cast<int>(window[0]);
    m_xMax = static_cast<int>(window[1]);
    m_yMin = static_cast<int>(window[2]);
    m_yMax = static_cast<int>(window[3]);
    // Set before the version test, so that a version 1 record, which has no labels, does not leave
    // the object with those it had before loading.
    m_xAxisLabel = "x";
    m_yAxisLabel = "y";
    if (version >= 2)
        ar >> m_xAxisLabel >> m_yAxisLabel;
    m_xAxisUnits = 1;
    m_yAxisUnits = 1;
    // Spacings are not in the record. With -1 the gridline queries answer that there is no grid
    // until something sets them again.
    m_xTickRes = m_yTickRes = m_fineVertGridlineRes = m_fineHorzGridlineRes = -1;
    m_contentSentence = CString();
    m_nonEmpty = 0;
    m_contentDepth = 0;
}

CString MRidorevaGraph::vnDescribe(int flag) const
{
    if (flag == 0) {
        // The match is exact: with flag 0 a plane coloured (200, 0, 0) stays silent, while (201,
        // 0, 0) still gives its description.
        const QColor& colour = m_style.getColor();
        if (colour.red() == 200 && colour.green() == 0 && colour.blue() == 0)
            return CString();
    }
    return m_description;
}

void MRidorevaGraph::setSize(int xMin, int xMax, int yMin, int yMax, double height, double width)
{
    m_physicalHeight = height;
    m_physicalWidth = width;
    // The physical size is stored first, so the window overload refreshes the sentence with both
    // already in place.
    setSize(xMin, xMax, yMin, yMax);
}

void MRidorevaGraph::setSize(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    vnRefreshWindowSentence();
}

void MRidorevaGraph::setSize(double height, double width)
{
    m_physicalHeight = height;
    m_physicalWidth = width;
}

void MRidorevaGraph::forceSquareGrid()
{
    const double sx = getXScaleFactorFromGraphToRidoreva();
    const double sy = getYScaleFactorFromGraphToRidoreva();
    // With a zero factor there is no scale to match, and going on would collapse the other
    // dimension to 0.
    if (sx == 0 || sy == 0)
        return;
    // Width 2880 and height 1440 over spans of 10 give factors 288 and 144, so the width becomes
    // 144 * 10 = 1440. Equal factors take the other branch, which recomputes the same height.
    if (sx > sy)
        m_physicalWidth = sy * xSpan();
    else
        m_physicalHeight = sx * ySpan();
}

void MRidorevaGraph::setXAxisLabel(const CString& label)
{
    m_xAxisLabel = label;
    vnRefreshWindowSentence();
}

void MRidorevaGraph::setYAxisLabel(const CString& label)
{
    m_yAxisLabel = label;
    vnRefreshWindowSentence();
}

double MRidorevaGraph::xSpan() const
{
    // Subtracts in 64 bits because the difference of two ints can overflow: -2000000000 to
    // 2000000000 spans 4000000000.
    return double(std::int64_t(m_xMax) - std::int64_t(m_xMin));
}

double MRidorevaGraph::ySpan() const
{
    return double(std::int64_t(m_yMax) - std::int64_t(m_yMin));
}

double MRidorevaGraph::getXScaleFactorFromGraphToRidoreva() const
{
    return planeScaleFactor(m_physicalWidth, xSpan());
}

double MRidorevaGraph::getYScaleFactorFromGraphToRidoreva() const
{
    return planeScaleFactor(m_physicalHeight, ySpan());
}

bool MRidorevaGraph::hasDrawableWindow() const
{
    return getXScaleFactorFromGraphToRidoreva() > 0 && getYScaleFactorFromGraphToRidoreva() > 0;
}

void MRidorevaGraph::convertToGraphCoordinatesFixed(MRidorevaElement* element) const
{
    if (!element)
        return;
    const double sx = getXScaleFactorFromGraphToRidoreva();
    const double sy = getYScaleFactorFromGraphToRidoreva();
    element->applyAffineTransformation(MVector(planeDivideOrZero(1, sx), 0), MVector(0, planeDivideOrZero(1, sy)));
}

void MRidorevaGraph::convertToRidorevaCoordinatesFixed(MRidorevaElement* element) const
{
    if (!element)
        return;
    element->applyAffineTransformation(MVector(getXScaleFactorFromGraphToRidoreva(), 0),
                                       MVector(0, getYScaleFactorFromGraphToRidoreva()));
}

// Changes p in place and also returns the result, so a caller that still needs the drawing
// coordinates must keep a copy.
MPoint MRidorevaGraph::convertToGraphCoordinates(MPoint& p) const
{
    p.x = planeDivideOrZero(p.x, getXScaleFactorFromGraphToRidoreva());
    p.y = planeDivideOrZero(p.y, getYScaleFactorFromGraphToRidoreva());
    return p;
}

void MRidorevaGraph::convertToGraphCoordinates(MPoint* p) const
{
    if (p)
        convertToGraphCoordinates(*p);
}

MPoint MRidorevaGraph::convertToRidorevaCoordinates(MPoint& p) const
{
    p.x *= getXScaleFactorFromGraphToRidoreva();
    p.y *= getYScaleFactorFromGraphToRidoreva();
    return p;
}

// Chosen for const points and temporaries, which it leaves alone; a modifiable MPoint variable
// picks the overload above and is overwritten.
MPoint MRidorevaGraph::convertToRidorevaCoordinates(const MPoint& p) const
{
    return MPoint(p.x * getXScaleFactorFromGraphToRidoreva(), p.y * getYScaleFactorFromGraphToRidoreva());
}

void MRidorevaGraph::convertToRidorevaCoordinates(MPoint* p) const
{
    if (p)
        convertToRidorevaCoordinates(*p);
}

double MRidorevaGraph::convertXToRidorevaCoordinates(double x) const
{
    return x * getXScaleFactorFromGraphToRidoreva();
}

double MRidorevaGraph::convertYToRidorevaCoordinates(double y) const
{
    return y * getYScaleFactorFromGraphToRidoreva();
}

bool MRidorevaGraph::isVisibleOnGraph(const MPoint& p) const
{
    return isVisibleOnGraph(p.x, p.y);
}

bool MRidorevaGraph::isVisibleOnGraph(const double& x, const double& y) const
{
    // Points on the window's border count as visible; a NaN coordinate fails the comparisons and
    // does not.
    return m_xMin <= x && x <= m_xMax && m_yMin <= y && y <= m_yMax;
}

bool MRidorevaGraph::isNearEdge(MPoint p, double margin) const
{
    return isNearEdge(p.x, p.y, margin);
}

bool MRidorevaGraph::isNearEdge(const double& x, const double& y, double margin) const
{
    const double mx = planeDivideOrZero(margin, getXScaleFactorFromGraphToRidoreva());
    const double my = planeDivideOrZero(margin, getYScaleFactorFromGraphToRidoreva());
    // Points beyond the window also count as near. At 144 twips per unit a margin of 72 is 0.5
    // units, so in a window from -10 to 10 an x of 9.6 is near and 9.5 is not.
    return x < m_xMin + mx || x > m_xMax - mx || y < m_yMin + my || y > m_yMax - my;
}

// Vertical gridlines stand at x values, so the fallback is the x tick spacing; -1 means neither
// spacing is set.
double MRidorevaGraph::getVertGridlineRes() const
{
    if (m_fineVertGridlineRes > 0)
        return m_fineVertGridlineRes;
    return m_xTickRes > 0 ? m_xTickRes : -1;
}

double MRidorevaGraph::getHorzGridlineRes() const
{
    if (m_fineHorzGridlineRes > 0)
        return m_fineHorzGridlineRes;
    return m_yTickRes > 0 ? m_yTickRes : -1;
}

bool MRidorevaGraph::isOnXGridline(double x) const
{
    const double r = getVertGridlineRes();
    // The sign test must come first: dividing by the -1 that stands for no grid would put every
    // whole x on a gridline. With r = 0.5, x = 1.5 gives 3 and is on one, while 1.3 gives 2.6 and
    // is not.
    return r > 0 && isInteger(x / r, 400);
}

bool MRidorevaGraph::isOnYGridline(double y) const
{
    const double r = getHorzGridlineRes();
    return r > 0 && isInteger(y / r, 400);
}

void MRidorevaGraph::getLogicalSize(int& xMin, int& xMax, int& yMin, int& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

void MRidorevaGraph::getPhysicalSize(double& height, double& width) const
{
    height = m_physicalHeight;
    width = m_physicalWidth;
}

void MRidorevaGraph::getAxisLabels(CString& x, CString& y) const
{
    x = m_xAxisLabel;
    y = m_yAxisLabel;
}

void MRidorevaGraph::getAxisUnits(int& x, int& y) const
{
    x = m_xAxisUnits;
    y = m_yAxisUnits;
}

MLineSegment* MRidorevaGraph::getXAxis() const
{
    // Relies on child order as well as name: a child inserted ahead of the axes makes this return
    // null. The cast also gives null when a child with a matching name is not a line segment.
    MRidorevaElement* first = getElement(0);
    if (!first || first->getName().Find("X-Axis") < 0)
        return nullptr;
    return dynamic_cast<MLineSegment*>(first);
}

MLineSegment* MRidorevaGraph::getYAxis() const
{
    MRidorevaElement* second = getElement(1);
    if (!second || second->getName().Find("Y-Axis") < 0)
        return nullptr;
    return dynamic_cast<MLineSegment*>(second);
}
