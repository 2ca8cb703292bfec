#pragma once

#include "topics/counting/MCombinatoricsWordProblemsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MCombinatoricsWordProblemsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Combinations vs Permutations": the kinds of scenario and what the student does; no
// rules between the controls.
class MCombinatoricsWordProblemsOptions : public MTopicOptionsDialog<MCombinatoricsWordProblemsOptionBlock>
{
    Q_OBJECT

public:
    explicit MCombinatoricsWordProblemsOptions(QWidget* parent = nullptr);
    ~MCombinatoricsWordProblemsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MCombinatoricsWordProblemsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MCombinatoricsWordProblemsOptions* m_form;
};
