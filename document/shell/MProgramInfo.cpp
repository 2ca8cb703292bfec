#include "document/shell/MProgramInfo.h"

#include <QtCore/QCoreApplication>

MProgramInfo::MProgramInfo()
    : m_version(0, 0, 0, 1)
{
}

void MProgramInfo::init()
{
    appSpecificInit();
    m_name = "Solvenna Ridoreva";
    m_translatedName = QCoreApplication::translate("ProgramInfo", "Solvenna Ridoreva");
    m_shortName = "Ridoreva";
    QCoreApplication::setOrganizationName(QStringLiteral("Vorn Software"));
    QCoreApplication::setApplicationName(m_name);
}

void MProgramInfo::appSpecificInit()
{
    m_version.set(3, 7, 0, 0);
    m_baseProduct = 4;
}
