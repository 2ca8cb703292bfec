#pragma once

#include "topics/angles/MClassifyAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MClassifyAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Classifying Angles": at least two classes stay selected.
class MClassifyAnglesOptions : public MTopicOptionsDialog<MClassifyAnglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MClassifyAnglesOptions(QWidget* parent = nullptr);
    ~MClassifyAnglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The class rule alone, on the fields as last read.
    void updateControls();

    VnUi::Ridoreva::MClassifyAnglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MClassifyAnglesOptions* m_form;
};
