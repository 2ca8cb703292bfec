#pragma once

#include "topics/circle-measures/MPropertiesCircleGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPropertiesCircleOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Properties of Circles": unchecking the last of Sketch, Center and Radius checks Sketch
// again, and without Sketch the two graph boxes are cleared and greyed.
class MPropertiesCircleOptions : public MTopicOptionsDialog<MPropertiesCircleOptionBlock>
{
    Q_OBJECT

public:
    explicit MPropertiesCircleOptions(QWidget* parent = nullptr);
    ~MPropertiesCircleOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MPropertiesCircleOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPropertiesCircleOptions* m_form;
};
