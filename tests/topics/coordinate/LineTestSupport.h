#pragma once

#include "math/objects/MEquation.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimplePolyLine.h"

#include <vector>

// What the line topics' tests read back from a shown line: the points of its drawn curve and the
// coefficients of its equation.

// Every point of every polyline in the figure's tree drawn in the colour (0x00BBGGRR), in drawing units.
inline void curvePoints(const MShape& shape, unsigned int colour, std::vector<MPoint>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        if (auto* inner = dynamic_cast<MShape*>(element))
            curvePoints(*inner, colour, out);
        else if (auto* line = dynamic_cast<MSimplePolyLine*>(element)) {
            if (line->m_style.getColorRef() == colour)
                out.insert(out.end(), line->m_points.begin(), line->m_points.end());
        }
    }
}

// left - right at (x, y); false where it has no value.
inline bool linearValueAt(const MEquation& equation, double x, double y, double& out)
{
    MExpression f = equation.m_left - equation.m_right;
    f.substitute('x', MExpression(x), 0);
    return f.asDecimal(out, 'y', y);
}

// a x + b y = c of a linear equation, from its values at three points; false without an x or y term.
inline bool linearCoefficients(const MEquation& equation, double& a, double& b, double& c)
{
    double f00 = 0, f10 = 0, f01 = 0;
    if (!linearValueAt(equation, 0, 0, f00) || !linearValueAt(equation, 1, 0, f10) ||
        !linearValueAt(equation, 0, 1, f01))
        return false;
    a = f10 - f00;
    b = f01 - f00;
    c = -f00;
    return a != 0 || b != 0;
}
