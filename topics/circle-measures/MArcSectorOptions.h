#pragma once

#include "topics/circle-measures/MArcSectorGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MArcSectorOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Arc Length and Sector Area": how the sector is given, the answer form and what is found.
// No control shows the radians flag; a preset clears it.
class MArcSectorOptions : public MTopicOptionsDialog<MArcSectorOptionBlock>
{
    Q_OBJECT

public:
    explicit MArcSectorOptions(QWidget* parent = nullptr);
    ~MArcSectorOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MArcSectorOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MArcSectorOptions* m_form;
};
