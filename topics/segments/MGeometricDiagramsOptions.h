#pragma once

#include "topics/segments/MGeometricDiagramsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MGeometricDiagramsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Geometric Diagrams": at least one kind of fact more than the pieces of information
// wanted stays checked; nothing is ever unchecked or disabled.
class MGeometricDiagramsOptions : public MTopicOptionsDialog<MGeometricDiagramsOptionBlock>
{
    Q_OBJECT

public:
    explicit MGeometricDiagramsOptions(QWidget* parent = nullptr);
    ~MGeometricDiagramsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void updateControls();
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MGeometricDiagramsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MGeometricDiagramsOptions* m_form;
};
