/*
 * Builds seven ready-made variants of the nets question, each a subclass whose constructor passes
 * a few settings to one shared helper. The helper writes them over the options the base
 * constructor left in place, then hands the result to the dialog. The presets add no state or
 * behaviour of their own, so two of them differ just in class identity and in the three values
 * passed.
 */
#include "topics/nets/MNetsOfSolidsPresets.h"

#include "core/CRuntimeClass.h"

#include <initializer_list>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsConesGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsCylindersGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsPrismsGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsPyramidsGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsIdentifyGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsLabelNetGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsDrawSolidGenerator, MNetsOfSolidsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The preset's options over the topic's defaults; the dialog receives them at once, so that a preset used
// without opening its dialog asks its own question.
void netsPreset(MNetsOfSolidsGenerator& set, int withMeasurements,
                std::initializer_list<int MNetsOfSolidsOptionBlock::*> figures, int complexity)
{
    set.m_options.withMeasurements = withMeasurements;
    // An empty list keeps the figures the topic starts with. Otherwise the flags are cleared
    // first, so the list becomes the whole choice: for the cones preset all go to 0, then useCone
    // goes back to 1.
    if (figures.size() > 0) {
        set.m_options.setAllFigures(0);
        // Each entry is a pointer to a member of the option block, so a preset can name flags
        // without a switch here.
        for (int MNetsOfSolidsOptionBlock::*flag : figures)
            set.m_options.*flag = 1;
    }
    set.m_options.complexity = complexity;
    // Has to come last, because the dialog is given m_options as they stand at this moment.
    set.transferOptionsToDialog();
}

} // namespace

MNetsConesGenerator::MNetsConesGenerator()
{
    netsPreset(*this, 1, {&MNetsOfSolidsOptionBlock::useCone}, 2);
}

MNetsCylindersGenerator::MNetsCylindersGenerator()
{
    netsPreset(*this, 1, {&MNetsOfSolidsOptionBlock::useCylinder}, 2);
}

MNetsPrismsGenerator::MNetsPrismsGenerator()
{
    netsPreset(*this, 1,
               {&MNetsOfSolidsOptionBlock::useTriangularPrism, &MNetsOfSolidsOptionBlock::useSquarePrism,
                &MNetsOfSolidsOptionBlock::useRectangularPrism, &MNetsOfSolidsOptionBlock::usePentagonalPrism,
                &MNetsOfSolidsOptionBlock::useHexagonalPrism},
               2);
}

MNetsPyramidsGenerator::MNetsPyramidsGenerator()
{
    netsPreset(*this, 1,
               {&MNetsOfSolidsOptionBlock::useTriangularPyramid, &MNetsOfSolidsOptionBlock::useSquarePyramid,
                &MNetsOfSolidsOptionBlock::useRectangularPyramid,
                &MNetsOfSolidsOptionBlock::usePentagonalPyramid,
                &MNetsOfSolidsOptionBlock::useHexagonalPyramid},
               2);
}

MNetsIdentifyGenerator::MNetsIdentifyGenerator()
{
    // With no figures named, the choice of solids stays the topic's own; measurements and
    // complexity are both 0.
    netsPreset(*this, 0, {}, 0);
}

MNetsLabelNetGenerator::MNetsLabelNetGenerator()
{
    netsPreset(*this, 1, {}, 1);
}

MNetsDrawSolidGenerator::MNetsDrawSolidGenerator()
{
    netsPreset(*this, 1, {}, 3);
}
