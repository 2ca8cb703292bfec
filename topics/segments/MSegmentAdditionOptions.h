#pragma once

#include "topics/segments/MSegmentAdditionGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSegmentAdditionOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Segment Addition": the size slider shows its largest number; every combination of the
// other options can be chosen.
class MSegmentAdditionOptions : public MTopicOptionsDialog<MSegmentAdditionOptionBlock>
{
    Q_OBJECT

public:
    explicit MSegmentAdditionOptions(QWidget* parent = nullptr);
    ~MSegmentAdditionOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MSegmentAdditionOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSegmentAdditionOptions* m_form;
};
