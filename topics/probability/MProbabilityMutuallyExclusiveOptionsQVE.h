#pragma once

#include "topics/probability/MProbabilityMutuallyExclusiveGeneratorQVE.h"

namespace VnUi {
namespace Ridoreva {
class MProbabilityMutuallyExclusiveOptionsQVE;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Probability of Mutually Exclusive Events": overlapping events have no rule for mutually
// exclusive ones, so the three rule boxes clear and lock; otherwise at least the addition rule stays.
class MProbabilityMutuallyExclusiveOptionsQVE
    : public MTopicOptionsDialog<MProbabilityMutuallyExclusiveOptionBlock>
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveOptionsQVE(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveOptionsQVE() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MProbabilityMutuallyExclusiveOptionsQVE* form() const { return m_form; }

private:
    VnUi::Ridoreva::MProbabilityMutuallyExclusiveOptionsQVE* m_form;
};
