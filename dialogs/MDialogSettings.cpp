/*
 * Turns a stored setting into a list index within bounds, or the caller's fallback, and applies it
 * to a combo box.
 */
#include "dialogs/MDialogSettings.h"

#include "dialogs/form/VnWidget.h"

#include <QtCore/QSettings>

int vnStoredIndex(QSettings const& settings, QString const& key, int count, int fallback)
{
    bool ok = false;
    const int index = settings.value(key).toInt(&ok);
    return ok && index >= 0 && index < count ? index : fallback;
}

void vnLoadComboIndex(QSettings const& settings, QString const& key, VnWidget* combo, int fallback)
{
    // Fill the combo first: its count is the upper bound, so an empty one gets the fallback.
    combo->setCurrentIndex(vnStoredIndex(settings, key, combo->count(), fallback));
}
