#pragma once

#include "topics/counting/MCombinationsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MCombinationsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Combinations": the size slider's range follows the kind and keeps its place;
// "and expressions of" belongs to calculating.
class MCombinationsOptions : public MTopicOptionsDialog<MCombinationsOptionBlock>
{
    Q_OBJECT

public:
    explicit MCombinationsOptions(QWidget* parent = nullptr);
    ~MCombinationsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The slider's range for the current kind, its position rescaled to it.
    void updateSliderRanges();

    VnUi::Ridoreva::MCombinationsOptions* form() const { return m_form; }

private:
    void applyCountingPreset(int complexity, int numRange, int andExpressions);

    VnUi::Ridoreva::MCombinationsOptions* m_form;
};
