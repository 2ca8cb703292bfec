#pragma once

#include "core/CString.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/common/MTopicGenerator.h"

#include <utility>
#include <vector>

class MCircle;
class MExpQuestion;
class MLabel;
class MShape;
class MArcsCentralAnglesOptions;

// The options of "Arcs and Central Angles" as one block, in archive and dialog order.
struct MArcsCentralAnglesOptionBlock
{
    int questionType = 0;
    // Where measures are given: 0 on central angles, 1 on arcs, 2 on either.
    int givenKind = 2;
    // Number of central angles: 0 three, 1 four, 2 five, 3 any (3 to 5 per question).
    int angleCountChoice = 2;
    // Arcs over 180 degrees may be asked.
    int useBigAngles = 1;
    // What is asked: 0 a central angle, 1 an arc, 2 either (per question).
    int findKind = 2;
    // 0 numeric, simple; 1 numeric, multi-step; 2 solve for x; 3 the measure after solving for x.
    int complexity = 1;
    // Congruence marks may be used.
    int useMarks = 0;

    static MOptionTable<MArcsCentralAnglesOptionBlock> table()
    {
        using O = MArcsCentralAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::givenKind, 0, 2}, {&O::angleCountChoice, 0, 3},
            {&O::useBigAngles, 0, 1}, {&O::findKind, 0, 2},  {&O::complexity, 0, 3},
            {&O::useMarks, 0, 1},
        };
        return fields;
    }
};

// "Arcs and Central Angles": a circle cut by three to five spokes into central angles, some arcs or angles
// labelled with measures, expressions in x or congruence marks; find another arc or angle, solve for x, or
// solve for x and then find a measure. Figure builders in _diagrams.cpp, labels and names in _labels.cpp.
class MArcsCentralAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MArcsCentralAnglesOptionBlock, MArcsCentralAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MArcsCentralAnglesGenerator)

public:
    static constexpr int questionCode = 454;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MArcsCentralAnglesOptionBlock;
    // Figures drawn for one question before the attempt fails and generation counts it.
    static constexpr int maxFigureAttempts = 300;
    // Draws of the angle sizes of the layout without diameters before that figure is rejected.
    static constexpr int maxAngleDraws = 400;
    // Draws of the kind of one expression label before the figure is rejected.
    static constexpr int maxPickDraws = 100;
    // Candidates of one wrong measure, and wrong answers drawn in all, before fallback values take over.
    static constexpr int maxChoiceAttempts = 100;
    static constexpr int maxChoiceDraws = 200;

    MArcsCentralAnglesGenerator();
    ~MArcsCentralAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no usable figure came up within the cap.
    MQuestion* generate() override;

    // False when no figure passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList getChoice();
    // The wrong choices from slot `next` on, drawn by the shared construction.
    void offerShownAngleChoices(MExpQuestion* question, int& next, const MMathList& questionText);
    void labelCenter(MShape* figure);
    // Releases the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    // A builder's figure for the current settings, without turn or centre letter; the caller owns it.
    MCircle* getDiagram();
    void resetLocal();
    void addMandatoryChoices(int& next, MExpQuestion* question);

    // Figure builders (MArcsCentralAnglesGenerator_diagrams.cpp); each returns a new circle, the caller's.
    MCircle* getDiagramNoDiameters();
    MCircle* getDiagram3Angles();
    MCircle* getDiagram4Angles();
    MCircle* getDiagram5Angles();
    void setAnglesAuto();
    MCircle* addSpokes(MCircle* circle, int unused);
    MCircle* setToFindAnyNotGivenNot180(MCircle* circle);

    // Labels and names (MArcsCentralAnglesGenerator_labels.cpp); each returns the placed copy or null.
    MLabel* labelAngle(MCircle* circle, MAngle angle, const MLabel& label, int known);
    MLabel* labelArc(MCircle* circle, MAngle angle, const MLabel& label, int known);
    MLabel* labelArcOrAngle(MCircle* circle, MAngle angle, const MLabel& label, int known);
    MLabel* labelAngle(MCircle* circle, MAngle angle);
    MLabel* labelArc(MCircle* circle, MAngle angle);
    // Null when a right-angle bracket stands for the measure.
    MLabel* labelArcOrAngleMeasure(MCircle* circle, MAngle angle);
    // The measure of one more angle than the asked one, where no other measure is shown yet.
    void labelSecondMeasure(MCircle* circle, int asked);
    MLabel* labelArcOrAngleExp(MCircle* circle, MAngle angle);
    MLabel* labelAngleExp(MCircle* circle, MAngle angle);
    MLabel* labelArcExp(MCircle* circle, MAngle angle);
    // Two expressions tied by the relation template (empty: their sum); false, nothing placed, on failure.
    bool labelArcOrAngleExp(MCircle* circle, MAngle a, MAngle b, CString relation);
    bool labelBothArcAndAngle(MCircle* circle, MAngle angle);
    // Null, and the figure rejected, when no suitable angle turned up within the cap.
    MLabel* pickExpAndLabelArcOrAngle(MCircle* circle);
    MLabel* labelArcOrAngleNotGivenExp(MCircle* circle);
    int getAngleIndex(const MAngle& angle) const;
    CString pts(int i, int j) const;
    CString pts(int i, int j, int k) const;
    CString nameAngle(int i) const;
    CString nameArc(int i) const;
    MMathList nameArcOrAngleToFind(int i) const;

    int m_angleCountNow = 3;
    int m_findArcNow = 0;
    // The attempt's circle; owned, and only while createProblem runs.
    MCircle* m_figure = nullptr;
    long m_xValue = 0;
    MExpression m_xExpression;
    // The measures the question gives in x.
    std::vector<MMeasurementData> m_givenInX;
    // The values of x that keep every measure given in x the angle or arc it is at the key.
    std::pair<long, long> m_xValues{-30, 240};
    long m_targetMeasure = -1;
    MMathList m_findText;
    // Character 0 names the centre, characters 1 to 5 the spoke ends.
    CString m_letters;
    int m_labelSignature = 0;
    int m_problemKind = 0;
    int m_rejectFigure = 0;
    MPoint m_circlePoints[5];
    MAngle m_centralAngles[5];
    int m_measureKnown[5] = {0, 0, 0, 0, 0};
    int m_arcLabelled[5] = {0, 0, 0, 0, 0};
    int m_angleLabelled[5] = {0, 0, 0, 0, 0};
    int m_angleHasLabel[5] = {0, 0, 0, 0, 0};
    // What each sector's labels give as its measure: numbers, expressions in x, 90 for a right angle's
    // bracket.
    std::vector<MExpression> m_sectorMeasures[5];
    int m_useMarksNow = 0;
    int m_findAngleNow = 1;
    double m_circleRadius = 800;
    // The options of the question being made (the dialog's live copy).
    Options m_active;

    // The measures from 1 to 359 whose x keeps the figure in every reading of the asked arc or angle (the
    // sectors it spans, and each label worth it at the key's x or at another whole x); all of them but
    // after solving for x.
    std::pair<double, double> askedMeasureRoom() const;

private:
    void dropFigure();
    void noteSectorMeasure(const MAngle& angle, const MLabel& label);
    // The measures of the asked arc or angle a student reads where every sector it spans (or every other
    // sector) shows its measure: each a line in x, its value at 0 and its step per unit of x.
    std::vector<std::pair<double, double>> askedMeasureInX() const;
    void turnLayout(double degrees);
    int roundedMeasure(int i) const;
};

// With the percentage chance the value becomes its nearest multiple of 5 (halves away from zero).
void roundAngle(long& value, int percent);
void roundAngle(int& value, int percent);
