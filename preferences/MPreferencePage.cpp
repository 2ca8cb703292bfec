/*
 * Neutral page behaviour: restoring defaults changes nothing and OK is never refused.
 */
#include "preferences/MPreferencePage.h"

MPreferencePage::MPreferencePage(MPreferences* preferences, QWidget* parent)
    : QWidget(parent)
    , m_preferences(preferences)
{
}

void MPreferencePage::restoreDefaults()
{
}

bool MPreferencePage::okToAccept()
{
    return true;
}
