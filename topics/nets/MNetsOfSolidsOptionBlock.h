#pragma once

#include "topics/common/MTopicOptionTable.h"

// The options of "Nets of Solids" as one block, in archive and dialog order. The twelve figure flags
// follow the solid kinds 1 to 13 of the solids topic, leaving out the trapezoidal prism (4).
struct MNetsOfSolidsOptionBlock
{
    static constexpr int figureCount = 12;

    int questionType = 0;
    // The solids and nets carry their measurements.
    int withMeasurements = 1;
    int useTriangularPrism = 1;
    int useSquarePrism = 1;
    int useRectangularPrism = 1;
    int usePentagonalPrism = 1;
    int useHexagonalPrism = 1;
    int useTriangularPyramid = 1;
    int useSquarePyramid = 1;
    int useRectangularPyramid = 1;
    int usePentagonalPyramid = 1;
    int useHexagonalPyramid = 1;
    int useCylinder = 1;
    int useCone = 1;
    // Nets may take the alternative layout.
    int fancyNets = 0;
    // 0 name the solid from its net, 1 copy the measurements onto the net, 2 sketch the net, 3 sketch the
    // solid.
    int complexity = 2;

    // The flag of solid kind 1..13; null for 4 and outside.
    static int MNetsOfSolidsOptionBlock::*kindFlag(int kind);
    int figureAllowed(int kind) const;
    void setAllFigures(int on);

    static MOptionTable<MNetsOfSolidsOptionBlock> table();
    // A record that allows no solid draws the triangular prism, as the dialog does.
    static void adjust(MNetsOfSolidsOptionBlock& options);
};
