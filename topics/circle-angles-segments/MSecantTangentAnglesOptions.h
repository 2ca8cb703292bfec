#pragma once

#include "topics/circle-angles-segments/MSecantTangentAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSecantTangentAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Secant and Tangent Angles": question type, the six figure kinds (at least one stays
// ticked), what is asked and how it is posed.
class MSecantTangentAnglesOptions : public MTopicOptionsDialog<MSecantTangentAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MSecantTangentAnglesOptions(QWidget* parent = nullptr);
    ~MSecantTangentAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    // Reads the controls and keeps one figure kind ticked.
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MSecantTangentAnglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSecantTangentAnglesOptions* m_form;
};
