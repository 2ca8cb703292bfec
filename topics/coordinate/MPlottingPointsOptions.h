#pragma once

#include "topics/coordinate/MPlottingPointsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPlottingPointsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Points on the Coordinate Plane": multiple choice asks about one point, the quadrant task
// needs all four quadrants, and reading coordinates needs the plane.
class MPlottingPointsOptions : public MTopicOptionsDialog<MPlottingPointsOptionBlock>
{
    Q_OBJECT

public:
    explicit MPlottingPointsOptions(QWidget* parent = nullptr);
    ~MPlottingPointsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MPlottingPointsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPlottingPointsOptions* m_form;
};
