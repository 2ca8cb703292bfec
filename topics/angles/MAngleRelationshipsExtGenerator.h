/*
 * Four subclasses that add only a constructor and their registration; drawing, labelling, choices
 * and archiving come from the base class. m_options stays open to change after construction, so
 * the class type does not guarantee which relationship is asked.
 */
#pragma once

#include "topics/angles/MAngleRelationshipsGenerator.h"

// Single relationships under names of their own for the catalogue; each only presets options.
class MComplementaryAnglesGenerator : public MAngleRelationshipsGenerator
{
    VN_DECLARE_PERSISTENT(MComplementaryAnglesGenerator)

public:
    MComplementaryAnglesGenerator();
};

class MVerticalAnglesGenerator : public MAngleRelationshipsGenerator
{
    VN_DECLARE_PERSISTENT(MVerticalAnglesGenerator)

public:
    MVerticalAnglesGenerator();
};

class MAdjacentAnglesGenerator : public MAngleRelationshipsGenerator
{
    VN_DECLARE_PERSISTENT(MAdjacentAnglesGenerator)

public:
    MAdjacentAnglesGenerator();
};

class MLinearPairAnglesGenerator : public MAngleRelationshipsGenerator
{
    VN_DECLARE_PERSISTENT(MLinearPairAnglesGenerator)

public:
    MLinearPairAnglesGenerator();
};
