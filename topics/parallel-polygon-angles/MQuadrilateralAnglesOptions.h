#pragma once

#include "topics/parallel-polygon-angles/MQuadrilateralAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MQuadrilateralAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Angles in a Quadrilateral": question type and complexity; no enabling rules.
class MQuadrilateralAnglesOptions : public MTopicOptionsDialog<MQuadrilateralAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MQuadrilateralAnglesOptions(QWidget* parent = nullptr);
    ~MQuadrilateralAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MQuadrilateralAnglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MQuadrilateralAnglesOptions* m_form;
};
