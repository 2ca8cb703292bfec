#pragma once

#include "dialogs/MQueryOptions.h"
#include "topics/angles/MAngleMeasureGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAngleMeasureOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Drawing and Measuring Angles": the ray row follows the complexity (drawing offers "None").
class MAngleMeasureOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MAngleMeasureOptions(QWidget* parent = nullptr);
    ~MAngleMeasureOptions() override;

    int questionTypeChoice() const override { return m_questionType; }
    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    MAngleMeasureGenerator::Options options() const;
    void setOptions(const MAngleMeasureGenerator::Options& options);
    VnUi::Ridoreva::MAngleMeasureOptions* form() const { return m_form; }

    int m_questionType = 0;
    int m_angleMultiple = 2;
    int m_rayLength = 1;
    int m_angleTypes = 2;
    int m_complexity = 0;

private:
    void fillRayRow(bool measuring);

    VnUi::Ridoreva::MAngleMeasureOptions* m_form;
};
