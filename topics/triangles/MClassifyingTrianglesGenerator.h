#pragma once

#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MClassifyingTrianglesOptions;
class MExpQuestion;
class MTriangle;

// The options of "Classifying Triangles" as one block, in archive and dialog order.
struct MClassifyingTrianglesOptionBlock
{
    int questionType = 0;
    // 0 appearance only, 1 side and angle measures, 2 diagram markings.
    int classifyBasis = 1;
    int includeImpossible = 1;
    // 0 by sides, 1 by angles, 2 by both, 3 sketch an example.
    int complexity = 2;

    static MOptionTable<MClassifyingTrianglesOptionBlock> table()
    {
        using O = MClassifyingTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::classifyBasis, 0, 2},
            {&O::includeImpossible, 0, 1},
            {&O::complexity, 0, 3},
        };
        return fields;
    }
};

// "Classifying Triangles": name a drawn triangle by its sides, its angles or both, or sketch a named type
// (some names describe no triangle: the answer is then "Not possible").
//
// Type codes 0 to 6 are real triangles (equilateral, acute scalene, acute isosceles, right scalene, right
// isosceles, obtuse scalene, obtuse isosceles); -1 to -6 are impossible combinations.
class MClassifyingTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MClassifyingTrianglesOptionBlock, MClassifyingTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MClassifyingTrianglesGenerator)

public:
    static constexpr int questionCode = 437;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MClassifyingTrianglesOptionBlock;

    MClassifyingTrianglesGenerator();
    ~MClassifyingTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;
    bool asksTooOften(const MQuestion& question) const override;

    // False when a drawing's labels still collide at the cap; the attempt then fails.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    bool formatQuestion(MMathList& question, int& signature);
    // Empty when a drawing's labels still collide at the cap.
    MMathList formatAnswer(int code);
    CString nameType(int code) const;
    // A sized, turned, labelled or marked triangle of a real code 0 to 6; null when its labels still
    // collide at the cap. The caller owns it.
    MTriangle* drawTriangle(int code);
    void labelTriangle(MTriangle* figure);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    void setDirectionsAndDescription(MExpQuestion* question);

    // The raw triangles before sizing: vertex 1 at the origin, vertex 3 on the positive x axis.
    static MTriangle drawEquilateral();
    static MTriangle drawAcuteScalene();
    static MTriangle drawAcuteIsosceles();
    static MTriangle drawRightScalene();
    static MTriangle drawRightIsosceles();
    static MTriangle drawObtuseScalene();
    static MTriangle drawObtuseIsosceles();

    // The last problem's; not stored.
    int m_triangleType = 0;
};
