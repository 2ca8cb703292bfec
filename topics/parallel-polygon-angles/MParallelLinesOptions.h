#pragma once

#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MParallelLinesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Parallel Lines" and its presets: proving lines parallel never uses vertical or adjacent
// angles, naming keeps two relationships and the other kinds one; the fourth box takes the chosen term.
class MParallelLinesOptions : public MTopicOptionsDialog<MParallelLinesOptionBlock>
{
    Q_OBJECT

public:
    explicit MParallelLinesOptions(QWidget* parent = nullptr);
    ~MParallelLinesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MParallelLinesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MParallelLinesOptions* m_form;
};
