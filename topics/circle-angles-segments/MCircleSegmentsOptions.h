#pragma once

#include "topics/circle-angles-segments/MCircleSegmentsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MCircleSegmentsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Segment Measures in Circles": figure kinds, pseudo-quadratic equations, linear or
// quadratic, x in one or two expressions, solve or find the segment. The rules keep every choice one that
// the checked figures can draw.
class MCircleSegmentsOptions : public MTopicOptionsDialog<MCircleSegmentsOptionBlock>
{
    Q_OBJECT

public:
    explicit MCircleSegmentsOptions(QWidget* parent = nullptr);
    ~MCircleSegmentsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    // Reads the controls and applies the enabling rules.
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MCircleSegmentsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MCircleSegmentsOptions* m_form;
};
