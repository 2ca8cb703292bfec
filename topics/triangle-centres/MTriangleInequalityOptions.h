#pragma once

#include "topics/triangle-centres/MTriangleInequalityGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTriangleInequalityOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "The Triangle Inequality Theorem": the size slider shows the largest side length.
class MTriangleInequalityOptions : public MTopicOptionsDialog<MTriangleInequalityOptionBlock>
{
    Q_OBJECT

public:
    explicit MTriangleInequalityOptions(QWidget* parent = nullptr);
    ~MTriangleInequalityOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTriangleInequalityOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTriangleInequalityOptions* m_form;
};
