/*
 * Holds the values of a coordinate graph, compares and archives them, and draws a graph from them.
 * Constructors, setters and archive reading store what they get without checking it. Checks come
 * at use: problems and areValid report bad values and change nothing, while createGraph draws from
 * drawableCopy, which runs correctSettings on a copy and then limits it. Copying and comparing
 * leave out the panel's controls and the standard size, which stay with their own object.
 */
#include "customquestions/MGraphSettings.h"

#include "core/CArchive.h"
#include "document/shell/MGlobalObject.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cmath>

namespace {

// Written ahead of the fields and handed to readRecordVersion on loading; it stands for the field
// order in Serialize.
constexpr unsigned int graphSettingsRecordVersion = 1;

// Rounds a window to a whole-unit range that holds the origin.
void graphSettingsCorrectRange(int& low, int& high)
{
    // After this low is at most 0 and m at least 0, so they are equal only when both are 0, and
    // the range then becomes 0 to 1. Other cases: 3 to 9 becomes 0 to 9, -5 to -2 becomes -5 to 0,
    // and 5 to 3 becomes 0 to 3.
    if (low > 0)
        low = 0;
    const int m = std::max(high, 0);
    if (high < 0 || low == m)
        high = low == m ? low + 1 : m;
}

} // namespace

MGraphSettings::MGraphSettings() = default;

// Height and width are both doubles, so a caller that swaps them still compiles.
MGraphSettings::MGraphSettings(int xMinimum, int xMaximum, int yMinimum, int yMaximum, double heightTwips,
                               double widthTwips, int labelAxesFlag, int drawGridFlag, int squareFlag,
                               int labelScaleFlag, const CString& name, int xUnits, int yUnits, int wholeOnly)
    : width(widthTwips)
    , height(heightTwips)
    , xMin(xMinimum)
    , xMax(xMaximum)
    , yMin(yMinimum)
    , yMax(yMaximum)
    , xAxisUnits(xUnits)
    , yAxisUnits(yUnits)
    , graphName(name)
    , labelAxes(labelAxesFlag)
    , drawGrid(drawGridFlag)
    , squareAspectRatio(squareFlag)
    , labelScale(labelScaleFlag)
    , wholeGridlinesOnly(wholeOnly)
{
}

MGraphSettings::MGraphSettings(const MRidorevaGraph& graph)
{
    // The graph reports height first, the reverse of this class's own getPhysicalSize.
    graph.getPhysicalSize(height, width);
    graph.getLogicalSize(xMin, xMax, yMin, yMax);
    graph.getAxisUnits(xAxisUnits, yAxisUnits);
    graph.getAxisLabels(xAxisLabel, yAxisLabel);
    graphName = graph.getName();
}

// A QObject can't be copied, so the base starts fresh, without parent or connections, and only the
// values are taken over.
MGraphSettings::MGraphSettings(const MGraphSettings& other)
    : QObject()
{
    copyValues(other);
}

MGraphSettings& MGraphSettings::operator=(const MGraphSettings& other)
{
    if (this != &other)
        copyValues(other);
    return *this;
}

MGraphSettings::~MGraphSettings() = default;

// Shared by the copy constructor and assignment. A new value field has to be added here, in
// operator== and in both halves of Serialize, or it gets lost in copies, comparisons or records.
void MGraphSettings::copyValues(const MGraphSettings& other)
{
    width = other.width;
    height = other.height;
    xMin = other.xMin;
    xMax = other.xMax;
    yMin = other.yMin;
    yMax = other.yMax;
    xAxisUnits = other.xAxisUnits;
    yAxisUnits = other.yAxisUnits;
    xAxisLabel = other.xAxisLabel;
    yAxisLabel = other.yAxisLabel;
    graphName = other.graphName;
    labelAxes = other.labelAxes;
    drawGrid = other.drawGrid;
    squareAspectRatio = other.squareAspectRatio;
    labelScale = other.labelScale;
    wholeGridlinesOnly = other.wholeGridlinesOnly;
}

