#pragma once

#include "topics/probability/MProbabilityIndependenceWordProblemsGeneratorQVE.h"

namespace VnUi {
namespace Ridoreva {
class MProbabilityIndependenceWordProblemsOptionsQVE;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Probability of Independent and Dependent Events, Word Problems": the kind and number of
// events and what is asked; every combination can be chosen.
class MProbabilityIndependenceWordProblemsOptionsQVE
    : public MTopicOptionsDialog<MProbabilityIndependenceWordProblemsOptionBlock>
{
    Q_OBJECT

public:
    explicit MProbabilityIndependenceWordProblemsOptionsQVE(QWidget* parent = nullptr);
    ~MProbabilityIndependenceWordProblemsOptionsQVE() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MProbabilityIndependenceWordProblemsOptionsQVE* form() const { return m_form; }

private:
    VnUi::Ridoreva::MProbabilityIndependenceWordProblemsOptionsQVE* m_form;
};
