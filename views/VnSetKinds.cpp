/*
 * Tells kinds of question set apart by their runtime class; a null set is neither kind.
 */
#include "views/VnSetKinds.h"

#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MReadOnlyGenerator.h"

bool vnIsReadOnlySet(MGenerator* set)
{
    return set && set->IsKindOf(&MReadOnlyGenerator::classRecord);
}

bool vnIsCustomQuestionSet(MGenerator* set)
{
    return set && set->IsKindOf(&MCustomQuestionGenerator::classRecord);
}
