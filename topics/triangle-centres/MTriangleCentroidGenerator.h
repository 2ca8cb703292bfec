#pragma once

#include "document/MGenerator.h"
#include "math/objects/MOrderedPair.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <memory>

class MExpQuestion;
class MMathList;
class MShape;
class MTriangle;
class MTriangleCentroidOptions;

// The options of "Centroid of a Triangle" as one block, in archive order.
struct MTriangleCentroidOptionBlock
{
    int questionType = 0;
    // Index into the table of number limits; outside 0..9 it stands for 13.
    int numberSize = 3;
    // One vertex at the origin, or two on the axes.
    int easyVertices = 1;
    // The centroid's coordinates are whole numbers.
    int integerCentroid = 0;
    // 0 the triangle on a graph, 1 the coordinates of its vertices.
    int complexity = 0;

    static MOptionTable<MTriangleCentroidOptionBlock> table()
    {
        using O = MTriangleCentroidOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::numberSize, INT_MIN, INT_MAX},
            {&O::easyVertices, 0, 1}, {&O::integerCentroid, 0, 1},
            {&O::complexity, 0, 1},
        };
        return fields;
    }
};

// "Centroid of a Triangle": the centroid of a triangle with whole-number vertices, drawn on a square grid or
// given by its vertices' coordinates; the answer is the mean of the vertices, in thirds.
class MTriangleCentroidGenerator
    : public MTopicGenerator<MGenerator, MTriangleCentroidOptionBlock, MTriangleCentroidOptions>
{
    VN_DECLARE_PERSISTENT(MTriangleCentroidGenerator)

public:
    static constexpr int questionCode = 402;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTriangleCentroidOptionBlock;
    // Random triangles tried before the attempt fails; wrong choices drawn before the fallbacks.
    static constexpr int maxTriangleTries = 2000;
    static constexpr int maxChoiceDraws = 200;

    MTriangleCentroidGenerator();
    ~MTriangleCentroidGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no triangle passed within the cap.
    MQuestion* generate() override;

    int getRange() const;
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    bool createGraph();
    bool pickCoordinates();
    MMathList formatQuestion();
    MMathList formatAnswer();
    // A wrong choice near the centroid: moved by whole units (with the whole-centroid option, or `lattice`),
    // else by thirds.
    MMathList getChoice(bool lattice = false) const;
    // Where the whole centroid's coordinates share a factor (both even, or 0 and 6), a wrong point moved by
    // that factor whose coordinates share exactly the same: the lattice neighbours share none, so the answer
    // would be the one point of its kind. Empty where there is none.
    MMathList getSharedFactorChoice() const;
    void setDirectionsAndDescription(MExpQuestion* question);

    int m_numberLimit = 12;
    MOrderedPair m_vertexA;
    MOrderedPair m_vertexB;
    MOrderedPair m_vertexC;
    MOrderedPair m_centroid;
    CString m_letters;
    std::unique_ptr<MShape> m_figure;

private:
    // The random triangle of either kind, placed on the plane, its vertices in the three pairs; null at the
    // cap.
    std::unique_ptr<MTriangle> buildTriangle(double longest, double smallestAngle, double margin);
};
