#pragma once

#include "topics/quadrilaterals-areas/MPropertiesParallelogramsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPropertiesParallelogramsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Properties of Parallelograms": question type, diagonals, the measure and the question
// mode; no control depends on another.
class MPropertiesParallelogramsOptions : public MTopicOptionsDialog<MPropertiesParallelogramsOptionBlock>
{
    Q_OBJECT

public:
    explicit MPropertiesParallelogramsOptions(QWidget* parent = nullptr);
    ~MPropertiesParallelogramsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MPropertiesParallelogramsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPropertiesParallelogramsOptions* m_form;
};
