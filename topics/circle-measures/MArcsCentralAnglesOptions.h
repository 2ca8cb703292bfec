#pragma once

#include "topics/circle-measures/MArcsCentralAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MArcsCentralAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Arcs and Central Angles". Under "Numeric, simple" the "Given" group is locked to the
// opposite of what is asked, so a question never gives what it asks for.
class MArcsCentralAnglesOptions : public MTopicOptionsDialog<MArcsCentralAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MArcsCentralAnglesOptions(QWidget* parent = nullptr);
    ~MArcsCentralAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MArcsCentralAnglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MArcsCentralAnglesOptions* m_form;
};
