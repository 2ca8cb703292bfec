#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>
#include <vector>

class MAngle;
class MExpQuestion;
class MLabel;
class MShape;
class MTriangle;
class MTriangleAngleSumOptions;

// The options of "Triangle Angle Sum" as one block, in archive and dialog order.
struct MTriangleAngleSumOptionBlock
{
    int questionType = 0;
    // Marked angles may be vertical or exterior angles drawn outside the triangle.
    int outsideAngles = 0;
    // 0 numeric, 1 solve for x, 2 find a measure by first solving for x, 3 multi-step figures.
    int complexity = 1;

    static MOptionTable<MTriangleAngleSumOptionBlock> table()
    {
        using O = MTriangleAngleSumOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::outsideAngles, 0, 1},
            {&O::complexity, 0, 3},
        };
        return fields;
    }
};

// "Triangle Angle Sum": find a missing angle of a labelled figure from the angle sum of a triangle, solve for
// x, solve for x and then give angle A, or find the " ? " angle of a figure of two triangles in several
// steps.
class MTriangleAngleSumGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTriangleAngleSumOptionBlock, MTriangleAngleSumOptions>
{
    VN_DECLARE_PERSISTENT(MTriangleAngleSumGenerator)

public:
    static constexpr int questionCode = 438;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTriangleAngleSumOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MTriangleAngleSumGenerator();
    ~MTriangleAngleSumGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void createSingleStep();
    void createMultiStep();
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList getChoice();
    void addMandatoryChoices(int& index, MExpQuestion* question);
    MMathList formatAnswer(const MExpression& value) const;
    // Deletes the figure.
    MMathList formatQuestion();
    // A value of x; never 0 for the x a question solves for (solvedFor), which a wrong choice may be.
    MExpression getVarValue(bool solvedFor = false) const;
    // A random triangle with its first angle from low to high (20 to 135 when either is 0); the caller owns
    // it.
    MTriangle* getTriangle(int low, int high) const;
    // The same from its first two angles, as drawn.
    static MTriangle* triangleFromAngles(double a, double b);
    // The interior angle at the vertex, its vertical angle or an exterior angle, as the flags and the
    // outside-angles option allow; the extensions these need are added to the triangle.
    MAngle getAngleOrNear(MTriangle* triangle, int vertex, int allowVertical, int allowExtendPrevious,
                          int allowExtendNext);
    // Marks that angle with the label, or with its measure when the label is empty; its rounded measure.
    int labelAngleOrNear(MTriangle* triangle, int vertex, const MLabel& label, int allowVertical,
                         int allowExtendPrevious, int allowExtendNext);
    void labelAngle(MTriangle* triangle, const MAngle& angle);
    void labelAngle(MTriangle* triangle, const MAngle& angle, const MLabel& label);

    // The figure being built; owned, and only while createProblem runs.
    MShape* m_figure = nullptr;
    MExpression m_answerValue;
    int m_retryProblem = 0;
    // The last multi-step figure's kind (1 to 4); not stored.
    int m_multiStepKind = 0;
    // Solving for x: the values of x the problem draws that keep the labelled angle between 0° and 180°.
    std::pair<long, long> m_xValues{1, 0};
    // Solving for x, then for angle A: the interior angle at the first vertex.
    int m_firstInterior = 0;
    // Solving for x, then for angle A: the measures A may take whose x keeps both labelled angles angles
    // (askedMeasureKeepingMeasures); the whole line for other questions.
    std::pair<double, double> m_askedRoom{-HUGE_VAL, HUGE_VAL};
    // Solving for x, then for angle A: the angles of the triangle being laid out, kept for a few layouts.
    double m_keptAngles[2] = {0, 0};
    bool m_keepAngles = false;

private:
    void dropFigure();
    void offerAngleAChoices(MExpQuestion* question, int& next) const;
    // Wrong angles of the answer's form (in fives or off them) from lowest to highest.
    void offerAngleChoices(MExpQuestion* question, int& next, long long lowest, long long highest) const;
    // Solving for x: wrong values of x from the shared construction, within m_xValues.
    void offerXChoices(MExpQuestion* question, int& next) const;
    // Whether a wrong x within m_xValues may take that value (never 0, which no problem draws).
    bool wrongXPossible(long value) const;
};
