// The fixes and the rewriting passes of both pipelines.
#include "online/MSvgCleaner.h"
#include "online/Pathwick.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

namespace {

// Every element from the node down, the node included, in document order; the list is taken before any
// change so that passes may edit what they visit.
std::vector<QDomElement> svgPassElementsFrom(const QDomNode& node)
{
    std::vector<QDomElement> elements;
    std::function<void(const QDomNode&)> walk = [&](const QDomNode& n) {
        if (n.isElement())
            elements.push_back(n.toElement());
        for (QDomNode child = n.firstChild(); !child.isNull(); child = child.nextSibling())
            walk(child);
    };
    walk(node);
    return elements;
}

std::vector<QDomElement> svgPassElementsByTag(const QDomDocument& document, const QString& tag)
{
    std::vector<QDomElement> elements;
    const QDomNodeList list = document.elementsByTagName(tag);
    for (int i = 0; i < list.count(); ++i)
        elements.push_back(list.item(i).toElement());
    return elements;
}

QDomElement svgPassFirstTopGroup(const QDomDocument& document)
{
    return document.documentElement().firstChildElement(QStringLiteral("g"));
}

QString svgPassAllText(const QDomNode& node)
{
    QString text;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection())
            text += child.nodeValue();
        else
            text += svgPassAllText(child);
    }
    return text;
}

const QStringList& svgPassFontAttributes()
{
    static const QStringList names = {QStringLiteral("font-family"), QStringLiteral("font-size"),
                                      QStringLiteral("font-style"), QStringLiteral("font-variant"),
                                      QStringLiteral("font-weight")};
    return names;
}

// Whether anything outside the definitions refers to an id defined inside them: removing them would leave
// a dangling url(#id) or href.
bool svgPassDefinitionsInUse(const QDomElement& root, const QDomElement& defs)
{
    QSet<QString> ids;
    for (const QDomElement& e : svgPassElementsFrom(defs)) {
        if (e.hasAttribute(QStringLiteral("id")))
            ids.insert(e.attribute(QStringLiteral("id")));
    }
    if (ids.isEmpty())
        return false;
    static const QRegularExpression urlReference(QStringLiteral("url\\(\\s*#([^)\\s]+)\\s*\\)"));
    for (const QDomElement& e : svgPassElementsFrom(root)) {
        for (QDomNode p = e; !p.isNull(); p = p.parentNode()) {
            if (p == defs)
                goto nextElement;
        }
        {
            const QDomNamedNodeMap attributes = e.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                const QString name = attributes.item(i).nodeName();
                const QString value = attributes.item(i).nodeValue();
                if ((name == QLatin1String("href") || name.endsWith(QLatin1String(":href"))) &&
                    value.startsWith(QLatin1Char('#')) && ids.contains(value.mid(1)))
                    return true;
                QRegularExpressionMatchIterator matches = urlReference.globalMatch(value);
                while (matches.hasNext()) {
                    if (ids.contains(matches.next().captured(1)))
                        return true;
                }
            }
        }
    nextElement:;
    }
    return false;
}

bool svgPassAnyXlinkAttribute(const QDomElement& root)
{
    for (const QDomElement& e : svgPassElementsFrom(root)) {
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            if (attributes.item(i).nodeName().startsWith(QLatin1String("xlink:")))
                return true;
        }
    }
    return false;
}

} // namespace

void MSvgCleaner::fixSpaces()
{
    for (QDomElement text : svgPassElementsByTag(m_document, QStringLiteral("text"))) {
        if (!text.hasChildNodes()) {
            text.parentNode().removeChild(text);
            continue;
        }
        QDomNode first = text.firstChild();
        if (!first.isText())
            continue;
        QString value = first.nodeValue();
        if (value.startsWith(QLatin1Char(' ')))
            value[0] = QChar(0x00A0);
        value.replace(QStringLiteral("  "), QStringLiteral(" ") + QChar(0x00A0));
        first.setNodeValue(value);
    }
}

void MSvgCleaner::fixStrokeMiterLimit(QDomNode start)
{
    if (start.isNull()) {
        QDomElement group = svgPassFirstTopGroup(m_document);
        if (group.isNull())
            return;
        group.setAttribute(QStringLiteral("stroke-miterlimit"), 5);
        start = group;
    }
    for (QDomElement e : svgPassElementsFrom(start)) {
        if (e != start)
            e.removeAttribute(QStringLiteral("stroke-miterlimit"));
    }
}

void MSvgCleaner::removeEmptyG()
{
    for (QDomElement group : svgPassElementsByTag(m_document, QStringLiteral("g"))) {
        if (!group.hasChildNodes())
            group.parentNode().removeChild(group);
    }
}

