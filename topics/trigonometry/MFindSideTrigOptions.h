#pragma once

#include "topics/trigonometry/MFindSideTrigGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MFindSideTrigOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Using Trig to Find Missing Sides of Triangles": the largest given side, the ratios and the
// orientation; one ratio at least stays checked and no control is ever disabled.
class MFindSideTrigOptions : public MTopicOptionsDialog<MFindSideTrigOptionBlock>
{
    Q_OBJECT

public:
    explicit MFindSideTrigOptions(QWidget* parent = nullptr);
    ~MFindSideTrigOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MFindSideTrigOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MFindSideTrigOptions* m_form;
};
