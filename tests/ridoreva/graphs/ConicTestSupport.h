#pragma once

#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/graphs/MConicSection.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

inline std::string conicText(const MExpression& e)
{
    const CString printed = e.print();
    return std::string(static_cast<const char*>(printed));
}

// The six coefficients in storage order A, D, C, E, F, B, compared as numbers by the engine.
inline void expectCoefficients(const MConicSection& conic, const long (&expected)[6])
{
    MExpression values[6];
    conic.getCoefficients(values[0], values[1], values[2], values[3], values[4]);
    values[5] = conic.getXYCoefficient();
    const char* names[6] = {"A", "D", "C", "E", "F", "B"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(values[i] == MExpression(expected[i])) << names[i] << " is " << conicText(values[i]);
}

// The value of the tree with both letters replaced.
inline double valueAt(MExpression e, double x, double y, char first = 'x', char second = 'y')
{
    e.substitute(first, MExpression(x), 0);
    e.substitute(second, MExpression(y), 0);
    double value = 0;
    EXPECT_TRUE(e.asDecimal(value, 0, 0)) << conicText(e);
    return value;
}

// left - right at the point.
inline double sideDifferenceAt(const MEquation& equation, double x, double y, char first = 'x',
                               char second = 'y')
{
    return valueAt(equation.m_left, x, y, first, second) - valueAt(equation.m_right, x, y, first, second);
}

// The general equation's left side at an exact point, simplified: 0 exactly when the point is on the conic.
inline MExpression exactValueAt(const MConicSection& conic, const MOrderedPair& point)
{
    MExpression a;
    MExpression d;
    MExpression c;
    MExpression e;
    MExpression f;
    conic.getCoefficients(a, d, c, e, f);
    MExpression sum = a * point.m_x * point.m_x + d * point.m_x + c * point.m_y * point.m_y + e * point.m_y +
                      f + conic.getXYCoefficient() * point.m_x * point.m_y;
    sum.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return sum;
}

inline MOrderedPair pairOf(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

inline MExpression simplifiedSum(const MExpression& a, const MExpression& b)
{
    MExpression sum = a + b;
    sum.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return sum;
}

// Samples a chain of cubic pieces (points 0 to 3, 3 to 6, ... in twips on the plane) and checks that every
// sample lies within tolerance twips of the conic, the distance taken to first order from the general
// equation's gradient.
inline void expectPiecesOnConic(MRidorevaGraph& graph, const MPoint* points, int pieces,
                                const MConicSection& conic, double tolerance)
{
    MExpression coefficients[5];
    conic.getCoefficients(coefficients[0], coefficients[1], coefficients[2], coefficients[3],
                          coefficients[4]);
    double v[5] = {};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(coefficients[i].asDecimal(v[i], 0, 0));
    const double sx = graph.getXScaleFactorFromGraphToRidoreva();
    const double sy = graph.getYScaleFactorFromGraphToRidoreva();
    ASSERT_GT(sx, 0);
    ASSERT_GT(sy, 0);
    double worst = 0;
    for (int piece = 0; piece < pieces; ++piece) {
        const MPoint* p = points + 3 * piece;
        for (int step = 0; step <= 16; ++step) {
            const double t = step / 16.0;
            const double u = 1 - t;
            const double X =
                u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x;
            const double Y =
                u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y;
            const double x = X / sx;
            const double y = Y / sy;
            const double value = v[0] * x * x + v[1] * x + v[2] * y * y + v[3] * y + v[4];
            const double gx = (2 * v[0] * x + v[1]) / sx;
            const double gy = (2 * v[2] * y + v[3]) / sy;
            const double gradient = std::sqrt(gx * gx + gy * gy);
            ASSERT_GT(gradient, 0);
            worst = std::max(worst, std::fabs(value) / gradient);
        }
    }
    EXPECT_LE(worst, tolerance);
}

// The drawn chain of cubic quarters of an ellipse-like curve.
inline void expectCurveOnConic(MRidorevaGraph& graph, const MSimpleEllipse& curve, const MConicSection& conic,
                               double tolerance)
{
    expectPiecesOnConic(graph, curve.m_points, 4, conic, tolerance);
}

// The smallest distance between neighbouring values (at least two).
inline double finestStep(std::vector<double> at)
{
    std::sort(at.begin(), at.end());
    double step = at.back() - at.front();
    for (std::size_t i = 1; i < at.size(); ++i)
        step = std::min(step, at[i] - at[i - 1]);
    return step;
}

// The gridlines of an unnamed plane ("x = <value>" and "y = <value>") stand the same distance apart across and
// up, the axis standing in for its own gridline.
inline void expectGridlinesAlikeBothWays(const MShape& plane)
{
    std::vector<double> across, up;
    for (const MSimpleLineSegment* line : plane.findElementsByType<MSimpleLineSegment>()) {
        const QString name = QString(line->getName());
        if (name.startsWith("x = "))
            across.push_back(line->m_p1.x);
        else if (name.startsWith("y = "))
            up.push_back(line->m_p1.y);
    }
    ASSERT_GE(across.size(), 2u);
    ASSERT_GE(up.size(), 2u);
    EXPECT_NEAR(finestStep(across), finestStep(up), 1);
}
