#pragma once

#include "core/MLogFile.h"
#include "document/shell/MColorSchemeService.h"

#include <QtCore/QByteArray>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>

// Applies a colour-scheme preference for the life of the scope; the system's scheme comes back after it.
class ColorSchemeScope
{
public:
    explicit ColorSchemeScope(int preference) { MColorSchemeService::instance().applyPreference(preference); }
    ~ColorSchemeScope() { MColorSchemeService::instance().applyPreference(0); }
    ColorSchemeScope(const ColorSchemeScope&) = delete;
    ColorSchemeScope& operator=(const ColorSchemeScope&) = delete;
};

// Sends the settings store and the application-local data folder into temporary folders, and puts back the
// one log, Qt's message handler and the colour scheme that a start-up replaces.
class StartupSandbox
{
public:
    StartupSandbox()
        : m_previousDataHome(qgetenv("XDG_DATA_HOME"))
        , m_previousConfigHome(qgetenv("XDG_CONFIG_HOME"))
        , m_previousLog(vnLogFile())
        , m_previousHandler(qInstallMessageHandler(nullptr))
    {
        qInstallMessageHandler(m_previousHandler);
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
        // Qt reads the settings folder once per process; this points it at the sandbox again.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_configHome.path());
    }
    ~StartupSandbox()
    {
        restore("XDG_DATA_HOME", m_previousDataHome);
        restore("XDG_CONFIG_HOME", m_previousConfigHome);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        qInstallMessageHandler(m_previousHandler);
        vnSetLogFile(m_previousLog);
        MColorSchemeService::instance().applyPreference(0);
    }
    StartupSandbox(const StartupSandbox&) = delete;
    StartupSandbox& operator=(const StartupSandbox&) = delete;

    QString dataHome() const { return m_dataHome.path(); }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir m_dataHome;
    QTemporaryDir m_configHome;
    QByteArray m_previousDataHome;
    QByteArray m_previousConfigHome;
    MLogFile* m_previousLog;
    QtMessageHandler m_previousHandler;
};
