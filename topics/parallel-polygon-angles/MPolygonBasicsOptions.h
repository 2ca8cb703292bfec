#pragma once

#include "topics/parallel-polygon-angles/MPolygonBasicsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPolygonBasicsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Polygon Basics": the angle kinds ask only about regular polygons, concave-or-convex and
// regular-or-not never do, and only the angle kinds may name the polygon instead of drawing it.
class MPolygonBasicsOptions : public MTopicOptionsDialog<MPolygonBasicsOptionBlock>
{
    Q_OBJECT

public:
    explicit MPolygonBasicsOptions(QWidget* parent = nullptr);
    ~MPolygonBasicsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MPolygonBasicsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPolygonBasicsOptions* m_form;
};
