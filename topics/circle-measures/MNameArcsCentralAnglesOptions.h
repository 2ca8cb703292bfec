#pragma once

#include "topics/circle-measures/MNameArcsCentralAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MNameArcsCentralAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Naming Arcs and Central Angles": clearing every number of radii checks "2" again.
class MNameArcsCentralAnglesOptions : public MTopicOptionsDialog<MNameArcsCentralAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MNameArcsCentralAnglesOptions(QWidget* parent = nullptr);
    ~MNameArcsCentralAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MNameArcsCentralAnglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MNameArcsCentralAnglesOptions* m_form;
};
