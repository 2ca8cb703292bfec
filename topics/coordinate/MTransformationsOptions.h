#pragma once

#include "topics/coordinate/MTransformationsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MTransformationsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Transformations in the Coordinate Plane" and its presets: one transformation and one
// shape always stay ticked, rules with dilations take no single point, and each transformation's own
// buttons serve it only (disabled ones keep their selection).
class MTransformationsOptions : public MTopicOptionsDialog<MTransformationsOptionBlock>
{
    Q_OBJECT

public:
    explicit MTransformationsOptions(QWidget* parent = nullptr);
    ~MTransformationsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MTransformationsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MTransformationsOptions* m_form;
};
