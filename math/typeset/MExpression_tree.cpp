/*
 * Gets diagrams of an expression's tree from a builder function that other code installs, and
 * hands them out or shows them in a window. Until a builder is set, the getters give null, the
 * list form is empty and the display methods do nothing.
 */
#include "math/engine/MExpression.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"

#include <atomic>
#include <memory>

namespace {

// The initial null is set at compile time, so a builder may be installed even from another file's
// static initialiser.
std::atomic<MExpression::TreeDiagramBuilder> g_treeDiagramBuilder{nullptr};

MMathFigure* buildTreeFigure(const MExpression& expression, bool withOutputForm)
{
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // installs a different builder in between.
    const MExpression::TreeDiagramBuilder builder = g_treeDiagramBuilder.load();
    return builder ? builder(expression, withOutputForm) : nullptr;
}

// The viewer only borrows the list, so the figure lives until the modal window closes.
void showTreeFigure(MMathFigure* figure, int zoom)
{
    if (!figure)
        return;
    figure->translateToQuadrant(4);
    MMathList list;
    list.append(figure);
    list.showInNewWindow(zoom, true, "");
}

} // namespace

void MExpression::setTreeDiagramBuilder(TreeDiagramBuilder builder)
{
    g_treeDiagramBuilder.store(builder);
}

MMathFigure* MExpression::getTreeDiagram() const
{
    return buildTreeFigure(*this, false);
}

MMathFigure* MExpression::getTreeDiagramWithOutputForm() const
{
    return buildTreeFigure(*this, true);
}

MMathList MExpression::getTreeDiagramWithOutputFormAsList() const
{
    MMathList list;
    if (MMathFigure* figure = getTreeDiagramWithOutputForm())
        list.append(figure);
    return list;
}

void MExpression::displayWithTree(int zoom)
{
    showTreeFigure(getTreeDiagramWithOutputForm(), zoom);
}

void MExpression::displayTreeOnly(int zoom)
{
    showTreeFigure(getTreeDiagram(), zoom);
}
