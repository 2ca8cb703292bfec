#pragma once

#include "topics/probability/MProbabilitySampleSpaceWordProblemsGeneratorQVE.h"

namespace VnUi {
namespace Ridoreva {
class MProbabilitySampleSpaceWordProblemsOptionsQVE;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Sample Spaces and The Fundamental Counting Principle": the number of stages and the
// task. Many stages have no written sample space, so "Many" selects counting and locks the other task.
class MProbabilitySampleSpaceWordProblemsOptionsQVE
    : public MTopicOptionsDialog<MProbabilitySampleSpaceWordProblemsOptionBlock>
{
    Q_OBJECT

public:
    explicit MProbabilitySampleSpaceWordProblemsOptionsQVE(QWidget* parent = nullptr);
    ~MProbabilitySampleSpaceWordProblemsOptionsQVE() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MProbabilitySampleSpaceWordProblemsOptionsQVE* form() const { return m_form; }

private:
    VnUi::Ridoreva::MProbabilitySampleSpaceWordProblemsOptionsQVE* m_form;
};
