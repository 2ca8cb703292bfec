#pragma once

#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

// Fits an options dialog to its controls once, when first needed (shown, or given its first size): every
// set read from a file makes its dialog, most are never shown, and measuring every control of each was most
// of opening a long assignment. Internal to the options dialogs.
inline void fitToControls(QWidget& dialog)
{
    static const char* const fitted = "vnFittedToControls";
    if (dialog.property(fitted).toBool())
        return;
    dialog.setProperty(fitted, true);
    dialog.adjustSize();
}
