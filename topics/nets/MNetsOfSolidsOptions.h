#pragma once

#include "topics/common/MTopicOptionsDialog.h"
#include "topics/nets/MNetsOfSolidsOptionBlock.h"

class VnCheckBox;

namespace VnUi {
namespace Ridoreva {
class MNetsOfSolidsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Nets of Solids". Naming a solid from its net shows no measurements; copying them onto
// the net always shows them; one figure at least stays checked.
class MNetsOfSolidsOptions : public MTopicOptionsDialog<MNetsOfSolidsOptionBlock>
{
    Q_OBJECT

public:
    explicit MNetsOfSolidsOptions(QWidget* parent = nullptr);
    ~MNetsOfSolidsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MNetsOfSolidsOptions* form() const { return m_form; }
    // The check box of solid kind 1..13, null for 4 and outside.
    VnCheckBox* figureBox(int kind) const;

private:
    void applyLevel(int withMeasurements, int fancyNets, int complexity);

    VnUi::Ridoreva::MNetsOfSolidsOptions* m_form;
};
