#pragma once

#include "topics/coordinate/MLinearEquationsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MLinearEquationsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Writing Linear Equations": the form to write stays consistent with what is given (no
// point-slope form without a point of the line, never the form the line is given in).
class MLinearEquationsOptions : public MTopicOptionsDialog<MLinearEquationsOptionBlock>
{
    Q_OBJECT

public:
    explicit MLinearEquationsOptions(QWidget* parent = nullptr);
    ~MLinearEquationsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MLinearEquationsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MLinearEquationsOptions* m_form;
};
