/*
 * Gives a graph preview its fixed look and builds the list it shows, leaving the order of text and
 * graph to MUserChoiceGraph::stackWithGraph.
 */
#include "customquestions/MGraphWindowSupport.h"

#include "customquestions/MUserChoiceGraph.h"
#include "dialogs/MMathListWidget.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

void vnSetUpGraphPreview(MMathListWidget* preview)
{
    preview->setPadding(5);
    preview->setZoom(120);
    preview->setAlignment(MMathListWidget::alignHCentre | MMathListWidget::alignTop);
    preview->updateGeometry();
}

MMathList vnGraphPreviewList(const QString& placeholder, MRidorevaGraph* graph, int graphBelow)
{
    // The placeholder becomes a one-object list because stackWithGraph is given a list to join
    // with the graph.
    return MUserChoiceGraph::stackWithGraph(MMathList(MMathObject(CString(placeholder))), graph, graphBelow,
                                            true);
}
