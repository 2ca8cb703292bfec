#pragma once

class QSettings;
class QString;

// Removes a key that held a secret: writes a filler over it and syncs, writes the empty text and syncs, then
// removes the key (and syncs). What this cannot do is overwrite the old bytes: the settings store writes each
// sync into a new file and renames it over the old one, so the value's earlier copies lie in freed blocks of
// the disk until the file system reuses them. Only a store that rewrote its file in place would be wiped.
void wipeSetting(QSettings& settings, const QString& key);
