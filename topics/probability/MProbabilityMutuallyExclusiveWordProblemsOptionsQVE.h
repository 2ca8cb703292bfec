#pragma once

#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE.h"

namespace VnUi {
namespace Ridoreva {
class MProbabilityMutuallyExclusiveWordProblemsOptionsQVE;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Probability of Mutually Exclusive Events, Word Problems": the kind of events and what is
// asked; every combination can be chosen.
class MProbabilityMutuallyExclusiveWordProblemsOptionsQVE
    : public MTopicOptionsDialog<MProbabilityMutuallyExclusiveWordProblemsOptionBlock>
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveWordProblemsOptionsQVE(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveWordProblemsOptionsQVE() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MProbabilityMutuallyExclusiveWordProblemsOptionsQVE* form() const { return m_form; }

private:
    VnUi::Ridoreva::MProbabilityMutuallyExclusiveWordProblemsOptionsQVE* m_form;
};
