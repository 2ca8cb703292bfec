#pragma once

#include "dialogs/MQueryOptions.h"
#include "topics/angles/MAngleRelationshipsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MAngleRelationshipsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Angle Relationships"; the dialog keeps one relationship selected and names the
// consecutive interior angles only when they are asked.
class MAngleRelationshipsOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MAngleRelationshipsOptions(QWidget* parent = nullptr);
    ~MAngleRelationshipsOptions() override;

    int questionTypeChoice() const override { return m_questionType; }
    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    MAngleRelationshipsGenerator::Options options() const;
    void setOptions(const MAngleRelationshipsGenerator::Options& options);
    VnUi::Ridoreva::MAngleRelationshipsOptions* form() const { return m_form; }

    int m_questionType = 0;
    int m_numberRange = 0;
    int m_complexity = 0;
    int m_simpleDiagrams = 0;
    int m_useComplementary = 1;
    int m_useLinearPair = 1;
    int m_useVertical = 1;
    int m_useAdjacent = 1;
    int m_useAltInterior = 1;
    int m_useCorresponding = 1;
    int m_useAltExterior = 1;
    int m_useConsecutiveInterior = 1;
    int m_consecutiveInteriorTerm = 0;

private:
    void setRelationships(int basic, int parallel);
    VnUi::Ridoreva::MAngleRelationshipsOptions* m_form;
};
