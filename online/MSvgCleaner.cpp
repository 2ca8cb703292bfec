#include "online/MSvgCleaner.h"

#include <iterator>

QHash<QString, const MSvgAttribute*> g_SvgAttributeMap;

namespace {

// "<Depends>" equals no real font family, so a family is never dropped as a default value.
const MSvgAttribute g_Attrib[] = {
    {"fill", "#000", true},
    {"fill-opacity", "1", true},
    {"fill-rule", "nonzero", true},
    {"font-family", "<Depends>", true},
    {"font-size", "medium", true},
    {"font-style", "normal", true},
    {"font-variant", "normal", true},
    {"font-weight", "400", true},
    {"stroke", "none", true},
    {"stroke-dasharray", "none", true},
    {"stroke-dashoffset", "0", true},
    {"stroke-linecap", "butt", true},
    {"stroke-linejoin", "miter", true},
    {"stroke-miterlimit", "4", true},
    {"stroke-opacity", "1", true},
    {"stroke-width", "1", true},
    {"transform", "none", false},
    {"vector-effect", "none", false},
    {"xml:space", "default", false},
};

} // namespace

void MSvgCleaner::initSvgData()
{
    for (const MSvgAttribute& attribute : g_Attrib)
        g_SvgAttributeMap.insert(QString::fromLatin1(attribute.name), &attribute);
}
