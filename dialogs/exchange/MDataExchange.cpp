#include "dialogs/exchange/MDataExchange.h"

#include "core/CString.h"
#include "dialogs/exchange/CDataExchange.h"
#include "dialogs/form/VnForm.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace {

// Blocks an object's signals for one scope and restores the earlier state.
class ExchangeSignalBlock
{
public:
    explicit ExchangeSignalBlock(QObject* object)
        : m_object(object)
        , m_wasBlocked(object->blockSignals(true))
    {
    }
    ~ExchangeSignalBlock() { m_object->blockSignals(m_wasBlocked); }

private:
    QObject* m_object;
    bool m_wasBlocked;
};

class ExchangeNodeSignalBlock
{
public:
    explicit ExchangeNodeSignalBlock(VnWidget* node)
        : m_node(node)
        , m_wasBlocked(node->blockSignals(true))
    {
    }
    ~ExchangeNodeSignalBlock() { m_node->blockSignals(m_wasBlocked); }

private:
    VnWidget* m_node;
    bool m_wasBlocked;
};

// The contiguous run of radio-button siblings around the button, in creation order.
QList<QRadioButton*> adjacentRadioRun(QRadioButton* button)
{
    QObject* parent = button->parent();
    if (!parent)
        return {button};
    const QObjectList& siblings = parent->children();
    const qsizetype at = siblings.indexOf(button);
    qsizetype first = at;
    while (first > 0 && qobject_cast<QRadioButton*>(siblings.at(first - 1)))
        --first;
    QList<QRadioButton*> run;
    for (qsizetype i = first; i < siblings.size(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(siblings.at(i));
        if (!radio)
            break;
        run.append(radio);
    }
    return run;
}

double doubleFromText(QString const& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

QString textOfDouble(double value)
{
    return QString::number(value, 'g', 6);
}

// The Qt widgets and the form nodes share these operations, so one body serves both.
template <class Edit>
void exchangeInt(CDataExchange* exchange, Edit* edit, int& member)
{
    if (exchange->m_bSaveAndValidate)
        member = vnIntFromText(edit->text());
    else
        edit->setText(QString::number(member));
}

template <class Edit>
void exchangeDouble(CDataExchange* exchange, Edit* edit, double& member)
{
    if (exchange->m_bSaveAndValidate)
        member = doubleFromText(edit->text());
    else
        edit->setText(textOfDouble(member));
}

template <class Edit>
void exchangeText(CDataExchange* exchange, Edit* edit, CString& member)
{
    if (exchange->m_bSaveAndValidate)
        member = CString(edit->text());
    else
        unsignaledSetText(edit, member);
}

template <class Button>
void exchangeCheck(CDataExchange* exchange, Button* button, bool& member)
{
    if (exchange->m_bSaveAndValidate)
        member = button->isChecked();
    else
        button->setChecked(member);
}

template <class Button>
void exchangeCheckAsInt(CDataExchange* exchange, Button* button, int& member)
{
    bool checked = member != 0;
    exchangeCheck(exchange, button, checked);
    if (exchange->m_bSaveAndValidate)
        member = checked ? 1 : 0;
}

template <class Combo>
void exchangeIndex(CDataExchange* exchange, Combo* combo, int& member)
{
    if (exchange->m_bSaveAndValidate)
        member = combo->currentIndex();
    else
        unsignaledSetCurrentIndex(combo, member);
}

} // namespace

int vnIntFromText(QString const& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

int getSelectedRadioButton(QRadioButton* button)
{
    if (!button)
        return VnRadioNoneChecked;
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return VnRadioGroupNoneChecked;
        const qsizetype index = group->buttons().indexOf(checked);
        return index < 0 ? int(VnRadioGroupForeignChecked) : int(index);
    }
    const QList<QRadioButton*> run = adjacentRadioRun(button);
    int found = VnRadioNoneChecked;
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (!run.at(i)->isChecked())
            continue;
        if (found >= 0)
            return VnRadioSeveralChecked;
        found = int(i);
    }
    return found;
}

