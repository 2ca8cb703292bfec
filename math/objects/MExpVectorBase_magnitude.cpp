/*
 * Builds the length of a vector as an expression tree, without evaluating it: components 3 and 4
 * give the square root of 3^2 + 4^2, not 5.
 */
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MExpVectorBase.h"

MExpression MExpVectorBase::magnitude() const
{
    MExpression squares;
    squares.type = ETSUM;
    squares.markRewritten();
    for (int i = 0; i < m_dimension; ++i) {
        if (const MExpression* component = getComponent(i))
            squares.children.append(
                new MExpression(ETPOWER, new MExpression(*component), new MExpression(2L)));
    }
    return sqrt(squares);
}
