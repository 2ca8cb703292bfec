#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"

#include "core/CRuntimeClass.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleAreasGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

MSimpleAreasGenerator::MSimpleAreasGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Area of Triangles and Quadrilaterals";
}

MSimpleAreasGenerator::~MSimpleAreasGenerator() = default;

void MSimpleAreasGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSimpleAreasGenerator::getRange() const
{
    static const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    return sizeTableEntry(ranges, live().numberSize);
}

MQuestion* MSimpleAreasGenerator::generate()
{
    return nullptr;
}
