#pragma once

#include "topics/circle-measures/MEquationsCircleGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MEquationsCircleOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Equations of Circles": the "Given" list and two boxes; "Center at origin" is cleared
// and greyed while the quadrant and tangent lines are given.
class MEquationsCircleOptions : public MTopicOptionsDialog<MEquationsCircleOptionBlock>
{
    Q_OBJECT

public:
    explicit MEquationsCircleOptions(QWidget* parent = nullptr);
    ~MEquationsCircleOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MEquationsCircleOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MEquationsCircleOptions* m_form;
};
