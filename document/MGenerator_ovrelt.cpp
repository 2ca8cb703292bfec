#include "document/MGenerator.h"

#include "core/CRuntimeClass.h"

QByteArray MGenerator::getSettingsForOvrelt()
{
    return stripDownSerialize();
}

CString MGenerator::getDescriptionForOvrelt()
{
    return m_description;
}

CString MGenerator::getProductIdForOvrelt()
{
    return CString();
}

CString MGenerator::getClassNameForOvrelt()
{
    const CRuntimeClass* record = GetRuntimeClass();
    return record ? record->GetClassName() : CString();
}
