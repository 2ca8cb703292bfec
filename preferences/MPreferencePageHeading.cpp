/*
 * Edits the title, the subtitle, the version switch and four heading lines, each with a switch and
 * a label, in the shared record. The switch of a line follows its label, on when there is text and
 * off when empty, until the user clicks its box; from then on the click decides. vnWidgetChanged
 * sends a change to its handler by widget name, and updateControls fills the form from the record.
 */
#include "preferences/MPreferencePageHeading.h"

#include "VnUi_MPreferencePageHeading.h"
#include "document/MPreferences.h"

MPreferencePageHeading::MPreferencePageHeading(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageHeading)
{
    // setupUi creates the controls that updateControls writes to, so it must come first.
    m_form->setupUi(this);
    updateControls();
}

MPreferencePageHeading::~MPreferencePageHeading()
{
    delete m_form;
}

void MPreferencePageHeading::updateControls()
{
    // Setting values this way raises no clicked or textEdited signal, so the lines do not follow.
    m_form->showNameLine->setChecked(m_preferences->m_nameLine != 0);
    m_form->showDateLine->setChecked(m_preferences->m_dateLine != 0);
    m_form->showPeriodLine->setChecked(m_preferences->m_periodLine != 0);
    m_form->showAdditionalLine->setChecked(m_preferences->m_additionalLine != 0);
    m_form->showVersionNumber->setChecked(m_preferences->m_version != 0);
    m_form->subtitleLineEdit->setText(m_preferences->m_subtitle);
    m_form->titleLineEdit->setText(m_preferences->m_title);
    m_form->nameLineEdit->setText(m_preferences->m_nameLineLabel);
    m_form->dateLineEdit->setText(m_preferences->m_dateLineLabel);
    m_form->periodLineEdit->setText(m_preferences->m_periodLineLabel);
    m_form->additionalLineEdit->setText(m_preferences->m_additionalLineLabel);
}

void MPreferencePageHeading::restoreDefaults()
{
    // Labels and switches are copied independently; the switch is not derived from the default
    // label. The touched flags are not reset: a line whose box was clicked still ignores its label
    // after a restore.
    MPreferences defaults;
    defaults.init();
    m_preferences->m_subtitle = defaults.m_subtitle;
    m_preferences->m_title = defaults.m_title;
    m_preferences->m_nameLineLabel = defaults.m_nameLineLabel;
    m_preferences->m_dateLineLabel = defaults.m_dateLineLabel;
    m_preferences->m_periodLineLabel = defaults.m_periodLineLabel;
    m_preferences->m_additionalLineLabel = defaults.m_additionalLineLabel;
    m_preferences->m_nameLine = defaults.m_nameLine;
    m_preferences->m_dateLine = defaults.m_dateLine;
    m_preferences->m_periodLine = defaults.m_periodLine;
    m_preferences->m_version = defaults.m_version;
    m_preferences->m_additionalLine = defaults.m_additionalLine;
    updateControls();
}

// Shared by the four label fields; label and lineSwitch are references into the record, so
// assigning them stores the edit. The caller must pass the label, switch, flag and box of the same
// line.
void MPreferencePageHeading::labelEdited(QString const& text, CString& label, int& lineSwitch, bool touched,
                                         VnCheckBox* box)
{
    // The label is stored even for a touched line; only the switch is left alone.
    label = CString(text);
    if (touched)
        return;
    // Clearing the field sets 0 and typing "N" sets 1; a single blank counts as text. The box is
    // then set by hand to match the switch.
    lineSwitch = text.isEmpty() ? 0 : 1;
    box->setChecked(lineSwitch != 0);
}

void MPreferencePageHeading::on_showNameLine_clicked(bool checked)
{
    m_preferences->m_nameLine = checked ? 1 : 0;
    // Marking the line touched makes this choice outlast later edits: with the box cleared, typing
    // a new label no longer turns the line on.
    m_nameTouched = true;
}

void MPreferencePageHeading::on_showDateLine_clicked(bool checked)
{
    m_preferences->m_dateLine = checked ? 1 : 0;
    m_dateTouched = true;
}

void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked)
{
    m_preferences->m_periodLine = checked ? 1 : 0;
    m_periodTouched = true;
}

void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked)
{
    m_preferences->m_additionalLine = checked ? 1 : 0;
    m_additionalTouched = true;
}

void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked)
{
    // The version has no label field, so there is nothing to follow and no touched flag.
    m_preferences->m_version = checked ? 1 : 0;
}

void MPreferencePageHeading::on_subtitleLineEdit_textEdited(QString const& text)
{
    // Title and subtitle have no switch; the text is stored as typed, empty included.
    m_preferences->m_subtitle = CString(text);
}

void MPreferencePageHeading::on_titleLineEdit_textEdited(QString const& text)
{
    m_preferences->m_title = CString(text);
}

void MPreferencePageHeading::on_nameLineEdit_textEdited(QString const& text)
{
    labelEdited(text, m_preferences->m_nameLineLabel, m_preferences->m_nameLine, m_nameTouched,
                m_form->showNameLine);
}

void MPreferencePageHeading::on_dateLineEdit_textEdited(QString const& text)
{
    labelEdited(text, m_preferences->m_dateLineLabel, m_preferences->m_dateLine, m_dateTouched,
                m_form->showDateLine);
}

void MPreferencePageHeading::on_periodLineEdit_textEdited(QString const& text)
{
    labelEdited(text, m_preferences->m_periodLineLabel, m_preferences->m_periodLine, m_periodTouched,
                m_form->showPeriodLine);
}

void MPreferencePageHeading::on_additionalLineEdit_textEdited(QString const& text)
{
    labelEdited(text, m_preferences->m_additionalLineLabel, m_preferences->m_additionalLine,
                m_additionalTouched, m_form->showAdditionalLine);
}

// Only changes made by the user belong here: reporting a line's check box also marks it touched,
// so routing a programmatic setChecked through it would stop the switch from following the label.
// Names that match nothing are ignored.
void MPreferencePageHeading::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("showNameLine"))
        on_showNameLine_clicked(m_form->showNameLine->isChecked());
    else if (name == QLatin1String("showDateLine"))
        on_showDateLine_clicked(m_form->showDateLine->isChecked());
    else if (name == QLatin1String("showPeriodLine"))
        on_showPeriodLine_clicked(m_form->showPeriodLine->isChecked());
    else if (name == QLatin1String("showAdditionalLine"))
        on_showAdditionalLine_clicked(m_form->showAdditionalLine->isChecked());
    else if (name == QLatin1String("showVersionNumber"))
        on_showVersionNumber_clicked(m_form->showVersionNumber->isChecked());
    else if (name == QLatin1String("subtitleLineEdit"))
        on_subtitleLineEdit_textEdited(m_form->subtitleLineEdit->text());
    else if (name == QLatin1String("titleLineEdit"))
        on_titleLineEdit_textEdited(m_form->titleLineEdit->text());
    else if (name == QLatin1String("nameLineEdit"))
        on_nameLineEdit_textEdited(m_form->nameLineEdit->text());
    else if (name == QLatin1String("dateLineEdit"))
        on_dateLineEdit_textEdited(m_form->dateLineEdit->text());
    else if (name == QLatin1String("periodLineEdit"))
        on_periodLineEdit_textEdited(m_form->periodLineEdit->text());
    else if (name == QLatin1String("additionalLineEdit"))
        on_additionalLineEdit_textEdited(m_form->additionalLineEdit->text());
}
