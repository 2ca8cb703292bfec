#pragma once

#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MVector.h"

#include "ridoreva/solids/SolidTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Helpers of the sphere's, cylinder's and cone's tests.

inline MLabel textLabel(const char* text)
{
    return MLabel(text, MPoint(0, 0), 68, "L");
}

// A label that speaks its text plainly, as the topics' measurement labels do.
inline MLabel spokenLabel(const char* text)
{
    MLabel label = textLabel(text);
    label.setDescription(text);
    return label;
}

// The curve of a leader appended last, with its one cubic piece.
struct Leader
{
    MPoint p1, p2, p3, p4;
};

inline bool lastLeader(const MShape& solid, Leader& leader)
{
    const auto* curve = dynamic_cast<MBezierFigure*>(solid.getElement(solid.count() - 1));
    return curve && curve->getSpline(0, leader.p1, leader.p2, leader.p3, leader.p4);
}

inline void expectStep(const MPoint& from, const MPoint& to, double k, double vx, double vy)
{
    EXPECT_NEAR(to.x - from.x, k * vx, 1e-9);
    EXPECT_NEAR(to.y - from.y, k * vy, 1e-9);
}

// Points of the base circle of that radius, tilted and projected exactly.
inline std::vector<MPoint> projectedCircle(double radius, double tilt)
{
    std::vector<MPoint> points;
    for (int step = 0; step < 3600; ++step) {
        const double angle = step * M_PI / 1800;
        points.push_back(do3DTransform(radius * std::cos(angle), radius * std::sin(angle), 0, 0, tilt, 0));
    }
    return points;
}

// The least and largest signed distance of the points from the line a-b (left positive).
inline void signedReach(const std::vector<MPoint>& points, const MPoint& a, const MPoint& b, double& least,
                        double& most)
{
    least = 1e300;
    most = -1e300;
    const double length = dist(a, b);
    for (const MPoint& p : points) {
        const double d = cross(a, b, p) / length;
        least = std::min(least, d);
        most = std::max(most, d);
    }
}

// Points of the drawn base ellipse, its four cubic quarters sampled.
inline std::vector<MPoint> drawnEllipse(const MSimpleEllipse& ellipse)
{
    std::vector<MPoint> points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const MPoint* p = ellipse.m_points + 3 * quarter;
        for (int step = 0; step <= 400; ++step) {
            MPoint q;
            getBezierPoint(p[0], p[1], p[2], p[3], step / 400.0, q.x, q.y);
            points.push_back(q);
        }
    }
    return points;
}

// The outline touches the base and keeps it on its right: the largest signed reach of the drawn base's points
// is 0 within 0.02 % of the radius, that of the exactly projected circle within a quarter percent. The drawn
// base projects the ellipse's 13 points, which is not the exact image of the circle under perspective (it
// strays by up to about 0.6 % of the radius at the largest sizes, away from the silhouette).
inline void expectOutlineTouches(const MLineSegment& outline, const MSimpleEllipse& base, double radius,
                                 double tilt, const char* which)
{
    double least = 0;
    double most = 0;
    signedReach(drawnEllipse(base), outline.getPoint1(), outline.getPoint2(), least, most);
    EXPECT_NEAR(most, 0, 0.0002 * radius) << which << " on the drawn base";
    signedReach(projectedCircle(radius, tilt), outline.getPoint1(), outline.getPoint2(), least, most);
    EXPECT_NEAR(most, 0, 0.0025 * radius) << which << " on the projected circle";
}
