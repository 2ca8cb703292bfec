#pragma once

#include "dialogs/MQueryOptions.h"
#include "topics/angles/MNamingAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MNamingAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Basic Angle Terminology": four-ray drawings belong to naming every angle at V only.
class MNamingAnglesOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MNamingAnglesOptions(QWidget* parent = nullptr);
    ~MNamingAnglesOptions() override;

    int questionTypeChoice() const override { return m_questionType; }
    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    MNamingAnglesGenerator::Options options() const;
    void setOptions(const MNamingAnglesGenerator::Options& options);
    VnUi::Ridoreva::MNamingAnglesOptions* form() const { return m_form; }

    int m_questionType = 0;
    int m_includeFourSides = 0;
    int m_complexity = 1;

private:
    // The four-sides rule on the fields as read.
    void applyFourSidesRule();

    VnUi::Ridoreva::MNamingAnglesOptions* m_form;
};
