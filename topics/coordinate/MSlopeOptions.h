#pragma once

#include "topics/coordinate/MSlopeGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSlopeOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Finding Slope": the points box serves the graph only and the form buttons the equations
// only; a disabled control keeps its value, which generation then ignores.
class MSlopeOptions : public MTopicOptionsDialog<MSlopeOptionBlock>
{
    Q_OBJECT

public:
    explicit MSlopeOptions(QWidget* parent = nullptr);
    ~MSlopeOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSlopeOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSlopeOptions* m_form;
};
