#pragma once

#include "document/shell/MProgramInfo.h"
#include "core/MLogFile.h"
#include "document/MPreferences.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>

class QWidget;

// The process-wide state of the program, reached through the one instance g: the product information and
// the log file so far. Built before main, initialised by main once the application object exists, destroyed
// at process exit.
class MGlobalObject : public QObject
{
public:
    // Builds the members only; touches no settings and writes nothing.
    explicit MGlobalObject(QObject* parent = nullptr);
    // First releases the class map, so that class lookups made afterwards answer null.
    ~MGlobalObject() override;

    // Start-up: names the product, points the log at "debug.log" in the application-local data folder,
    // plugs it in as the one log, routes Qt's messages into it and writes the start-up lines; loads the
    // preferences, which the expression drawing then reads.
    void init();
    void logStartupInfo();

    MProgramInfo& programInfo() { return m_programInfo; }
    MLogFile& logFile() { return m_logFile; }
    MPreferences& preferences() { return m_preferences; }

    // The main window, parent of the program's dialogs; not owned, null before main makes it.
    QWidget* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }

    // Set while an export to the online service runs; typesetting on worker threads reads it.
    bool isOnlineExport() const { return m_onlineExport.load(std::memory_order_relaxed); }
    void setOnlineExport(bool active) { m_onlineExport.store(active, std::memory_order_relaxed); }

    // The application's current colour scheme is dark.
    bool useDarkTheme() const;
    // The Windows 11 look applies (never on macOS).
    bool isWin11Style() const;

private:
    MProgramInfo m_programInfo;
    MLogFile m_logFile;
    MPreferences m_preferences;
    QWidget* m_mainWindow = nullptr;
    std::atomic<bool> m_onlineExport{false};
};

extern MGlobalObject g;

// The system's name and kernel version, for the log and for web requests.
QString getOSVersionName();
