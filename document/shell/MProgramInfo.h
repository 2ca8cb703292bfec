#pragma once

#include "core/CString.h"
#include "core/MVersion.h"

#include <QtCore/QString>

// Which product this is: its names and its version. The application names it gives Qt also address the
// settings store and the application-local data folder, so init runs before either is used.
class MProgramInfo
{
public:
    MProgramInfo();

    // Fills the product's identity and names the application (organisation and application name).
    void init();
    // The values that differ from one product of the maker to another.
    void appSpecificInit();

    int getBaseProduct() const { return m_baseProduct; }
    const CString& getName() const { return m_name; }
    const QString& getTranslatedName() const { return m_translatedName; }
    const CString& getShortName() const { return m_shortName; }
    const MVersion& getVersion() const { return m_version; }

private:
    int m_baseProduct = 0;
    CString m_name;
    QString m_translatedName;
    CString m_shortName;
    MVersion m_version;
};
