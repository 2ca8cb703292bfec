#pragma once

#include "topics/algebra-review/MDivideRadicalsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MDivideRadicalsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Dividing Radical Expressions": the size label follows the slider; a complexity without
// a button (from a record) leaves the complexity group empty and survives.
class MDivideRadicalsOptions : public MTopicOptionsDialog<MDivideRadicalsOptionBlock>
{
    Q_OBJECT

public:
    explicit MDivideRadicalsOptions(QWidget* parent = nullptr);
    ~MDivideRadicalsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    VnUi::Ridoreva::MDivideRadicalsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MDivideRadicalsOptions* m_form;
};
