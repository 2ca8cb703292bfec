#pragma once

#include "topics/similarity/MSimilarPolygonsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSimilarPolygonsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Similar Polygons": the size of numbers, the orientation of the figures,
// the stated scale factor (only where it is not asked) and the problem type.
class MSimilarPolygonsOptions : public MTopicOptionsDialog<MSimilarPolygonsOptionBlock>
{
    Q_OBJECT

public:
    explicit MSimilarPolygonsOptions(QWidget* parent = nullptr);
    ~MSimilarPolygonsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSimilarPolygonsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSimilarPolygonsOptions* m_form;
};
