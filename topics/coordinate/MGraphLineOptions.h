/*
 * Declares the dialog for the line-graphing options, which holds its form through a pointer from
 * construction to destruction.
 */
#pragma once

#include "topics/coordinate/MGraphLineGenerator.h"

namespace VnUi {
namespace Ridoreva {
// A different class from the dialog of the same name below; the pointer member needs no more than
// this declaration.
class MGraphLineOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Graphing Lines": every control stays enabled.
class MGraphLineOptions : public MTopicOptionsDialog<MGraphLineOptionBlock>
{
    Q_OBJECT

public:
    explicit MGraphLineOptions(QWidget* parent = nullptr);
    ~MGraphLineOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    VnUi::Ridoreva::MGraphLineOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MGraphLineOptions* m_form;
};
