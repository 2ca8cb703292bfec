/*
 * Keeps the state of a painted coordinate plane: its window and size, its display flags and three
 * lists of features. Features come in as heap copies, and the graph deletes them when they are
 * replaced or when it is destroyed. Copying, comparing, recolouring and storing all go through one
 * set of list templates, instantiated with the feature type of the list at hand. Those templates
 * cast without a check, so each list must hold nothing but its own type. The answer key is made by
 * overwriting the feature colours, and the earlier colours are not kept.
 */
#include "ridoreva/graphs/MGraph.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "math/objects/MEquation.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/graphs/MGraphFunction.h"
#include "ridoreva/graphs/MGraphPoint.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MVerticalLine.h"

#include <cmath>
#include <cstdlib>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGraph, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int graphRecordVersion = 1;
// The colours of a line added from its equation, and of the answer key (0x00BBGGRR).
constexpr unsigned int graphLineColour = 0xD20000;
constexpr int graphLineThickness = 25;
constexpr unsigned int graphAnswerShading = 0xC8C8FF;
constexpr unsigned int graphAnswerFunction = 0x0A0AFF;
constexpr unsigned int graphAnswerLine = 0x0505F0;
constexpr unsigned int graphAnswerPoint = 0x0000FF;

// Appends deep copies, so that both graphs can delete their own features; target is not emptied
// first.
template <class Feature>
void graphCopyList(CObList& target, const CObList& source)
{
    for (CPtrList::Position position = source.headPosition(); position;)
        target.AddTail(new Feature(*static_cast<const Feature*>(source.GetNext(position))));
}

template <class Feature>
void graphDeleteList(CObList& list)
{
    // Each entry leaves the list before it is deleted, so the list never holds a dangling pointer.
    while (!list.isEmpty())
        delete static_cast<Feature*>(list.RemoveHead());
}

// Order does not matter, and one entry of theirs may match several of mine. Thus {p, p} compared
// with {p, q} gives true, while {p, q} compared with {p, p} gives false because q finds no
// partner.
template <class Feature>
bool graphHaveSame(const CObList& mine, const CObList& theirs)
{
    if (mine.count() != theirs.count())
        return false;
    for (CPtrList::Position position = mine.headPosition(); position;) {
        const auto* feature = static_cast<const Feature*>(mine.GetNext(position));
        bool found = false;
        for (CPtrList::Position other = theirs.headPosition(); other && !found;)
            found = *feature == *static_cast<const Feature*>(theirs.GetNext(other));
        if (!found)
            return false;
    }
    return true;
}

template <class Feature>
void graphRecolour(CObList& list, unsigned int colour)
{
    for (CPtrList::Position position = list.headPosition(); position;)
        static_cast<Feature*>(list.GetNext(position))->m_colour = colour;
}

// The count goes first because graphLoadList uses it to know how many objects to ask for.
void graphStoreList(CArchive& ar, const CObList& list)
{
    ar.WriteCount(unsigned(list.count()));
    for (CPtrList::Position position = list.headPosition(); position;)
        ar.WriteObject(static_cast<const CObject*>(list.GetNext(position)));
}

// The count never sizes anything: reading stops where the data ends.
template <class Feature>
void graphLoadList(CArchive& ar, CObList& list)
{
    const unsigned int count = ar.ReadCount();
    for (unsigned int i = 0; i < count && !ar.HasRunOut(); ++i) {
        // An entry that yields no object is skipped, since the other list loops dereference every
        // pointer. The list can therefore end up shorter than the stored count.
        if (CObject* object = ar.ReadOwnedObject(VN_RUNTIME_CLASS(Feature)))
            list.AddTail(static_cast<Feature*>(object));
    }
}

} // namespace

MGraph::MGraph() = default;

MGraph::MGraph(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches)
    : m_xMin(xMin)
    , m_xMax(xMax)
    , m_yMin(yMin)
    , m_yMax(yMax)
    , m_heightInches(heightInches)
    , m_widthInches(widthInches)
{
}

MGraph::MGraph(const MGraph& other)
    : CObject()
    , MMathFigure()
{
    // The member initialisers have already made the lists empty, so the deletion inside copyGraph
    // finds nothing to delete.
    copyGraph(other);
}