bool selectRadioButtonByIndex(QRadioButton* button, int index)
{
    if (!button || index < 0)
        return false;
    QAbstractButton* target = nullptr;
    if (QButtonGroup* group = button->group()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        if (index >= buttons.size())
            return false;
        target = buttons.at(index);
    } else {
        const QList<QRadioButton*> run = adjacentRadioRun(button);
        if (index >= run.size())
            return false;
        target = run.at(index);
    }
    if (!target->isChecked())
        target->setChecked(true);
    return true;
}

void DDX_Text(CDataExchange* exchange, QLineEdit* edit, int& member)
{
    exchangeInt(exchange, edit, member);
}

void DDX_Text(CDataExchange* exchange, QLineEdit* edit, CString& member)
{
    exchangeText(exchange, edit, member);
}

void DDX_Text(CDataExchange* exchange, QLineEdit* edit, double& member)
{
    exchangeDouble(exchange, edit, member);
}

void DDX_Text(CDataExchange* exchange, QPlainTextEdit* edit, CString& member)
{
    if (exchange->m_bSaveAndValidate)
        member = CString(edit->toPlainText());
    else
        unsignaledSetPlainText(edit, member);
}

void DDX_Radio(CDataExchange* exchange, QRadioButton* button, int& member)
{
    if (exchange->m_bSaveAndValidate) {
        const int selected = getSelectedRadioButton(button);
        if (selected >= 0)
            member = selected;
    } else {
        selectRadioButtonByIndex(button, member);
    }
}

void DDX_Slider(CDataExchange* exchange, QSlider* slider, int& member)
{
    if (exchange->m_bSaveAndValidate)
        member = slider->value();
    else
        slider->setValue(member);
}

void DDX_Check(CDataExchange* exchange, QCheckBox* box, bool& member)
{
    exchangeCheck(exchange, box, member);
}

void DDX_Check(CDataExchange* exchange, QToolButton* button, bool& member)
{
    exchangeCheck(exchange, button, member);
}

void DDX_Check(CDataExchange* exchange, QCheckBox* box, int& member)
{
    exchangeCheckAsInt(exchange, box, member);
}

void DDX_Check(CDataExchange* exchange, QToolButton* button, int& member)
{
    exchangeCheckAsInt(exchange, button, member);
}

void DDX_CBIndex(CDataExchange* exchange, QComboBox* combo, int& member)
{
    exchangeIndex(exchange, combo, member);
}

