#pragma once

#include "document/MMeasurementGenerator.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/common/MTopicGenerator.h"

class MCircle;
class MExpQuestion;
class MLineSegment;
class MMathList;
class MArcsChordsOptions;

// The options of "Arcs and Chords" as one block, in archive and dialog order.
struct MArcsChordsOptionBlock
{
    int questionType = 0;
    // 0 zero steps, 1 one step, 2 Pythagorean theorem, 3 Pythagorean theorem and one step.
    int complexity = 2;

    static MOptionTable<MArcsChordsOptionBlock> table()
    {
        using O = MArcsChordsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 3},
        };
        return fields;
    }
};

// "Arcs and Chords": a circle with a chord AB halved at M by the perpendicular OM from the centre, with
// radii, a diameter and the rest MT of the radius through M by problem; the student finds the segment
// labelled x from the numbers written on the figure (the Pythagorean theorem at the higher complexities).
class MArcsChordsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MArcsChordsOptionBlock, MArcsChordsOptions>
{
    VN_DECLARE_PERSISTENT(MArcsChordsGenerator)

public:
    static constexpr int questionCode = 455;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MArcsChordsOptionBlock;
    // Figures drawn for one question before the attempt fails, and wrong choices drawn before the
    // fallbacks.
    static constexpr int maxProblemAttempts = 200;
    static constexpr int maxChoiceRounds = 200;
    // Figures drawn for a zero-steps key's planned rank before one that leaves it no room stands.
    static constexpr int maxRankFigures = 40;
    // The radius of the drawn circle in twips.
    static constexpr double circleRadius = 1400;

    MArcsChordsGenerator();
    ~MArcsChordsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // False when no figure had well-placed labels within the attempts.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice();
    // The wrong lengths from slot `next` on, drawn by the shared construction.
    void offerLengthChoices(MExpQuestion* question, int& next, const MMathList& questionText);
    // Zero steps: the wrong lengths on the key's side of the other written number, the key at m_plannedRank.
    void offerZeroStepsChoices(MExpQuestion* question, int& next);
    // Zero steps: the places a wrong length may take, and the width of the window they are drawn in.
    MChoiceRequest zeroStepsRequest() const;
    long long zeroStepsWidth() const;
    // How often a length comes as the key beside the bound of m_keyLaw, against other lengths.
    double keyLawShare(double length) const;
    // The figure as the question text; the figure is released.
    MMathList formatQuestion();
    // The number, a whole one without a decimal point.
    static MMathList formatAnswer(double value);

    // The figure and the answer (MArcsChordsGenerator_diagram.cpp).
    void getDiagram();
    void getDiagramType0();
    void getDiagramType1();
    void getDiagramType2();
    void getDiagramType3();
    void addExtraSegments(double scale, int labelChance);
    void possiblyAddSegment(MLineSegment* segment, double scale, int addChance, int labelChance);

    int m_maxMeasure = 20;
    // The figure being built; owned until it is copied into the question.
    MCircle* m_circle = nullptr;
    MPoint m_pointO, m_pointA, m_pointM, m_pointB, m_pointT, m_pointD, m_pointF, m_pointE;
    // Candidate segments; those the builder draws belong to the figure, getDiagram deletes the others.
    MLineSegment* m_segmentOA = nullptr;
    MLineSegment* m_segmentOM = nullptr;
    MLineSegment* m_segmentOB = nullptr;
    MLineSegment* m_segmentOT = nullptr;
    MLineSegment* m_segmentAM = nullptr;
    MLineSegment* m_segmentAB = nullptr;
    MLineSegment* m_segmentMB = nullptr;
    MLineSegment* m_segmentMT = nullptr;
    MLineSegment* m_segmentOF = nullptr;
    MLineSegment* m_segmentOD = nullptr;
    MLineSegment* m_segmentOE = nullptr;
    MLineSegment* m_segmentAE = nullptr;
    double m_answerLength = 0;
    // Whether an extra segment shows a measure other than the answer's.
    bool m_otherMeasureShown = false;
    // A part of a radius (a half chord, the perpendicular or its rest) is shorter than the radius, a radius
    // or a diameter longer than every other segment written: the length a wrong choice of a part stays
    // below (0 where the answer is no part), and whether a wrong choice stays above every shorter length
    // written. Zero steps set neither: there the other number written bounds the wrong lengths.
    double m_answerBelow = 0;
    bool m_answerAboveWritten = false;
    // How one step's keys come beside the bound a wrong choice keeps to (the radius written, or the half
    // chord written), as the chord's angle draws them: so the wrong lengths come there as keys do, and the
    // bound cuts no end of them more often than the key's.
    enum class KeyLaw
    {
        none,
        partOfRadius,
        radiusOverHalf,
        diameterOverHalf
    };
    KeyLaw m_keyLaw = KeyLaw::none;
    double m_keyLawOf = 0;
    // Zero steps: the half chord and the radius written, the answer one of them (0 with other complexities).
    long m_writtenHalf = 0;
    long m_writtenRadius = 0;
    // The longest extra length written below the key (0 where none is).
    double m_longestBelowKey = 0;
    // Zero steps: the key's rank among the shown lengths, drawn before the figure (-1 otherwise).
    int m_plannedRank = -1;
    // Half the central angle of the chord, in degrees: an even number 50 to 70.
    double m_halfAngle = 60;

private:
    // Scale and numbers of complexities 1 to 3: twips per unit, then r, h, d and p in tenths.
    double fixScale(double& r, double& h, double& d, double& p);
    void addSegment(MLineSegment* segment);
    void labelSegment(MLineSegment* segment, double value, int side);
    void labelSegmentX(MLineSegment* segment, int side);
    void dropFigure();
};
