#pragma once

#include "topics/triangles/MClassifyingTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MClassifyingTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Classifying Triangles": every control stays usable in every state.
class MClassifyingTrianglesOptions : public MTopicOptionsDialog<MClassifyingTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MClassifyingTrianglesOptions(QWidget* parent = nullptr);
    ~MClassifyingTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MClassifyingTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MClassifyingTrianglesOptions* m_form;
};
