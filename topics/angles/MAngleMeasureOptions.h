#pragma once

#include "topics/angles/MAngleMeasureGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAngleMeasureOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Drawing and Measuring Angles": the ray row follows the complexity (drawing offers "None").
class MAngleMeasureOptions : public MTopicOptionsDialog<MAngleMeasureOptionBlock>
{
    Q_OBJECT

public:
    explicit MAngleMeasureOptions(QWidget* parent = nullptr);
    ~MAngleMeasureOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MAngleMeasureOptions* form() const { return m_form; }

private:
    void fillRayRow(bool measuring);

    VnUi::Ridoreva::MAngleMeasureOptions* m_form;
};
