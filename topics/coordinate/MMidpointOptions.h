#pragma once

#include "topics/coordinate/MMidpointGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMidpointOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Using the Midpoint Formula": a graph takes whole coordinates only, and decimal coordinates
// give decimal answers.
class MMidpointOptions : public MTopicOptionsDialog<MMidpointOptionBlock>
{
    Q_OBJECT

public:
    explicit MMidpointOptions(QWidget* parent = nullptr);
    ~MMidpointOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MMidpointOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMidpointOptions* m_form;
};
