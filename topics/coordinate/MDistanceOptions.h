#pragma once

#include "topics/coordinate/MDistanceGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MDistanceOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Using the Distance Formula": a graph takes whole coordinates in its own window, so the
// number format and size go; decimal coordinates give rounded answers. The radical format of older sets has
// no button: it shows as none of the three and stays until the teacher picks one.
class MDistanceOptions : public MTopicOptionsDialog<MDistanceOptionBlock>
{
    Q_OBJECT

public:
    explicit MDistanceOptions(QWidget* parent = nullptr);
    ~MDistanceOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MDistanceOptions* form() const { return m_form; }

    static constexpr int radicalFormat = 3;

private:
    // None of the number-format buttons checked, so that reading them back keeps the radical format.
    void clearNumberFormatButtons();

    VnUi::Ridoreva::MDistanceOptions* m_form;
};
