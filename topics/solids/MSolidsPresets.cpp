/*
 * Defines ready-made generators that differ from MSolidsGenerator only in the question they start
 * with and the solids they allow. Each constructor runs once the base generator exists and hands
 * solidsPreset a complexity and a list of kinds, which writes them to the options and then to the
 * dialog. The complexity is 1 for volume, 2 for lateral area and 3 for surface area; the kinds are
 * numbered as in MSolidsOptions::figureBox.
 */
#include "topics/solids/MSolidsPresets.h"

#include "core/CRuntimeClass.h"

// Each preset has one entry here and one constructor below; a new preset needs both, and its
// declaration in the header.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSpheresVolume, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSpheresSurfaceArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPrismsVolume, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPrismsLateralArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPrismsSurfaceArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCylindersVolume, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCylindersLateralArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCylindersSurfaceArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPyramidsVolume, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPyramidsLateralArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPyramidsSurfaceArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConesVolume, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConesLateralArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConesSurfaceArea, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSurfaceAreaSolids, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSurfaceAreaPrismsCylinders, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSurfaceAreaPyramidsCones, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVolumeSolids, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVolumePrismsCylinders, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVolumePyramidsCones, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLateralAreaSolids, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLateralAreaPrismsCylinders, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLateralAreaPyramidsCones, MSolidsGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The preset's question and solids; the dialog receives them at once, so that a preset used without
// opening its dialog asks its own question.
void solidsPreset(MSolidsGenerator& set, int complexity, std::initializer_list<int> kinds)
{
    // Both settings must be in the block before the transfer, or the dialog would receive the old
    // ones and could write them back on its next read.
    set.m_options.complexity = complexity;
    set.m_options.setKinds(kinds);
    set.transferOptionsToDialog();
}

} // namespace

// Kind 14 is the sphere. For a labelled diameter, createSphere also offers the volume with that
// diameter used as the radius.
MSpheresVolume::MSpheresVolume()
{
    solidsPreset(*this, 1, {14});
}

// Spheres go from volume straight to surface area, as createSphere stores a lateral area of 0.
MSpheresSurfaceArea::MSpheresSurfaceArea()
{
    solidsPreset(*this, 3, {14});
}

// Kinds 1 to 6 are the prisms: triangular, square, rectangular, trapezoidal, pentagonal and
// hexagonal.
MPrismsVolume::MPrismsVolume()
{
    solidsPreset(*this, 1, {1, 2, 3, 4, 5, 6});
}

MPrismsLateralArea::MPrismsLateralArea()
{
    solidsPreset(*this, 2, {1, 2, 3, 4, 5, 6});
}

MPrismsSurfaceArea::MPrismsSurfaceArea()
{
    solidsPreset(*this, 3, {1, 2, 3, 4, 5, 6});
}

MCylindersVolume::MCylindersVolume()
{
    solidsPreset(*this, 1, {12});
}

// Kind 12 with complexity 2 is the one cylinder question for which solidsKeyLaw can give a law,
// and only while pi is kept.
MCylindersLateralArea::MCylindersLateralArea()
{
    solidsPreset(*this, 2, {12});
}

MCylindersSurfaceArea::MCylindersSurfaceArea()
{
    solidsPreset(*this, 3, {12});
}

// Kinds 7 to 11 are the pyramids: right triangular, square, rectangular, pentagonal and hexagonal.
// Their volumes are the other case solidsKeyLaw covers, up to a range maximum of 30 for kind 7 and
// 100 for the rest.
MPyramidsVolume::MPyramidsVolume()
{
    solidsPreset(*this, 1, {7, 8, 9, 10, 11});
}

MPyramidsLateralArea::MPyramidsLateralArea()
{
    solidsPreset(*this, 2, {7, 8, 9, 10, 11});
}

MPyramidsSurfaceArea::MPyramidsSurfaceArea()
{
    solidsPreset(*this, 3, {7, 8, 9, 10, 11});
}

// Kind 13 is the cone; for this question createCone draws and labels the altitude.
MConesVolume::MConesVolume()
{
    solidsPreset(*this, 1, {13});
}

// Here the cone's outline carries the slant height instead, rounded to tenths, and the stored area
// is worked out from that rounded value.
MConesLateralArea::MConesLateralArea()
{
    solidsPreset(*this, 2, {13});
}

MConesSurfaceArea::MConesSurfaceArea()
{
    solidsPreset(*this, 3, {13});
}

MSurfaceAreaSolids::MSurfaceAreaSolids()
{
    solidsPreset(*this, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}

// The solids with two equal bases: the six prisms and, listed apart because its number is 12, the
// cylinder.
MSurfaceAreaPrismsCylinders::MSurfaceAreaPrismsCylinders()
{
    solidsPreset(*this, 3, {1, 2, 3, 4, 5, 6, 12});
}

// The solids with an apex: the five pyramids and the cone, whose surface counts a single base.
MSurfaceAreaPyramidsCones::MSurfaceAreaPyramidsCones()
{
    solidsPreset(*this, 3, {7, 8, 9, 10, 11, 13});
}

// The full list of kinds is written out, so a kind added later must be added here and to the other
// lists it belongs in.
MVolumeSolids::MVolumeSolids()
{
    solidsPreset(*this, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}

MVolumePrismsCylinders::MVolumePrismsCylinders()
{
    solidsPreset(*this, 1, {1, 2, 3, 4, 5, 6, 12});
}

MVolumePyramidsCones::MVolumePyramidsCones()
{
    solidsPreset(*this, 1, {7, 8, 9, 10, 11, 13});
}

MLateralAreaSolids::MLateralAreaSolids()
{
    solidsPreset(*this, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}

// The same kinds as the surface area preset for prisms and cylinders; only the complexity differs.
MLateralAreaPrismsCylinders::MLateralAreaPrismsCylinders()
{
    solidsPreset(*this, 2, {1, 2, 3, 4, 5, 6, 12});
}

MLateralAreaPyramidsCones::MLateralAreaPyramidsCones()
{
    solidsPreset(*this, 2, {7, 8, 9, 10, 11, 13});
}
