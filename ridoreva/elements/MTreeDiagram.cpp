/*
 * Draws an expression as a tree, with operators in ellipses above their operands. nodeDiagram
 * recurses: it builds each node around its own origin, builds the figures of its children, and
 * only then, knowing their widths, sets them in a centred row below and joins them with lines.
 * Leaves are typeset as they are and end the recursion. One variant also puts the whole expression
 * above the tree, with a rule between them.
 */
#include "ridoreva/elements/MTreeDiagram.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnDepthGuard.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <memory>

namespace {

// The deepest trees the archive reads; anything deeper is cut off with a marker instead of recursing on.
struct MTreeDiagramNesting : VnDepthLimits
{
    static constexpr int maxDepth = 256;
};

constexpr int treeLabelFlags = 12;
// Measured from a node's origin to its children's origins, so the rows keep this spacing whatever
// the height of the nodes.
constexpr int treeRowDrop = 800;
// The gap lies between the output rectangles of neighbouring subtrees, not between their centres.
constexpr int treeSiblingGap = 400;

const char* operatorText(int type)
{
    switch (type) {
    case ETSUM:
        return "+";
    case ETPRODUCT:
        return "\xC3\x97";
    case ETQUOTIENT:
        return "\xC3\xB7";
    case ETPOWER:
        return "^";
    case ETABS:
        return "abs";
    case ETROOT:
        return "root";
    case ETLOG:
        return "log";
    case ETSIN:
        return "sin";
    case ETCOS:
        return "cos";
    case ETTAN:
        return "tan";
    case ETSEC:
        return "sec";
    case ETCSC:
        return "csc";
    case ETCOT:
        return "cot";
    case ETASIN:
        return "arcsin";
    case ETACOS:
        return "arccos";
    case ETATAN:
        return "arctan";
    case ETASEC:
        return "arcsec";
    case ETACSC:
        return "arccsc";
    case ETACOT:
        return "arccot";
    case ETLIMIT:
        return "lim";
    case ETCOMPOSE:
        return "o";
    case ETLAGRANGE:
        return "deriv f'";
    case ETLEIBNIZ:
        return "deriv d/dx";
    case ETGREATESTINTEGER:
        return "int";
    case ETFACTORIAL:
        return "factorial";
    case ETPERMUTATION:
        return "perm";
    case ETCOMBINATION:
        return "comb";
    case ETNORM:
        return "norm";
    default:
        // Types not listed get an empty text; their node still receives an ellipse and its
        // children.
        return "";
    }
}

MLabel* textLabel(const char* text, unsigned colour)
{
    return new MLabel(MMathObject(MFancyText(text, 0, 12, "Times New Roman", colour)), MPoint(0, 0),
                      treeLabelFlags, "");
}

MShape* nodeDiagram(const MExpression& node)
{
    // Held by a unique_ptr until it is returned, so a partly built figure is freed if something
    // below throws.
    auto shape = std::make_unique<MShape>("");
    // Lives until the function returns, so it covers the recursive calls made for the children.
    const VnDepthGuard<MTreeDiagramNesting> guard;
    if (guard.pastLimit()) {
        shape->addElement(textLabel("...", 0));
        return shape.release();
    }
    const unsigned colour = treeDiagramColour(node.status);
    // Leaves are handled before the validity test, so an invalid leaf is still typeset as content;
    // only an invalid node that is not a leaf becomes "Error", and its children are not drawn.
    if (node.isLeafNode()) {
        MMathList content{MMathObject(node, 0)};
        content.setTextColor(colour);
        shape->addElement(new MLabel(content, MPoint(0, 0), treeLabelFlags, ""));
        return shape.release();
    }
    if (!node.isValid()) {
        shape->addElement(textLabel("Error", 255));
        return shape.release();
    }

    MLabel* label = textLabel(operatorText(node.getType()), colour);
    shape->addElement(label);
    // The ellipse is sized from the measured label: a text 300 wide and 200 high gets 480 by 240,
    // centred 100 below the origin.
    const MTextSize size = label->m_content.getSize(nullptr);
    const double w = double(size.width());
    const double h = double(size.height());
    auto* ellipse = new MSimpleEllipse(MPoint(0, -h / 2), h * 1.2, w * 1.6, "");
    ellipse->m_style.setColor(int(colour), 255);
    shape->addElement(ellipse);
    // Brings the node's top edge to the origin's height, because the line from a parent ends at
    // the child's origin.
    shape->translate(0, -shape->getOutputRect(CPoint(0, 0)).top);
    // Taken after the shift, since the lines to the children start here and must meet the ellipse
    // in its final place.
    const MPoint bottom = ellipse->m_points[9];

    std::vector<std::unique_ptr<MShape>> children;
    double rowWidth = 0;
    for (int i = 0; i < node.children.count(); ++i) {
        const MExpression* child = node.children[i];
        // A null child takes no room in the row.
        if (!child)
            continue;
        children.emplace_back(nodeDiagram(*child));
        const CRect r = children.back()->getOutputRect(CPoint(0, 0));
        // The new child is already counted, so the gap is added from the second one on: widths 300
        // and 500 make 300 + 400 + 500 = 1200.
        rowWidth += (children.size() > 1 ? treeSiblingGap : 0) + double(r.right - r.left);
    }
    // The row is centred under the node. In the 1200 example x starts at -600, the first child is
    // centred at -450, x moves on to 100 and the second child is centred at 350.
    double x = -rowWidth / 2;
    for (std::unique_ptr<MShape>& child : children) {
        const CRect r = child->getOutputRect(CPoint(0, 0));
        const double width = double(r.right - r.left);
        const double centre = x + width / 2;
        child->translate(centre, -treeRowDrop);
        // The child passes to the parent shape here; its rectangle had to be measured before the
        // move.
        shape->addElement(child.release());
        auto* line = new MSimpleLineSegment(bottom, MPoint(centre, -treeRowDrop), "");
        line->m_style.setColor(int(colour), 255);
        shape->addElement(line);
        x += width + treeSiblingGap;
    }
    return shape.release();
}

} // namespace

unsigned treeDiagramColour(int status)
{
    switch (status) {
    case ESFACTORED:
        return 0xff0000;
    case ESSIMPLIFIED:
        return 43520;
    // Any other status gets colour 0.
    default:
        return 0;
    }
}

MShape* buildTreeDiagram(const MExpression& expression)
{
    return nodeDiagram(expression);
}

MShape* buildTreeDiagramWithOutputForm(const MExpression& expression)
{
    MShape* shape = buildTreeDiagram(expression);
    shape->addElement(new MLabel(MMathObject(expression, 0), MPoint(0, 600), 36, ""));
    // Measured once the expression's label is in, so the rule spans the wider of tree and
    // expression; its height of 300 lies midway between the origin and the label's position at
    // 600.
    const CRect r = shape->getOutputRect(CPoint(0, 0));
    auto* rule = new MSimpleLineSegment(MPoint(r.left, 300), MPoint(r.right, 300), "");
    rule->m_style.setStyle(2);
    shape->addElement(rule);
    return shape;
}

MMathFigure* buildTreeDiagramFigure(const MExpression& expression, bool withOutputForm)
{
    return withOutputForm ? buildTreeDiagramWithOutputForm(expression) : buildTreeDiagram(expression);
}
