#pragma once

#include "topics/counting/MPermutationsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPermutationsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Permutations": the size slider's range follows the kind and keeps its place, the
// letter-repetition group belongs to words, "and expressions of" to calculating.
class MPermutationsOptions : public MTopicOptionsDialog<MPermutationsOptionBlock>
{
    Q_OBJECT

public:
    explicit MPermutationsOptions(QWidget* parent = nullptr);
    ~MPermutationsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The slider's range for the current kind, its position rescaled to it.
    void updateSliderRanges();

    VnUi::Ridoreva::MPermutationsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPermutationsOptions* m_form;
};
