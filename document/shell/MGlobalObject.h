#pragma once

#include "core/MLogFile.h"
#include "document/MPreferences.h"
#include "document/MThreadDataList.h"
#include "document/shell/MProgramInfo.h"
#include "document/shell/VnColorScheme.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <memory>

class MDocument;
class MOvreltInterface;
class QNetworkAccessManager;
class QWidget;

// An object that g owns without knowing its type, because it belongs to a layer above this one (the
// online-service client): whoever makes it hands over the function that deletes it.
template <class T>
using MHeldFromAbove = std::unique_ptr<T, void (*)(T*)>;

// The start-up steps of init that lie above this layer; app's start-up fills them before it calls init.
// Each is skipped while unset.
struct MStartupHooks
{
    // Connects the online-service client's token refresh and loads its stored sign-in.
    std::function<void()> initOnlineClient;
    // The tables of the online export that live above this layer (the SVG cleaner's).
    std::function<void()> initOnlineExportData;
};

// The process-wide state of the program, reached through the one instance g. Built before main,
// initialised by app's start-up once the application object exists, destroyed at process exit.
class MGlobalObject : public QObject
{
public:
    // Builds the members only; touches no settings and writes nothing.
    explicit MGlobalObject(QObject* parent = nullptr);
    // First releases the class map, so that class lookups made afterwards answer null.
    ~MGlobalObject() override;

    // Start-up, in this order: the product's names, the preferences, the colour scheme, the document and
    // the online-service client (through the hooks), the export tables, the log "debug.log" in the
    // application-local data folder with Qt's messages routed into it, the start-up lines, the network
    // access manager with its proxy and the image plug-ins. The network diagnostics (logNetworkingInfo)
    // load the TLS libraries: the program logs them once its window shows.
    void init();
    void setStartupHooks(MStartupHooks hooks) { m_startupHooks = std::move(hooks); }
    void logStartupInfo();

    MThreadDataList& threadDataList() { return m_threadDataList; }
    MProgramInfo& programInfo() { return m_programInfo; }
    MLogFile& logFile() { return m_logFile; }
    MPreferences& preferences() { return m_preferences; }

    // The open assignment, made with g and set up from the preferences by init.
    MDocument* document() const { return m_document.get(); }

    // The main window, parent of the program's dialogs; not owned, null before main makes it.
    QWidget* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }

    // The one manager of every web request, made by init as a child of the application object.
    QNetworkAccessManager* networkAccessManager() const;

    // The client of the online assignment service; null until app's start-up hands it over.
    MOvreltInterface* ovreltInterface() const { return m_ovreltInterface.get(); }
    void setOvreltInterface(MHeldFromAbove<MOvreltInterface> client)
    {
        m_ovreltInterface = std::move(client);
    }

    // Set while an export to the online service runs; typesetting on worker threads reads it.
    bool isOnlineExport() const { return m_onlineExport.load(std::memory_order_relaxed); }
    void setOnlineExport(bool active) { m_onlineExport.store(active, std::memory_order_relaxed); }

    // Sent to web services as the system's name.
    const QString& platformName() const { return m_platformName; }

    // Applies a "ColorScheme" preference at once: 1 light, 2 dark, anything else follows the system.
    void applyColorSchemePreference(int type);
    // The scheme in force, and whether it is dark; asked by everything that draws its own colours.
    VnColorScheme colorScheme() const;
    bool useDarkTheme() const;
    // Whether the widget style imitates those desktop styles of another platform.
    bool isWin11Style() const;
    bool isWin10Style() const;

    // The network set-up of start-up; setProxy runs again when the proxy settings change.
    void setProxy();
    void logNetworkingInfo() const;
    void triggerQImageIOPlugin();

private:
    MThreadDataList m_threadDataList;
    MProgramInfo m_programInfo;
    MPreferences m_preferences;
    // Made after the preferences, whose defaults it reads.
    std::unique_ptr<MDocument> m_document;
    MLogFile m_logFile;
    QWidget* m_mainWindow = nullptr;
    QPointer<QNetworkAccessManager> m_networkAccessManager; // owned by the application object
    MHeldFromAbove<MOvreltInterface> m_ovreltInterface{nullptr, nullptr};
    std::atomic<bool> m_onlineExport{false};
    QString m_platformName;
    MStartupHooks m_startupHooks;
};

extern MGlobalObject g;

// The system's name and kernel version, for the log and for web requests.
QString getOSVersionName();
