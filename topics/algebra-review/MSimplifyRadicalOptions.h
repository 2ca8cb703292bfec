/*
 * Declares the dialog that edits a MSimplifyRadicalOptionBlock, with presets, control exchange and
 * a size label taken from the generator.
 */
#pragma once

#include "topics/algebra-review/MSimplifyRadicalGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSimplifyRadicalOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Simplifying Radicals": the size label follows the slider.
class MSimplifyRadicalOptions : public MTopicOptionsDialog<MSimplifyRadicalOptionBlock>
{
    Q_OBJECT

public:
    explicit MSimplifyRadicalOptions(QWidget* parent = nullptr);
    ~MSimplifyRadicalOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    VnUi::Ridoreva::MSimplifyRadicalOptions* form() const { return m_form; }

private:
    // Owned by the dialog and deleted in its destructor, so a pointer obtained from form() must
    // not be used after the dialog is gone.
    VnUi::Ridoreva::MSimplifyRadicalOptions* m_form;
};
