#pragma once

#include "topics/common/MTopicGenerator.h"
#include "topics/constructions/MConstructionGenerator.h"

// A construction topic over its dialog and its number of constructions: the shared topic machinery
// (stored and live options, dialog, transfers with clamping, option block version 1) on the construction
// base. The topic adds its question code and getConstruction.
template <class Dialog, int Count>
class MConstructionTopic
    : public MTopicGenerator<MConstructionGenerator, MConstructionOptionBlock<Count>, Dialog>
{
public:
    using Options = MConstructionOptionBlock<Count>;
    static constexpr unsigned int optionsVersion = 1;

    void Serialize(CArchive& ar) override { this->serializeTopic(ar, optionsVersion); }
    // Free response only, whatever is asked.
    void setType(int) override {}
    MConstructionValues constructionOptions() const override { return this->live(); }

protected:
    explicit MConstructionTopic(int questionCode) { this->m_nQuestionCode = questionCode; }
};
