#pragma once

#include "topics/solids/MSolidsGenerator.h"

class VnCheckBox;

namespace VnUi {
namespace Ridoreva {
class MSolidsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Solids: Identifying, Volume, and Area". Naming needs no measures, so it shows diagrams
// only and greys the rounding and pi controls; a lateral-area question offers no sphere; one figure at
// least stays checked.
class MSolidsOptions : public MTopicOptionsDialog<MSolidsOptionBlock>
{
    Q_OBJECT

public:
    explicit MSolidsOptions(QWidget* parent = nullptr);
    ~MSolidsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSolidsOptions* form() const { return m_form; }
    // The check box of kind 1..14, null outside.
    VnCheckBox* figureBox(int kind) const;

private:
    void applyLevel(int numberRange, int complexity, int roundTo, int keepPi);

    VnUi::Ridoreva::MSolidsOptions* m_form;
};
