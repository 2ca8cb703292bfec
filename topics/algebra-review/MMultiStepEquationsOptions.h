#pragma once

#include "topics/algebra-review/MMultiStepEquationsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMultiStepEquationsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Solving Multi-Step Equations": the side choice means nothing with the variable on both
// sides, so it is disabled then.
class MMultiStepEquationsOptions : public MTopicOptionsDialog<MMultiStepEquationsOptionBlock>
{
    Q_OBJECT

public:
    explicit MMultiStepEquationsOptions(QWidget* parent = nullptr);
    ~MMultiStepEquationsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MMultiStepEquationsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMultiStepEquationsOptions* m_form;
};
