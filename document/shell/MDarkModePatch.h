#pragma once

#include <QtGui/QPalette>

class QWidget;

// Fixes for widgets when the colour scheme changes; GUI thread only.

// Gives the widget's tool buttons a toggled colour that stands out in the current scheme: the push
// buttons' button colour, lighter under a dark scheme and darker under a light one. Widgets without tool
// buttons are left alone.
void updateToolButtonToggledColor(QWidget* widget);
// The palette role that holds that colour: the accent, or before Qt had one the highlight, which Qt's
// styles took for checked buttons.
QPalette::ColorRole toolButtonToggledRole();

// Keeps links in the widget's labels in the colours of the current scheme, and under the Windows 11 look its
// tool buttons too. Dialogs call it when they are set up.
void darkModePatch(QWidget* widget);
