#pragma once

#include "topics/circle-angles-segments/MTangentsToCircleGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTangentsToCircleOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Tangents to a Circle": question type, the pseudo-quadratic form of solve for x (read by
// that kind only) and the kind of problem; no enabling rules.
class MTangentsToCircleOptions : public MTopicOptionsDialog<MTangentsToCircleOptionBlock>
{
    Q_OBJECT

public:
    explicit MTangentsToCircleOptions(QWidget* parent = nullptr);
    ~MTangentsToCircleOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MTangentsToCircleOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTangentsToCircleOptions* m_form;
};
