/*
 * Registers four variants of the angle relationships generator and gives each its starting
 * options. The base constructor runs first; presetRelationship then leaves one relationship flag
 * set and passes the options on.
 */
#include "topics/angles/MAngleRelationshipsExtGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MComplementaryAnglesGenerator, MAngleRelationshipsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVerticalAnglesGenerator, MAngleRelationshipsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAdjacentAnglesGenerator, MAngleRelationshipsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLinearPairAnglesGenerator, MAngleRelationshipsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Only the one relationship (1 to 8), at the given complexity.
void presetRelationship(MAngleRelationshipsGenerator& set, int relationship, int complexity)
{
    // Must be 1 (find a measure) or 2 (solve for x) to hold to one relationship: at 0 the base
    // class names relationships, and with fewer than two flags set it draws from all eight.
    set.m_options.complexity = complexity;
    for (int i = 0; i < 8; ++i)
        set.m_options.flags()[i] = i == relationship - 1 ? 1 : 0;
    // The base class makes problems from live(), so setting m_options is followed by this
    // transfer.
    set.transferOptionsToDialog();
}

} // namespace

MComplementaryAnglesGenerator::MComplementaryAnglesGenerator()
{
    presetRelationship(*this, 1, 1);
}

MVerticalAnglesGenerator::MVerticalAnglesGenerator()
{
    presetRelationship(*this, 3, 2);
}

MAdjacentAnglesGenerator::MAdjacentAnglesGenerator()
{
    presetRelationship(*this, 4, 1);
}

MLinearPairAnglesGenerator::MLinearPairAnglesGenerator()
{
    presetRelationship(*this, 2, 1);
}