void MSvgCleaner::removeTitleDescDefsXlink()
{
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return;
    for (const char* tag : {"title", "desc"}) {
        QDomElement child = root.firstChildElement(QString::fromLatin1(tag));
        if (!child.isNull())
            root.removeChild(child);
    }
    QDomElement defs = root.firstChildElement(QStringLiteral("defs"));
    if (!defs.isNull() && !svgPassDefinitionsInUse(root, defs))
        root.removeChild(defs);
    // A bitmap's xlink:href still needs its prefix bound.
    if (!svgPassAnyXlinkAttribute(root))
        root.removeAttribute(QStringLiteral("xmlns:xlink"));
}

void MSvgCleaner::standardizeColors(QDomNode start)
{
    if (start.isNull())
        start = m_document.documentElement();
    for (QDomElement e : svgPassElementsFrom(start)) {
        for (const char* name : {"stroke", "fill"}) {
            const QString attribute = QString::fromLatin1(name);
            if (e.hasAttribute(attribute))
                e.setAttribute(attribute, optimalColor(e.attribute(attribute)));
        }
    }
}

void MSvgCleaner::optimizePathCommands()
{
    for (QDomElement path : svgPassElementsByTag(m_document, QStringLiteral("path"))) {
        if (path.hasAttribute(QStringLiteral("d")))
            path.setAttribute(QStringLiteral("d"),
                              Pathwick::optimizePathCommands(path.attribute(QStringLiteral("d")), true));
    }
}

void MSvgCleaner::convertPolylinesToPaths()
{
    for (QDomElement polyline : svgPassElementsByTag(m_document, QStringLiteral("polyline"))) {
        const QString points = polyline.attribute(QStringLiteral("points"));
        polyline.removeAttribute(QStringLiteral("points"));
        polyline.setAttribute(QStringLiteral("d"), Pathwick::polylinePointsToPathData(points));
        polyline.setTagName(QStringLiteral("path"));
    }
}

void MSvgCleaner::optimizeTransforms(QDomNode start)
{
    if (start.isNull())
        start = m_document.documentElement();
    for (QDomElement e : svgPassElementsFrom(start)) {
        if (e.hasAttribute(QStringLiteral("transform")))
            e.setAttribute(QStringLiteral("transform"),
                           optimalTransform(e.attribute(QStringLiteral("transform"))));
    }
}

void MSvgCleaner::removeIrrelevantXmlSpaceAttrib()
{
    for (QDomElement text : svgPassElementsByTag(m_document, QStringLiteral("text"))) {
        if (text.hasAttribute(QStringLiteral("xml:space")) && !hasCollapsibleWhitespace(svgPassAllText(text)))
            text.removeAttribute(QStringLiteral("xml:space"));
    }
}

void MSvgCleaner::removeRedundantAttributes(QDomNode start)
{
    if (start.isNull())
        start = svgPassFirstTopGroup(m_document);
    if (start.isNull())
        return;
    // Parents come first in document order, so a child meets its ancestors already cleaned.
    for (QDomElement e : svgPassElementsFrom(start)) {
        const QDomNamedNodeMap attributes = e.attributes();
        QStringList names;
        for (int i = 0; i < attributes.count(); ++i)
            names.append(attributes.item(i).nodeName());
        for (const QString& name : names) {
            const MSvgAttribute* row = g_SvgAttributeMap.value(name);
            if (!row)
                continue;
            const QString reference =
                row->inherited ? inheritedValue(e, row) : QString::fromLatin1(row->defaultValue);
            if (e.attribute(name) == reference)
                e.removeAttribute(name);
        }
    }
}

void MSvgCleaner::removeUselessFontAttributes()
{
    for (QDomElement group : svgPassElementsByTag(m_document, QStringLiteral("g"))) {
        if (containsTextContentElement(group))
            continue;
        for (const QString& name : svgPassFontAttributes())
            group.removeAttribute(name);
    }
}

void MSvgCleaner::mergeIdenticalConsecutiveGroups(QDomElement start)
{
    if (start.isNull())
        start = svgPassFirstTopGroup(m_document);
    if (start.isNull())
        return;
    QDomElement current = start;
    QDomElement next = current.nextSiblingElement();
    while (!next.isNull()) {
        if (current.tagName() == QLatin1String("g") && next.tagName() == QLatin1String("g") &&
            attributesAreIdentical(current, next, QString())) {
            while (next.hasChildNodes())
                current.appendChild(next.firstChild());
            next.parentNode().removeChild(next);
            next = current.nextSiblingElement();
        } else {
            current = next;
            next = current.nextSiblingElement();
        }
    }
    for (QDomElement child = start.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        mergeIdenticalConsecutiveGroups(child);
}
