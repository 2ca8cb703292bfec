#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MBlankPlanes.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MMathList;
class MPlottingPointsOptions;
class MRidorevaGraph;

// The options of "Points on the Coordinate Plane" as one block, in archive and dialog order.
struct MPlottingPointsOptionBlock
{
    int questionType = 0;
    // Largest coordinate 5, 10 or 20.
    int range = 1;
    // 1, 3, 5 or 10 points a question.
    int numPoints = 2;
    // An empty plane with the quadrant and plotting questions.
    int provideGraph = 1;
    // Coordinates from 0 up, and planes of the first quadrant only.
    int firstQuadrantOnly = 0;
    // 0 name the quadrant or axis, 1 plot the points, 2 write the coordinates.
    int complexity = 1;

    static MOptionTable<MPlottingPointsOptionBlock> table()
    {
        using O = MPlottingPointsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},      {&O::range, 0, 2},
            {&O::numPoints, 0, 3},         {&O::provideGraph, 0, 1},
            {&O::firstQuadrantOnly, 0, 1}, {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Points on the Coordinate Plane": one to ten lettered lattice points to place in a quadrant, to plot, or
// to read off a plane.
class MPlottingPointsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPlottingPointsOptionBlock, MPlottingPointsOptions>
{
    VN_DECLARE_PERSISTENT(MPlottingPointsGenerator)

public:
    static constexpr int questionCode = 430;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPlottingPointsOptionBlock;
    static constexpr int maxPoints = 10;
    // Draws of one point or one near miss before the fixed ones take over.
    static constexpr int maxPointDraws = 200;
    // Rebuilds of the figures while letters collide; past it the attempt fails.
    static constexpr int maxLayoutDraws = 60;
    // Draws of mixed wrong answers before the fixed ones take over.
    static constexpr int maxChoiceAttempts = 400;

    MPlottingPointsGenerator();
    ~MPlottingPointsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no layout kept the letters apart; the framework then tries again.
    MQuestion* generate() override;

    int getRange() const;
    // False when the letters of the figures still collided after the last rebuild.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    void createWrongPointList(MOrderedPair* wrong);
    // A mixture of the points and their near misses, formatted like the answer; empty when no mixture
    // differed from the answer within the cap.
    MMathList getChoice();
    void getAllPoints();
    MOrderedPair getPoint();
    MOrderedPair getDifferentPoint(const MOrderedPair& point);
    // A new plane of the question's window, side twips square; the caller owns it. Planes only measured, not
    // lettered, need not arrive with their numbers' ink.
    MRidorevaGraph* getGraph(double side,
                             MBlankPlanes::Measured measured = MBlankPlanes::Measured::sizesAndInk) const;
    // The smaller plane of a plotting answer with the points in black; the caller owns it.
    MRidorevaGraph* getAnswerGraph(const MOrderedPair* points) const;
    // count 0 or less: the question's number of points.
    void addPointsToGraph(MRidorevaGraph* graph, const MOrderedPair* points, unsigned int colour,
                          int count) const;
    MMathList formatQuestion() const;
    MMathList formatAnswer(const MOrderedPair* points) const;
    MMathList listPoints(const MOrderedPair* points, int forQuestion) const;
    MMathList listQuadrantsOfPoints(const MOrderedPair* points) const;
    void setDirectionsAndDescription(MExpQuestion* question);

    // The point at slot keep and four distinct grid points near it around it: the fixed letters' plane.
    void placeNearbyPoints(const MOrderedPair& point, int keep);
    // Fixed wrong answer number k: one point of the answer moved, or renamed for the quadrant task.
    MMathList fallbackChoice(long k) const;

    // Working state of the current question.
    int m_nMaxCoord = 10;
    int m_nPointCount = 5;
    double m_dGraphScale = 432;
    CString m_strLetters;
    MOrderedPair m_points[maxPoints];
    MOrderedPair m_wrongPoints[maxPoints];
    // Owned until generate hands them to the question.
    MRidorevaGraph* m_pWorkShape = nullptr;
    MRidorevaGraph* m_pAnswerShape = nullptr;
    MRidorevaGraph* m_pMultipleChoiceShape = nullptr;

private:
    double planeSide() const;
    // The share of the plane's side that lets two questions stand side by side on the page, else the share
    // that keeps a plane alone in its row inside the margins (1 where it fits as it is).
    double planeFitFactor() const;
    int lowestCoordinate() const;
    bool insideWindow(const MOrderedPair& point) const;
    // The point moved by step units in one of four directions, or the opposite way (kept inside the window)
    // when that leaves it: the fixed near misses behind every capped draw.
    MOrderedPair shiftedWithin(const MOrderedPair& point, int step, int direction) const;
    // Set when the lettered points of the multiple-choice plane still collided at the cap.
    bool m_layoutFailed = false;
    mutable MBlankPlanes m_blankPlanes;
    void dropFigures();
};
