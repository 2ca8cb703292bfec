#pragma once

#include "document/MMeasurementData.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/circle-angles-segments/MCircleLetterNames.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MCircle;
class MCircleSegmentsOptions;
class MExpQuestion;
class MLineSegment;

// The options of "Segment Measures in Circles" as one block, in archive and dialog order.
struct MCircleSegmentsOptionBlock
{
    int questionType = 0;
    // Figure kinds that may be drawn: a tangent and a secant, two crossing chords, two secants.
    int useSecantTangent = 1;
    int useSecantSecantInside = 1;
    int useSecantSecantOutside = 1;
    // Equations whose x² terms cancel may be asked.
    int allowPseudoQuadratic = 0;
    // 0 linear, 1 quadratic, 2 either.
    int complexityChoice = 0;
    // x in 0 one expression, 1 two expressions, 2 either.
    int xExpressionsChoice = 0;
    // 0 solve for x, 1 the indicated segment after solving for x.
    int solveOrMeasure = 0;

    static MOptionTable<MCircleSegmentsOptionBlock> table()
    {
        using O = MCircleSegmentsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},          {&O::useSecantTangent, 0, 1},
            {&O::useSecantSecantInside, 0, 1}, {&O::useSecantSecantOutside, 0, 1},
            {&O::allowPseudoQuadratic, 0, 1},  {&O::complexityChoice, 0, 2},
            {&O::xExpressionsChoice, 0, 2},    {&O::solveOrMeasure, 0, 1},
        };
        return fields;
    }
};

// "Segment Measures in Circles": a tangent and a secant, two crossing chords or two secants drawn to scale
// with whole-number pieces that keep the segment-product theorem; one or two pieces written in x make a
// linear or quadratic equation; solve for x, or then give a named segment. Figures in _diagrams.cpp.
class MCircleSegmentsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MCircleSegmentsOptionBlock, MCircleSegmentsOptions>
{
    VN_DECLARE_PERSISTENT(MCircleSegmentsGenerator)

public:
    static constexpr int questionCode = 459;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MCircleSegmentsOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 400;
    // Draws of figure kind, complexity and expression count before the count is made to fit the figure.
    static constexpr int maxKindDraws = 100;

    MCircleSegmentsGenerator();
    ~MCircleSegmentsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList getChoice();
    bool choicesNearLength() const;
    bool keysCrowd() const;
    void addMandatoryChoices(int& index, MExpQuestion* question);
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    // x stands for a piece of that length.
    void setAnswerAndVar(long length);
    // The value of x as a whole number.
    long xValue() const;
    // True (reject) unless the relation, simplified and without its common factor, is of degree 2 with x²
    // alone (coefficient ±1) and small enough numbers.
    static bool isTooHardOrIsNotQuadratic(MExpression relation);
    CString pts(int i, int j) const { return ::pts(m_pointLetters, {i, j}); }

    // Figures (MCircleSegmentsGenerator_diagrams.cpp).
    void drawSecantTangentOutsideCircleDiagram();
    void drawSecantSecantInsideCircleDiagram();
    void drawSecantSecantOutsideCircleDiagram();

    // Working members; they describe the question being made only.
    CString m_pointLetters;
    int m_figureKind = 0;
    int m_isQuadratic = 0;
    int m_xExpressionCount = 1;
    MExpression m_xValueExpression;
    // The lengths the question gives in x, which other values of x offered keep positive.
    std::vector<MMeasurementData> m_givenInX;
    long m_answerLength = 0;
    MMathList m_findText;
    int m_askedSegmentCode = 0;
    std::vector<int> m_askedPieces;
    int m_expressionSignature = 0;
    int m_rejectDiagram = 0;
    int m_binomialSpread = 14;
    // Owned while the question is made.
    MCircle* m_circle = nullptr;
    // The figure's points after scaling, and the centre before it.
    MPoint m_points[5];
    MPoint m_centre;
    // The pieces A to D as whole numbers and as written on the figure (numbers, x or binomials).
    long m_lengths[4] = {0, 0, 0, 0};
    MExpression m_pieces[4];

private:
    // The request for wrong values the question's text and figure set, and what its draws read.
    struct LengthChoices
    {
        LengthChoices(MCircleSegmentsGenerator& set, const MMathList& questionText);
        bool isGiven(long long v) const;
        // Whether every length given in x stays positive at the value a wrong choice gives x.
        bool keepsMeasures(long long v) const;
        long long width() const;
        // Whether the least length or a measure the figure shows cuts the window round a plain length.
        bool boundedAtRank() const;

        bool nearLength = false;
        bool keyGiven = false;
        bool crowds = false;
        std::vector<MMeasurementData> givenInX, lengthsInX;
        std::vector<MChoicePoint> given, beside;
        double askedAt0 = 0, askedPerX = 0;
        MChoiceRequest request;
    };

    void dropCircle();
    // Rewrites pieces in x by the draw, sets the asked segment; may reject the attempt.
    void placeX();
    void placeXTangentSecant(const Options& o);
    void placeXChords(const Options& o);
    void placeXSecants(const Options& o);
    // The piece in x alone (x stands for it) in solve mode, else a binomial worth its length.
    void writePieceInX(int piece);
    // Pieces named by `inX` become binomials worth their lengths that keep x in the relation; false when
    // none could be made.
    bool assemblePieces(const char* relation, std::initializer_list<int> inX);
    // The asked segment, made of the figure's pieces of those indices.
    void ask(int code, std::initializer_list<int> pieces, const CString& name);
    // The relation with the written pieces put in for A to D.
    MExpression relationWithPieces(const char* relation) const;
    // The coefficient of x in a piece.
    static double coefficientOfX(const MExpression& piece);
    // The circle about the centre through point 0, with the segments between the given points, scaled
    // together with the points to about `width` twips wide.
    void buildFigure(const MPoint& centre, int first1, int first2, int second1, int second2, double width,
                     MLineSegment*& first, MLineSegment*& second);
    void labelPiece(MLineSegment* segment, int piece, double t, int side);
    void finishSignature();
};
