#pragma once

#include "topics/triangle-centres/MInequalitiesOneTriangleGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MInequalitiesOneTriangleOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Inequalities in One Triangle": examining the sides takes the number format, units and size
// away and offers omitting an angle; examining the angles does the opposite.
class MInequalitiesOneTriangleOptions : public MTopicOptionsDialog<MInequalitiesOneTriangleOptionBlock>
{
    Q_OBJECT

public:
    explicit MInequalitiesOneTriangleOptions(QWidget* parent = nullptr);
    ~MInequalitiesOneTriangleOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MInequalitiesOneTriangleOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MInequalitiesOneTriangleOptions* m_form;
};
