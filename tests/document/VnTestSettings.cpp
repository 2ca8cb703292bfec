#include "VnTestSettings.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

namespace {

// Qt reads the configuration folder once, at the first settings object, so this runs before main.
struct SettingsSandbox
{
    SettingsSandbox() { qputenv("XDG_CONFIG_HOME", folder.path().toUtf8()); }
    QTemporaryDir folder;
};

SettingsSandbox s_settingsSandbox;

} // namespace

void vnClearTestSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}
