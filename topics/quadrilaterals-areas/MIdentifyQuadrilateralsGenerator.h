#pragma once

#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <memory>

class MExpQuestion;
class MIdentifyQuadrilateralsOptions;
class MMathList;
class MPolygon;

// The options of "Identifying Quadrilaterals" as one block, in archive order.
struct MIdentifyQuadrilateralsOptionBlock
{
    int questionType = 0;
    int useQuadrilateral = 1;
    int useKite = 1;
    int useTrapezoid = 1;
    int useIsoscelesTrapezoid = 1;
    int useParallelogram = 1;
    int useRhombus = 1;
    int useRectangle = 1;
    int useSquare = 1;
    // 0 the most specific name, 1 all names.
    int allNamesFlag = 0;
    // 0 markings, 1 side and angle measures.
    int givenMeasuresFlag = 0;
    int allowRotation = 1;

    static MOptionTable<MIdentifyQuadrilateralsOptionBlock> table()
    {
        using O = MIdentifyQuadrilateralsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::useQuadrilateral, 0, 1},      {&O::useKite, 0, 1},
            {&O::useTrapezoid, 0, 1}, {&O::useIsoscelesTrapezoid, 0, 1}, {&O::useParallelogram, 0, 1},
            {&O::useRhombus, 0, 1},   {&O::useRectangle, 0, 1},          {&O::useSquare, 0, 1},
            {&O::allNamesFlag, 0, 1}, {&O::givenMeasuresFlag, 0, 1},     {&O::allowRotation, 0, 1},
        };
        return fields;
    }
    // No kind at all means general quadrilaterals.
    static void adjust(MIdentifyQuadrilateralsOptionBlock& o)
    {
        if (!o.useQuadrilateral && !o.useKite && !o.useTrapezoid && !o.useIsoscelesTrapezoid &&
            !o.useParallelogram && !o.useRhombus && !o.useRectangle && !o.useSquare)
            o.useQuadrilateral = 1;
    }
};

// "Identifying Quadrilaterals": the most specific name, or all names, of a quadrilateral of one of eight
// kinds, marked or labelled with its measures.
class MIdentifyQuadrilateralsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MIdentifyQuadrilateralsOptionBlock,
                             MIdentifyQuadrilateralsOptions>
{
    VN_DECLARE_PERSISTENT(MIdentifyQuadrilateralsGenerator)

public:
    static constexpr int questionCode = 461;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MIdentifyQuadrilateralsOptionBlock;
    // Figures drawn again (look-alikes, colliding labels) and start-overs of a partial name list.
    static constexpr int maxFigureTries = 400;
    static constexpr int maxNameRounds = 100;

    MIdentifyQuadrilateralsGenerator();
    ~MIdentifyQuadrilateralsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed its tests within the cap.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // False at the cap.
    bool getDiagram();
    // A new figure of the kind, or null when the kind's look-alike test refuses it.
    MPolygon* drawKind(int kind);
    void setDiagramSizeAndPosition();
    MMathList formatQuestion();
    MMathList formatAnswer(int kind, int percent);
    static CString nameQuadrilateral(int kind);
    CString nameAllNames(int kind, int percent);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    void setDirectionsAndDescription(MExpQuestion* question);
    int pickUsedKind() const;

    int m_currentKind = 0;
    std::unique_ptr<MPolygon> m_currentFigure;
    Options m_live;
};
