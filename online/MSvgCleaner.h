#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

// One SVG presentation attribute the cleaner knows: its initial value and whether descendants inherit it.
struct MSvgAttribute
{
    const char* name;
    const char* defaultValue;
    bool inherited;
};

// The attributes by name; filled once at start-up, only read afterwards (by export threads too).
extern QHash<QString, const MSvgAttribute*> g_SvgAttributeMap;

// Shrinks the SVG of the pictures sent to the online service.
class MSvgCleaner
{
public:
    // Fills g_SvgAttributeMap from the attribute table; a second call changes nothing.
    static void initSvgData();
};
