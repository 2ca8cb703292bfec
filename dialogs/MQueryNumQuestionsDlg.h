#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"
#include "dialogs/form/VnFormHost.h"
#include "document/shell/VnColorScheme.h"

class QIntValidator;

namespace VnUi {
namespace Common {
class MQueryNumQuestionsDlg;
} // namespace Common
} // namespace VnUi

// "Change Assignment Length": asks for the assignment's total number of questions within the range the
// document can scale to. OK is enabled only while the text is acceptable; a hint with the minimum appears
// once a number below it is typed, and stays.
class MQueryNumQuestionsDlg : public MFixedSizeDialog, public VnFormHost
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent = nullptr);
    ~MQueryNumQuestionsDlg() override;

    // The arguments are the minimum, the current total and the maximum, in that order.
    void setMinMaxCur(int minimum, int current, int maximum);
    // 0 when the field holds no 32-bit number.
    int getNumDesired() const;

    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void on_numQuestions_textChanged(QString const& text);
    void updateColors(VnColorScheme scheme);

private:
    VnUi::Common::MQueryNumQuestionsDlg* m_form;
    QIntValidator* m_validator = nullptr;
    bool m_showMinimumHint = false;
    // Set once a number above the maximum was typed; the hint then names the maximum as well.
    bool m_showMaximumHint = false;
};
