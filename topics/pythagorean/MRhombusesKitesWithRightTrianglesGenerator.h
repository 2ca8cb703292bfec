#pragma once

#include "core/CString.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MExpQuestion;
class MPolygon;
struct MChoiceRequest;
class MRhombusesKitesWithRightTrianglesOptions;

// The options of "Rhombuses and Kites with Right Triangles" as one block, in archive and dialog order.
struct MRhombusesKitesWithRightTrianglesOptionBlock
{
    int questionType = 0;
    // 0 rhombuses, 1 kites, 2 kites with an extra step, 3 any, drawn for every figure.
    int shapeKind = 3;
    // 0 Pythagorean theorem, 1 special right triangles, 2 inverse trigonometric functions.
    int complexity = 0;

    static MOptionTable<MRhombusesKitesWithRightTrianglesOptionBlock> table()
    {
        using O = MRhombusesKitesWithRightTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::shapeKind, 0, 3},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Rhombuses and Kites with Right Triangles": a rhombus or kite with both diagonals drawn, one to three
// measures given, and a segment or angle of its right triangles asked.
class MRhombusesKitesWithRightTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MRhombusesKitesWithRightTrianglesOptionBlock,
                             MRhombusesKitesWithRightTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MRhombusesKitesWithRightTrianglesGenerator)

public:
    static constexpr int questionCode = 485;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MRhombusesKitesWithRightTrianglesOptionBlock;
    // Drawings while labels collide.
    static constexpr int maxDrawings = 100;
    static constexpr double unsetAnswer = -99;

    MRhombusesKitesWithRightTrianglesGenerator();
    ~MRhombusesKitesWithRightTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // False when every drawing left colliding labels.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    // The wrong choices from slot `next`, drawn round a hidden centre in the answer's form: an exact length
    // n or n√3 (the slip of the √3 a pair among them), an angle in tenths or a length in the answer's
    // decimals.
    void offerShownChoicesOf(MExpQuestion* question, int& next) const;
    // The special triangles' wrong lengths n or n√3, beside the forms of a given number, the key at an even
    // rank among them.
    void offerSpecialLengthChoices(MExpQuestion* question, int& next, double value) const;
    MMathList formatQuestion();
    MMathList formatAnswer() const;

    // The figure and its labels (MRhombusesKitesWithRightTrianglesGenerator_diagram.cpp).
    void drawDiagram();
    void rotateAndResize();
    CString pts(int first, int second) const;
    CString pts(int first, int second, int third) const;
    void labelForFindSegmentPythagoreanTheoremRhombus(int a, int b, int c);
    void labelForFindSegmentSpecialTrianglesRhombus(MExpression s, MExpression l, MExpression h, int alpha);
    void labelForFindAngleInverseTrigRhombus(int a, int b, int c, double alpha);
    void labelForFindSegmentPythagoreanTheoremKite(int a, int b, int c);
    void labelForFindSegmentSpecialTrianglesKite(MExpression s, MExpression l, MExpression h, int alpha);
    void labelForFindAngleInverseTrigKite(int a, int b, int c, double alpha);
    void labelForFindSegmentPythagoreanTheoremKiteHard(int a, int b, int c, int e);
    void labelForFindSegmentSpecialTrianglesKiteHard(MExpression s, MExpression l, MExpression h, int alpha,
                                                     MExpression x);
    void labelForFindAngleInverseTrigKiteHard(int a, int b, int c, double alpha, int e);

    // Letters 1 to 4 name the vertices, letter 5 the crossing of the diagonals.
    CString m_letters;
    // The drawing of the current attempt; owned until the question has taken its copy.
    MPolygon* m_figure = nullptr;
    // 0 rhombus, 1 kite, 2 kite with an extra step: the shape of the current drawing.
    int m_shape = 0;
    MMathList m_given[3];
    MMathList m_target;
    double m_answerValue = unsetAnswer;
    // The integer 0 when the answer is the number m_answerValue.
    MExpression m_exactAnswer;
    int m_variant = 0;
    // The given lengths as numbers, in the order given, for the wrong choices that share their numbers.
    std::vector<double> m_givenLengths;
    // Bounds a wrong length must keep on its face (0: none): a leg below its given hypotenuse, a part below
    // its given whole, a side above its given half diagonal, a diagonal longer than the leg the other's half
    // leaves beside a side.
    double m_lengthAbove = 0;
    double m_lengthBelow = 0;
    // The rank among the choices planned for a length the theorem finds, before the figure is drawn.
    int m_plannedRank = 0;

private:
    void dropFigure();
    MChoiceRequest theoremLengthRequest() const;
    bool plannedRankFits() const;
    void setGiven(int line, const CString& letters, const MExpression& value);
    void setGiven(int line, const CString& letters, double value);
    void setGivenAngle(int line, const CString& letters, double degrees);
    void askSegment(const CString& letters);
    void askAngle(const CString& letters);
    // The whole angle (2 alpha) or, with the variant code raised by 1, its half (alpha), even odds.
    void askWholeOrHalfAngle(const CString& whole, const CString& half, double alpha);
    void setSpecialKiteAngle(int alpha);
};
