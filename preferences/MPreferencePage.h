#pragma once

#include <QtWidgets/QWidget>

class MPreferences;

// One page of the preferences dialog. It edits the dialog's working copy of the preference record: every
// change of a control is written into it at once, so the dialog only has to apply the copy on OK.
class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    // The record is the dialog's working copy; the page does not own it.
    MPreferencePage(MPreferences* preferences, QWidget* parent);

public Q_SLOTS:
    // Puts this page's fields, and only these, back to their defaults.
    virtual void restoreDefaults();

public:
    // A page that can refuse tells the user why itself and answers false.
    virtual bool okToAccept();

protected:
    MPreferences* m_preferences;
};
