#pragma once

#include "dialogs/MQueryOptions.h"

namespace VnUi {
namespace Ridoreva {
class MTestTopicOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options dialog of the test topics, in the standard form of every topic dialog: quantity, presets,
// question type, a check box and a slider of its own.
class MTestTopicOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MTestTopicOptions(QWidget* parent = nullptr);
    ~MTestTopicOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override { m_level = 2; }
    void setMediumOptions() override { m_level = 5; }
    void setHardOptions() override { m_level = 8; }
    void optionsChanged() override;

    VnUi::Ridoreva::MTestTopicOptions* form() const { return m_form; }

    int m_level = 1;
    int m_showWork = 0;
    int m_optionsChangedCalls = 0;

private:
    VnUi::Ridoreva::MTestTopicOptions* m_form;
};
