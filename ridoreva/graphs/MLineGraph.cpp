/*
 * Holds a number line's range, length, display mode and intervals, and gives the painting code its
 * pens and brushes. The list holds heap objects made by addInterval or by loading, and
 * deleteAllFeatures frees them, so every copy path goes through copyIntervals to get objects of
 * its own. Copying and loading append to the list, which is why assignment empties it first. An
 * answer line merged by addFigure switches the whole line to display mode 2, and the pen and brush
 * getters read that mode at each call.
 */
#include "ridoreva/graphs/MLineGraph.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/graphs/MInterval.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLineGraph, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int lineGraphRecordVersion = 1;

// The square cap lengthens a stroke by half its width at both ends, 28 units for the 56-wide
// interval pen. The miter join keeps the tips of the arrowheads pointed.
QPen lineGraphPen(int width, const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QColor lineGraphBlue()
{
    return QColor(10, 10, 240);
}

QColor lineGraphRed()
{
    return QColor(250, 10, 10);
}

} // namespace

MLineGraph::MLineGraph() = default;

MLineGraph::MLineGraph(int xMin, int xMax, double lengthInches)
    : m_xMin(xMin)
    , m_xMax(xMax)
    , m_lengthInches(lengthInches)
{
}

// The list starts empty, so copyIntervals leaves exactly other's intervals, in the same order. A
// new field has to be added here, in copyGraph and in both halves of Serialize.
MLineGraph::MLineGraph(const MLineGraph& other)
    : CObject()
    , MMathFigure()
    , m_xMin(other.m_xMin)
    , m_xMax(other.m_xMax)
    , m_lengthInches(other.m_lengthInches)
    , m_displayMode(other.m_displayMode)
{
    copyIntervals(other);
}

MLineGraph& MLineGraph::operator=(const MLineGraph& other)
{
    // Without this test a self-assignment would delete the very intervals it is about to copy.
    if (this == &other)
        return *this;
    deleteAllFeatures();
    copyGraph(other);
    return *this;
}

MLineGraph::~MLineGraph()
{
    deleteAllFeatures();
}

void MLineGraph::setDefaultValues()
{
    m_xMin = -10;
    m_xMax = 10;
    m_lengthInches = 2.0;
    m_displayMode = 0;
}

void MLineGraph::copyGraph(const MLineGraph& other)
{
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_lengthInches = other.m_lengthInches;
    m_displayMode = other.m_displayMode;
    copyIntervals(other);
}

void MLineGraph::copyIntervals(const MLineGraph& other)
{
    // Only the intervals other holds when the call starts, also when other is this line.
    const int count = other.m_intervals.count();
    // GetNext moves on before the copy is appended. With two intervals copied onto themselves, the
    // second step already reaches the first new copy, so the position alone would not end the
    // loop.
    CPtrList::Position position = other.m_intervals.headPosition();
    for (int i = 0; i < count && position; ++i)
        addInterval(*static_cast<const MInterval*>(other.m_intervals.GetNext(position)));
}

void MLineGraph::addInterval(const MInterval& interval)
{
    m_intervals.AddTail(new MInterval(interval));
}

void MLineGraph::deleteAllFeatures()
{
    while (!m_intervals.isEmpty())
        delete static_cast<MInterval*>(m_intervals.RemoveHead());
}

const MInterval* MLineGraph::intervalAt(int i) const
{
    const CPtrList::Position position = m_intervals.FindIndex(i);
    return position ? static_cast<const MInterval*>(m_intervals.GetAt(position)) : nullptr;
}

int MLineGraph::setSize(int xMin, int xMax, double lengthInches)
{
    // Written as a negated condition so that a NaN length, for which each comparison is false, is
    // refused too. maxInches plays no part here: 150 inches is stored, and isDrawable then turns
    // it down.
    if (!(xMin < xMax && lengthInches > 0))
        return 0;
    m_xMin = xMin;
    m_xMax = xMax;
    m_lengthInches = lengthInches;
    return 1;
}

int MLineGraph::setSize(int xMin, int xMax)
{
    if (!(xMin < xMax && m_lengthInches > 0))
        return 0;
    m_xMin = xMin;
    m_xMax = xMax;
    return 1;
}

