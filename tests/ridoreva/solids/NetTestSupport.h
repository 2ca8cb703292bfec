#pragma once

#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MShape.h"

#include "ridoreva/solids/SolidTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Checks of flattened nets computed from the vertices alone.

inline std::vector<MPoint> netFaceVertices(const MPolygon& face)
{
    std::vector<MPoint> points;
    for (int i = 1; i <= face.getVertexCount(); ++i)
        points.push_back(face.getPoint(i));
    return points;
}

inline std::vector<const MPolygon*> netFaces(const MShape& net)
{
    std::vector<const MPolygon*> faces;
    for (int i = 0; i < net.count(); ++i) {
        if (const auto* face = dynamic_cast<const MPolygon*>(net.getElement(i)))
            faces.push_back(face);
    }
    return faces;
}

inline double netArea(const MShape& net)
{
    double area = 0;
    for (const MPolygon* face : netFaces(net))
        area += shoelaceArea(netFaceVertices(*face));
    return area;
}

inline MPoint netFaceCentroid(const MPolygon& face)
{
    double x = 0, y = 0;
    const int n = face.getVertexCount();
    for (int i = 1; i <= n; ++i) {
        x += face.getPoint(i).x;
        y += face.getPoint(i).y;
    }
    return MPoint(x / n, y / n);
}

inline bool netPointsMeet(const MPoint& a, const MPoint& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) < tolerance;
}

// Every face shares a whole edge with some other face, the two lie on opposite sides of it, and no two
// faces overlap in area (the sum of areas equals the area of their union only then; checked by the
// caller through the surface area). Returns the number of shared edges.
inline int checkNetFacesJoin(const MShape& net, double tolerance)
{
    const std::vector<const MPolygon*> faces = netFaces(net);
    int shared = 0;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        bool joined = false;
        for (std::size_t g = 0; g < faces.size(); ++g) {
            if (f == g)
                continue;
            const auto fv = netFaceVertices(*faces[f]);
            const auto gv = netFaceVertices(*faces[g]);
            for (std::size_t i = 0; i < fv.size(); ++i) {
                const MPoint a = fv[i], b = fv[(i + 1) % fv.size()];
                for (std::size_t j = 0; j < gv.size(); ++j) {
                    const MPoint c = gv[j], d = gv[(j + 1) % gv.size()];
                    const bool same = (netPointsMeet(a, c, tolerance) && netPointsMeet(b, d, tolerance)) ||
                                      (netPointsMeet(a, d, tolerance) && netPointsMeet(b, c, tolerance));
                    if (!same)
                        continue;
                    joined = true;
                    ++shared;
                    const double sf = cross(a, b, netFaceCentroid(*faces[f]));
                    const double sg = cross(a, b, netFaceCentroid(*faces[g]));
                    EXPECT_LT(sf * sg, 0) << "faces " << f << " and " << g << " on one side of their edge";
                }
            }
        }
        EXPECT_TRUE(joined) << "face " << f << " hangs free";
    }
    return shared / 2;
}

// An outline holds faces only: no label, dot or dashed measurement.
inline void checkOutlineIsPlain(const MShape& outline)
{
    EXPECT_EQ(outline.countType<MLabel>(), 0);
    EXPECT_EQ(outline.countType<MPointElement>(), 0);
    for (const MLineSegment* segment : outline.findElementsByType<MLineSegment>())
        EXPECT_FALSE(isMeasurementStyled(*segment));
}

// The same faces at the same places.
inline void expectSameFaces(const MShape& a, const MShape& b)
{
    const auto fa = netFaces(a);
    const auto fb = netFaces(b);
    ASSERT_EQ(fa.size(), fb.size());
    for (std::size_t i = 0; i < fa.size(); ++i) {
        ASSERT_EQ(fa[i]->getVertexCount(), fb[i]->getVertexCount());
        for (int v = 1; v <= fa[i]->getVertexCount(); ++v) {
            EXPECT_NEAR(fa[i]->getPoint(v).x, fb[i]->getPoint(v).x, 1e-6);
            EXPECT_NEAR(fa[i]->getPoint(v).y, fb[i]->getPoint(v).y, 1e-6);
        }
    }
}
