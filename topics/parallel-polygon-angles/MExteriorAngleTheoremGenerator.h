#pragma once

#include "document/MMeasurementData.h"
#include "document/MMeasurementGenerator.h"
#include "problemkit/MShownChoicesStretch.h"
#include "topics/common/MTopicGenerator.h"

#include <utility>
#include <vector>

class MExpQuestion;
class MExteriorAngleTheoremOptions;
class MLabel;
class MTriangle;

// The options of "Exterior Angle Theorem" as one block, in archive and dialog order.
struct MExteriorAngleTheoremOptionBlock
{
    int questionType = 0;
    // 0 completely numeric, 1 solve for x, 2 find a measure by first solving for x.
    int complexity = 1;
    // One remote vertex gets an extra side extension and a three-letter angle name.
    int extraLines = 0;

    static MOptionTable<MExteriorAngleTheoremOptionBlock> table()
    {
        using O = MExteriorAngleTheoremOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 2},
            {&O::extraLines, 0, 1},
        };
        return fields;
    }
};

// "Exterior Angle Theorem": a triangle with side 3 extended past vertex 1; the exterior angle there equals
// the sum of the interior angles at vertices 2 and 3. Find the unknown one of the three, solve for x, or
// solve for x and then give a measure.
class MExteriorAngleTheoremGenerator
    : public MTopicGenerator<MMeasurementGenerator, MExteriorAngleTheoremOptionBlock,
                             MExteriorAngleTheoremOptions>
{
    VN_DECLARE_PERSISTENT(MExteriorAngleTheoremGenerator)

public:
    static constexpr int questionCode = 410;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MExteriorAngleTheoremOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MExteriorAngleTheoremGenerator();
    ~MExteriorAngleTheoremGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no problem passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    // Marks measure `index` (0 the exterior angle, 1 and 2 the remote angles) with its value.
    // The measure's label, or null where a right-angle bracket marks it.
    MLabel* addLabel(MTriangle* triangle, int index, MMeasurementData& measure);
    // Whether each measure (by index, null where none) stands inside its own angle near its vertex.
    bool measuresStandAtTheirVertices(const MTriangle& triangle, MLabel* const (&measures)[3]) const;
    // The wrong choices from slot `next` on: values of x, or measures.
    void offerWrongChoices(MExpQuestion* question, int& next);
    // Whether every labelled angle is a triangle's angle at x; the values of x from 1 to the largest wrong
    // one that keep them; whether those leave a window of wrong values at any place round the answer.
    bool keepsAnglesAt(double x) const;
    MWholeStretch xKeepingAngles() const;
    bool roomForWrongX() const;
    // Whether a measure of the asked angle implies an x that keeps both labelled angles in x between 0° and
    // 180° (m_askedRoom).
    bool keepsMeasuresAt(double measure) const;

    // The largest value x may take; set before every question.
    int m_maxXValue = 12;
    // The labelled angles in x, of the last problem.
    std::vector<MMeasurementData> m_givenInX;
    // The measure whose value is the answer (complexities 0 and 2); not stored.
    MMeasurementData m_answerMeasure;
    // The measures it may take whose x keeps the labelled angles in x; the whole line where none is in x.
    std::pair<double, double> m_askedRoom;
    // The last problem's, kept for checks; not stored.
    int m_unknown = 0;
    int m_asked = -1;
    long m_angles[3] = {0, 0, 0};
    int m_extraLineVertex = 0;
    long m_xValue = 0;
};
