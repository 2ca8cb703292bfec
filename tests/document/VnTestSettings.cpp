#include "VnTestSettings.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

namespace {

// The store's folder, for the programs a test starts (a death test, a child run): theirs go inside it, so
// that one which dies or is killed on purpose leaves nothing once this program ends.
constexpr char kSettingsParentVariable[] = "VN_TEST_SETTINGS_PARENT";

QString settingsFolderTemplate()
{
    const QString parent = qEnvironmentVariable(kSettingsParentVariable);
    const bool nested = !parent.isEmpty() && QDir(parent).exists();
    return (nested ? parent : QDir::tempPath()) + QStringLiteral("/vn-test-settings-XXXXXX");
}

// Qt reads the configuration folder once, at the first settings object, so this runs before main. The
// program's data (its log) goes beside the settings.
struct SettingsSandbox
{
    SettingsSandbox()
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv(kSettingsParentVariable, folder.path().toUtf8());
    }
    QTemporaryDir folder{settingsFolderTemplate()};
};

SettingsSandbox s_settingsSandbox;

} // namespace

void vnClearTestSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}
