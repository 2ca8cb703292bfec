#pragma once

#include "dialogs/form/VnFormHost.h"
#include "preferences/MPreferencePage.h"

class CString;
class VnCheckBox;

namespace VnUi {
namespace QtLayer {
class MPreferencePageHeading;
} // namespace QtLayer
} // namespace VnUi

// "Default Heading": the heading a new assignment starts with. A label line follows its text (typing turns
// it on, clearing turns it off) until the user clicks that line's switch on this page.
class MPreferencePageHeading : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageHeading(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageHeading() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_subtitleLineEdit_textEdited(QString const& text);
    void on_titleLineEdit_textEdited(QString const& text);
    void on_nameLineEdit_textEdited(QString const& text);
    void on_dateLineEdit_textEdited(QString const& text);
    void on_periodLineEdit_textEdited(QString const& text);
    void on_additionalLineEdit_textEdited(QString const& text);

private:
    // Stores the label and, unless the user set the switch by hand, lets the line follow the text.
    void labelEdited(QString const& text, CString& label, int& lineSwitch, bool touched, VnCheckBox* box);

    VnUi::QtLayer::MPreferencePageHeading* m_form;
    // The user clicked the line's switch during this run of the dialog.
    bool m_nameTouched = false;
    bool m_dateTouched = false;
    bool m_periodTouched = false;
    bool m_additionalTouched = false;
};
