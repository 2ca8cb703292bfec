#pragma once

#include "topics/trigonometry/MMultistepTrigProblemsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMultistepTrigProblemsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Multi-step Trig. Problems": whether the altitude is drawn and how many steps. Three-step
// area problems always draw it, so the box is then ticked and fixed.
class MMultistepTrigProblemsOptions : public MTopicOptionsDialog<MMultistepTrigProblemsOptionBlock>
{
    Q_OBJECT

public:
    explicit MMultistepTrigProblemsOptions(QWidget* parent = nullptr);
    ~MMultistepTrigProblemsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MMultistepTrigProblemsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMultistepTrigProblemsOptions* m_form;
};
