#pragma once

#include "topics/quadrilaterals-areas/MPropertiesRhombusesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPropertiesRhombusesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Properties of Rhombuses": question type, the properties required, the measure and the
// question mode; no control depends on another.
class MPropertiesRhombusesOptions : public MTopicOptionsDialog<MPropertiesRhombusesOptionBlock>
{
    Q_OBJECT

public:
    explicit MPropertiesRhombusesOptions(QWidget* parent = nullptr);
    ~MPropertiesRhombusesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MPropertiesRhombusesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPropertiesRhombusesOptions* m_form;
};
