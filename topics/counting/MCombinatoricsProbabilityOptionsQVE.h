#pragma once

#include "topics/counting/MCombinatoricsProbabilityGeneratorQVE.h"

namespace VnUi {
namespace Ridoreva {
class MCombinatoricsProbabilityOptionsQVE;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Probability with Combinations and Permutations": the kind of problem; no rules between
// the controls.
class MCombinatoricsProbabilityOptionsQVE : public MTopicOptionsDialog<MCombinatoricsProbabilityOptionBlock>
{
    Q_OBJECT

public:
    explicit MCombinatoricsProbabilityOptionsQVE(QWidget* parent = nullptr);
    ~MCombinatoricsProbabilityOptionsQVE() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MCombinatoricsProbabilityOptionsQVE* form() const { return m_form; }

private:
    VnUi::Ridoreva::MCombinatoricsProbabilityOptionsQVE* m_form;
};
