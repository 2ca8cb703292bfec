#include "customquestions/MCustomQuestionGenerator.h"

#include "core/CRuntimeClass.h"

CRuntimeClass MCustomQuestionGenerator::classRecord("MCustomQuestionGenerator", "CObject", nullptr, 1,
                                                    [](const CObject* object) {
                                                        return dynamic_cast<const MCustomQuestionGenerator*>(
                                                                   object) != nullptr;
                                                    });

CRuntimeClass* MCustomQuestionGenerator::GetRuntimeClass() const
{
    return &classRecord;
}
