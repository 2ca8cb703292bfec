#pragma once

#include "topics/triangles/MTriangleCongruenceGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTriangleCongruenceOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Triangle Congruence" and its presets: at least one method stays checked.
class MTriangleCongruenceOptions : public MTopicOptionsDialog<MTriangleCongruenceOptionBlock>
{
    Q_OBJECT

public:
    explicit MTriangleCongruenceOptions(QWidget* parent = nullptr);
    ~MTriangleCongruenceOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The method rule alone, on the controls.
    void updateControls();

    VnUi::Ridoreva::MTriangleCongruenceOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTriangleCongruenceOptions* m_form;
};
