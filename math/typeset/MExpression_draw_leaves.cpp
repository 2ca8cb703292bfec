// The leaf kinds: the matrix, summation, evaluation, integral and vector objects that a node holds draw
// themselves.

#include "math/engine/MExpression.h"

#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

// The leaf object draws itself when the node is of the kind; a node of the kind without its object is
// illegal.
template <class Leaf>
MTextSize drawLeaf(MExpression& node, int kind, Leaf* leaf, VnPainter* painter, CPoint& point, QFont* font,
                   int measureOnly)
{
    if (node.type != kind)
        return MTextSize();
    if (!leaf)
        return node.PDOutputIllegal(painter, point, font, measureOnly);
    return leaf->PDOutput(painter, point, font, measureOnly);
}

} // namespace

MTextSize MExpression::PDOutputMatrix(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawLeaf(*this, ETMATRIX, matrix, painter, point, font, measureOnly);
}

MTextSize MExpression::PDOutputSummation(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawLeaf(*this, ETSUMMATION, summation, painter, point, font, measureOnly);
}

MTextSize MExpression::PDOutputEvaluation(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawLeaf(*this, ETEVALUATION, evaluation, painter, point, font, measureOnly);
}

MTextSize MExpression::PDOutputIntegral(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawLeaf(*this, ETINTEGRAL, integral, painter, point, font, measureOnly);
}

MTextSize MExpression::PDOutputVectorVar(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return drawLeaf(*this, ETVECTORVAR, vectorVar, painter, point, font, measureOnly);
}

MTextSize MExpression::PDOutputVector(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    if (type == ETVECTOR2D)
        return drawLeaf(*this, ETVECTOR2D, vector2D, painter, point, font, measureOnly);
    return drawLeaf(*this, ETVECTOR3D, vector3D, painter, point, font, measureOnly);
}
