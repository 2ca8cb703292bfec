#pragma once

#include "topics/probability/MProbabilityIndependentDependentGeneratorQVE.h"

namespace VnUi {
namespace Ridoreva {
class MProbabilityIndependentDependentOptionsQVE;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Probability of Independent and Dependent Events": dependent events have no rule for
// independent ones, so both rule boxes clear and lock; otherwise at least the multiplication rule stays.
class MProbabilityIndependentDependentOptionsQVE
    : public MTopicOptionsDialog<MProbabilityIndependentDependentOptionBlock>
{
    Q_OBJECT

public:
    explicit MProbabilityIndependentDependentOptionsQVE(QWidget* parent = nullptr);
    ~MProbabilityIndependentDependentOptionsQVE() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MProbabilityIndependentDependentOptionsQVE* form() const { return m_form; }

private:
    VnUi::Ridoreva::MProbabilityIndependentDependentOptionsQVE* m_form;
};
