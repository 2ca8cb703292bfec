#pragma once

#include "topics/triangle-centres/MTriangleMediansGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTriangleMediansOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Medians of a Triangle": the size slider shows the largest number drawn.
class MTriangleMediansOptions : public MTopicOptionsDialog<MTriangleMediansOptionBlock>
{
    Q_OBJECT

public:
    explicit MTriangleMediansOptions(QWidget* parent = nullptr);
    ~MTriangleMediansOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTriangleMediansOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTriangleMediansOptions* m_form;
};