void DDX_CBString(CDataExchange* exchange, QComboBox* combo, CString& member)
{
    if (exchange->m_bSaveAndValidate)
        member = CString(combo->currentText());
    else
        unsignaledSetCurrentIndex(combo, combo->findText(member, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DDX_SpinBox(CDataExchange* exchange, QSpinBox* spin, int& member)
{
    if (exchange->m_bSaveAndValidate)
        member = spin->value();
    else
        unsignaledSetValue(spin, member);
}

void DDX_DoubleSpinBox(CDataExchange* exchange, QDoubleSpinBox* spin, double& member)
{
    if (exchange->m_bSaveAndValidate)
        member = spin->value();
    else
        unsignaledSetValue(spin, member);
}

void DDX_Text(CDataExchange* exchange, VnLineEdit* edit, int& member)
{
    exchangeInt(exchange, edit, member);
}

void DDX_Text(CDataExchange* exchange, VnLineEdit* edit, CString& member)
{
    exchangeText(exchange, edit, member);
}

void DDX_Text(CDataExchange* exchange, VnLineEdit* edit, double& member)
{
    exchangeDouble(exchange, edit, member);
}

void DDX_Text(CDataExchange* exchange, VnPlainTextEdit* edit, CString& member)
{
    if (exchange->m_bSaveAndValidate) {
        member = CString(edit->text());
        return;
    }
    ExchangeNodeSignalBlock block(edit);
    edit->setText(member);
}

void DDX_Radio(CDataExchange* exchange, VnRadioButton* button, int& member)
{
    if (auto* radio = qobject_cast<QRadioButton*>(button->boundWidget())) {
        DDX_Radio(exchange, radio, member);
        return;
    }
    const QList<VnWidget*> group =
        button->form() ? button->form()->radioGroup(button->m_radioGroupName) : QList<VnWidget*>();
    if (exchange->m_bSaveAndValidate) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            if (group.at(i)->isChecked()) {
                member = int(i);
                return;
            }
        }
    } else if (member >= 0 && member < group.size()) {
        group.at(member)->setChecked(true);
    }
}

void DDX_Slider(CDataExchange* exchange, VnSlider* slider, int& member)
{
    if (exchange->m_bSaveAndValidate)
        member = slider->value();
    else
        slider->setValueF(member);
}

void DDX_Check(CDataExchange* exchange, VnCheckBox* box, bool& member)
{
    exchangeCheck(exchange, box, member);
}

void DDX_Check(CDataExchange* exchange, VnToolButton* button, bool& member)
{
    exchangeCheck(exchange, button, member);
}

void DDX_Check(CDataExchange* exchange, VnCheckBox* box, int& member)
{
    exchangeCheckAsInt(exchange, box, member);
}

void DDX_Check(CDataExchange* exchange, VnToolButton* button, int& member)
{
    exchangeCheckAsInt(exchange, button, member);
}

void DDX_CBIndex(CDataExchange* exchange, VnComboBox* combo, int& member)
{
    exchangeIndex(exchange, combo, member);
}

void DDX_CBString(CDataExchange* exchange, VnComboBox* combo, CString& member)
{
    if (exchange->m_bSaveAndValidate)
        member = CString(combo->currentText());
    else
        unsignaledSetCurrentIndex(combo, combo->findText(member));
}

void DDX_SpinBox(CDataExchange* exchange, VnSpinBox* spin, int& member)
{
    if (exchange->m_bSaveAndValidate) {
        member = spin->value();
        return;
    }
    ExchangeNodeSignalBlock block(spin);
    spin->setValueF(member);
}

void DDX_DoubleSpinBox(CDataExchange* exchange, VnDoubleSpinBox* spin, double& member)
{
    if (exchange->m_bSaveAndValidate) {
        member = spin->valueF();
        return;
    }
    ExchangeNodeSignalBlock block(spin);
    spin->setValueF(member);
}

void DDV_MinMaxInt(CDataExchange*, int, int, int) {}

void unsignaledSetText(QLineEdit* edit, CString const& text)
{
    ExchangeSignalBlock block(edit);
    edit->setText(text);
}

void unsignaledSetPlainText(QPlainTextEdit* edit, CString const& text)
{
    ExchangeSignalBlock block(edit);
    edit->setPlainText(text);
}

void unsignaledSetText(QTextEdit* edit, CString const& text)
{
    ExchangeSignalBlock block(edit);
    edit->setText(text);
}

void unsignaledSetValue(QSpinBox* spin, int value)
{
    ExchangeSignalBlock block(spin);
    spin->setValue(value);
}

void unsignaledSetValue(QDoubleSpinBox* spin, double value)
{
    ExchangeSignalBlock block(spin);
    spin->setValue(value);
}

void unsignaledSetCurrentIndex(QComboBox* combo, int index)
{
    ExchangeSignalBlock block(combo);
    combo->setCurrentIndex(index);
}

void unsignaledSetText(VnLineEdit* edit, CString const& text)
{
    ExchangeNodeSignalBlock block(edit);
    edit->setText(text);
}

void unsignaledSetCurrentIndex(VnComboBox* combo, int index)
{
    ExchangeNodeSignalBlock block(combo);
    combo->setCurrentIndex(index);
}
