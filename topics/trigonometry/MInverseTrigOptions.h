#pragma once

#include "topics/trigonometry/MInverseTrigGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MInverseTrigOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Using Inverse Trig Functions": the ratios, the sides a triangle shows, its orientation and
// the kind of problem. A triangle with all three sides may ask any ratio, so the ratios are then all checked
// and fixed; one ratio at least stays checked.
class MInverseTrigOptions : public MTopicOptionsDialog<MInverseTrigOptionBlock>
{
    Q_OBJECT

public:
    explicit MInverseTrigOptions(QWidget* parent = nullptr);
    ~MInverseTrigOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MInverseTrigOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MInverseTrigOptions* m_form;
};
