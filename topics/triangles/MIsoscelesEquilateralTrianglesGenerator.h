#pragma once

#include "core/CString.h"
#include "document/MMeasurementData.h"
#include "document/MMeasurementGenerator.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <memory>
#include <vector>

class MExpQuestion;
class MIsoscelesEquilateralTrianglesOptions;
class MShape;
class MTriangle;

// The options of "Isosceles and Equilateral Triangles" as one block in archive order. The dialog binds
// its controls in an order of its own (count, type, size, two triangles, extra lines, find, solve,
// outside angles); both copy field by field by name, so neither order leaks into the other.
struct MIsoscelesEquilateralTrianglesOptionBlock
{
    int questionType = 0;
    // Index into the size table; a stored value outside 0..9 means the largest number 13.
    int numberSize = 4;
    int multipleTriangles = 0;
    // 0 find a missing side, 1 find a missing angle.
    int findAngle = 1;
    int solveForX = 0;
    int extraLines = 1;
    int exteriorAngles = 0;

    static MOptionTable<MIsoscelesEquilateralTrianglesOptionBlock> table()
    {
        using O = MIsoscelesEquilateralTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},      {&O::numberSize, INT_MIN, INT_MAX},
            {&O::multipleTriangles, 0, 1}, {&O::findAngle, 0, 1},
            {&O::solveForX, 0, 1},         {&O::extraLines, 0, 1},
            {&O::exteriorAngles, 0, 1},
        };
        return fields;
    }
};

// A random apex angle: low..high rounded to a multiple of 10 (30 percent) or of 2.
int getRandomVertexAngle(int low, int high);
// How often each angle of 0 to 180 degrees is the one asked of a single triangle, by index: the draws of
// its figure (equilateral or of a random apex, an interior or exterior angle) counted out.
std::vector<double> isoscelesOneTriangleAngleShares(bool exteriorAngles);
// The same for the angle asked of two triangles joined, over the five configurations of their figure.
std::vector<double> isoscelesTwoTriangleAngleShares(bool exteriorAngles);
// Three sides of the length. The caller owns it.
MTriangle* createEquilateralTriangle(double side);
// Apex at vertex 2, equal legs sides 1 and 2, base side 3; the apex or a base angle given (the other 0), or
// both 0 for a random apex away from 60. Scaled so that the longest side is longestSide. The caller owns it.
MTriangle* createIsoscelesTriangle(double vertexAngle, double baseAngle, double longestSide);

// "Isosceles and Equilateral Triangles": one unknown side or angle in a diagram of one or two triangles
// with equal sides ticked and equal angles arced, found as a number or by solving for x.
class MIsoscelesEquilateralTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MIsoscelesEquilateralTrianglesOptionBlock,
                             MIsoscelesEquilateralTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MIsoscelesEquilateralTrianglesGenerator)

public:
    static constexpr int questionCode = 434;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MIsoscelesEquilateralTrianglesOptionBlock;

    MIsoscelesEquilateralTrianglesGenerator();
    ~MIsoscelesEquilateralTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    int getRange() const;
    // The largest number of a size index: 3 to 200, or 13 outside the table.
    static int rangeFor(int numberSize);
    // False when no diagram placed its labels within the cap; the attempt then fails.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList formatQuestion();
    MMathList formatAnswer(long value);
    MMathList getChoice();
    // Solving for x: wrong values of x from the answer's own run, a given number among them where it falls
    // in the window.
    void offerXChoices(MExpQuestion* question, int& next, const MMathList& questionList);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    void drawDiagram();

    // Chooses an angle of the triangle by the weights (interior, or with the outside option an exterior or
    // vertical angle where the flags let a side be extended past the vertex), labels it and returns its
    // measure; then extra lines where the flags and the weights allow.
    void chooseAngleGetMeasure(MTriangle* triangle, long& measure, const MLabel* label, int weight1,
                               int weight2, int weight3, int side1AtVertex1, int side3AtVertex1,
                               int side1AtVertex2, int side2AtVertex2, int side2AtVertex3,
                               int side3AtVertex3);
    void drawOneTriangleDiagram();
    void drawTwoTriangleDiagram();

    // The last question's; not stored.
    int m_maxNumber = 12;
    MLabel m_unknownLabel;
    long m_givenMeasure = 0;
    long m_unknownMeasure = 0;
    CString m_angleName;
    std::unique_ptr<MShape> m_diagram;
    // The measures the question gives in x, which no wrong x may make 0 or less.
    std::vector<MMeasurementData> m_givenInX;

private:
    void drawTwoTriangleAngleDiagram();
    void drawTwoTriangleSideDiagram();
};
