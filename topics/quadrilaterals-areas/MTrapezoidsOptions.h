#pragma once

#include "topics/quadrilaterals-areas/MTrapezoidsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTrapezoidsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Trapezoids": question type, the name of the segment joining the legs' midpoints, the
// problem kind and the question mode; the first kind's caption follows the chosen name.
class MTrapezoidsOptions : public MTopicOptionsDialog<MTrapezoidsOptionBlock>
{
    Q_OBJECT

public:
    explicit MTrapezoidsOptions(QWidget* parent = nullptr);
    ~MTrapezoidsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTrapezoidsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTrapezoidsOptions* m_form;
};
