#pragma once

#include "topics/quadrilaterals-areas/MAreaRegularPolygonsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAreaRegularPolygonsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Area of Regular Polygons": diagram or description, rounded or exact, and the measures
// given; every control stays enabled.
class MAreaRegularPolygonsOptions : public MTopicOptionsDialog<MAreaRegularPolygonsOptionBlock>
{
    Q_OBJECT

public:
    explicit MAreaRegularPolygonsOptions(QWidget* parent = nullptr);
    ~MAreaRegularPolygonsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MAreaRegularPolygonsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MAreaRegularPolygonsOptions* m_form;
};
