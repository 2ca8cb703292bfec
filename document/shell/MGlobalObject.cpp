/*
 * Builds, starts and tears down the process-wide state behind g. Construction before main only
 * makes the members; init then fills them in an order where later steps use earlier ones:
 * preferences feed the scheme, and the log is open before the start-up lines and the proxy
 * messages. setProxy reads its settings afresh on every call and hands the result to the shared
 * network manager. Scheme questions are passed on to MColorSchemeService, which holds the answer.
 */
#include "document/shell/MGlobalObject.h"

#include "core/MObjectMap.h"
#include "document/MDocument.h"
#include "document/shell/MCheckedSetting.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MProxySettings.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/MMathJax.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QSysInfo>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkInformation>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslSocket>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

// Defined ahead of g_baseFontProviderInstalled because objects in one source file are initialised
// from top to bottom: g exists before the provider that reaches into it is installed.
MGlobalObject g;

namespace {

// The typesetting sits below this layer and finds each thread's base font through this provider.
QFont** baseFontSlotOfThisThread()
{
    // Hands out the address of the calling thread's own slot, so the typesetting can both read and
    // replace that thread's font.
    return &g.threadDataList().get()->m_baseFont;
}

// The comma expression installs the provider as a side effect of initialising this constant,
// before main runs.
const bool g_baseFontProviderInstalled = (setThreadBaseFontSlotProvider(&baseFontSlotOfThisThread), true);

bool isProxyChoice(int value)
{
    return value >= 0 && value <= 2;
}

bool usesStyle(const char* name)
{
    // Without a QApplication there is no widget style to ask, so both style questions answer
    // false.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QStyle* style = QApplication::style();
    return style && style->name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// A CString cannot go through a printf-style "%s" as an object, hence the pointer. It is valid
// only while the text lives; a temporary in the calls below lasts until the end of the full
// statement, which is long enough.
const char* globalLogText(const CString& text)
{
    return static_cast<const char*>(text);
}

} // namespace

MGlobalObject::MGlobalObject(QObject* parent)
    : QObject(parent)
    , m_logFile(CString(), MLogInfo, 1, 1)
    , m_platformName(QStringLiteral("Mac"))
{
    Q_UNUSED(g_baseFontProviderInstalled);
    m_document = std::make_unique<MDocument>();
}

MGlobalObject::~MGlobalObject()
{
    // Runs in the destructor's body, while the members still exist; they are destroyed only after
    // it ends.
    globalObjectMapRelease();
    // Messages that arrive while the statics are torn down must not reach the log being destroyed.
    if (vnLogFile() == &m_logFile) {
        qInstallMessageHandler(nullptr);
        vnSetLogFile(nullptr);
    }
}

void MGlobalObject::init()
{
    m_programInfo.init();

    m_preferences.init();
    // What was wrong with the stored values is logged once the log is open.
    QList<CString> preferenceProblems;
    // The problems are collected here because the log gets its path and is set only further down.
    m_preferences.load(preferenceProblems);
    setDrawingPreferencesReader([] { return g.preferences().drawingPreferences(); });

    applyColorSchemePreference(m_preferences.m_colorScheme);

    m_document->init();
    if (m_startupHooks.initOnlineClient)
        m_startupHooks.initOnlineClient();
    // Comes after the document's set-up and the sign-in hook, so that nothing they changed counts
    // as an edit.
    m_document->setModifiedFlag(false);

    MMathJax::initMathJaxData();
    if (m_startupHooks.initOnlineExportData)
        m_startupHooks.initOnlineExportData();
    setOnlineExportFlagReader([] { return g.isOnlineExport(); });

    m_logFile.setPath(MLogFile::getPathToLogDirectory() + "debug.log");
    // The path is set first, so the first message routed here already has its file.
    vnSetLogFile(&m_logFile);
    m_logFile.installQtMessageHandler();
    logStartupInfo();
    for (const CString& problem : preferenceProblems)
        m_logFile.add(MLogWarning, "%s", globalLogText(problem));

    // The application object deletes the manager, before g goes at process exit. The QPointer then
    // turns null, and networkAccessManager answers null instead of a dangling pointer. It must
    // exist before setProxy, which otherwise has nothing to give the proxy to.
    m_networkAccessManager = new QNetworkAccessManager(QCoreApplication::instance());
    setProxy();
    triggerQImageIOPlugin();
}

QNetworkAccessManager* MGlobalObject::networkAccessManager() const
{
    return m_networkAccessManager.data();
}

void MGlobalObject::applyColorSchemePreference(int type)
{
    MColorSchemeService::instance().applyPreference(type);
}

VnColorScheme MGlobalObject::colorScheme() const
{
    return MColorSchemeService::instance().colorScheme();
}

bool MGlobalObject::useDarkTheme() const
{
    return colorScheme() == VnColorScheme::Dark;
}

bool MGlobalObject::isWin11Style() const
{
    return usesStyle("windows11");
}

bool MGlobalObject::isWin10Style() const
{
    return usesStyle("windowsvista");
}

void MGlobalObject::logStartupInfo()
{
    m_logFile.add(MLogInfo, " ");
    m_logFile.add(MLogInfo, " ");
    m_logFile.add(MLogInfo, "%s", QByteArray(75, '-').constData());
    m_logFile.add(MLogInfo, "%s - v%s", globalLogText(m_programInfo.getName()),
                  globalLogText(m_programInfo.getVersion().print(2)));
    m_logFile.add(MLogInfo, "%s", globalLogText(CString(getOSVersionName())));
    m_logFile.add(MLogInfo, "Built with Qt %s (%s)", QT_VERSION_STR,
                  globalLogText(CString(QSysInfo::buildAbi())));
    m_logFile.add(MLogInfo, "Running on Qt %s", qVersion());
    m_logFile.add(MLogInfo, "Build architecture: %s",
                  globalLogText(CString(QSysInfo::buildCpuArchitecture())));
    m_logFile.add(MLogInfo, "Current CPU architecture: %s",
                  globalLogText(CString(QSysInfo::currentCpuArchitecture())));
}

void MGlobalObject::setProxy()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    // A choice that cannot be used falls back to the default, the system's proxy, and says so.
    const MCheckedSetting choice =
        readCheckedIntSetting(settings, QStringLiteral("ProxyChoice"), 1, &isProxyChoice);
    if (!choice.problem.IsEmpty())
        vnLog(MLogWarning, "%s", globalLogText(choice.problem));

