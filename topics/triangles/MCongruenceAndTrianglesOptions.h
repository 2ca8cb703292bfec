#pragma once

#include "topics/triangles/MCongruenceAndTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MCongruenceAndTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Congruence and Triangles": which diagram is given matters only when a part is named;
// marking shows the unmarked diagram and writing the statement the marked one.
class MCongruenceAndTrianglesOptions : public MTopicOptionsDialog<MCongruenceAndTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MCongruenceAndTrianglesOptions(QWidget* parent = nullptr);
    ~MCongruenceAndTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MCongruenceAndTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MCongruenceAndTrianglesOptions* m_form;
};
