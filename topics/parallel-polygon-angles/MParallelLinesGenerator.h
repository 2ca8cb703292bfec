#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>

class MExpQuestion;
class MLabel;
class MParallelAndTransversal;
class MParallelLinesOptions;

// The options of "Parallel Lines" as one block, in archive and dialog order.
struct MParallelLinesOptionBlock
{
    int questionType = 0;
    // The name of consecutive interior angles: 0 consecutive interior, 1 same-side interior, 2 co-interior.
    int terminology = 0;
    int useCorresponding = 1;
    int useAlternateInterior = 1;
    int useAlternateExterior = 1;
    int useConsecutiveInterior = 1;
    int useVertical = 1;
    int useAdjacent = 1;
    int simpleDiagramsOnly = 1;
    // 0 name the relationship, 1 missing angle, 2 value of x, 3 angle after x, 4 angle that makes the lines
    // parallel, 5 x that makes them parallel.
    int complexity = 2;

    int* flags() { return &useCorresponding; }
    const int* flags() const { return &useCorresponding; }

    static MOptionTable<MParallelLinesOptionBlock> table()
    {
        using O = MParallelLinesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},         {&O::terminology, 0, 2},
            {&O::useCorresponding, 0, 1},     {&O::useAlternateInterior, 0, 1},
            {&O::useAlternateExterior, 0, 1}, {&O::useConsecutiveInterior, 0, 1},
            {&O::useVertical, 0, 1},          {&O::useAdjacent, 0, 1},
            {&O::simpleDiagramsOnly, 0, 1},   {&O::complexity, 0, 5},
        };
        return fields;
    }
    // The dialog's rules, so that a loaded set never proves lines parallel by vertical angles or asks a name
    // question with one choice.
    static void adjust(MParallelLinesOptionBlock& o)
    {
        if (o.complexity >= 4) {
            o.useVertical = 0;
            o.useAdjacent = 0;
        }
        const int needed = o.complexity == 0 ? 2 : 1;
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += o.flags()[i];
        if (n < needed && !o.useCorresponding) {
            o.useCorresponding = 1;
            ++n;
        }
        if (n < needed && !o.useAlternateInterior)
            o.useAlternateInterior = 1;
    }
};

// "Parallel Lines": a transversal across two or three parallel lines with two angles labelled; name their
// relationship, find a missing angle or x, or find what makes two lines parallel.
class MParallelLinesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MParallelLinesOptionBlock, MParallelLinesOptions>
{
    VN_DECLARE_PERSISTENT(MParallelLinesGenerator)

public:
    static constexpr int questionCode = 441;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MParallelLinesOptionBlock;
    // Figures tried before the attempt fails and generation counts it.
    static constexpr int maxFigureAttempts = 300;

    MParallelLinesGenerator();
    ~MParallelLinesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // Whether the angle asked is acute (else obtuse), or right.
    bool askedAngleOfKind(bool acute) const;
    void pickAll();
    void labelAngles();
    // The second transversal beside the first, its pair of angles at u or v labelled; false where none fits.
    bool addSecondTransversal();
    void checkLabelAmbiguous(MLabel* placedLabel);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice();
    // Whether x is one of the five values of x the choices show (of the answer's sign, never 0 or 1 across).
    bool wrongXFitsFigure(long long x) const;
    // The labels k·x + c of a value-of-x question: the part `keep` names stays its plain measure.
    // Sets keep where the figure's angles leave no two slopes.
    void assembleValueOfXParts(long measureA, long measureB, int& keep, MExpression& partA,
                               MExpression& partB) const;
    // The labels of an angle found after solving for x, assembled as the relation asks, so that every angle
    // the figure draws is a measure the one in bold (askA for the first) may take, its x keeping both
    // labelled angles angles (m_askedRoom holds that stretch): the wrong measures need then leave out none
    // of the angles the key comes among, or the key would stand at the end they were cut from. False where
    // no assembly held the relation.
    bool assembleAngleAfterXParts(long measureA, long measureB, bool askA, const MExpression& relation,
                                  MExpression& partA, MExpression& partB);
    // Sets m_askedRoom for the asked part beside the other; whether it holds every angle the figure draws.
    bool askedRoomHoldsDrawnAngles(const MExpression& asked, const MExpression& other, long long key);
    // The wrong values of x from slot `next` on: the shown run of five but the answer, by the shared
    // construction.
    void offerValueOfXChoices(MExpQuestion* question, int& next);
    // The wrong measures of an angle written in x from slot `next` on, by the shared construction.
    void offerMeasureChoices(MExpQuestion* question, int& next) const;
    // Where the figure gives one measure, the answer's or its supplement (or that and its linear pair), from
    // slot `next` on: the answer's supplement and a pair of wrong supplements drawn beside the two, so that
    // neither the choice repeating the given number nor a sum of 180 sets the key apart more than the
    // relationship does. False, offering nothing, for a right angle or where no pair fits.
    bool offerSupplementPairs(MExpQuestion* question, int& next) const;
    // Whether the labelled part is a measure above 0° and below `below` at this x.
    static bool angleMeasureAt(const MExpression& part, double x, double below = 180);
    MMathList formatAnswer() const;
    // Deletes the figure.
    MMathList formatQuestion();
    CString nameRelationship(int kind) const;

    MParallelAndTransversal* m_figure = nullptr;
    int m_transversalAngle = 90;
    int m_problemKind = 0;
    int m_lineCount = 2;
    int m_angleA = 1;
    int m_angleB = 5;
    int m_relationship = 0;
    int m_crossingA = 1;
    int m_crossingB = 2;
    int m_labelsAmbiguous = 0;
    int m_hasDistractorRay = 0;
    int m_hasDistractorLine = 0;
    CString m_lineLetters = "uvw";
    MExpression m_xValue;
    MExpression m_answerMeasure;
    // The labelled expressions in x, and the one measure given where an angle is asked (-1 otherwise).
    MExpression m_partA;
    MExpression m_partB;
    double m_givenMeasure = -1;
    // Solving for x, then for the angle in bold: the measures it may take whose x keeps both labelled angles
    // angles (askedMeasureKeepingMeasures); the whole line for other questions.
    std::pair<double, double> m_askedRoom{-HUGE_VAL, HUGE_VAL};
    // The given angle's linear pair, shown beside it where the lines are to be proved parallel; -1 none.
    double m_pairMeasure = -1;
    // Proving lines parallel, a second transversal drawn as the first one is (0: none), and the measure it
    // makes with u or v, shown with its linear pair; -1 none.
    int m_secondAngle = 0;
    double m_secondMeasure = -1;
    // The lowest of the five whole values of x a value-of-x question shows, the answer among them.
    long long m_xRunLow = 2;

private:
    void dropFigure();
};
