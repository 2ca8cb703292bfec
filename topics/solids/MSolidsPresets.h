/*
 * Declares the ready-made solids questions as thin classes over one generator. None of them adds a
 * field or a visible override, so a preset differs from its neighbours only in its own identity
 * and in what its default constructor sets up. Creating one with no arguments is therefore enough
 * to have it configured, and how a question is made stays with the base class. A new preset needs
 * its own class here rather than a parameter on an existing one.
 */
#pragma once

#include "topics/solids/MSolidsGenerator.h"

// The catalogue's ready-made solids questions: each sets only the question asked and the solids offered;
// the record and the dialog are the topic's, and a stored preset comes back as itself.

class MSpheresVolume : public MSolidsGenerator
{
    // The macro takes the name of the class it stands in; when a block is copied to make another
    // preset, this name has to change together with the class and its constructor.
    VN_DECLARE_PERSISTENT(MSpheresVolume)

public:
    MSpheresVolume();
};

// Spheres have two presets where the other solids have three: a sphere has no bases, so there is
// no side surface to ask for apart from the whole one.
class MSpheresSurfaceArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MSpheresSurfaceArea)

public:
    MSpheresSurfaceArea();
};

class MPrismsVolume : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MPrismsVolume)

public:
    MPrismsVolume();
};

// Lateral area counts the side faces without the bases, so it is a different question from the
// surface area preset below, with a different answer for the same prism.
class MPrismsLateralArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MPrismsLateralArea)

public:
    MPrismsLateralArea();
};

class MPrismsSurfaceArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MPrismsSurfaceArea)

public:
    MPrismsSurfaceArea();
};

class MCylindersVolume : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MCylindersVolume)

public:
    MCylindersVolume();
};

class MCylindersLateralArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MCylindersLateralArea)

public:
    MCylindersLateralArea();
};

class MCylindersSurfaceArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MCylindersSurfaceArea)

public:
    MCylindersSurfaceArea();
};

class MPyramidsVolume : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MPyramidsVolume)

public:
    MPyramidsVolume();
};

class MPyramidsLateralArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MPyramidsLateralArea)

public:
    MPyramidsLateralArea();
};

class MPyramidsSurfaceArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MPyramidsSurfaceArea)

public:
    MPyramidsSurfaceArea();
};

class MConesVolume : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MConesVolume)

public:
    MConesVolume();
};

class MConesLateralArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MConesLateralArea)

public:
    MConesLateralArea();
};

class MConesSurfaceArea : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MConesSurfaceArea)

public:
    MConesSurfaceArea();
};

// From here on the presets mix solids: each measure comes once for solids in general, once for
// prisms with cylinders and once for pyramids with cones.
class MSurfaceAreaSolids : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MSurfaceAreaSolids)

public:
    MSurfaceAreaSolids();
};

class MSurfaceAreaPrismsCylinders : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MSurfaceAreaPrismsCylinders)

public:
    MSurfaceAreaPrismsCylinders();
};

class MSurfaceAreaPyramidsCones : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MSurfaceAreaPyramidsCones)

public:
    MSurfaceAreaPyramidsCones();
};

class MVolumeSolids : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MVolumeSolids)

public:
    MVolumeSolids();
};

class MVolumePrismsCylinders : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MVolumePrismsCylinders)

public:
    MVolumePrismsCylinders();
};

class MVolumePyramidsCones : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MVolumePyramidsCones)

public:
    MVolumePyramidsCones();
};

class MLateralAreaSolids : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MLateralAreaSolids)

public:
    MLateralAreaSolids();
};

class MLateralAreaPrismsCylinders : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MLateralAreaPrismsCylinders)

public:
    MLateralAreaPrismsCylinders();
};

class MLateralAreaPyramidsCones : public MSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MLateralAreaPyramidsCones)

public:
    MLateralAreaPyramidsCones();
};
