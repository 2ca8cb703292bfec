#pragma once

#include "math/typeset/MTypesetFonts.h"

#include <QFont>
#include <QString>

inline QFont fontOf(char const* family, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    return font;
}

// The online-export flag is set for the life of the object.
class ExportingScope
{
public:
    ExportingScope()
    {
        setOnlineExportFlagReader([] { return true; });
    }
    ~ExportingScope() { setOnlineExportFlagReader(nullptr); }
    ExportingScope(ExportingScope const&) = delete;
    ExportingScope& operator=(ExportingScope const&) = delete;
};
