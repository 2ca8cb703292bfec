#pragma once

#include "dialogs/MQueryOptions.h"
#include "topics/angles/MAngleAdditionGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAngleAdditionOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Angle Addition": question type and complexity; no rule ties them.
class MAngleAdditionOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MAngleAdditionOptions(QWidget* parent = nullptr);
    ~MAngleAdditionOptions() override;

    int questionTypeChoice() const override { return m_questionType; }
    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    MAngleAdditionGenerator::Options options() const;
    void setOptions(const MAngleAdditionGenerator::Options& options);
    VnUi::Ridoreva::MAngleAdditionOptions* form() const { return m_form; }

    int m_questionType = 0;
    int m_complexity = 0;

private:
    VnUi::Ridoreva::MAngleAdditionOptions* m_form;
};