// Sizes are compared exactly, so even a tiny rounding difference makes two settings unequal.
bool MGraphSettings::operator==(const MGraphSettings& other) const
{
    return width == other.width && height == other.height && xMin == other.xMin && xMax == other.xMax &&
           yMin == other.yMin && yMax == other.yMax && xAxisUnits == other.xAxisUnits &&
           yAxisUnits == other.yAxisUnits && xAxisLabel == other.xAxisLabel &&
           yAxisLabel == other.yAxisLabel && graphName == other.graphName && labelAxes == other.labelAxes &&
           drawGrid == other.drawGrid && squareAspectRatio == other.squareAspectRatio &&
           labelScale == other.labelScale && wholeGridlinesOnly == other.wholeGridlinesOnly;
}

void MGraphSettings::setPhysicalSize(double widthTwips, double heightTwips)
{
    width = widthTwips;
    height = heightTwips;
}

void MGraphSettings::setLogicalSize(int xMinimum, int xMaximum, int yMinimum, int yMaximum)
{
    xMin = xMinimum;
    xMax = xMaximum;
    yMin = yMinimum;
    yMax = yMaximum;
}

void MGraphSettings::setAxisUnits(int x, int y)
{
    xAxisUnits = x;
    yAxisUnits = y;
}

void MGraphSettings::setOptions(int labelAxesFlag, int drawGridFlag, int squareFlag, int labelScaleFlag,
                                int wholeOnly)
{
    labelAxes = labelAxesFlag;
    drawGrid = drawGridFlag;
    squareAspectRatio = squareFlag;
    labelScale = labelScaleFlag;
    wholeGridlinesOnly = wholeOnly;
}

void MGraphSettings::getPhysicalSize(double& widthTwips, double& heightTwips) const
{
    widthTwips = width;
    heightTwips = height;
}

// "%g" keeps six significant digits: 2880 stays "2880", while 2834.6457 becomes "2834.65".
void MGraphSettings::getPhysicalSize(CString& widthText, CString& heightText) const
{
    widthText.Format("%g", width);
    heightText.Format("%g", height);
}

void MGraphSettings::getLogicalSize(CString& xMinimum, CString& xMaximum, CString& yMinimum,
                                    CString& yMaximum) const
{
    xMinimum.Format("%i", xMin);
    xMaximum.Format("%i", xMax);
    yMinimum.Format("%i", yMin);
    yMaximum.Format("%i", yMax);
}

void MGraphSettings::getAxisUnits(int& x, int& y) const
{
    x = xAxisUnits;
    y = yAxisUnits;
}

void MGraphSettings::getOptions(int& labelAxesFlag, int& drawGridFlag, int& squareFlag, int& labelScaleFlag,
                                int& wholeOnly) const
{
    labelAxesFlag = labelAxes;
    drawGridFlag = drawGrid;
    squareFlag = squareAspectRatio;
    labelScaleFlag = labelScale;
    wholeOnly = wholeGridlinesOnly;
}

void MGraphSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << graphSettingsRecordVersion << width << height;
        ar.writeInts({xMin, xMax, yMin, yMax, xAxisUnits, yAxisUnits});
        ar << xAxisLabel << yAxisLabel << graphName;
        ar.writeInts({labelAxes, drawGrid, squareAspectRatio, labelScale, wholeGridlinesOnly});
        return;
    }
    readRecordVersion(ar, graphSettingsRecordVersion);
    // Fields are read in exactly the order they were written. Values are taken as they come, so a
    // record with a bad range keeps it until drawableCopy repairs the copy used for drawing.
    ar >> width >> height;
    ar.readInts({&xMin, &xMax, &yMin, &yMax, &xAxisUnits, &yAxisUnits});
    ar >> xAxisLabel >> yAxisLabel >> graphName;
    ar.readInts({&labelAxes, &drawGrid, &squareAspectRatio, &labelScale, &wholeGridlinesOnly});
}

