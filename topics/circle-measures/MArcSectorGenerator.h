#pragma once

class MExpQuestion;

#include "core/CString.h"
#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MArcSectorOptions;
class MMathList;

// The options of "Arc Length and Sector Area" as one block, in archive and dialog order.
struct MArcSectorOptionBlock
{
    int questionType = 0;
    // The angle in radians; no control sets it, a record may hold it.
    int useRadians = 0;
    // 0 a drawn sector, 1 the radius and angle as text.
    int provideText = 0;
    // 0 exact in terms of pi, 1 to the nearest tenth.
    int roundAnswers = 0;
    // 0 the arc length, 1 the sector area.
    int findSectorArea = 0;

    static MOptionTable<MArcSectorOptionBlock> table()
    {
        using O = MArcSectorOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::useRadians, 0, 1},     {&O::provideText, 0, 1},
            {&O::roundAnswers, 0, 1}, {&O::findSectorArea, 0, 1},
        };
        return fields;
    }
};

// "Arc Length and Sector Area": a radius and a central angle, drawn as a sector or written, and the arc
// length or sector area exactly in terms of pi or to the nearest tenth, with the unit.
class MArcSectorGenerator : public MTopicGenerator<MGenerator, MArcSectorOptionBlock, MArcSectorOptions>
{
    VN_DECLARE_PERSISTENT(MArcSectorGenerator)

public:
    static constexpr int questionCode = 474;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MArcSectorOptionBlock;
    // Sectors drawn for one question before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 60;
    // Wrong answers drawn before fallback values take over.
    static constexpr int maxChoiceDraws = 200;

    MArcSectorGenerator();
    ~MArcSectorGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no drawn sector had well placed labels within the cap.
    MQuestion* generate() override;

    // False when no drawn sector had well placed labels within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    // Empty when the wrong answer would lie a thousand times or more from the answer.
    MMathList getChoice() const;
    // The wrong values from slot `next` on.
    void offerArcSectorChoices(MExpQuestion* question, int& next) const;
    // Empty when the drawn sector's labels collide.
    MMathList formatQuestion() const;
    // pi r a / 180 when arcLength is set, else pi r a r / 360; the unit squared unless linearUnit is set.
    MMathList formatAnswer(long radius, long angle, int arcLength, int linearUnit) const;
    // A value as the answers show it: exact answers as their multiple of pi, rounded ones to the tenth.
    double shownValue(long radius, long angle, int arcLength) const;
    // A shown value written as an answer in the asked quantity's unit.
    MMathList formatValue(double value) const;
    // True when the wrong answer lies within a thousand times of the answer either way.
    bool withinReach(long radius, long angle, int arcLength) const;
    // A wrong radius, angle and formula: the question's or another sector's, with the division by 360 or 180
    // left out or the whole circle taken now and then; false when the value is out of reach.
    bool drawWrongSector(long& radius, long& angle, int& arcLength) const;

    long m_sectorRadius = 2;
    long m_sectorAngle = 45;
    CString m_unitText;
    // The options of the question being made (the dialog's live copy).
    Options m_active;

private:
    MMathList formatQuestionText() const;
    MMathList formatQuestionFigure() const;
};
