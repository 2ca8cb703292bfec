#pragma once

#include "topics/pythagorean/MSpecialTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSpecialTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Special Triangles": the size of numbers and which special triangles are drawn; every
// control stays enabled.
class MSpecialTrianglesOptions : public MTopicOptionsDialog<MSpecialTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MSpecialTrianglesOptions(QWidget* parent = nullptr);
    ~MSpecialTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSpecialTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSpecialTrianglesOptions* m_form;
};
