#pragma once

#include "topics/triangle-centres/MTriangleAngleBisectorsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTriangleAngleBisectorsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Angle Bisectors of a Triangle": segment problems rename the complexities and offer the
// accuracy for the Pythagorean ones; numeric angle problems take the size of numbers away.
class MTriangleAngleBisectorsOptions : public MTopicOptionsDialog<MTriangleAngleBisectorsOptionBlock>
{
    Q_OBJECT

public:
    explicit MTriangleAngleBisectorsOptions(QWidget* parent = nullptr);
    ~MTriangleAngleBisectorsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTriangleAngleBisectorsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTriangleAngleBisectorsOptions* m_form;
};
