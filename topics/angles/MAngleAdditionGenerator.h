#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <utility>

class MAngleAdditionOptions;
class MExpQuestion;
class MShape;

// The options as one block, in archive and dialog order.
struct MAngleAdditionOptionBlock
{
    int questionType = 0;
    int complexity = 0;

    static MOptionTable<MAngleAdditionOptionBlock> table()
    {
        using O = MAngleAdditionOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Angle Addition": ∠ABC split by the ray BD, so m∠ABD + m∠DBC = m∠ABC; find a measure, solve for x, or find
// a measure by first solving for x.
class MAngleAdditionGenerator
    : public MTopicGenerator<MMeasurementGenerator, MAngleAdditionOptionBlock, MAngleAdditionOptions>
{
    VN_DECLARE_PERSISTENT(MAngleAdditionGenerator)

public:
    static constexpr int questionCode = 433;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MAngleAdditionOptionBlock;
    static constexpr int valueBound = 12;

    MAngleAdditionGenerator();
    ~MAngleAdditionGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // False when an attempt cap was reached; generation then counts a failed attempt.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList getChoice();
    // Builds m_diagram from the letters and measures.
    void createDiagram();
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // Empty: the writers compose question and answer.
    MMathList formatQuestion() const;
    MMathList formatAnswer() const;

    // The last problem's; not stored. A labels the outer ray, B the vertex, C the first ray, D the middle
    // ray.
    CString m_angleLetters;
    CString m_rayLetter;
    CString m_partOneName;
    CString m_partTwoName;
    CString m_wholeName;
    long long m_partOneMeasure = 0;
    long long m_partTwoMeasure = 0;
    MShape* m_diagram = nullptr;
    MExpression m_variable;
    MExpression m_variableValue;
    int m_target = 0;
    int m_knowns[3] = {0, 0, 0};
    int m_pick = 0;
    int m_answerValue = 0;
    // The three measures as the algebraic question shows them, in x.
    MMeasurementData m_shown[3];

private:
    void dropDiagram();
    long long xValue() const;
    // The whole values of x from lower to upper that keep every angle shown above 0° and at most 180°.
    std::pair<long, long> xKeepingAngles(long lower, long upper) const;
    bool anglesPossibleAt(long long x) const;
    void offerXChoices(MExpQuestion* question, int& next) const;
};
