#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "problemkit/MShownChoicesStretch.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <vector>

class MExpQuestion;
class MMathList;
class MProportionalPartsOptions;
class MTriangle;

// The options of "Proportional Parts" as one block, in archive and dialog order.
struct MProportionalPartsOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int sizeIndex = 2;
    // The kinds of figure that may be drawn; at least one always is.
    int useParallelSegment = 1;
    int useParallelLines = 1;
    int useAngleBisector = 1;
    // 0 the asked length is "?", 1 it is an expression in x.
    int complexity = 0;

    static MOptionTable<MProportionalPartsOptionBlock> table()
    {
        using O = MProportionalPartsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},           {&O::sizeIndex, INT_MIN, INT_MAX}, {&O::useParallelSegment, 0, 1},
            {&O::useParallelLines, 0, 1},       {&O::useAngleBisector, 0, 1},      {&O::complexity, 0, 1},
        };
        return fields;
    }
    // With no kind of figure allowed the first is.
    static void adjust(MProportionalPartsOptionBlock& o)
    {
        if (!o.useParallelSegment && !o.useParallelLines && !o.useAngleBisector)
            o.useParallelSegment = 1;
    }
};

// "Proportional Parts": four lengths in proportion in a triangle cut parallel to a side, three parallel
// lines cut by two transversals, or a triangle with an angle bisector; one is asked as "?" or through x.
class MProportionalPartsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MProportionalPartsOptionBlock, MProportionalPartsOptions>
{
    VN_DECLARE_PERSISTENT(MProportionalPartsGenerator)

public:
    static constexpr int questionCode = 472;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MProportionalPartsOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 400;
    // Draws of a ratio or of the multipliers before a fixed one stands in.
    static constexpr int maxRatioDraws = 1000;
    static constexpr int maxChoiceRounds = 300;

    MProportionalPartsGenerator();
    ~MProportionalPartsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // The largest number of the dialog's size position; 13 outside 0 to 9.
    int getRange() const;
    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void pickRatioValues();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice();
    // A length of another problem of the figure's kind, drawn and asked as the key is.
    long drawLength();
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;

    // The figures (MProportionalPartsGenerator_diagrams.cpp).
    void getDiagram();
    void createTriangleSideDiagram();
    void createTriangleBisectorDiagram();
    // The asked length: "?" (numericAnswer becomes the value) or an expression in x worth the value.
    void setExpression(int value, MLabel& label);
    int getThirdSide(int a, int b) const;
    // Which length a bisected triangle asks: a side beside the bisected angle (asked 0 or 2), or on the
    // bisected side (asked 1) its first part, its second or the whole (part 0, 1 or 2).
    static void drawBisectorAsked(int& asked, int& part);
    // The length of parts p (p0 and p1 on the bisected side, p2 and p3 beside them) asked so.
    static int bisectorAskedLength(const int* p, int asked, int part);
    // Whether the bisected triangle of parts p is drawn: possible, and no angle too sharp to read.
    static bool bisectedTriangleDrawn(const int* p);

    int m_rangeMax = 10;
    int m_parts[4] = {0, 0, 0, 0};
    long long m_ratioNumerator = 0;
    long long m_ratioDenominator = 0;
    MLabel m_partLabels[4];
    // 0 triangle with a parallel segment, 1 three parallel lines, 2 triangle with an angle bisector.
    int m_diagramType = 0;
    // Owned, and only while createProblem runs.
    MTriangle* m_diagram = nullptr;
    int m_redrawDiagram = 0;
    int m_numericAnswer = 0;
    MExpression m_xVariable;
    int m_xValue = 0;
    // The measures the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    MExpression m_xValueExpression;
    // The last problem's parts, kept for checks: the numeric wrong choices draw over the working ones.
    // Not stored.
    int m_problemParts[4] = {0, 0, 0, 0};

private:
    void dropFigure();
    // Solving for x in multiple choice, where the wrong values of x come from a window round it.
    bool solvesWithChoices() const;
    // The values x is drawn from, and those of them that keep every length given in x positive.
    MWholeStretch proportionalPartsXRange() const;
    MWholeStretch valuesKeepingLengths() const;
};
