#pragma once

#include "topics/trigonometry/MTrigonometryAreaGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTrigonometryAreaOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Trigonometry and Area": the size of numbers, diagram or description, units and the kind of
// figure; every control stays enabled.
class MTrigonometryAreaOptions : public MTopicOptionsDialog<MTrigonometryAreaOptionBlock>
{
    Q_OBJECT

public:
    explicit MTrigonometryAreaOptions(QWidget* parent = nullptr);
    ~MTrigonometryAreaOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTrigonometryAreaOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTrigonometryAreaOptions* m_form;
};
