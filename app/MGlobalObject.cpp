#include "app/MGlobalObject.h"

#include "core/MObjectMap.h"
#include "output/MMathJax.h"
#include "math/typeset/MTypesetFonts.h"

#include <QtCore/QByteArray>
#include <QtCore/QSysInfo>
#include <QtCore/QtGlobal>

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
