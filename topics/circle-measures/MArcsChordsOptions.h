#pragma once

#include "topics/circle-measures/MArcsChordsGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MArcsChordsOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Arcs and Chords": the complexity only; no control depends on another.
class MArcsChordsOptions : public MTopicOptionsDialog<MArcsChordsOptionBlock>
{
    Q_OBJECT

public:
    explicit MArcsChordsOptions(QWidget* parent = nullptr);
    ~MArcsChordsOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MArcsChordsOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MArcsChordsOptions* m_form;
};
