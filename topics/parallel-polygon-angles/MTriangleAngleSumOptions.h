#pragma once

#include "topics/parallel-polygon-angles/MTriangleAngleSumGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTriangleAngleSumOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Triangle Angle Sum": question type, outside angles and complexity; no enabling rules.
class MTriangleAngleSumOptions : public MTopicOptionsDialog<MTriangleAngleSumOptionBlock>
{
    Q_OBJECT

public:
    explicit MTriangleAngleSumOptions(QWidget* parent = nullptr);
    ~MTriangleAngleSumOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MTriangleAngleSumOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTriangleAngleSumOptions* m_form;
};
