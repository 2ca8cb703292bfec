#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/common/MTopicGenerator.h"

class MCircle;
class MExpQuestion;
class MNameArcsCentralAnglesOptions;

// The options of "Naming Arcs and Central Angles" as one block, in archive and dialog order.
struct MNameArcsCentralAnglesOptionBlock
{
    int questionType = 0;
    // 0 by number, 1 by three letters, 2 either (drawn per question).
    int angleNaming = 0;
    // Figures with two to five radii allowed; at least one is always set.
    int twoRadii = 0;
    int threeRadii = 1;
    int fourRadii = 1;
    int fiveRadii = 0;
    int includeMajorArcs = 1;
    // 0 name the arc of an angle, 1 name the central angle of an arc, 2 either.
    int complexity = 2;

    static MOptionTable<MNameArcsCentralAnglesOptionBlock> table()
    {
        using O = MNameArcsCentralAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},     {&O::angleNaming, 0, 2}, {&O::twoRadii, 0, 1},
            {&O::threeRadii, 0, 1},       {&O::fourRadii, 0, 1},   {&O::fiveRadii, 0, 1},
            {&O::includeMajorArcs, 0, 1}, {&O::complexity, 0, 2},
        };
        return fields;
    }
    // No number of radii allowed means two radii, as the dialog shows it.
    static void adjust(MNameArcsCentralAnglesOptionBlock& o)
    {
        if (!o.twoRadii && !o.threeRadii && !o.fourRadii && !o.fiveRadii)
            o.twoRadii = 1;
    }
};

// True when two of the first count points make an angle at the centre within tolerance degrees of a
// straight angle; false for fewer than two points.
bool checkForStraightLine(const MPoint* points, int count, MPoint centre, double tolerance);

// "Naming Arcs and Central Angles": a circle with two to five lettered radii; the question gives a central
// angle (by number or three letters) and asks for its minor or major arc, or gives an arc and asks for its
// central angle.
class MNameArcsCentralAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MNameArcsCentralAnglesOptionBlock,
                             MNameArcsCentralAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MNameArcsCentralAnglesGenerator)

public:
    static constexpr int questionCode = 411;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MNameArcsCentralAnglesOptionBlock;
    // Figures drawn for one question before the attempt fails.
    static constexpr int maxDiagramAttempts = 200;
    static constexpr double circleRadius = 650;
    static constexpr int maxNamedArcs = 10;

    MNameArcsCentralAnglesGenerator();
    ~MNameArcsCentralAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // False when no figure was accepted within the attempts.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    bool createDiagram();
    void nameAllArcs();
    void nameArcAndAngle(int a, int b, int major, MMathList& angle, MMathList& arc);
    void formatQuestionAnswer(MMathList& question, MMathList& answer);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice();

    int m_numRadii = 3;
    MPoint m_radiusEnds[6];
    int m_numCirclePoints = 3;
    int m_numNumberedAngles = 2;
    int m_useNumbers = 1;
    int m_askForAngle = 0;
    CString m_pointLetters;
    CString m_centerLetter;
    MMathList m_minorArcNames[maxNamedArcs];
    MMathList m_majorArcNames[maxNamedArcs];
    MMathList m_angleNames[maxNamedArcs];
    int m_numNamedArcs = 0;
    int m_askMajorArc = 0;
    // The figure being built; owned until it is copied into the question.
    MCircle* m_circle = nullptr;

private:
    // One attempt at the figure; false when two radii lie near a straight line or labels collide.
    bool drawDiagramOnce();
    void addRadius(int index, MPoint end);
    void dropFigure();
};
