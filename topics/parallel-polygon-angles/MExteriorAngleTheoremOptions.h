#pragma once

#include "topics/parallel-polygon-angles/MExteriorAngleTheoremGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MExteriorAngleTheoremOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Exterior Angle Theorem": question type, complexity and extra lines; no enabling rules.
class MExteriorAngleTheoremOptions : public MTopicOptionsDialog<MExteriorAngleTheoremOptionBlock>
{
    Q_OBJECT

public:
    explicit MExteriorAngleTheoremOptions(QWidget* parent = nullptr);
    ~MExteriorAngleTheoremOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MExteriorAngleTheoremOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MExteriorAngleTheoremOptions* m_form;
};
