#pragma once

#include "document/MMeasurementData.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>
#include <vector>

class MExpQuestion;
class MPolygon;
class MQuadrilateralAnglesOptions;

// The options of "Angles in a Quadrilateral" as one block, in archive and dialog order.
struct MQuadrilateralAnglesOptionBlock
{
    int questionType = 0;
    // 0 numeric, 1 solve for x, 2 find a measure after solving for x.
    int complexity = 0;

    static MOptionTable<MQuadrilateralAnglesOptionBlock> table()
    {
        using O = MQuadrilateralAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Angles in a Quadrilateral": the four angles of a labelled quadrilateral add up to 360°; find the one
// marked " ? ", solve for x, or solve for x and then give the measure of a named angle.
class MQuadrilateralAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MQuadrilateralAnglesOptionBlock,
                             MQuadrilateralAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MQuadrilateralAnglesGenerator)

public:
    static constexpr int questionCode = 460;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MQuadrilateralAnglesOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MQuadrilateralAnglesGenerator();
    ~MQuadrilateralAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void getDiagram();
    // 0 when the labels cannot be made.
    int labelDiagram();
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& index, MExpQuestion* question);
    void offerWrongChoices(MExpQuestion* question, int& next, const MMathList& questionText);
    // Whether a wrong x from 1 to 12 keeps every labelled angle one the figure has, and the stretch of such
    // values round the answer.
    bool keepsAnglesAt(long x) const;
    std::pair<long long, long long> valuesKeepingAngles() const;

    // The quadrilateral being built; owned, and only while createProblem runs.
    MPolygon* m_figure = nullptr;
    CString m_vertexLetters;
    MExpression m_variable;
    int m_xValue = 0;
    // Complexity 2: the asked angle's name; otherwise empty.
    MMathList m_askedAngleName;
    // The asked or " ? " angle in whole degrees; 0 otherwise.
    int m_answerMeasure = 0;
    // The last problem's, kept for checks; not stored.
    int m_angles[4] = {0, 0, 0, 0};
    int m_askedVertex = 0;
    int m_kind = 0;
    // Multiple choice solving for x, or a measure after it: the labelled angles in x.
    std::vector<MMeasurementData> m_givenInX;
    // A measure after solving for x: the measures, open at both ends, a wrong one may take so that its x
    // keeps every labelled angle one the figure has, read as the asked angle and as the key could be read.
    std::pair<double, double> m_askedRoom{-HUGE_VAL, HUGE_VAL};

private:
    void dropFigure();
};
