#pragma once

#include "document/MGenerator.h"

// The question set of teacher-written questions. So far only its class is known: the document recognises
// such sets by it (they hold fixed questions, are never merged or scaled). Its record and editor are not
// here yet, so it has no factory: a document naming it is refused with an archive error rather than read
// wrongly, and its read-only copy stands in for it.
class MCustomQuestionGenerator : public MGenerator
{
public:
    static CRuntimeClass classRecord;
    CRuntimeClass* GetRuntimeClass() const override;

    // Teacher-written sets make no questions.
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};
