#pragma once

#include "ridoreva/elements/MLabel.h"

class MExpression;

// A plain-text diagram label of the expression's debug text, without enclosing parentheses, in Arial at
// pointSize points centred on the origin; withDegrees puts a non-term in parentheses and adds a degree sign.
MLabel convertToLabel(const MExpression& expression, int withDegrees, int pointSize);
