#pragma once

#include "core/CString.h"
#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MCircle;
class MCirclesOptions;
class MExpQuestion;
class MExpression;
class MMathList;

// The options of "Area and Circumference of Circles" as one block, in archive order (the asked measure
// before the size).
struct MCirclesOptionBlock
{
    int questionType = 0;
    // 0 a diagram to measure, 1 a diagram with the radius labelled, 2 with the diameter labelled, 3 the
    // radius, 4 the diameter, 5 the circumference, 6 the area.
    int givenMeasure = 1;
    // 0 exact in terms of pi, 1 to the nearest whole, 2 to the nearest tenth.
    int rounding = 2;
    // 0 the area, 1 the circumference, 2 the radius, 3 the diameter.
    int findMeasure = 0;
    // A position of the size slider.
    int numberSize = 4;
    // Pi for rounded answers: 0 3.141592654, 1 3.14, 2 22/7. Version 1 records lack it.
    int piChoice = 0;

    static MOptionTable<MCirclesOptionBlock> table()
    {
        using O = MCirclesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::givenMeasure, 0, 6},
            {&O::rounding, 0, 2},     {&O::findMeasure, 0, 3},
            {&O::numberSize, 0, 9},   {&O::piChoice, 0, 2, MOptionField<O>::clampOutside, 2, 0},
        };
        return fields;
    }

    // The findMeasure code of what givenMeasure shows (the radius for a diagram with the radius labelled),
    // -1 for a diagram to measure.
    static int findCodeOfGiven(int givenMeasure);
    // The dialog's rule, which a stored record obeys too: the asked measure is never the given one (every
    // answer would be the number shown).
    static void adjust(MCirclesOptionBlock& o);
};

// Pi for rounded answers: 3.14 for 1, 22/7 for 2, 3.141592654 for anything else.
double getApproxPiValue(int piChoice);

// "Area and Circumference of Circles": one circle, drawn to true size to measure, drawn with its radius or
// diameter labelled, or given by one written measure; find its area, circumference, radius or diameter,
// exactly in terms of pi or rounded with a chosen value of pi.
class MCirclesGenerator : public MTopicGenerator<MGenerator, MCirclesOptionBlock, MCirclesOptions>
{
    VN_DECLARE_PERSISTENT(MCirclesGenerator)

public:
    static constexpr int questionCode = 414;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MCirclesOptionBlock;
    static constexpr double twipsPerCentimetre = 566.9291338582677;
    // Diagrams drawn before the attempt fails and generation counts it.
    static constexpr int maxDiagramAttempts = 60;

    MCirclesGenerator();
    ~MCirclesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no diagram had well placed labels within the cap.
    MQuestion* generate() override;

    // The largest whole radius of the dialog's size position.
    int getRange() const;
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    bool assembleQuestionAndAnswer(MMathList& question, MMathList& answer);
    // Exact in terms of pi, or rounded; a rounded measure sets m_radius to the radius it implies.
    MExpression getArea(double r);
    MExpression getCircumference(double r);
    MExpression getDiameter(double r);
    MExpression getRadius(double r);
    // The diagram of the current problem, the caller's; null when its label kept colliding.
    MCircle* createWorkShape();
    // With `below` a slip that changes the radius a little makes it smaller.
    void createChoice(MMathList& list, double& radius, bool below = false);
    // The wrong choices from slot `next` on, for the radius m_baseRadius.
    void offerCirclesChoices(MExpQuestion* question, int& next);
    // The asked measure of the radius with its unit.
    MMathList measureWithUnit(double radius);
    // The asked measure of a circle of the radius, as a number.
    double measureValue(double radius) const;
    // The same as the choices show it, rounded with the question's value of pi (exact ones as measureValue).
    double shownMeasure(double radius) const;

    double m_radius = 1;
    CString m_units;
    double m_baseRadius = 1;
    double m_piValue = 3.141592654;
    // The options of the question being made (the dialog's live copy).
    Options m_active;
};
