/*
 * Picks one of four MInequality relation constants by drawing an index into a table.
 */
#include "problemkit/MInequalityRelationCodes.h"

#include "core/VnRandom.h"
#include "math/objects/MInequality.h"

int getRandInequalityRelationCode()
{
    static const int codes[] = {MInequality::less, MInequality::lessOrEqual, MInequality::greater,
                                MInequality::greaterOrEqual};
    return codes[getRand(0, 3)];
}
