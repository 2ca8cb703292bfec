#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "document/MMeasurementData.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MExpQuestion;
class MMathList;
class MTriangle;
class MTriangleAngleBisectorsOptions;

// The options of "Angle Bisectors of a Triangle" as one block, in archive and dialog order.
struct MTriangleAngleBisectorsOptionBlock
{
    int questionType = 0;
    // Index into the table of maxima; outside 0..9 it stands for 13.
    int numberSize = 2;
    // 0 an angle measure, 1 the length of a segment.
    int targetKind = 0;
    // Angles: 0 numeric, 1 solve for x, 2 a measure after solving for x; segments: 0 easy, 1 Pythagorean.
    int complexity = 1;
    // 0 exact, 1 nearest tenth, 2 nearest hundredth.
    int accuracy = 2;

    static MOptionTable<MTriangleAngleBisectorsOptionBlock> table()
    {
        using O = MTriangleAngleBisectorsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::numberSize, INT_MIN, INT_MAX},
            {&O::targetKind, 0, 1},   {&O::complexity, 0, 2},
            {&O::accuracy, 0, 2},
        };
        return fields;
    }
    // Segment problems have two complexities.
    static void adjust(MTriangleAngleBisectorsOptionBlock& o)
    {
        if (o.targetKind == 1)
            o.complexity = std::min(o.complexity, 1);
    }
};

// "Angle Bisectors of a Triangle": a bisector halves the vertex angle, and the bisectors meet at the
// incentre P, equally far from the three sides.
class MTriangleAngleBisectorsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MTriangleAngleBisectorsOptionBlock,
                             MTriangleAngleBisectorsOptions>
{
    VN_DECLARE_PERSISTENT(MTriangleAngleBisectorsGenerator)

public:
    static constexpr int questionCode = 406;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTriangleAngleBisectorsOptionBlock;
    // Angle problems and figures tried before the attempt fails.
    static constexpr int maxAngleProblems = 50;
    static constexpr int maxFigureTries = 400;
    // Figures a hard segment question draws for the key's planned rank before it takes the nearest rank.
    static constexpr int maxRankFigures = 60;
    // Angle problems a planned question asks for its key's rank before it takes the next that forms.
    static constexpr int maxRankProblems = 24;

    MTriangleAngleBisectorsGenerator();
    ~MTriangleAngleBisectorsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    int getRange() const;
    bool createProblem(MMathList& question, MMathList& answer, int* ids, CString& leadIn);
    int createType1(MMathList& question, MMathList& answer, int* ids, CString& leadIn);
    int createType2(MMathList& question, MMathList& answer, int* ids, CString& leadIn);
    // The angle at vertex 1 in degrees; negative when no figure passed within the cap.
    double createDiagramType1();
    // False when no figure passed within the cap.
    bool createDiagramType2(double& toVertex, double& toFoot, double& footToVertex);
    // The wrong lengths of a segment question in the answer's form: at the hard question's planned rank,
    // otherwise round a hidden centre.
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // The hard question's missing length (m_missing) from the other two.
    MExpression findMissingLength();
    // The wrong measures or values of x of an angle question, round a hidden centre in the answer's form.
    void offerShownAngleChoices(MExpQuestion* question, int& next);
    // Whether a value of x is one the question could have been drawn with: within the range x is drawn from,
    // each given half angle and whole angle within the measures the figures are drawn with.
    bool keepsGivenAngles(double x) const;
    void roundForProblem(MExpression& e) const;

    int m_rangeMax = 10;
    std::unique_ptr<MTriangle> m_figure;
    CString m_vertexLetters;
    CString m_incenterLetter = "P";
    CString m_footLetters;
    MExpression m_variable;
    // For the tests: the shown half angle h (angle problems), the value of x, the given measures and the
    // binomials, and the three lengths of the right triangle (segment problems).
    long m_half = 0;
    long m_xValue = 0;
    // The measures the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    double m_givenMeasures[2] = {0, 0};
    MExpression m_givenParts[2];
    MExpression m_hypotenuse;
    MExpression m_tangent;
    MExpression m_radius;
    // The angle question's answer in degrees.
    double m_answerAngle = 0;
    int m_missing = -1;
    // The key's rank among the five members a multiple-choice question plans (a hard segment, a value of
    // x, an angle); -1 where none is.
    int m_keyRank = -1;
    // Where in its window the key of the planned rank lies (0 the low end), as that member of five even
    // draws.
    double m_keyPosition = 0.5;

private:
    // The places a wrong choice may take below and above the key (a length's decimals within the right
    // triangle's bounds, a value of x keeping the given angles), in a window about the key.
    struct RankRoom
    {
        long long key = 0;
        int places = 0;
        long long lowest = 1;
        long long highest = 1;
        std::vector<long long> below;
        std::vector<long long> above;
    };
    RankRoom lengthRoom(double answer) const;
    RankRoom roomAround(RankRoom room, const std::function<bool(long long)>& allows) const;
    // The values of x round the answer that keep the given angles.
    RankRoom valueRoom() const;
    // The measures round an angle found after solving for x.
    RankRoom angleRoom() const;
    bool roomFitsRank(const RankRoom& room) const;
    // A length's value where it is shown as one plain number, not as a radical.
    static std::optional<double> plainLength(const MExpression& length);
    // The squares under the root of an exact radical key, where the lengths have values.
    std::optional<RankRoom> squareRoom(const MExpression& found) const;
    bool lengthRoomFits(const MExpression& found) const;
    // Wrong places at the planned rank (the nearest the room allows), the kept ones first where they fall
    // on a side that takes them, drawn again while the set (the key first) breaks `keeps`.
    std::vector<std::vector<long long>>
    drawAtRank(const RankRoom& room, std::vector<long long> kept,
               const std::function<bool(const std::vector<std::vector<long long>>&)>& keeps = {}) const;
    void drawLengths(double toVertex, double toFoot, double footToVertex);
    MMathList figureLines(MMathList first, MMathList second);
};
