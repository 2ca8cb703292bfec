#pragma once

#include "topics/triangle-centres/MMidsegmentTriangleGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MMidsegmentTriangleOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Midsegment of a Triangle": naming a parallel segment uses no numbers, so it takes the
// size of numbers and the extra information away.
class MMidsegmentTriangleOptions : public MTopicOptionsDialog<MMidsegmentTriangleOptionBlock>
{
    Q_OBJECT

public:
    explicit MMidsegmentTriangleOptions(QWidget* parent = nullptr);
    ~MMidsegmentTriangleOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MMidsegmentTriangleOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MMidsegmentTriangleOptions* m_form;
};
