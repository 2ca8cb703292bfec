#pragma once

#include "topics/segments/MMeasuringLengthGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMeasuringLengthOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Measuring Length": the metric units round to 1 cm or 1 mm only, so the third rounding
// radio hides and the first two are renamed while they are chosen.
class MMeasuringLengthOptions : public MTopicOptionsDialog<MMeasuringLengthOptionBlock>
{
    Q_OBJECT

public:
    explicit MMeasuringLengthOptions(QWidget* parent = nullptr);
    ~MMeasuringLengthOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MMeasuringLengthOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMeasuringLengthOptions* m_form;
};
