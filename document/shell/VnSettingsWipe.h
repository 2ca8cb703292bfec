#pragma once

class QSettings;
class QString;

// Removes a key that held a secret so that its old value does not linger in the settings file: writes
// a filler over it and syncs, writes the empty text and syncs, then removes the key (and syncs).
void wipeSetting(QSettings& settings, const QString& key);
