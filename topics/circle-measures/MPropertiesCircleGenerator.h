#pragma once

#include "document/MGenerator.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MMathList;
class MPropertiesCircleOptions;
class MRidorevaGraph;

// The options of "Properties of Circles" as one block, in archive and dialog order.
struct MPropertiesCircleOptionBlock
{
    int questionType = 0;
    // 0 standard form, 1 any form (general form four times in five).
    int equationForm = 0;
    int centerAtOrigin = 0;
    // An empty plane to sketch on, with a red answer overlay; only with sketchGraph.
    int provideGraph = 1;
    int sketchGraph = 1;
    int identifyCenter = 1;
    int identifyRadius = 1;
    // Only with sketchGraph.
    int markCenter = 1;

    static MOptionTable<MPropertiesCircleOptionBlock> table()
    {
        using O = MPropertiesCircleOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},   {&O::equationForm, 0, 1}, {&O::centerAtOrigin, 0, 1},
            {&O::provideGraph, 0, 1},   {&O::sketchGraph, 0, 1},  {&O::identifyCenter, 0, 1},
            {&O::identifyRadius, 0, 1}, {&O::markCenter, 0, 1},
        };
        return fields;
    }
    // The student always has something to do, and the graph options need a sketch.
    static void adjust(MPropertiesCircleOptionBlock& o)
    {
        if (!o.sketchGraph && !o.identifyCenter && !o.identifyRadius)
            o.sketchGraph = 1;
        if (!o.sketchGraph) {
            o.provideGraph = 0;
            o.markCenter = 0;
        }
    }
};

// "Properties of Circles": a circle's equation in standard or general form; the student sketches it and/or
// names its centre and radius.
class MPropertiesCircleGenerator
    : public MTopicGenerator<MGenerator, MPropertiesCircleOptionBlock, MPropertiesCircleOptions>
{
    VN_DECLARE_PERSISTENT(MPropertiesCircleGenerator)

public:
    static constexpr int questionCode = 412;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPropertiesCircleOptionBlock;
    static constexpr int workPlaneSize = 2880;
    static constexpr int answerPlaneSize = 1872;
    static constexpr int maxCoefficient = 800;
    // Circle draws of one problem, alterations of one wrong circle, and wrong choices drawn before the
    // fallbacks.
    static constexpr int maxCircleDraws = 200;
    static constexpr int maxAlterations = 200;
    static constexpr int maxChoiceRounds = 200;

    MPropertiesCircleGenerator();
    ~MPropertiesCircleGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // False when no circle met the coefficient limit within the draws.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    bool pickCircle();
    MMathList formatQuestion();
    MMathList formatAnswer(MConicCircle c);
    MMathList getPropertyList(MConicCircle c);
    void drawGraphWithProperties(MRidorevaGraph* graph, MConicCircle c, int size);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice();

    MConicCircle m_circle;
    // Owned until handed to the question.
    MRidorevaGraph* m_workGraph = nullptr;
    MRidorevaGraph* m_answerGraph = nullptr;
    int m_givenForm = 0;
    int m_propertyCount = 2;

private:
    bool radiusOnly() const;
    void dropGraphs();
    // The empty plane the answer and every choice of the current question are drawn on.
    const MRidorevaGraph& blankChoicePlane();
    // Owned; drawn once per question, as the preferences it is drawn with may change between questions.
    MRidorevaGraph* m_blankChoicePlane = nullptr;
    // A whole-centred circle inside -8..8, different for each k: what the choices fall back on.
    MMathList fallbackChoice(long k);
};
