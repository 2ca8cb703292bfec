#pragma once

#include "core/CString.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <vector>

class MExpQuestion;
class MMathList;
class MPythagoreanTheoremOptions;
class MTriangle;

// The options of "The Pythagorean Theorem and its Converse" as one block, in archive and dialog order.
struct MPythagoreanTheoremOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int sizeIndex = 4;
    // 0 integers, 1 decimals, 2 radicals.
    int numberFormat = 2;
    // 0 a labelled diagram, 1 the lengths as text.
    int given = 0;
    int useUnits = 1;
    // 0 find a missing side, 1 right triangle or not, 2 acute, obtuse or right.
    int complexity = 0;

    static MOptionTable<MPythagoreanTheoremOptionBlock> table()
    {
        using O = MPythagoreanTheoremOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::sizeIndex, INT_MIN, INT_MAX},
            {&O::numberFormat, 0, 2}, {&O::given, 0, 1},
            {&O::useUnits, 0, 1},     {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "The Pythagorean Theorem and its Converse": one triangle, drawn or as a list of lengths, and either its
// missing side, whether it is a right triangle, or whether it is acute, obtuse or right.
class MPythagoreanTheoremGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPythagoreanTheoremOptionBlock,
                             MPythagoreanTheoremOptions>
{
    VN_DECLARE_PERSISTENT(MPythagoreanTheoremGenerator)

public:
    static constexpr int questionCode = 425;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPythagoreanTheoremOptionBlock;
    // Draws of the lengths (each with its own inner caps) and turns of the figure while labels collide.
    static constexpr int maxValueDraws = 400;
    static constexpr int maxInnerDraws = 100;
    static constexpr int maxDiagramTurns = 30;
    static constexpr int maxProblemAttempts = 10;

    enum TriangleType
    {
        acute = 0,
        obtuse = 1,
        right = 2
    };

    MPythagoreanTheoremGenerator();
    ~MPythagoreanTheoremGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The largest number of the dialog's size position.
    int getRange() const;
    // False when no problem was found within the caps.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // The usual slips as choices: subtracting the legs, or adding the hypotenuse to a leg.
    std::vector<MMathList> slipChoices();
    // The wrong sides, drawn by the shared construction in the answer's form.
    void offerSideChoices(int& next, MExpQuestion* question);
    // False when no accepted triangle was drawn within the caps.
    bool pickValues();
    void alterValue(MExpression& side, bool decrease);
    TriangleType determineTriangleType() const;
    // False when the diagram's labels kept colliding.
    bool formatQuestion(MMathList& question);
    MMathList formatAnswer(MExpression value);
    // Null when every turn left colliding labels.
    MTriangle* drawDiagram();

    // The side named by m_unknownSide.
    const MExpression& unknown() const;

    int m_rangeMax = 16;
    CString m_units;
    // The legs meet at the right angle of the diagram; sideC is always strictly the longest.
    MExpression m_sideA;
    MExpression m_sideB;
    MExpression m_sideC;
    // 1 sideA, 2 sideB, 3 sideC.
    int m_unknownSide = 1;

private:
    bool pickIntegers();
    bool pickDecimals(const Options& o);
    bool pickRadicals();
    void spoilRightAngle(int complexity, bool spoilConverse);
};
