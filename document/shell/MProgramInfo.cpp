#include "document/shell/MProgramInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>
#include <QtCore/QSysInfo>

namespace {

// The base product of this program.
constexpr MBaseProduct kRidorevaProduct = 4;
// Addresses the settings store where the platform keys it by domain; a value of the build.
const char* const kOrganizationDomain = "vornsoftware.example";

// "*.a *.b" for the extensions.
QString filterPatterns(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(' '));
}

QString filterEntry(const QString& description, const QStringList& extensions)
{
    return description + QStringLiteral(" (") + filterPatterns(extensions) + QLatin1Char(')');
}

// Each "*." pattern of a filter runs up to the next blank or parenthesis.
QStringList extensionsInFilter(const QString& filter)
{
    QStringList extensions;
    for (int start = filter.indexOf(QStringLiteral("*.")); start >= 0;
         start = filter.indexOf(QStringLiteral("*."), start + 2)) {
        int end = start + 2;
        while (end < filter.size() && filter[end] != QLatin1Char(' ') && filter[end] != QLatin1Char('(') &&
               filter[end] != QLatin1Char(')'))
            ++end;
        extensions << filter.mid(start + 2, end - start - 2);
    }
    return extensions;
}

} // namespace

MProgramInfo::MProgramInfo()
    : m_version(0, 0, 0, 1)
{
}

void MProgramInfo::init()
{
    appSpecificInit();
    setProduct(m_baseProduct);
    QCoreApplication::setOrganizationName(QStringLiteral("Vorn Software"));
    QCoreApplication::setApplicationName(m_name);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(static_cast<const char*>(m_version.print(2))));
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganizationDomain));
}

void MProgramInfo::appSpecificInit()
{
    m_version.set(3, 7, 0, 0);
    m_baseProduct = kRidorevaProduct;
}

void MProgramInfo::setProduct(MBaseProduct product)
{
    // This program is the only product of the maker it knows; its documents are the only ones it lists.
    m_baseProduct = product;
    m_name = productName();
    m_translatedName = QCoreApplication::translate("ProgramInfo", "Solvenna Ridoreva");
    m_shortName = "Ridoreva";
    m_translatedShortName = QCoreApplication::translate("ProgramInfo", "Ridoreva");
    m_extension = QStringLiteral("vn-qv");
    const QStringList ownExtensions{m_extension, QStringLiteral("qv")};

    m_saveFilter = filterEntry(m_translatedName, {m_extension});
    m_openFilter = filterEntry(m_translatedName, ownExtensions);
    m_allExtensions = extensionsInFilter(m_openFilter);
    const QString allOwnFiles = QCoreApplication::translate("ProgramInfo", "All Vorn Software files");
    m_openFilter += QStringLiteral(";;") + filterEntry(allOwnFiles, m_allExtensions);
    m_openFilter += QStringLiteral(";;") + QCoreApplication::translate("ProgramInfo", "All files") +
                    QStringLiteral(" (*.*)");

    m_openFileFilters.clear();
    m_openFileFilters.append({m_translatedName, ownExtensions});
    m_openFileFilters.append({allOwnFiles, m_allExtensions});
}

CString MProgramInfo::productName()
{
    return "Solvenna Ridoreva";
}

CString MProgramInfo::getProductID() const
{
    return "XR";
}

CString MProgramInfo::getWebProductID() const
{
    return "QVE";
}

QJsonObject MProgramInfo::toJson() const
{
    // The online service keys its records on these exact values.
    QJsonObject product;
    product.insert(QStringLiteral("OS"), platform());
    product.insert(QStringLiteral("Product"), QString(getProductID().Left(2)));
    product.insert(QStringLiteral("ProductVer"), m_version.toInt());
    return product;
}

QString MProgramInfo::userAgent(const QString& label) const
{
    return label + QStringLiteral(" for ") + QString(m_name) + QStringLiteral(" (v") +
           QString(m_version.print(2)) + QLatin1Char(')');
}

QString MProgramInfo::buildArchitecture() const
{
    return translateArchitecture(QSysInfo::buildCpuArchitecture());
}

QString MProgramInfo::cpuArchitecture() const
{
    return translateArchitecture(QSysInfo::currentCpuArchitecture());
}

QString MProgramInfo::translateArchitecture(const QString& architecture)
{
    if (architecture == QLatin1String("arm64"))
        return QStringLiteral("Apple Silicon");
    if (architecture == QLatin1String("x86_64"))
        return QStringLiteral("Intel");
    return QString();
}

QString MProgramInfo::platform()
{
    return QStringLiteral("Mac");
}
