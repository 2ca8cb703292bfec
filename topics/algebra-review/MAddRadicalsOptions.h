#pragma once

#include "topics/algebra-review/MAddRadicalsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAddRadicalsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Adding and Subtracting Radicals": the size label follows the slider.
class MAddRadicalsOptions : public MTopicOptionsDialog<MAddRadicalsOptionBlock>
{
    Q_OBJECT

public:
    explicit MAddRadicalsOptions(QWidget* parent = nullptr);
    ~MAddRadicalsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    VnUi::Ridoreva::MAddRadicalsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MAddRadicalsOptions* m_form;
};
