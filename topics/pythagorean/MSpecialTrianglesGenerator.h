#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <functional>

class MExpQuestion;
class MMathList;
class MSpecialTrianglesOptions;
class MTriangle;

// The options of "Special Triangles" as one block, in archive and dialog order.
struct MSpecialTrianglesOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int numberSize = 3;
    // 0 45-45-90 only, 1 30-60-90 only, 2 either.
    int complexity = 2;

    static MOptionTable<MSpecialTrianglesOptionBlock> table()
    {
        using O = MSpecialTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numberSize, INT_MIN, INT_MAX},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Special Triangles": a 45-45-90 or 30-60-90 triangle with one side given exactly; both missing sides are
// asked as radicals in simplest form.
class MSpecialTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSpecialTrianglesOptionBlock, MSpecialTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MSpecialTrianglesGenerator)

public:
    static constexpr int questionCode = 423;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSpecialTrianglesOptionBlock;
    MSpecialTrianglesGenerator();
    ~MSpecialTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The largest number of the dialog's size position.
    int getRange() const;
    void createProblem(MMathList& question, MMathList& answer, int* ids);
    // The sides for triangleKind, scaled so that the given side is the drawn scale itself.
    void pickSides();
    // Sets answer1 and answer2, the lengths the two letters name.
    MTriangle* getDiagram();
    MMathList formatQuestion();
    MMathList formatAnswer(const MExpression& first, const MExpression& second) const;
    void setDirectionsAndDescription(MExpQuestion* question);
    // The wrong answers: other readings of the figure's missing sides that leave the triangle possible.
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // Those of a 30-60-90 triangle: readings of its own ratios, those written as the key's first.
    void addThirtySixtyChoices(int& next, MExpQuestion* question, const MExpression& given,
                               const std::function<bool(double, double)>& possible);

    int m_maxNumber = 10;
    // 0 45-45-90, 1 30-60-90.
    int m_triangleKind = 0;
    // Side 1 is the hypotenuse; the right angle is at vertex 3.
    MExpression m_side1;
    MExpression m_side2;
    MExpression m_side3;
    int m_givenSide = 1;
    MExpression m_unknown1;
    MExpression m_unknown2;
    // The first letter names the higher-numbered missing side; answer1 is always the first letter's length.
    bool m_firstLetterOnLaterSide = false;
    MExpression m_answer1;
    MExpression m_answer2;
};
