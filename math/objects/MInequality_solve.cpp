/*
 * Solves a linear inequality in one variable by finding where left minus right is zero and then
 * choosing the direction of the sign.
 */
#include "math/objects/MInequality.h"

#include "math/objects/MSolutionSet.h"

bool MInequality::solve(MInequality& out) const
{
    MExpression d = m_left - m_right;
    if (d.countVars(1, 1) != 1)
        return false;
    const char letter = d.getVar();
    d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (d.type == ETQUOTIENT) {
        if (d.children.count() != 2 || !d.children[0] || !d.children[1] || d.children[1]->countVars(1, 1) > 0)
            return false;
        // Copied out first, because the numerator belongs to d, which the next line overwrites.
        const MExpression numerator(*d.children[0]);
        d = numerator;
    }
    if (d.getDegree(0, 0) != 1)
        return false;
    MSolutionSet solutions;
    const int result = d.solveDegree1(solutions);
    MExpression solution;
    if (result == 0 || !solutions.getNumber(0, solution))
        return false;
    const char name[2] = {letter, '\0'};
    // 6 - 2x < 0 has a negative coefficient, so the sign turns: x > 3.
    out =
        MInequality(MExpression(name), result == 2 ? reverseRelationCode(m_relation) : m_relation, solution);
    return true;
}
