#pragma once

#include "topics/angles/MAngleRelationshipsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAngleRelationshipsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Angle Relationships"; the dialog keeps one relationship selected and names the
// consecutive interior angles only when they are asked.
class MAngleRelationshipsOptions : public MTopicOptionsDialog<MAngleRelationshipsOptionBlock>
{
    Q_OBJECT

public:
    explicit MAngleRelationshipsOptions(QWidget* parent = nullptr);
    ~MAngleRelationshipsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MAngleRelationshipsOptions* form() const { return m_form; }

private:
    void setRelationships(int basic, int parallel);
    VnUi::Ridoreva::MAngleRelationshipsOptions* m_form;
};
