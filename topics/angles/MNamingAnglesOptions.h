#pragma once

#include "topics/angles/MNamingAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MNamingAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Basic Angle Terminology": four-ray drawings belong to naming every angle at V only.
class MNamingAnglesOptions : public MTopicOptionsDialog<MNamingAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MNamingAnglesOptions(QWidget* parent = nullptr);
    ~MNamingAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MNamingAnglesOptions* form() const { return m_form; }

private:
    // The four-sides rule on the fields as read.
    void applyFourSidesRule();

    VnUi::Ridoreva::MNamingAnglesOptions* m_form;
};
