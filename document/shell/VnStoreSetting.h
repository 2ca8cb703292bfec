#pragma once

class QSettings;
class QString;
class QVariant;

// Sets the key unless the store already holds that value (read back as the value's type). A store left
// unchanged is not written again when it is synced, so ending the program waits on no disk for nothing.
void storeSetting(QSettings& settings, const QString& key, const QVariant& value);
