#pragma once

#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MRhombusesKitesWithRightTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Rhombuses and Kites with Right Triangles": the shapes and the method; every combination
// is allowed, so nothing is disabled, and there is no size of numbers.
class MRhombusesKitesWithRightTrianglesOptions
    : public MTopicOptionsDialog<MRhombusesKitesWithRightTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MRhombusesKitesWithRightTrianglesOptions(QWidget* parent = nullptr);
    ~MRhombusesKitesWithRightTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MRhombusesKitesWithRightTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MRhombusesKitesWithRightTrianglesOptions* m_form;
};
