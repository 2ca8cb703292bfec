/*
 * Holds one graph's settings, placement and element rows, and turns them into a line of maths.
 * addGraphToChoice builds a graph from the settings, draws the elements on it and passes it to
 * stackWithGraph, which sets text and graph in a vertical list. The static helpers touch no record
 * state, and MUserQuestionGraph uses them too.
 */
#include "customquestions/MUserChoiceGraph.h"

#include "core/CArchive.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <memory>

namespace {

constexpr unsigned int userChoiceGraphRecordVersion = 1;
// Rows a reset list shows at least.
constexpr int userChoiceGraphMinimumRows = 2;

} // namespace

MUserChoiceGraph::MUserChoiceGraph()
{
    graphSettings.setPhysicalSize(standardSize, standardSize);
}

MUserChoiceGraph::MUserChoiceGraph(const MUserChoiceGraph& other)
    : graphSettings(other.graphSettings)
    , placeBelow(other.placeBelow)
    , elements(other.elements)
{
}

MUserChoiceGraph& MUserChoiceGraph::operator=(const MUserChoiceGraph& other)
{
    if (this == &other)
        return *this;
    graphSettings = other.graphSettings;
    placeBelow = other.placeBelow;
    elements = other.elements;
    return *this;
}

MUserChoiceGraph::~MUserChoiceGraph() = default;

// Saving and loading follow one sequence: version, flag, settings, elements. A change of order on
// one side alone would make stored records unreadable.
void MUserChoiceGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << userChoiceGraphRecordVersion;
        ar.writeInts({placeBelow});
    } else {
        readRecordVersion(ar, userChoiceGraphRecordVersion);
        ar.readInts({&placeBelow});
        // Any nonzero stored flag becomes 1, so a 5 in the archive still places the graph below.
        placeBelow = placeBelow ? 1 : 0;
    }
    graphSettings.Serialize(ar);
    elements.Serialize(ar);
}

MMathList MUserChoiceGraph::stackWithGraph(const MMathList& text, MRidorevaGraph* graph, int graphBelow,
                                           bool blankLineBetween)
{
    auto lines = std::make_unique<MVerticalList>();
    auto* graphObject = new MMathObject(static_cast<MMathFigure*>(graph));
    const MMathList blank(MMathObject(" "));
    // With text T, a nonzero graphBelow and a blank line, the rows are T, blank, graph; with
    // graphBelow 0 they are graph, blank, T.
    if (graphBelow) {
        lines->append(text);
        if (blankLineBetween)
            lines->append(blank);
        lines->append(graphObject);
    } else {
        lines->append(graphObject);
        if (blankLineBetween)
            lines->append(blank);
        lines->append(text);
    }
    MMathList stacked;
    stacked.append(new MMathObject(lines.release()));
    return stacked;
}

MMathList MUserChoiceGraph::addGraphToChoice(const MMathList& choice)
{
    std::unique_ptr<MRidorevaGraph> graph(graphSettings.createGraph());
    elements.addAllToGraph(*graph);
    return stackWithGraph(choice, graph.release(), placeBelow);
}

void MUserChoiceGraph::resetElements(MUserGraphElementList& list, unsigned int colour)
{
    // This only sets a minimum: a list of five keeps its five rows, all emptied below, while an
    // empty list gets two.
    list.growTo(userChoiceGraphMinimumRows);
    list.setColorAll(colour);
    list.setTextAll(CString());
    list.setThicknessFactorAll(1.0);
}

void MUserChoiceGraph::reset()
{
    graphSettings.resetSizeWindowAndOptions(standardSize);
    placeBelow = 1;
    resetElements(elements, 0xAA0000);
}