MGraph& MGraph::operator=(const MGraph& other)
{
    if (this != &other)
        copyGraph(other);
    return *this;
}

MGraph::~MGraph()
{
    deleteAllFeatures();
}

// Features that were turned red stay red, although the answer mode goes back to 0.
void MGraph::setDefaultValues()
{
    setSize(-5, 5, -5, 5, 3.0, 3.0);
    m_showGrid = 1;
    m_showAxisNumbers = 1;
    m_answerMode = 0;
    m_shadingColor = 0xDCDCDC;
}

void MGraph::copyGraph(const MGraph& other)
{
    if (this == &other)
        return;
    setSize(other.m_xMin, other.m_xMax, other.m_yMin, other.m_yMax, other.m_heightInches,
            other.m_widthInches);
    m_showGrid = other.m_showGrid;
    m_showAxisNumbers = other.m_showAxisNumbers;
    // Copied directly and not through setToDrawAsAnswer: the copied features already carry
    // whatever colours the other graph gave them.
    m_answerMode = other.m_answerMode;
    m_shadingColor = other.m_shadingColor;
    copyFeatures(other);
}

void MGraph::copyFeatures(const MGraph& other)
{
    // Without this test a graph copied onto itself would delete its features before reading them.
    if (this == &other)
        return;
    deleteAllFeatures();
    m_shadingColor = other.m_shadingColor;
    graphCopyList<MGraphFunction>(m_functions, other.m_functions);
    graphCopyList<MVerticalLine>(m_verticalLines, other.m_verticalLines);
    graphCopyList<MGraphPoint>(m_points, other.m_points);
}

void MGraph::deleteAllFeatures()
{
    graphDeleteList<MGraphFunction>(m_functions);
    graphDeleteList<MVerticalLine>(m_verticalLines);
    graphDeleteList<MGraphPoint>(m_points);
}

void MGraph::setSize(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches)
{
    setSize(xMin, xMax, yMin, yMax);
    setSize(heightInches, widthInches);
}

void MGraph::setSize(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
}

void MGraph::setSize(double heightInches, double widthInches)
{
    m_heightInches = heightInches;
    m_widthInches = widthInches;
}

// Zero may lie on the edge of the window: 0 to 5 is accepted, 1 to 5 is not.
bool MGraph::isValid() const
{
    return m_xMin < m_xMax && m_yMin < m_yMax && m_heightInches > 0 && m_widthInches > 0 && m_xMin <= 0 &&
           0 <= m_xMax && m_yMin <= 0 && 0 <= m_yMax;
}

// A NaN size fails the comparisons and an infinite one exceeds the limit. The limit also keeps the
// size in twips small, at most 100 * 1440 = 144000, so it converts to an integer without overflow.
bool MGraph::isDrawable() const
{
    return isValid() && m_heightInches <= maxInches && m_widthInches <= maxInches;
}

int MGraph::getXAxisZero() const
{
    if (!isDrawable())
        return margin;
    // The default window of -5 to 5 on 3 inches gives 4320 * 5 / 10 + 250 = 2410. The 64-bit
    // arithmetic keeps both the product and the span of an extreme window from overflowing, and
    // isDrawable has ruled out a span of zero.
    const long long width = (long long)(m_widthInches * 1440);
    return int(width * std::llabs(m_xMin) / ((long long)m_xMax - m_xMin)) + margin;
}

int MGraph::getYAxisZero() const
{
    if (!isDrawable())
        return margin;
    // Measured downwards from the top, so it is the part above the x-axis that counts. For -2 to 6
    // on 3 inches that is 4320 * 6 / 8 + 250 = 3490.
    const long long height = (long long)(m_heightInches * 1440);
    return int(height * m_yMax / ((long long)m_yMax - m_yMin)) + margin;
}

void MGraph::addFeature(const MVerticalLine& line)
{
    m_verticalLines.AddTail(new MVerticalLine(line));
}

void MGraph::addFeature(const MGraphFunction& function)
{
    m_functions.AddTail(new MGraphFunction(function));
}

void MGraph::addFeature(const MGraphPoint& point)
{
    m_points.AddTail(new MGraphPoint(point));
}

