#pragma once

#include "topics/algebra-review/MProportionsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MProportionsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Solving Proportions": decimal numbers force decimal answers; leading coefficients only
// where a binomial holds the variable.
class MProportionsOptions : public MTopicOptionsDialog<MProportionsOptionBlock>
{
    Q_OBJECT

public:
    explicit MProportionsOptions(QWidget* parent = nullptr);
    ~MProportionsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    VnUi::Ridoreva::MProportionsOptions* form() const { return m_form; }

private:
    using Options = MProportionsOptionBlock;
    void applyProportionsPreset(Options preset);

    VnUi::Ridoreva::MProportionsOptions* m_form;
};
