#pragma once

#include "topics/solids/MSimilarSolidsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSimilarSolidsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Similar Solids". Stating the factor belongs to the first complexity only, so its box is
// greyed elsewhere (its value kept).
class MSimilarSolidsOptions : public MTopicOptionsDialog<MSimilarSolidsOptionBlock>
{
    Q_OBJECT

public:
    explicit MSimilarSolidsOptions(QWidget* parent = nullptr);
    ~MSimilarSolidsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSimilarSolidsOptions* form() const { return m_form; }

private:
    void applyLevel(int complexity);

    VnUi::Ridoreva::MSimilarSolidsOptions* m_form;
};
