/*
 * Parses an SVG into a DOM tree, picks one of two chains of passes to shrink it, and writes it out
 * again. safeToFlatten decides the chain: optimizeV2 dissolves the groups and builds new ones,
 * while optimizeV1 works within the existing ones. All passes change the same m_document, so their
 * order matters. The passes look attributes up in g_SvgAttributeMap, which initSvgData has to fill
 * first.
 */
#include "online/MSvgCleaner.h"

#include "core/VnLog.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QStringList>

#include <algorithm>
#include <iterator>

// While the map is empty, lookups return null, and each group attribute other than transform
// counts as unsafe to flatten.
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
    // The loop variable must stay a reference: the map keeps the address of the table row, which
    // lives as long as the program.
    for (const MSvgAttribute& attribute : g_Attrib)
        g_SvgAttributeMap.insert(QString::fromLatin1(attribute.name), &attribute);
}

MSvgCleaner::MSvgCleaner(const QByteArray& svg)
{
    m_document.setContent(svg);
}

void MSvgCleaner::fix()
{
    fixSpaces();
    fixStrokeMiterLimit(QDomNode());
}

bool MSvgCleaner::safeToFlatten() const
{
    return allGroupAttributesSafe() && noNestedTransforms(QDomElement(), true) &&
           allGroupChildrenAreElements();
}

// The choice is made once, on the tree as it stands before the shared passes change it.
void MSvgCleaner::optimize()
{
    if (safeToFlatten())
        optimizeV2();
    else
        optimizeV1();
}

// mergePaths runs later in both chains, joins only path elements and compares their attributes as
// text, so whatever evens out spellings or creates paths has to come before it.
void MSvgCleaner::runSharedPasses()
{
    removeEmptyG();
    removeTitleDescDefsXlink();
    standardizeColors(QDomNode());
    optimizePathCommands();
    convertPolylinesToPaths();
    optimizeTransforms(QDomNode());
    removeIrrelevantXmlSpaceAttrib();
}

void MSvgCleaner::optimizeV1()
{
    runSharedPasses();
    removeRedundantAttributes(QDomNode());
    removeUselessFontAttributes();
    mergeIdenticalConsecutiveGroups(QDomElement());
    mergePaths(QDomElement());
    pullOutCommonAttributes(QDomElement());
    // Comes last because merging paths can leave a group with a single child, which can then be
    // dissolved.
    flattenGroupsWithOneChild();
}

void MSvgCleaner::optimizeV2()
{
    runSharedPasses();
    // Has to precede removeUselessAttributes, which looks only at the direct children of the root.
    flatten(QDomElement());
    removeUselessAttributes();
    mergePaths(QDomElement());
    pullOutBestAttributeValues(QDomElement(), 0, false);
    createOptimalGroups(QDomElement());
}

void MSvgCleaner::setSize(const QSize& size)
{
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return;
    root.setAttribute(QStringLiteral("width"), QString::number(size.width()));
    root.setAttribute(QStringLiteral("height"), QString::number(size.height()));
}

void MSvgCleaner::setViewBox(const QRect& rect)
{
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return;
    // A rectangle at 10, 20 that is 300 wide and 200 high gives "10 20 300 200".
    root.setAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("%1 %2 %3 %4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height()));
}

QByteArray MSvgCleaner::result(int indent) const
{
    QByteArray prefix;
    QByteArray unit;
    // With -1 there are no line breaks, with 0 there are breaks without indentation, and with 2
    // each level is indented by two more spaces.
    if (indent >= 0)
        prefix = "\n";
    if (indent > 0)
        unit = QByteArray(indent, ' ');
    const QByteArray body = output(m_document.documentElement(), prefix, unit);
    // Null, as opposed to empty, means that output met a node it cannot write; Qt's own serialiser
    // then writes the whole document.
    if (!body.isNull())
        return QByteArray("<?xml version='1.0' encoding='UTF-8'?>") + body;
    QByteArray own = m_document.toByteArray(indent);
    const int standalone = static_cast<int>(own.indexOf(" standalone='no'"));
    // The limit of 40 keeps the removal to the XML declaration, so the same words further down
    // stay. 16 is the length of the removed text, including its leading space.
    if (standalone >= 0 && standalone < 40)
        own.remove(standalone, 16);
    return own;
}

namespace {

QString svgCleanerEscapeText(QString text)
{
    // The ampersand has to go first, or the one in the replacement for "<" would be escaped again.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return text;
}

} // namespace

QByteArray MSvgCleaner::output(const QDomNode& node, const QByteArray& prefix, const QByteArray& unit) const
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        const QString tag = element.tagName();
        QByteArray out = prefix + '<' + tag.toUtf8();
        const QDomNamedNodeMap attributes = element.attributes();
        // The DOM promises no order of attributes; sorting the names makes equal trees give equal
        // bytes.
        QStringList names;
        for (int i = 0; i < attributes.count(); ++i)
            names.append(attributes.item(i).nodeName());
        // QString's operator< orders by UTF-16 code units.
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            QString value = svgCleanerEscapeText(element.attribute(name));
            // Only attribute values need this, since they stand between double quotes.
            value.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
            out += ' ' + name.toUtf8() + "=\"" + value.toUtf8() + '"';
        }
        if (!element.hasChildNodes())
            return out + "/>";
        out += '>';
        const QByteArray inner = prefix + unit;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QByteArray part = output(child, inner, unit);
            // One node that cannot be written voids the output of all its ancestors.
            if (part.isNull())
                return QByteArray();
            out += part;
        }
        // A line break before the end tag of a text element would become part of its text.
        if (tag != QLatin1String("text"))
            out += prefix;
        return out + "</" + tag.toUtf8() + '>';
    }
    if (node.isText() || node.isCDATASection())
        return svgCleanerEscapeText(node.nodeValue()).toUtf8();
    // Empty but not null, so the comment is left out without voiding the rest.
    if (node.isComment())
        return QByteArray("");
    vnLog(MLogWarning, "Unexpected SVG node type: %i, nodeName='%s', nodeValue='%s'",
          static_cast<int>(node.nodeType()), node.nodeName().toLocal8Bit().constData(),
          node.nodeValue().toLocal8Bit().constData());
    return QByteArray();
}
