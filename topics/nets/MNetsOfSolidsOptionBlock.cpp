/*
 * Maps solid kinds to their option flags and describes the range of each option. The kind loops in
 * setAllFigures and adjust go through kindFlag, so the link between number and flag is kept in one
 * place. Kind 4 has no flag, and callers must expect null for it.
 */
#include "topics/nets/MNetsOfSolidsOptionBlock.h"

int MNetsOfSolidsOptionBlock::*MNetsOfSolidsOptionBlock::kindFlag(int kind)
{
    using O = MNetsOfSolidsOptionBlock;
    static int O::*const flags[] = {&O::useTriangularPrism,
                                    &O::useSquarePrism,
                                    &O::useRectangularPrism,
                                    nullptr,
                                    &O::usePentagonalPrism,
                                    &O::useHexagonalPrism,
                                    &O::useTriangularPyramid,
                                    &O::useSquarePyramid,
                                    &O::useRectangularPyramid,
                                    &O::usePentagonalPyramid,
                                    &O::useHexagonalPyramid,
                                    &O::useCylinder,
                                    &O::useCone};
    // The range is tested before the array is read. Kind 5 takes entry 4, the pentagonal prism,
    // while kind 4 takes the null entry.
    return kind >= 1 && kind <= 13 ? flags[kind - 1] : nullptr;
}

// Reads 0 for kind 4 and for numbers outside 1 to 13, so a caller can loop over kinds without a
// null test.
int MNetsOfSolidsOptionBlock::figureAllowed(int kind) const
{
    int MNetsOfSolidsOptionBlock::*flag = kindFlag(kind);
    return flag ? this->*flag : 0;
}

void MNetsOfSolidsOptionBlock::setAllFigures(int on)
{
    for (int kind = 1; kind <= 13; ++kind) {
        if (int MNetsOfSolidsOptionBlock::*flag = kindFlag(kind))
            this->*flag = on;
    }
}

MOptionTable<MNetsOfSolidsOptionBlock> MNetsOfSolidsOptionBlock::table()
{
    using O = MNetsOfSolidsOptionBlock;
    // Each row holds a field with its lowest and highest value, in the order of the struct. The
    // array is static so that its rows outlive the call.
    static const MOptionField<O> fields[] = {
        {&O::questionType, 0, 1},
        {&O::withMeasurements, 0, 1},
        {&O::useTriangularPrism, 0, 1},
        {&O::useSquarePrism, 0, 1},
        {&O::useRectangularPrism, 0, 1},
        {&O::usePentagonalPrism, 0, 1},
        {&O::useHexagonalPrism, 0, 1},
        {&O::useTriangularPyramid, 0, 1},
        {&O::useSquarePyramid, 0, 1},
        {&O::useRectangularPyramid, 0, 1},
        {&O::usePentagonalPyramid, 0, 1},
        {&O::useHexagonalPyramid, 0, 1},
        {&O::useCylinder, 0, 1},
        {&O::useCone, 0, 1},
        {&O::fancyNets, 0, 1},
        {&O::complexity, 0, 3},
    };
    return fields;
}

void MNetsOfSolidsOptionBlock::adjust(MNetsOfSolidsOptionBlock& options)
{
    // One allowed kind is enough to leave the record as it is.
    for (int kind = 1; kind <= 13; ++kind) {
        if (options.figureAllowed(kind))
            return;
    }
    options.useTriangularPrism = 1;
}
