/*
 * Maps codes 0 to 5 to trig ratio abbreviations, other codes to an error text.
 */
#include "math/engine/MTrigRatios.h"

#include "core/CString.h"

CString getTrigRatioAbbreviation(int code)
{
    static const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    if (code < 0 || code > 5)
        return "Error 5722";
    return names[code];
}
