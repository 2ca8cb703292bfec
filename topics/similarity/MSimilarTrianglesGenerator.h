#pragma once

#include "core/CString.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <vector>

class MExpQuestion;
class MLabel;
class MMathList;
class MShape;
class MSimilarTrianglesOptions;
class MTriangle;

// The options of "Similar Triangles" as one block, in archive and dialog order.
struct MSimilarTrianglesOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int sizeIndex = 4;
    // The small triangle may be drawn inside the large one, sharing an angle.
    int allowOverlap = 1;
    // 0 similar or not, 1 the missing length, 2 solve for x.
    int problemType = 0;
    int stateReason = 1;
    int completeStatement = 1;
    // Nested figures may put the unknown on the remainder or the whole of a shared side.
    int unknownInTwoPlaces = 0;

    static MOptionTable<MSimilarTrianglesOptionBlock> table()
    {
        using O = MSimilarTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},      {&O::sizeIndex, INT_MIN, INT_MAX}, {&O::allowOverlap, 0, 1},
            {&O::problemType, 0, 2},       {&O::stateReason, 0, 1},           {&O::completeStatement, 0, 1},
            {&O::unknownInTwoPlaces, 0, 1},
        };
        return fields;
    }
};

// "Similar Triangles": two triangles apart, at vertical angles or nested, marked for AA, SSS or SAS; are
// they similar (and why, and the statement), the missing length, or x.
class MSimilarTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSimilarTrianglesOptionBlock, MSimilarTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MSimilarTrianglesGenerator)

public:
    static constexpr int questionCode = 470;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSimilarTrianglesOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;
    // Draws of a ratio, a base triangle or a dissimilar side set before the attempt gives up.
    static constexpr int maxSideDraws = 500;
    static constexpr int maxChoiceRounds = 300;

    MSimilarTrianglesGenerator();
    ~MSimilarTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // The largest number of the dialog's size position; 13 outside 0 to 9.
    int getRange() const;
    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // False when no side set passed within the caps.
    bool pickSideLengths();
    void setDirectionsAndDescription(MExpQuestion* question);
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    CString getSimilarityReason(int kind) const;
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice();
    // Wrong missing lengths or values of x from slot `next` on.
    void offerNumberChoices(MExpQuestion* question, int& next);
    // Wrong similarity statements from slot `next` on.
    void offerStatements(MExpQuestion* question, int& next);

    // The diagrams (MSimilarTrianglesGenerator_diagrams.cpp).
    void drawDiagram();
    void drawAADiagram();
    void drawSSSDiagram();
    void drawSASDiagram();
    void positionNearEachOther();
    void makeSmallTriangleSidesInvisible();
    void labelTriangleSides(int side, int withUnknown);
    void labelTrianglesSide1(int withUnknown);
    void labelTrianglesSide3(int withUnknown);

    int m_rangeMax = 14;
    CString m_smallLetters;
    CString m_largeLetters;
    MExpression m_variableX;
    MExpression m_valueOfX;
    long long m_xValue = 0;
    // The measures the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    long long m_ratioNumerator = 1;
    long long m_ratioDenominator = 2;
    long long m_baseSides[3] = {0, 0, 0};
    long long m_smallSides[3] = {0, 0, 0};
    long long m_largeSides[3] = {0, 0, 0};
    int m_isSimilar = 0;
    long long m_missingValue = 0;
    // 0 AA, 1 SSS, 2 SAS.
    int m_reasonType = 0;
    int m_diagramVariant = 1;
    int m_redrawDiagram = 0;
    // Owned by m_combinedFigure once it exists; until then by the generator.
    MTriangle* m_smallTriangle = nullptr;
    MTriangle* m_largeTriangle = nullptr;
    MShape* m_combinedFigure = nullptr;
    // The drawn problem's kind, variant and similarity, kept for checks: the wrong choices of a similarity
    // test change the working ones. Not stored.
    int m_drawnReason = 0;
    int m_drawnVariant = 0;
    int m_drawnSimilar = 0;

private:
    void dropFigures();
    bool nested() const;
    // The arrangements; the marks come between the placing and the lettering.
    void arrangeApart();
    void joinAtVerticalAngles();
    void letterVerticalAngles();
    void crossVerticalAngles();
    void nestSmallTriangle();
    void letterNested();
    // The unknown of the problem type for a target length ("?" or an expression in x); plainMark picks
    // the plain "?" over the lettered one.
    MLabel unknownLabel(long long target, bool plainMark);
    void markAngleMeasure(MTriangle* triangle, int vertex, double value);
    void labelNestedSide(int side, int withUnknown);
};
