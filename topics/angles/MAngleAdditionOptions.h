#pragma once

#include "topics/angles/MAngleAdditionGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAngleAdditionOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Angle Addition": question type and complexity; no rule ties them.
class MAngleAdditionOptions : public MTopicOptionsDialog<MAngleAdditionOptionBlock>
{
    Q_OBJECT

public:
    explicit MAngleAdditionOptions(QWidget* parent = nullptr);
    ~MAngleAdditionOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MAngleAdditionOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MAngleAdditionOptions* m_form;
};
