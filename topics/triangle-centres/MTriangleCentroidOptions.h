#pragma once

#include "topics/triangle-centres/MTriangleCentroidGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTriangleCentroidOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Centroid of a Triangle": the size of numbers serves only the triangles given by their
// vertices, so the graph problems take it away.
class MTriangleCentroidOptions : public MTopicOptionsDialog<MTriangleCentroidOptionBlock>
{
    Q_OBJECT

public:
    explicit MTriangleCentroidOptions(QWidget* parent = nullptr);
    ~MTriangleCentroidOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTriangleCentroidOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTriangleCentroidOptions* m_form;
};
