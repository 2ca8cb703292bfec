#pragma once

#include "topics/pythagorean/MPythagoreanTheoremGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MPythagoreanTheoremOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "The Pythagorean Theorem and its Converse": size, number format, how the triangle is given,
// units and the kind of problem; every control stays enabled, since each still decides how the lengths are
// made and shown.
class MPythagoreanTheoremOptions : public MTopicOptionsDialog<MPythagoreanTheoremOptionBlock>
{
    Q_OBJECT

public:
    explicit MPythagoreanTheoremOptions(QWidget* parent = nullptr);
    ~MPythagoreanTheoremOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MPythagoreanTheoremOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MPythagoreanTheoremOptions* m_form;
};
