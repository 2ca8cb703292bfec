#pragma once

#include "topics/similarity/MProportionalPartsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MProportionalPartsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Proportional Parts": the size of numbers, the kinds of figure (one always stays checked)
// and whether the asked length is "?" or an expression in x.
class MProportionalPartsOptions : public MTopicOptionsDialog<MProportionalPartsOptionBlock>
{
    Q_OBJECT

public:
    explicit MProportionalPartsOptions(QWidget* parent = nullptr);
    ~MProportionalPartsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MProportionalPartsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MProportionalPartsOptions* m_form;
};
