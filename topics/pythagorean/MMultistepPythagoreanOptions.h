#pragma once

#include "topics/pythagorean/MMultistepPythagoreanGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMultistepPythagoreanOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Multi-step Pythagorean Theorem Problems": the number of steps and the size of numbers;
// every control stays enabled.
class MMultistepPythagoreanOptions : public MTopicOptionsDialog<MMultistepPythagoreanOptionBlock>
{
    Q_OBJECT

public:
    explicit MMultistepPythagoreanOptions(QWidget* parent = nullptr);
    ~MMultistepPythagoreanOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MMultistepPythagoreanOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMultistepPythagoreanOptions* m_form;
};
