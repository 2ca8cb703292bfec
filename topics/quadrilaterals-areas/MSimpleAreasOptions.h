#pragma once

#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSimpleAreasOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Area of Triangles and Quadrilaterals": the size of numbers, the seven figures (one at least
// stays checked), the mixing of units, extra information and the kind of problem.
class MSimpleAreasOptions : public MTopicOptionsDialog<MSimpleAreasOptionBlock>
{
    Q_OBJECT

public:
    explicit MSimpleAreasOptions(QWidget* parent = nullptr);
    ~MSimpleAreasOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSimpleAreasOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSimpleAreasOptions* m_form;
};
