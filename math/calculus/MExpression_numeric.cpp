#include "math/engine/MExpression.h"

bool MExpression::evaluateAt(const double& x, double& value, char letter) const
{
    const int count = countVars(1, 1);
    if (letter == 0) {
        if (count > 1)
            return false;
        if (count == 1)
            letter = getVar();
    } else if (count > 1 || (count == 1 && !hasVarUnsimplified(letter))) {
        // A term reads a variable other than the letter as 1; a graph must not show such a value.
        return false;
    }
    return asDecimal(value, letter, x);
}

double MExpression::evaluateAtDecimal(const double& x, char letter, int* ok) const
{
    double value = -99;
    const bool defined = evaluateAt(x, value, letter);
    if (ok)
        *ok = defined;
    return value;
}