int MLineGraph::setSize(double lengthInches)
{
    if (!(lengthInches > 0))
        return 0;
    m_lengthInches = lengthInches;
    return 1;
}

bool MLineGraph::isDrawable() const
{
    // Painting relies on this before it divides by the range. It also limits the length to 100 *
    // 1440 = 144000 units.
    return m_xMin < m_xMax && m_lengthInches > 0 && m_lengthInches <= maxInches;
}

bool MLineGraph::operator==(const MLineGraph& other) const
{
    if (m_intervals.count() != other.m_intervals.count())
        return false;
    // The search restarts at other's head for each interval, so order does not matter: A, B equals
    // B, A. Two empty lists are equal.
    for (CPtrList::Position position = m_intervals.headPosition(); position;) {
        const auto* interval = static_cast<const MInterval*>(m_intervals.GetNext(position));
        bool found = false;
        for (CPtrList::Position theirs = other.m_intervals.headPosition(); theirs && !found;)
            found = *interval == *static_cast<const MInterval*>(other.m_intervals.GetNext(theirs));
        if (!found)
            return false;
    }
    return true;
}

QPen MLineGraph::getAxisPen() const
{
    return lineGraphPen(24, m_displayMode == 1 ? QColor(210, 4, 4) : QColor(Qt::black));
}

QPen MLineGraph::getTickPen() const
{
    return lineGraphPen(16, m_displayMode == 1 ? QColor(210, 4, 4) : QColor(Qt::black));
}

QPen MLineGraph::getDotPen() const
{
    return lineGraphPen(8, m_displayMode == 1 || m_displayMode == 2 ? lineGraphRed() : lineGraphBlue());
}

QPen MLineGraph::getIntervalPen() const
{
    return lineGraphPen(56, m_displayMode == 1 || m_displayMode == 2 ? lineGraphRed() : lineGraphBlue());
}

QBrush MLineGraph::getClosedIntervalBrush() const
{
    return QBrush(m_displayMode == 1 || m_displayMode == 2 ? lineGraphRed() : lineGraphBlue());
}

QBrush MLineGraph::getOpenIntervalBrush() const
{
    // The white fill covers the thick stretch under an open dot, which works because drawIntervals
    // paints the stretch first.
    return QBrush(Qt::white);
}

void MLineGraph::addFigure(MMathFigure* figure)
{
    // Taken over before the type test, so the figure is deleted on every way out. Null fails the
    // cast and changes nothing.
    const std::unique_ptr<MMathFigure> owned(figure);
    if (const auto* answer = dynamic_cast<const MLineGraph*>(figure)) {
        copyIntervals(*answer);
        // The mode belongs to the line, not to single intervals, so those it already had turn to
        // the answer colour as well.
        m_displayMode = 2;
    }
}

bool MLineGraph::equalsFigure(const MMathFigure& other) const
{
    const auto* line = dynamic_cast<const MLineGraph*>(&other);
    return line && *this == *line;
}

MTextSize MLineGraph::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, measureOnly);
}

void MLineGraph::Serialize(CArchive& ar)
{
    // Both halves must keep the same field order, with the count ahead of the objects.
    if (ar.IsStoring()) {
        ar << lineGraphRecordVersion;
        ar.writeInts({m_xMin, m_xMax});
        ar << m_lengthInches;
        ar.writeInts({m_displayMode});
        ar.WriteCount(unsigned(m_intervals.count()));
        for (CPtrList::Position position = m_intervals.headPosition(); position;)
            ar.WriteObject(static_cast<const CObject*>(m_intervals.GetNext(position)));
        return;
    }
    readRecordVersion(ar, lineGraphRecordVersion);
    ar.readInts({&m_xMin, &m_xMax});
    readFigureLength(ar, m_lengthInches, 1440);
    ar.readInts({&m_displayMode});
    const unsigned int count = ar.ReadCount();
    // The count never sizes anything: reading stops where the data ends.
    for (unsigned int i = 0; i < count && !ar.HasRunOut(); ++i) {
        // Null results are left out because the loops over the list dereference its entries
        // unchecked.
        if (CObject* object = ar.ReadOwnedObject(VN_RUNTIME_CLASS(MInterval)))
            m_intervals.AddTail(static_cast<MInterval*>(object));
    }
}
