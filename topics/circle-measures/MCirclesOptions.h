#pragma once

#include "topics/circle-measures/MCirclesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MCirclesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Area and Circumference of Circles". The given measure is never the asked one (each
// disables its counterpart), a diagram to measure never has exact answers, and pi is chosen only for
// rounded answers.
class MCirclesOptions : public MTopicOptionsDialog<MCirclesOptionBlock>
{
    Q_OBJECT

public:
    explicit MCirclesOptions(QWidget* parent = nullptr);
    ~MCirclesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MCirclesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MCirclesOptions* m_form;
};
