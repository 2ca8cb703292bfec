#pragma once

class QSettings;
class QString;
class VnWidget;

// A stored choice index read from the settings store, which is outside input: a value that is missing, not a
// number or outside 0..count-1 gives the fallback.
int vnStoredIndex(QSettings const& settings, QString const& key, int count, int fallback);
// The same for a combo box node, whose current index it sets.
void vnLoadComboIndex(QSettings const& settings, QString const& key, VnWidget* combo, int fallback);