MGraphSettings MGraphSettings::drawableCopy() const
{
    MGraphSettings copy(*this);
    // Repair comes before the limits: a negative width becomes 2880 here, whereas limiting it
    // first would give 288. A width of 0 passes the repair and is then raised to 288.
    copy.correctSettings();
    // Finiteness is tested first because std::clamp would hand a NaN straight back.
    const auto clampSize = [](double twips) {
        return std::isfinite(twips) ? std::clamp(twips, minimumSizeTwips, maximumSizeTwips) : 2880.0;
    };
    copy.width = clampSize(copy.width);
    copy.height = clampSize(copy.height);
    // Limiting can't make a range empty: after the repair it holds 0 and one end differs from 0.
    // For example, -5000000 to 0 becomes -1000000 to 0.
    for (int* end : {&copy.xMin, &copy.xMax, &copy.yMin, &copy.yMax})
        *end = std::clamp(*end, -windowLimit, windowLimit);
    return copy;
}

MRidorevaGraph* MGraphSettings::createGraph() const
{
    // Records come from documents: the graph is drawn from a repaired copy, the record stays as it is.
    const MGraphSettings drawn = drawableCopy();
    auto* graph = new MRidorevaGraph(drawn.graphName);
    // The window goes in x then y, and the height before the width. Size and labels are set before
    // drawGraph, which is given only the options and axis units.
    graph->setSize(drawn.xMin, drawn.xMax, drawn.yMin, drawn.yMax, drawn.height, drawn.width);
    graph->setXAxisLabel(drawn.xAxisLabel);
    graph->setYAxisLabel(drawn.yAxisLabel);
    graph->drawGraph(drawn.labelAxes, drawn.drawGrid, drawn.squareAspectRatio, drawn.labelScale,
                     drawn.xAxisUnits, drawn.yAxisUnits, drawn.wholeGridlinesOnly);
    return graph;
}

QStringList MGraphSettings::problems() const
{
    QStringList found;
    if (width <= 0)
        found << QCoreApplication::translate("MGraphSettings", "Width must be positive");
    if (height <= 0)
        found << QCoreApplication::translate("MGraphSettings", "Height must be positive");
    // With the origin off the graph, the range messages are held back: 5 to 5 reports just the
    // origin. In the other branch equal ends must both be 0.
    if (xMin > 0 || xMax < 0 || yMin > 0 || yMax < 0) {
        found << QCoreApplication::translate("MGraphSettings", "The origin must be on the graph");
    } else {
        if (xMin == xMax)
            found << QCoreApplication::translate("MGraphSettings", "The x-range must be at least 1 unit");
        if (yMin == yMax)
            found << QCoreApplication::translate("MGraphSettings", "The y-range must be at least 1 unit");
    }
    return found;
}

// A single problem is shown without the heading. An empty list would give the heading alone;
// areValid calls this only when something was found.
QString MGraphSettings::problemMessage(const QStringList& problems)
{
    if (problems.size() == 1)
        return problems.front();
    QString text =
        QCoreApplication::translate("MGraphSettings", "There are some problems with these settings:");
    text += QStringLiteral("\n\n");
    for (const QString& problem : problems)
        text += problem + QStringLiteral("\n\n");
    return text;
}

// The result doesn't depend on show, which only decides whether the message box appears.
bool MGraphSettings::areValid(int show) const
{
    const QStringList found = problems();
    if (show && !found.isEmpty())
        QMessageBox::information(g.mainWindow(),
                                 QCoreApplication::translate("MGraphSettings", "Graph Settings"),
                                 problemMessage(found), QMessageBox::Ok);
    return found.isEmpty();
}

// Returns to the -8 to 8 window of the member defaults; the graph dialog's resetSettings uses -10
// to 10 instead.
void MGraphSettings::resetSizeWindowAndOptions(double sizeTwips)
{
    setPhysicalSize(sizeTwips, sizeTwips);
    setLogicalSize(-8, 8, -8, 8);
    setOptions(1, 1, 0, 1, 0);
}

void MGraphSettings::correctSettings()
{
    // Only negative sizes are replaced. Zero stays, and problems still reports it.
    if (width < 0)
        width = 2880;
    if (height < 0)
        height = 2880;
    graphSettingsCorrectRange(xMin, xMax);
    graphSettingsCorrectRange(yMin, yMax);
}