    // Choice 0 reaches the default case and keeps this value, a direct connection.
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    switch (choice.value) {
    case 2:
        proxy = loadCustomProxy(settings);
        // Port 0 is the sign of an unusable manual proxy. For example, choice 2 with port 8080 is
        // logged and used, while choice 2 with port 0 gets a warning and continues into the system
        // case.
        if (proxy.port() != 0) {
            vnLog(MLogInfo, "Using a custom proxy");
            logProxyInfo(proxy);
            break;
        }
        // A port the dialog would refuse (a hand-edited file): the manual proxy is unusable.
        vnLog(MLogWarning, "The manual proxy's port is not between 1 and 65535: using the system proxy");
        proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        [[fallthrough]];
    case 1:
        proxy = pickSystemProxy();
        // Finding no system proxy is an ordinary result: the type stays NoProxy and requests go
        // out directly.
        if (proxy.type() == QNetworkProxy::NoProxy) {
            vnLog(MLogInfo, "No system proxy detected.  Not using a proxy");
        } else {
            vnLog(MLogInfo, "Using the system proxy");
            logProxyInfo(proxy);
        }
        break;
    default:
        vnLog(MLogInfo, "Proxy selection: None");
        break;
    }
    // Also passes on NoProxy, so switching the proxy off replaces the one set before. Without a
    // manager the choice is only logged.
    if (m_networkAccessManager)
        m_networkAccessManager->setProxy(proxy);
}

void MGlobalObject::logNetworkingInfo() const
{
    vnLog(MLogInfo, "Available network backends: %s",
          globalLogText(CString(QNetworkInformation::availableBackends().join(QStringLiteral(", ")))));
    // The lines below describe the TLS library, so without one there is nothing more to report.
    if (!QSslSocket::supportsSsl()) {
        vnLog(MLogWarning, "SSL is not supported");
        return;
    }
    // This is the library loaded at run time and the next line the one Qt was built against;
    // logging both shows a mismatch. The cast matches the %lX format, since Qt returns a signed
    // long.
    vnLog(MLogInfo, "Using SSL library = %s (%08lX)",
          globalLogText(CString(QSslSocket::sslLibraryVersionString())),
          static_cast<unsigned long>(QSslSocket::sslLibraryVersionNumber()));
    vnLog(MLogInfo, "Qt SSL built with = %s (%08lX)",
          globalLogText(CString(QSslSocket::sslLibraryBuildVersionString())),
          static_cast<unsigned long>(QSslSocket::sslLibraryBuildVersionNumber()));
    vnLog(MLogInfo, "SSL available backends: %s",
          globalLogText(CString(QSslSocket::availableBackends().join(QStringLiteral(", ")))));
}

void MGlobalObject::triggerQImageIOPlugin()
{
    // Encoding a tiny image into memory makes Qt look up its image format handlers now instead of
    // at the first real image. The bytes are thrown away and a failed save is ignored.
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so they are filled before being encoded.
    image.fill(Qt::transparent);
    QBuffer buffer;
    if (buffer.open(QIODevice::WriteOnly)) {
        image.save(&buffer, "PNG");
        buffer.close();
    }
}

QString getOSVersionName()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() +
           QLatin1Char(')');
}
