#pragma once

#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MInscribedAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Inscribed Angles": question type, problem kind and complexity. The complexity does not
// apply to the question whether an angle is inscribed, so its buttons are disabled then (keeping the choice).
class MInscribedAnglesOptions : public MTopicOptionsDialog<MInscribedAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MInscribedAnglesOptions(QWidget* parent = nullptr);
    ~MInscribedAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    // Reads the controls and applies the enabling rule, without a new preview.
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MInscribedAnglesOptions* form() const { return m_form; }

private:
    void enableComplexity();
    VnUi::Ridoreva::MInscribedAnglesOptions* m_form;
};
