#pragma once

#include "topics/pythagorean/MMultistepSpecialRightTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMultistepSpecialRightTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Multi-step Special Right Triangles Problems": the size of the given length, whether it
// may hold a radical, and the kinds of figure, of which one always stays checked; nothing is disabled.
class MMultistepSpecialRightTrianglesOptions
    : public MTopicOptionsDialog<MMultistepSpecialRightTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MMultistepSpecialRightTrianglesOptions(QWidget* parent = nullptr);
    ~MMultistepSpecialRightTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MMultistepSpecialRightTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMultistepSpecialRightTrianglesOptions* m_form;
};
