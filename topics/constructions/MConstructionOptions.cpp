/*
 * Carries values between a construction dialog's controls and its options, and counts the
 * construction buttons. Controls are found by object name, so the same code serves forms with
 * different numbers of constructions.
 */
#include "topics/constructions/MConstructionOptions.h"

#include "dialogs/MQueryOptions.h"
#include "dialogs/exchange/CDataExchange.h"
#include "dialogs/exchange/MDataExchange.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"

namespace {

// The dialog's node of the name when it is of the kind, else null.
template <class Node>
Node* constructionOptionsNode(MQueryOptions& dialog, const char* name, VnWidget::Kind kind)
{
    // The kind is checked before the static_cast, which checks nothing itself. Callers skip a null
    // node, so a form without that control leaves the value as it was.
    VnWidget* node = dialog.vnNode(name);
    return node && node->kind() == kind ? static_cast<Node*>(node) : nullptr;
}

} // namespace

namespace vn::construction {

void exchangeControls(MQueryOptions& dialog, CDataExchange* exchange, MConstructionValues& values)
{
    if (auto* quantity = constructionOptionsNode<VnLineEdit>(dialog, "quantity", VnWidget::LineEdit)) {
        // The quantity belongs to the dialog, not to the construction values. The range check
        // follows the transfer because it tests the number just transferred.
        DDX_Text(exchange, quantity, dialog.m_quantity);
        DDV_MinMaxInt(exchange, dialog.m_quantity, 0, MQueryOptions::maxQuestions);
    }
    // Naming the first button addresses its whole group; the value is the zero-based place of the
    // checked one, so Large is 2.
    if (auto* size = constructionOptionsNode<VnRadioButton>(dialog, "IDC_SMALLSIZE", VnWidget::RadioButton))
        DDX_Radio(exchange, size, values.diagramSize);
    if (auto* first =
            constructionOptionsNode<VnRadioButton>(dialog, "IDC_CONSTRUCTION1", VnWidget::RadioButton))
        DDX_Radio(exchange, first, values.construction);
    if (auto* showWork = constructionOptionsNode<VnCheckBox>(dialog, "IDC_SHOWWORK", VnWidget::CheckBox))
        DDX_Check(exchange, showWork, values.showWork);
}

int countConstructionButtons(MQueryOptions& dialog, int unchanged)
{
    VnForm* form = vn_formFor(&dialog);
    VnWidget* first = form ? form->find(QStringLiteral("IDC_CONSTRUCTION1")) : nullptr;
    if (!first)
        return unchanged;
    return int(form->radioGroup(first->m_radioGroupName).size());
}

} // namespace vn::construction
