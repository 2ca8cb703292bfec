#pragma once

#include "topics/triangles/MIsoscelesEquilateralTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MIsoscelesEquilateralTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Isosceles and Equilateral Triangles": the range label shows the largest number of the
// slider's position, and angles outside the triangles are offered only when an angle is asked.
class MIsoscelesEquilateralTrianglesOptions : public MTopicOptionsDialog<MIsoscelesEquilateralTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MIsoscelesEquilateralTrianglesOptions(QWidget* parent = nullptr);
    ~MIsoscelesEquilateralTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MIsoscelesEquilateralTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MIsoscelesEquilateralTrianglesOptions* m_form;
};
