#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/circle-angles-segments/MCircleLetterNames.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>
#include <vector>

class MCircle;
class MExpQuestion;
class MSecantTangentAnglesOptions;
class MVector;

// The options of "Secant and Tangent Angles" as one block, in archive and dialog order.
struct MSecantTangentAnglesOptionBlock
{
    int questionType = 0;
    // Figure kinds that may be drawn, in figure-kind order.
    int tangentTangent = 1;
    int secantTangentOnCircle = 1;
    int secantTangentOutside = 1;
    int secantSecantInside = 1;
    int secantSecantOnCircle = 1;
    int secantSecantOutside = 1;
    // 0 an angle, 1 an arc, 2 either.
    int problemKind = 2;
    // 0 numeric, 1 solve for x, 2 a measure after solving for x.
    int complexity = 0;

    static MOptionTable<MSecantTangentAnglesOptionBlock> table()
    {
        using O = MSecantTangentAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::tangentTangent, 0, 1},
            {&O::secantTangentOnCircle, 0, 1},
            {&O::secantTangentOutside, 0, 1},
            {&O::secantSecantInside, 0, 1},
            {&O::secantSecantOnCircle, 0, 1},
            {&O::secantSecantOutside, 0, 1},
            {&O::problemKind, 0, 2},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Secant and Tangent Angles": two tangents, a secant and a tangent, or two secants meeting on, inside or
// outside a circle; the angle between them or an intercepted arc, given by numbers, "?" or binomials in x.
// Figures in _diagrams.cpp.
class MSecantTangentAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSecantTangentAnglesOptionBlock,
                             MSecantTangentAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MSecantTangentAnglesGenerator)

public:
    static constexpr int questionCode = 458;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSecantTangentAnglesOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MSecantTangentAnglesGenerator();
    ~MSecantTangentAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList getChoice();
    // The wrong measures or values of x from slot `next` on.
    void offerWrongChoices(MExpQuestion* question, int& next, const MMathList& questionText);
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    // Labels A (the angle), B and C (two arcs) as numbers, "?" or binomials in x; the index of the measure
    // asked (0 A, 1 B, 2 C), -1 when the answer is x although the labels are two-step labels.
    int pickLabels(double a, double b, double c, MLabel& labelA, MLabel& labelB, MLabel& labelC,
                   const CString& relation, const MMathList& nameA, const MMathList& nameB,
                   const MMathList& nameC);
    CString pts(int i, int j, int k) const { return ::pts(m_diagramLetters, {i, j, k}); }
    CString pts(int i, int j) const { return ::pts(m_diagramLetters, {i, j}); }

    // The outside vertex of the secant-tangent figure: the tangent at the top of a circle about the origin,
    // the secant to the point at 90 + far degrees, meeting at theta; alpha is the angle at the point of
    // tangency between the tangent and the chord to that point.
    static MPoint tangentSecantVertex(double theta, double far, double radius, double& alpha);
    // The crossing of the two chords of the inside figure with arcs X1, X2, X3 (clockwise from the top).
    static MPoint chordsCrossing(double X1, double X2, double X3, double radius);
    // Whether what the question shows (the labels on the figure and the measure above it) together with the
    // theorem and the arcs of the circle fixes x whenever a label holds it, and the measure asked.
    bool shownLabelsDetermineAnswer() const;
    // The values of x from 1 to 12 that keep every measure given in x the angle or arc it is at the key, and
    // the arcs B and C as the figure has them.
    std::pair<long, long> valuesKeepingTheFigure() const;
    // The measures a wrong one may take beside the key's: in its quadrant, and angles between the lines
    // where the figures draw them.
    std::pair<long long, long long> wrongMeasureBounds() const;
    // The measures, strictly between first and second, a wrong one asked after solving for x may take: its
    // x keeps every label the angle or arc it is and the arcs B and C ones a circle has.
    std::pair<double, double> askedMeasureRoom() const;
    // Whether that room holds the stretch wrong measures come from wherever it lies round the key.
    bool roomHoldsTheStretch() const;

    // Figures (MSecantTangentAnglesGenerator_diagrams.cpp).
    void drawTangentTangentDiagram();
    void drawSecantTangentOnCircleDiagram();
    void drawSecantTangentOutsideCircleDiagram();
    void drawSecantSecantInsideCircleDiagram();
    void drawSecantSecantOnCircleDiagram();
    void drawSecantSecantOutsideCircleDiagram();

    // Working members; they describe the question being made only.
    int m_binomialSpread = 14;
    CString m_diagramLetters;
    // Owned while the question is made.
    MCircle* m_figure = nullptr;
    MPoint m_workPoints[18];
    MExpression m_xExpression;
    int m_xValue = -99;
    // The measures the question gives in x.
    std::vector<MMeasurementData> m_givenInX;
    // The values of x from 1 to 12 that keep every measure given in x the angle or arc it is at the key.
    std::pair<long, long> m_xValues{1, 12};
    // The room askedMeasureRoom gives after solving for x; the whole line otherwise.
    std::pair<double, double> m_measureRoom{-HUGE_VAL, HUGE_VAL};
    double m_answerValue = 0;
    MMathList m_targetName;
    MMathList m_givenMeasure;
    int m_rejected = 0;
    int m_findArc = 0;
    int m_questionComplexity = 0;
    int m_figureKind = 0;
    // Kept for checks, before the figure is turned: the angle between the lines (first ray point, vertex,
    // second ray point), and the three measures with the values of labels A, B and C (NaN when hidden or
    // "?"), the circle's radius.
    MPoint m_angleRays[3];
    double m_measures[3] = {0, 0, 0};
    MExpression m_labelValues[3];
    bool m_labelShown[3] = {false, false, false};
    // The measure asked (0 A, 1 B, 2 C), 3 for another arc, -1 for x.
    int m_askedIndex = -1;
    // Labels A, B and C of the figure being drawn.
    MLabel m_placedLabels[3];

private:
    void dropFigure();
    void letterAt(int i, double angle);
    void letterToward(int i, const MPoint& point);
    void angleArrow(const MLabel& label, const MPoint& p, const MPoint& vertex, const MPoint& q,
                    const MVector& direction, double length);
    // The extra point of a two-step arc: a dot and a letter near the middle of the arc; the arc's name with
    // three letters becomes the target and a shown label moves above the figure.
    void twoStepPoint(double angle, int letter, int turnLow, int turnHigh, int sign, const CString& arcName,
                      MLabel& label);
    void hide(MLabel& label, int index);
    // The near arc's measure of an angle whose vertex is outside, inside the circle by the middle of the arc,
    // whose middle is at the angle and which spans span degrees.
    void labelNearArc(const MLabel& label, double middle, double span);
    // The numeric and solve-for-x figures with two arcs show one of them besides the asked measure.
    void hideGivenArc(int asked, int hiddenOnChance);
    int pickLabelValues(double a, double b, double c, MLabel& labelA, MLabel& labelB, MLabel& labelC,
                        const CString& relation, const MMathList& nameA, const MMathList& nameB,
                        const MMathList& nameC);
};
