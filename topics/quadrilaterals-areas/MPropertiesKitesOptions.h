#pragma once

#include "topics/quadrilaterals-areas/MPropertiesKitesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPropertiesKitesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Properties of Kites": question type, the measure, the diagonals and the
// question mode; no control depends on another.
class MPropertiesKitesOptions : public MTopicOptionsDialog<MPropertiesKitesOptionBlock>
{
    Q_OBJECT

public:
    explicit MPropertiesKitesOptions(QWidget* parent = nullptr);
    ~MPropertiesKitesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MPropertiesKitesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPropertiesKitesOptions* m_form;
};
