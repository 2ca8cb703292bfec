#pragma once

#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MIdentifyQuadrilateralsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Identifying Quadrilaterals": the kinds drawn (one at least stays on), markings or measures,
// turned figures and the names asked; no control is ever disabled.
class MIdentifyQuadrilateralsOptions : public MTopicOptionsDialog<MIdentifyQuadrilateralsOptionBlock>
{
    Q_OBJECT

public:
    explicit MIdentifyQuadrilateralsOptions(QWidget* parent = nullptr);
    ~MIdentifyQuadrilateralsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MIdentifyQuadrilateralsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MIdentifyQuadrilateralsOptions* m_form;
};
