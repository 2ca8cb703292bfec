#pragma once

#include "topics/trigonometry/MFindTrigRatiosGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MFindTrigRatiosOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Finding Sine, Cosine, and Tangent": the ratios, exact or rounded answers, the triangle's
// orientation and the kind of problem. Angle problems are always rounded, so accuracy and orientation are
// off for them; one ratio at least stays checked.
class MFindTrigRatiosOptions : public MTopicOptionsDialog<MFindTrigRatiosOptionBlock>
{
    Q_OBJECT

public:
    explicit MFindTrigRatiosOptions(QWidget* parent = nullptr);
    ~MFindTrigRatiosOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MFindTrigRatiosOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MFindTrigRatiosOptions* m_form;
};
