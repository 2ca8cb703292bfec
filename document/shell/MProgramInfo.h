#pragma once

#include "core/CString.h"
#include "core/MVersion.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QJsonObject;

// The numbers under which the maker's shared code and web services know its products.
using MBaseProduct = int;

// One entry of the open dialog's filter: its description and its extensions without "*.".
struct MOpenFileFilter
{
    QString description;
    QStringList extensions;
};

// Which product this is: its names, its version, its document extensions and dialog filters, and the
// identifiers it sends to the maker's web services. The application names it gives Qt also address the
// settings store and the application-local data folder, so init runs before either is used.
class MProgramInfo
{
public:
    // Empty texts, version 0.0.0.1.
    MProgramInfo();

    // Fills everything and names the application (organisation, application name and domain).
    void init();
    // The values that differ from one product of the maker to another.
    void appSpecificInit();
    // Names, extension and filters of the given base product.
    void setProduct(MBaseProduct product);

    int getBaseProduct() const { return m_baseProduct; }
    const CString& getName() const { return m_name; }
    const QString& getTranslatedName() const { return m_translatedName; }
    const CString& getShortName() const { return m_shortName; }
    const QString& getTranslatedShortName() const { return m_translatedShortName; }
    const MVersion& getVersion() const { return m_version; }
    const QString& getOpenFilter() const { return m_openFilter; }
    const QString& getSaveFilter() const { return m_saveFilter; }
    // The extension of new documents, without the point.
    const QString& getExtension() const { return m_extension; }
    // Every extension the open filter lists, in filter order.
    const QStringList& getAllExtensions() const { return m_allExtensions; }
    const QList<MOpenFileFilter>& getOpenFileFilters() const { return m_openFileFilters; }

    // This program's product name, untranslated: the name that other copies of it write into files.
    static CString productName();
    // The two-letter product code.
    CString getProductID() const;
    CString getWebProductID() const;
    // The product block of web requests: "OS", "Product" and "ProductVer".
    QJsonObject toJson() const;
    // "<label> for <name> (v<version with two parts>)".
    QString userAgent(const QString& label) const;
    QString buildArchitecture() const;
    QString cpuArchitecture() const;
    // "Apple Silicon" for "arm64", "Intel" for "x86_64", empty for anything else.
    static QString translateArchitecture(const QString& architecture);
    static QString platform();

private:
    int m_baseProduct = 0;
    CString m_name;
    QString m_translatedName;
    CString m_shortName;
    QString m_translatedShortName;
    MVersion m_version;
    QString m_openFilter;
    QString m_saveFilter;
    QString m_extension;
    QStringList m_allExtensions;
    QList<MOpenFileFilter> m_openFileFilters;
};
