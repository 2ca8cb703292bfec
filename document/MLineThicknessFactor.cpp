/*
 * Hands out the lineThickness value of the current drawing preferences.
 */
#include "document/MLineThicknessFactor.h"

#include "math/typeset/MDrawingPreferences.h"

double getLineThicknessFactor()
{
    return getDrawingPreferences().lineThickness;
}
