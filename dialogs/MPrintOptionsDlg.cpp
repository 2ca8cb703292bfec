/*
 * Collects the choices for printing an assignment and turns the state of the form into plain
 * values for the caller. The constructor restores saved choices, and acceptance writes them back
 * under the same keys. Changes in the form arrive through vnWidgetChanged, which enables or
 * disables the controls that depend on them. The getters read the form directly, so they need the
 * dialog object to be alive.
 */
#include "dialogs/MPrintOptionsDlg.h"

#include "VnUi_MPrintOptionsDlg.h"
#include "dialogs/MDialogSettings.h"
#include "dialogs/exchange/MDataExchange.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QFontMetrics>
#include <QtGui/QRegularExpressionValidator>

namespace {

// The first two are positions in the toPrint combo; the third is an answer format, not a position.
constexpr int printJustTheAssignment = 1;
constexpr int printJustTheAnswers = 2;
constexpr int noAnswers = 3;

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new VnUi::Common::MPrintOptionsDlg)
{
    m_form->setupUi(this);
    // Loaded before the enabling calls below, so that these see the restored choice.
    loadOptions();
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);

    // The pattern describes two digits without a leading zero. Qt rates a single digit from 1 to 9
    // as Intermediate, not Invalid, since it could still be completed; a third digit is Invalid.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), this);
    m_form->numVersions->setValidator(validator);
    // Equal minimum and maximum sizes fix the field at the width of seven letters in its own font.
    const int width = QFontMetrics(m_form->numVersions->font()).horizontalAdvance(QStringLiteral("xxxxxxx"));
    const int height = m_form->numVersions->sizeHint().height();
    m_form->numVersions->setMinimumSize(width, height);
    m_form->numVersions->setMaximumSize(width, height);
    m_form->scrambleType->setAccessibleName(tr("Scramble scope"));

    updateAnswerFormatEnabled();
    // A single version has nothing to vary from, so the variation choices are disabled for it.
    m_form->variationBox->setEnabled(getNumVersions() != 1);
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg()
{
    delete m_form;
}

void MPrintOptionsDlg::loadOptions()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    // Stored indexes are outside input: one that names no item falls back to the box's default.
    vnLoadComboIndex(settings, QStringLiteral("WhatToPrint"), m_form->toPrint, 0);
    vnLoadComboIndex(settings, QStringLiteral("ansFormat"), m_form->ansFormat, 2);
    m_form->scrambleChoices->setChecked(settings.value(QStringLiteral("scrambleChoices"), false).toBool());
    const bool scrambleQuestions = settings.value(QStringLiteral("scrambleQuestions"), false).toBool();
    m_form->scrambleQuestions->setChecked(scrambleQuestions);
    // The scope matters only while questions are scrambled; its stored index is still loaded when
    // the box is off.
    m_form->scrambleType->setEnabled(scrambleQuestions);
    vnLoadComboIndex(settings, QStringLiteral("scrambleType"), m_form->scrambleType, 0);
    m_form->regenQuestions->setChecked(settings.value(QStringLiteral("regenQuestions"), true).toBool());
}

void MPrintOptionsDlg::storeOptions()
{
    // Keys and group must match loadOptions. A disabled control is stored too, so its setting
    // survives until it applies again.
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    settings.setValue(QStringLiteral("WhatToPrint"), m_form->toPrint->currentIndex());
    settings.setValue(QStringLiteral("ansFormat"), m_form->ansFormat->currentIndex());
    settings.setValue(QStringLiteral("scrambleChoices"), m_form->scrambleChoices->isChecked());
    settings.setValue(QStringLiteral("scrambleQuestions"), m_form->scrambleQuestions->isChecked());
    settings.setValue(QStringLiteral("regenQuestions"), m_form->regenQuestions->isChecked());
    settings.setValue(QStringLiteral("scrambleType"), m_form->scrambleType->currentIndex());
}

int MPrintOptionsDlg::getNumVersions() const
{
    bool ok = false;
    const int versions = m_form->numVersions->text().toInt(&ok, 10);
    // Empty text fails to convert and counts as one version, which also disables the variation box
    // while the field is blank.
    return ok ? versions : 1;
}

int MPrintOptionsDlg::getAnswerFormat() const
{
    // Printing just the assignment overrides the format combo, which is disabled then but keeps
    // its selection.
    if (m_form->toPrint->currentIndex() == printJustTheAssignment)
        return noAnswers;
    const int format = m_form->ansFormat->currentIndex();
    // A combo without a selection has index -1 and yields no answers.
    return format >= 0 && format <= 2 ? format : noAnswers;
}

bool MPrintOptionsDlg::doPrintAssignment() const
{
    return m_form->toPrint->currentIndex() != printJustTheAnswers;
}

bool MPrintOptionsDlg::doSaveNewVersions() const
{
    return m_form->saveVersions->isChecked();
}

int MPrintOptionsDlg::getVariationMethod() const
{
    // Each choice adds its own bit, and at most one scope bit is added. Regenerating, scrambling
    // choices and scope index 1 give 1 + 2 + 8 = 11.
    int method = 0;
    if (m_form->regenQuestions->isChecked())
        method += 1;
    if (m_form->scrambleChoices->isChecked())
        method += 2;
    if (m_form->scrambleQuestions->isChecked()) {
        switch (m_form->scrambleType->currentIndex()) {
        case 0:
            method += 4;
            break;
        case 1:
            method += 8;
            break;
        case 2:
            method += 16;
            break;
        // Without a selected scope no shuffle bit is set, even though the box is checked.
        default:
            break;
        }
    }
    return method;
}

void MPrintOptionsDlg::updateAnswerFormatEnabled()
{
    m_form->ansFormat->setEnabled(m_form->toPrint->currentIndex() != printJustTheAssignment);
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int)
{
    updateAnswerFormatEnabled();
}

void MPrintOptionsDlg::on_numVersions_textChanged(QString const&)
{
    m_form->variationBox->setEnabled(getNumVersions() != 1);
}

// Form nodes are told apart by name, so these strings must stay equal to the names in the form.
void MPrintOptionsDlg::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    if (node->name() == QLatin1String("numVersions"))
        on_numVersions_textChanged(node->text());
    else if (node->name() == QLatin1String("toPrint"))
        updateAnswerFormatEnabled();
}
