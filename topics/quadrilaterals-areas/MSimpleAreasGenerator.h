#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MSimpleAreasOptions;

// The options of "Area of Triangles and Quadrilaterals" as one block, in archive order; kites and rhombuses
// came with the second record version.
struct MSimpleAreasOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int numberSize = 4;
    int useTriangles = 1;
    int useSquares = 0;
    int useRectangles = 0;
    int useParallelograms = 1;
    int useTrapezoids = 1;
    // 0 never, 1 sometimes, 2 always.
    int mixUnits = 0;
    int extraInformation = 0;
    // 0 find the area, 1 find the missing value for the area given.
    int findMissingValue = 0;
    int useKites = 0;
    int useRhombuses = 0;

    static MOptionTable<MSimpleAreasOptionBlock> table()
    {
        using O = MSimpleAreasOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numberSize, INT_MIN, INT_MAX},
            {&O::useTriangles, 0, 1},
            {&O::useSquares, 0, 1},
            {&O::useRectangles, 0, 1},
            {&O::useParallelograms, 0, 1},
            {&O::useTrapezoids, 0, 1},
            {&O::mixUnits, 0, 2},
            {&O::extraInformation, 0, 1},
            {&O::findMissingValue, 0, 1},
            {&O::useKites, 0, 1, MOptionField<O>::clampOutside, 2, 0},
            {&O::useRhombuses, 0, 1, MOptionField<O>::clampOutside, 2, 0},
        };
        return fields;
    }
    // No figure at all means triangles.
    static void adjust(MSimpleAreasOptionBlock& o)
    {
        if (!o.useTriangles && !o.useSquares && !o.useRectangles && !o.useParallelograms && !o.useTrapezoids &&
            !o.useKites && !o.useRhombuses)
            o.useTriangles = 1;
    }
};

// "Area of Triangles and Quadrilaterals": so far its record, options and dialog, on which the single-figure
// catalogue entries build; it makes no questions yet (generate gives none, which generation counts as a
// failed attempt).
class MSimpleAreasGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MSimpleAreasOptionBlock, MSimpleAreasOptions>
{
    VN_DECLARE_PERSISTENT(MSimpleAreasGenerator)

public:
    static constexpr int questionCode = 464;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MSimpleAreasOptionBlock;

    MSimpleAreasGenerator();
    ~MSimpleAreasGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The largest number of the dialog's size position.
    int getRange() const;
};
