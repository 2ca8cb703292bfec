#include "document/shell/MGlobalObject.h"

#include "core/MObjectMap.h"
#include "output/MMathJax.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MTypesetFonts.h"

#include <QtCore/QByteArray>
#include <QtCore/QSysInfo>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

MGlobalObject g;

MGlobalObject::MGlobalObject(QObject* parent)
    : QObject(parent)
    , m_logFile(CString(), MLogInfo, 1, 1)
{
}

MGlobalObject::~MGlobalObject()
{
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
    MMathJax::initMathJaxData();

    m_logFile.setPath(MLogFile::getPathToLogDirectory() + "debug.log");
    vnSetLogFile(&m_logFile);
    m_logFile.installQtMessageHandler();
    logStartupInfo();
    setOnlineExportFlagReader([] { return g.isOnlineExport(); });
    m_preferences.init();
    m_preferences.load();
    setDrawingPreferencesReader([] { return g.preferences().drawingPreferences(); });
}

bool MGlobalObject::useDarkTheme() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    // Before Qt reported the scheme, a dark scheme shows as window text lighter than the window.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
#endif
}

bool MGlobalObject::isWin11Style() const
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QStyle* style = QApplication::style();
    return style && style->name().compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0;
}

void MGlobalObject::logStartupInfo()
{
    m_logFile.add(MLogInfo, " ");
    m_logFile.add(MLogInfo, " ");
    m_logFile.add(MLogInfo, "%s", QByteArray(75, '-').constData());
    m_logFile.add(MLogInfo, "%s - v%s", static_cast<const char*>(m_programInfo.getName()),
                  static_cast<const char*>(m_programInfo.getVersion().print(2)));
    m_logFile.add(MLogInfo, "%s", static_cast<const char*>(CString(getOSVersionName())));
    m_logFile.add(MLogInfo, "Built with Qt %s (%s)", QT_VERSION_STR,
                  static_cast<const char*>(CString(QSysInfo::buildAbi())));
    m_logFile.add(MLogInfo, "Running on Qt %s", qVersion());
    m_logFile.add(MLogInfo, "Build architecture: %s",
                  static_cast<const char*>(CString(QSysInfo::buildCpuArchitecture())));
    m_logFile.add(MLogInfo, "Current CPU architecture: %s",
                  static_cast<const char*>(CString(QSysInfo::currentCpuArchitecture())));
}

QString getOSVersionName()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() +
           QLatin1Char(')');
}
