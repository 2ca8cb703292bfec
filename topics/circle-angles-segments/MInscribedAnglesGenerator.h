#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/circle-angles-segments/MCircleLetterNames.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>
#include <vector>

class MAngle;
class MCircle;
class MExpQuestion;
class MLabel;
class MInscribedAnglesOptions;

// The options of "Inscribed Angles" as one block, in archive and dialog order.
struct MInscribedAnglesOptionBlock
{
    int questionType = 0;
    // 0 is the marked angle inscribed (name angle and arc); 1 an angle; 2 an arc; 3 angle or arc.
    int problemKind = 3;
    // 0 one-step numeric, 1 multi-step numeric, 2 solve for x, 3 a measure after solving for x, 4 a system
    // in x and y. Not used when problemKind is 0.
    int complexity = 1;

    static MOptionTable<MInscribedAnglesOptionBlock> table()
    {
        using O = MInscribedAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::problemKind, 0, 3},
            {&O::complexity, 0, 4},
        };
        return fields;
    }
};

// "Inscribed Angles": a circle with lettered points; is the marked angle inscribed (and its name and arc),
// or the measure of an inscribed angle or its intercepted arc, given by numbers, by binomials in x, or by
// binomials in x and y on an inscribed quadrilateral. Labels in _labels.cpp, figures in _diagrams.cpp.
class MInscribedAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MInscribedAnglesOptionBlock, MInscribedAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MInscribedAnglesGenerator)

public:
    static constexpr int questionCode = 456;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MInscribedAnglesOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;
    // Wrong values of an unknown go up to this many times the largest value drawn.
    static constexpr int wrongValueReach = 2;

    // What one measure on the figure stands for, kept for checks: the angle p1-vertex-p2, or (isArc) the
    // counter-clockwise arc from p1 to p2; the value written (no value for "?").
    struct LabelRecord
    {
        MPoint p1;
        MPoint vertex;
        MPoint p2;
        bool isArc = false;
        bool asked = false;
        MExpression value;
    };

    MInscribedAnglesGenerator();
    ~MInscribedAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    void drawDiagram();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // The wrong measures or values of the unknowns of a numeric question, from the shared construction.
    void offerDrawnChoices(int& next, MExpQuestion* question);
    // The whole values from 1 up of `letter` at which every measure the figure writes in it (or as a number)
    // is one the figure can have: an angle strictly between 0° and 180°, a minor arc too, a major arc between
    // 180° and 360°. Empty (first above second) where a number already is not.
    std::pair<long, long> possibleValues(char letter) const;
    // The measures, strictly between first and second, a wrong one asked after solving for x may take: its
    // x keeps every label the angle or arc it is at the key.
    std::pair<double, double> askedMeasureRoom() const;
    // Keeps the possible values of x and y (and that room), and whether the unknowns or the measure asked
    // for leave room for wrong values.
    bool leavesRoomForWrongValues();
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    MMathList formatAnswer(const MMathList& angle, const MMathList& arc) const;

    // Labels (MInscribedAnglesGenerator_labels.cpp).
    void labelAngle(const MAngle& angle, const MLabel& label);
    void labelAngleMeasure(const MAngle& angle);
    void labelAngleExp(const MAngle& angle);
    double getArcMeasure(const MPoint& p1, const MPoint& p2) const;
    void labelArc(const MPoint& p1, const MPoint& p2, const MLabel& label);
    void labelArcMeasure(const MPoint& p1, const MPoint& p2);
    void labelArcExp(const MPoint& p1, const MPoint& p2);
    void getArc(const MAngle& angle, MPoint& p1, MPoint& p2) const;
    void labelArc(const MAngle& angle, const MLabel& label);
    void labelArcMeasure(const MAngle& angle);
    void labelArcExp(const MAngle& angle);
    void labelArcOrAngleMeasure(const MAngle& angle);
    void labelArcOrAngleExp(const MAngle& angle);
    double labelToFindArcOrAngle(const MAngle& angle);
    void labelBothArcAndAngle(const MAngle& angle);
    void assembleExpressions(double a, double b, MExpression& ea, MExpression& eb,
                             const MExpression& relation);
    void assembleExpressions(double a, double b, double c, MExpression& ea, MExpression& eb, MExpression& ec,
                             const MExpression& relation);
    void assembleSystem(double a, double b, double c, double d, MExpression& ea, MExpression& eb,
                        MExpression& ec, MExpression& ed);
    // A binomial written in the angle or on the arc from p1 to p2.
    void labelAngleWith(const MAngle& angle, const MExpression& value);
    void labelArcWith(const MPoint& p1, const MPoint& p2, const MExpression& value);
    // "?" in the angle or on the arc from p1 to p2.
    void askAngle(const MAngle& angle);
    void askArc(const MPoint& p1, const MPoint& p2);
    // What a question that names its target asks for ("Find" and the name), unmarked on the figure.
    void findAngle(const CString& name, const MAngle& angle);
    void findArc(const CString& name, const MPoint& p1, const MPoint& p2);
    // The system k1·x + k2·y, k3·x + k4·y has one solution and one equation times a whole number removes a
    // variable.
    static bool systemHasEasyElimination(int xCoefficient1, int yCoefficient1, int xCoefficient2,
                                         int yCoefficient2);

    CString pts(int i, int j, int k) const { return ::pts(m_pointLetters, {i, j, k}); }
    CString pts(int i, int j) const { return ::pts(m_pointLetters, {i, j}); }

    // Figures (MInscribedAnglesGenerator_diagrams.cpp).
    void drawOneAngleDiagram();
    void drawFalseDiagram();
    void drawTriangleDiagram();
    void drawQuadrilateralDiagram();
    void drawTwoTriangleDiagram();

    // Working members; they describe the question being made only.
    int m_maxVariableValue = 15;
    CString m_pointLetters;
    long m_xValue = 0;
    long m_yValue = 0;
    MExpression m_xValueExpression;
    MExpression m_yValueExpression;
    double m_answerMeasure = 0;
    MMathList m_findText;
    // Owned while the question is made.
    MCircle* m_circle = nullptr;
    int m_rejectDiagram = 0;
    int m_targetKind = 0;
    int m_questionForm = 0;
    int m_diagramCode = 0;
    MMathList m_inscribedAngleName;
    MMathList m_interceptedArcName;
    int m_isInscribed = 0;
    // The measures the last figure shows or asks for, in the order they were written.
    std::vector<LabelRecord> m_labelRecords;
    // The values of x and y that keep every measure of the figure possible.
    std::pair<long, long> m_xValues;
    std::pair<long, long> m_yValues;
    // The room askedMeasureRoom gives after solving for x; the whole line otherwise.
    std::pair<double, double> m_measureRoom{-HUGE_VAL, HUGE_VAL};
    // The last identification figure: vertex A and the ends B and C of its sides.
    MPoint m_markedAngle[3];

private:
    MPoint circleCentre() const;
    void dropCircle();
    void recordLabel(const MPoint& p1, const MPoint& vertex, const MPoint& p2, bool isArc, bool asked,
                     const MExpression& value);
};
