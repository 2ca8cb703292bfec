#pragma once

#include "math/engine/MExpression.h"
#include "ridoreva/elements/MPoint.h"

#include <QMap>

class MPolarGraph;
class MShape;
class MSimplePolyLine;

// Turns one continuous section of a polar curve r = f(θ) (θ in degrees, sampled every whole degree) into a
// polyline with few vertices that stays within maxError twips of every sample. A short-lived local object:
// construct, approximate, destroy; the samples die with it.
class MPolarGraphApproximator
{
public:
    struct Points
    {
        // x is r, y is θ in degrees.
        MPoint polar;
        // The drawing position on the graph.
        MPoint xy;
    };

    // The graph is not owned and must outlive the approximator.
    MPolarGraphApproximator(MPolarGraph* graph, const MExpression& f, char variable, double start,
                            double end);
    ~MPolarGraphApproximator();
    MPolarGraphApproximator(const MPolarGraphApproximator&) = delete;
    MPolarGraphApproximator& operator=(const MPolarGraphApproximator&) = delete;

    // The whole run: a new polyline the caller owns, or null when a sample fails to evaluate.
    MSimplePolyLine* approximate();
    bool appendToAllPoints(double angle);
    void buildFromStart();
    // Drops chosen vertices whose neighbours make an angle above maxAngle at them; the number dropped.
    int simplify(double maxAngle);
    MSimplePolyLine* getPolyLine() const;
    // The largest distance of a sample between a and b from the chord, interpolated in the angle.
    double getSegmentMaxError(const Points* a, const Points* b) const;
    bool evalEveryStep();
    // Diagnostics: the area swept between the samples and the chords.
    double getSegmentTotalError(const Points* a, const Points* b) const;
    double getTotalError() const;
    // The chosen polyline with dots at its vertices over the polyline through all samples, moved into the
    // fourth quadrant; a new shape the caller owns (empty before sampling).
    MShape* debugShape() const;
    // Shows debugShape in a modal viewer at the zoom (on the GUI thread only; elsewhere nothing happens).
    void debugDisplay(int zoom) const;

    MPolarGraph* graph = nullptr;
    // Owns the samples.
    QMap<double, Points*> allPoints;
    // Shares the samples of allPoints.
    QMap<double, Points*> chosenPoints;
    MExpression expression;
    char variable = 0;
    double start = 0;
    double end = 0;
    double step = 1.0;
    double maxError = 1.44;

    // A section spans at most this many degrees (ten turns), so a runaway interval cannot exhaust memory.
    static constexpr double maxSpan = 3600;
};
