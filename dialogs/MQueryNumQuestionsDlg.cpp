/*
 * Asks for a number of questions and judges the text on every reported change. One validator,
 * shared by the field and the handler, holds the limits. The handler sets the OK button and the
 * hint, whose two flags are never cleared, so limits once broken stay named. The hint's colour
 * follows the light or dark scheme separately from its text.
 */
#include "dialogs/MQueryNumQuestionsDlg.h"

#include "VnUi_MQueryNumQuestionsDlg.h"
#include "dialogs/exchange/MDataExchange.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"

#include <QtGui/QIntValidator>

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new VnUi::Common::MQueryNumQuestionsDlg)
{
    m_form->setupUi(this);
    // The range 1 to 100 holds until setMinMaxCur replaces it.
    m_validator = new QIntValidator(1, 100, this);
    m_form->numQuestions->setValidator(m_validator);
    m_form->errorMsg->setText(QString());
    updateColors(g.useDarkTheme() ? VnColorScheme::Dark : VnColorScheme::Light);
    // Qt 6.4 reports no scheme change of its own; a change of scheme reaches the dialog as a palette change.
    auto* watcher = new MSystemWatcher(this, this);
    connect(watcher, &MSystemWatcher::paletteChanged, this,
            [this] { updateColors(g.useDarkTheme() ? VnColorScheme::Dark : VnColorScheme::Light); });
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg()
{
    delete m_form;
}

void MQueryNumQuestionsDlg::setMinMaxCur(int minimum, int current, int maximum)
{
    // The limits come before the text, because a text change is judged against the limits in force
    // at that moment.
    m_validator->setRange(minimum, maximum);
    m_form->numQuestions->setValidator(m_validator);
    m_form->numQuestions->setText(QString::number(current));
    m_form->numQuestions->selectAll();
}

int MQueryNumQuestionsDlg::getNumDesired() const
{
    return vnIntFromText(m_form->numQuestions->text());
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(QString const& text)
{
    // The validator is created after setupUi, so a text change reported during setup finds none
    // yet.
    if (!m_validator)
        return;
    // validate() takes its text and position by non-const reference, hence the local copies.
    QString judged = text;
    int position = 0;
    const bool acceptable = m_validator->validate(judged, position) == QValidator::Acceptable;
    m_form->buttonBox->ok.setEnabled(acceptable);
    bool isNumber = false;
    const int number = text.toInt(&isNumber, 10);
    // Empty text or text that does not convert breaks neither limit: it disables OK but leaves the
    // flags alone.
    const bool below = !acceptable && isNumber && number < m_validator->bottom();
    const bool above = !acceptable && isNumber && number > m_validator->top();
    m_showMinimumHint = m_showMinimumHint || below;
    m_showMaximumHint = m_showMaximumHint || above;
    // The hint names the limit the number breaks; between them, the limits that were broken before.
    const QString minimum = tr("Minimum is %1").arg(m_validator->bottom());
    const QString maximum = tr("Maximum is %1").arg(m_validator->top());
    // With limits 5 and 40, typing 3 shows the minimum, then 50 shows the maximum, and then 20
    // shows both. As long as no limit has been broken, no branch applies and the hint stays empty.
    if (above || (m_showMaximumHint && !below && !m_showMinimumHint))
        m_form->errorMsg->setText(maximum);
    else if (below || (m_showMinimumHint && !m_showMaximumHint))
        m_form->errorMsg->setText(minimum);
    else if (m_showMinimumHint)
        m_form->errorMsg->setText(tr("Minimum is %1, maximum is %2").arg(m_validator->bottom()).arg(m_validator->top()));
}

void MQueryNumQuestionsDlg::updateColors(VnColorScheme scheme)
{
    // Replaces just the style sheet, so a hint already on display keeps its text when the scheme
    // changes.
    m_form->errorMsg->setStyleSheet(scheme == VnColorScheme::Dark
                                        ? QStringLiteral("QLabel { color:lightblue; }")
                                        : QStringLiteral("QLabel { color:blue; }"));
}

void MQueryNumQuestionsDlg::vnWidgetChanged(VnWidget* node, bool)
{
    if (node && node->name() == QLatin1String("numQuestions"))
        on_numQuestions_textChanged(node->text());
}