// B is tested first because only a line with non-zero B has a slope-intercept form. With B = 0 the
// line is vertical, and with A = 0 as well there is no line and nothing is added.
void MGraph::addFeature(const MLinearEquation& line)
{
    int a = 0;
    int b = 0;
    int c = 0;
    line.getConstants(a, b, c);
    if (b != 0) {
        const MEquation form = line.getSlopeInterceptForm(nullptr);
        addFeature(MGraphFunction(form.m_right, graphLineColour, graphLineThickness,
                                  MGraphFeature::solidStyle, MGraphFeature::plain));
    } else if (a != 0) {
        // Dividing as doubles keeps the fraction: 2x = 3 gives 1.5, where integer division would
        // give 1.
        addFeature(MVerticalLine(double(c) / double(a), graphLineColour, graphLineThickness,
                                 MGraphFeature::solidStyle, MGraphFeature::plain));
    }
}

bool MGraph::operator==(const MGraph& other) const
{
    return haveSameVerticalLines(other) && haveSameFunctions(other) && haveSamePoints(other);
}

bool MGraph::haveSameVerticalLines(const MGraph& other) const
{
    return graphHaveSame<MVerticalLine>(m_verticalLines, other.m_verticalLines);
}

bool MGraph::haveSameFunctions(const MGraph& other) const
{
    return graphHaveSame<MGraphFunction>(m_functions, other.m_functions);
}

bool MGraph::haveSamePoints(const MGraph& other) const
{
    return graphHaveSame<MGraphPoint>(m_points, other.m_points);
}

void MGraph::makeFeaturesRed()
{
    m_shadingColor = graphAnswerShading;
    graphRecolour<MGraphFunction>(m_functions, graphAnswerFunction);
    graphRecolour<MVerticalLine>(m_verticalLines, graphAnswerLine);
    graphRecolour<MGraphPoint>(m_points, graphAnswerPoint);
}

// A call with the current value returns early, so features added while the mode is on keep their
// own colours until makeFeaturesRed is called directly.
void MGraph::setToDrawAsAnswer(int on)
{
    if (on == m_answerMode)
        return;
    m_answerMode = on;
    if (on)
        makeFeaturesRed();
}

void MGraph::addFigure(MMathFigure* figure)
{
    // Ownership is taken before the type is looked at, so the figure is deleted on every path. A
    // null figure changes nothing.
    const std::unique_ptr<MMathFigure> owned(figure);
    if (const auto* answer = dynamic_cast<const MGraph*>(figure)) {
        copyFeatures(*answer);
        // Has to follow the copying, which brings in the other graph's colours and shading. Going
        // through setToDrawAsAnswer would skip the recolouring if the mode were already on.
        makeFeaturesRed();
    }
}

bool MGraph::equalsFigure(const MMathFigure& other) const
{
    const auto* graph = dynamic_cast<const MGraph*>(&other);
    return graph && *this == *graph;
}

MTextSize MGraph::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, measureOnly);
}

// Both branches must name the same values in the same order, since the reader finds each one by
// its position alone. A change to the layout therefore has to be made on both sides and needs a
// new record version.
void MGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << graphRecordVersion;
        ar.writeInts({m_xMin, m_xMax, m_yMin, m_yMax});
        ar << m_heightInches << m_widthInches;
        ar.writeInts({m_showGrid, m_showAxisNumbers});
        graphStoreList(ar, m_functions);
        graphStoreList(ar, m_verticalLines);
        graphStoreList(ar, m_points);
        return;
    }
    readRecordVersion(ar, graphRecordVersion);
    // Lives to the end of the function, so it covers the reading of all three lists.
    const MRecordNestingGuard nesting;
    ar.readInts({&m_xMin, &m_xMax, &m_yMin, &m_yMax});
    readFigureLength(ar, m_heightInches, 1440);
    readFigureLength(ar, m_widthInches, 1440);
    ar.readInts({&m_showGrid, &m_showAxisNumbers});
    graphLoadList<MGraphFunction>(ar, m_functions);
    graphLoadList<MVerticalLine>(ar, m_verticalLines);
    graphLoadList<MGraphPoint>(ar, m_points);
}
