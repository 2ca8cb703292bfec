#pragma once

#include "topics/algebra-review/MMultiplyRadicalsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMultiplyRadicalsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Multiplying Radical Expressions": the size label follows the slider; a complexity without
// a button (from a record) leaves the complexity group empty and survives.
class MMultiplyRadicalsOptions : public MTopicOptionsDialog<MMultiplyRadicalsOptionBlock>
{
    Q_OBJECT

public:
    explicit MMultiplyRadicalsOptions(QWidget* parent = nullptr);
    ~MMultiplyRadicalsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    VnUi::Ridoreva::MMultiplyRadicalsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMultiplyRadicalsOptions* m_form;
};
