// Merging paths, flattening groups, attribute clean-up and the value rewriters.
#include "online/MSvgCleaner.h"

#include "core/VnNumeric.h"

#include <QtCore/QStringList>

#include <vector>

namespace {

// These are the rows marked as inherited in the attribute table. A new inherited row has to be
// added here as well before pullOutCommonAttributes will move it.
const QStringList& svgFlattenInheritedNames()
{
    static const QStringList names = {QStringLiteral("fill"),
                                      QStringLiteral("fill-opacity"),
                                      QStringLiteral("fill-rule"),
                                      QStringLiteral("font-family"),
                                      QStringLiteral("font-size"),
                                      QStringLiteral("font-style"),
                                      QStringLiteral("font-variant"),
                                      QStringLiteral("font-weight"),
                                      QStringLiteral("stroke"),
                                      QStringLiteral("stroke-dasharray"),
                                      QStringLiteral("stroke-dashoffset"),
                                      QStringLiteral("stroke-linecap"),
                                      QStringLiteral("stroke-linejoin"),
                                      QStringLiteral("stroke-miterlimit"),
                                      QStringLiteral("stroke-opacity"),
                                      QStringLiteral("stroke-width")};
    return names;
}

// A name that is not in the table counts as not inherited, so the callers treat it with caution.
bool svgFlattenIsInherited(const QString& name)
{
    const MSvgAttribute* row = g_SvgAttributeMap.value(name);
    return row && row->inherited;
}

bool svgFlattenIsPathWithData(const QDomElement& e)
{
    return e.tagName() == QLatin1String("path") && e.hasAttribute(QStringLiteral("d"));
}

// The search begins after e, so e itself is never returned; the result is null when no path
// follows.
QDomElement svgFlattenNextPath(QDomElement e)
{
    for (e = e.nextSiblingElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("path"))
            return e;
    }
    return e;
}

// An explicit "none" counts as having no transform.
bool svgFlattenHasTransform(const QDomElement& e)
{
    return e.hasAttribute(QStringLiteral("transform")) &&
           e.attribute(QStringLiteral("transform")) != QLatin1String("none");
}

// Returns true when some g below the node fails the test, at whatever depth; the node itself is
// not tested. The callers therefore negate the result to learn that all groups pass.
bool svgFlattenAnyGroup(const QDomNode& node, bool (*test)(const QDomElement&))
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == QLatin1String("g") && !test(child.toElement()))
            return true;
        if (svgFlattenAnyGroup(child, test))
            return true;
    }
    return false;
}

// Inherited attributes mean the same on the children as on the group. transform is let through
// because flatten copies it down and noNestedTransforms checks for clashes separately. A group
// with fill and transform passes; one with opacity fails.
bool svgFlattenGroupAttributesSafe(const QDomElement& group)
{
    const QDomNamedNodeMap attributes = group.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (name != QLatin1String("transform") && !svgFlattenIsInherited(name))
            return false;
    }
    return true;
}

// Text or a comment directly inside a group fails, since such a node cannot take over the group's
// attributes when the group is dissolved.
bool svgFlattenGroupChildrenAreElements(const QDomElement& group)
{
    for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            return false;
    }
    return true;
}

// Whether dissolving the group (and the groups flatten dissolves with it) would drop a value: a child that
// carries its own value of a non-inherited attribute the group also carries (two transforms, say) keeps
// only its own.
bool svgFlattenWouldDropValue(const QDomElement& group)
{
    const QDomNamedNodeMap attributes = group.attributes();
    for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            // For an inherited attribute the child's own value wins in any case, so nothing is
            // lost. A group with scale(2) around a path with scale(.5) returns true, because the
            // path would keep only scale(.5).
            if (!svgFlattenIsInherited(name) && child.hasAttribute(name))
                return true;
        }
        if (child.tagName() == QLatin1String("g") && svgFlattenWouldDropValue(child))
            return true;
    }
    return false;
}

} // namespace

bool MSvgCleaner::isTextContentElement(const QDomNode& node)
{
    return node.isElement() &&
           (node.nodeName() == QLatin1String("text") || node.nodeName() == QLatin1String("textarea"));
}

// Looks at all descendants but not at the node itself.
bool MSvgCleaner::containsTextContentElement(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isTextContentElement(child) || containsTextContentElement(child))
            return true;
    }
    return false;
}

// Starts at the parent, so the node's own value is ignored and the nearest ancestor wins: with red
// on the group and blue on the root, the result is red. Without such an ancestor the table's
// initial value is returned. row must not be null.
QString MSvgCleaner::inheritedValue(const QDomNode& node, const MSvgAttribute* row) const
{
    const QString name = QString::fromLatin1(row->name);
    for (QDomNode p = node.parentNode(); !p.isNull(); p = p.parentNode()) {
        if (p.isElement() && p.toElement().hasAttribute(name))
            return p.toElement().attribute(name);
    }
    return QString::fromLatin1(row->defaultValue);
}

// The element's own value decides, then the inherited one. As the initial stroke is "none", an
// element with no stroke on it or above it returns true.
bool MSvgCleaner::strokeIsNone(const QDomElement& element) const
{
    if (element.hasAttribute(QStringLiteral("stroke")))
        return element.attribute(QStringLiteral("stroke")) == QLatin1String("none");
    const MSvgAttribute* row = g_SvgAttributeMap.value(QStringLiteral("stroke"));
    return row && inheritedValue(element, row) == QLatin1String("none");
}

// Works like strokeIsNone, but the initial fill is "#000", so an element without a fill on it or
// above it returns false.
bool MSvgCleaner::fillIsNone(const QDomElement& element) const
{
    if (element.hasAttribute(QStringLiteral("fill")))
        return element.attribute(QStringLiteral("fill")) == QLatin1String("none");
    const MSvgAttribute* row = g_SvgAttributeMap.value(QStringLiteral("fill"));
    return row && inheritedValue(element, row) == QLatin1String("none");
}

int MSvgCleaner::numSiblingElements(const QDomElement& element)
{
    int count = 0;
    for (QDomElement e = element.parentNode().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    // The element itself is among those counted, hence the minus one.
    return count - 1;
}

bool MSvgCleaner::attributesAreIdentical(const QDomElement& a, const QDomElement& b, const QString& ignored)
{
    const QDomNamedNodeMap attributes = a.attributes();
    // The counts include the ignored name, so both elements should carry it, as mergePaths makes
    // sure. Then equal counts, together with a match for each name of a, mean that b has nothing
    // extra.
    if (attributes.count() != b.attributes().count())
        return false;
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (name == ignored)
            continue;
        if (!b.hasAttribute(name) || b.attribute(name) != attributes.item(i).nodeValue())
            return false;
    }
    return true;
}

// The no-break space, 0xA0, counts as white space here too.
bool MSvgCleaner::isWhitespace(QChar c)
{
    return c == QChar(0x09) || c == QChar(0x0A) || c == QChar(0x20) || c == QChar(0xA0);
}

// A single white space at the start is enough, elsewhere it takes two in a row: " a" and "a  b"
// return true, "a b" and "a " return false.
bool MSvgCleaner::hasCollapsibleWhitespace(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (isWhitespace(text[0]))
        return true;
    for (int i = 1; i < text.size(); ++i) {
        if (isWhitespace(text[i - 1]) && isWhitespace(text[i]))
            return true;
    }
    return false;
}

// A document without groups passes, as it does in allGroupChildrenAreElements.
bool MSvgCleaner::allGroupAttributesSafe() const
{
    return !svgFlattenAnyGroup(m_document, svgFlattenGroupAttributesSafe);
}

bool MSvgCleaner::allGroupChildrenAreElements() const
{
    return !svgFlattenAnyGroup(m_document, svgFlattenGroupChildrenAreElements);
}

// allowed turns false below an element that has a transform. Two sibling groups with one transform
// each pass; a transformed path inside a transformed group fails. Elements of every kind are
// checked, not just groups.
bool MSvgCleaner::noNestedTransforms(QDomElement element, bool allowed) const
{
    if (element.isNull())
        element = m_document.documentElement();
    if (element.isNull())
        return true;
    const bool has = svgFlattenHasTransform(element);
    if (has && !allowed)
        return false;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!noNestedTransforms(child, allowed && !has))
            return false;
    }
    return true;
}

// Joins neighbouring paths that differ only in their data, then does the same inside each group.
// start should be the first of its siblings, since those before it are not visited.
void MSvgCleaner::mergePaths(QDomElement start)
{
    if (start.isNull())
        start = m_document.documentElement().firstChildElement();
    if (start.isNull())
        return;
    QDomElement a = start;
    QDomElement b = a.nextSiblingElement();
    while (!b.isNull()) {
        // An element that cannot be merged separates the paths on either side of it, as joining
        // across it would change the painting order. The search goes on with the next path after
        // it.
        if (!svgFlattenIsPathWithData(b)) {
            a = svgFlattenNextPath(b);
            b = a.isNull() ? QDomElement() : a.nextSiblingElement();
            continue;
        }
        const QString da = a.attribute(QStringLiteral("d"));
        const QString db = b.attribute(QStringLiteral("d"));
        // The second path has to begin with an absolute M, because a relative m would be measured
        // from the end of the first path once joined. "M0 0L5 5" and "M9 9L9 0" become "M0 0L5 5M9
        // 9L9 0".
        if (svgFlattenIsPathWithData(a) && attributesAreIdentical(a, b, QStringLiteral("d")) &&
            !da.contains(QLatin1Char('z'), Qt::CaseInsensitive) &&
            !db.contains(QLatin1Char('z'), Qt::CaseInsensitive) && db.startsWith(QLatin1Char('M'))) {
            a.setAttribute(QStringLiteral("d"), da + db);
            a.parentNode().removeChild(b);
            // a stays where it is, so a run of three equal paths ends up in one.
            b = a.nextSiblingElement();
        } else {
            a = b;
            b = a.nextSiblingElement();
        }
    }
    // start is still in the tree here, because only elements after it were removed.
    for (QDomElement e = start; !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("g") && !e.firstChildElement().isNull())
            mergePaths(e.firstChildElement());
    }
}

// Moves an inherited attribute onto the group when each child carries it with the same value.
// Three paths with stroke "red" leave one stroke on the group and none on the paths.
void MSvgCleaner::pullOutCommonAttributes(QDomElement group)
{
    if (group.isNull())
        group = m_document.documentElement().firstChildElement(QStringLiteral("g"));
    if (group.isNull())
        return;
    // Inner groups go first, so that a value gathered on them can move up once more to this group.
    for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == QLatin1String("g"))
            pullOutCommonAttributes(child.toElement());
    }
    // With fewer than two children nothing is shared, and moving a value would save nothing.
    if (group.childNodes().count() < 2)
        return;
    QHash<QString, QString> candidates;
    // A value shared by all children must be on the first one, so its attributes are the only
    // candidates. If the first child is not an element, there are none.
    const QDomElement first = group.firstChild().toElement();
    for (const QString& name : svgFlattenInheritedNames()) {
        if (!first.isNull() && first.hasAttribute(name))
            candidates.insert(name, first.attribute(name));
    }
    for (QDomNode child = group.firstChild().nextSibling(); !child.isNull() && !candidates.isEmpty();
         child = child.nextSibling()) {
        const QDomElement e = child.toElement();
        for (auto it = candidates.begin(); it != candidates.end();) {
            // A child that is not an element rules out every candidate, as it cannot carry the
            // value.
            if (e.isNull() || !e.hasAttribute(it.key()) || e.attribute(it.key()) != it.value())
                it = candidates.erase(it);
            else
                ++it;
        }
    }
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
        // This may replace a value the group already had, but each child overrode that value with
        // its own, so the drawing stays the same.
        group.setAttribute(it.key(), it.value());
        for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            e.removeAttribute(it.key());
    }
}

// Dissolves the groups from the innermost outwards and hands their attributes to their children.
// Started at the root, it dissolves the groups below but leaves the root itself.
void MSvgCleaner::flatten(QDomElement element)
{
    if (element.isNull())
        element = m_document.documentElement();
    if (element.isNull())
        return;
    // Each run removes the group it is given, so the loop ends.
    for (QDomElement group = element.firstChildElement(QStringLiteral("g")); !group.isNull();
         group = element.firstChildElement(QStringLiteral("g")))
        flatten(group);
    if (element.tagName() != QLatin1String("g"))
        return;
    const QDomNamedNodeMap attributes = element.attributes();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            // The child's own value wins; only missing ones are filled in. For transform that
            // would lose the group's value, which is why the callers check for two transforms
            // beforehand.
            if (!child.hasAttribute(name))
                child.setAttribute(name, attributes.item(i).nodeValue());
        }
    }
    QDomNode parent = element.parentNode();
    // insertBefore takes the child out of the group, so the loop ends. The children land at the
    // group's place in their old order, which keeps the painting order.
    while (element.hasChildNodes())
        parent.insertBefore(element.firstChild(), element);
    parent.removeChild(element);
}

// Dissolves groups that hold exactly one node, counting text and comments as nodes. A group that
// fails the check is passed over and stays.
void MSvgCleaner::flattenGroupsWithOneChild()
{
    int position = 0;
    // Every flatten removes at least one group, so the groups run out.
    for (;;) {
        // Fetched anew in each round, because flatten changes the tree.
        const QDomNodeList groups = m_document.elementsByTagName(QStringLiteral("g"));
        if (position >= groups.count())
            return;
        QDomElement group = groups.item(position).toElement();
        // After flatten, position stays the same, as the next group has moved up to that index; it
        // advances only past a group that is kept.
        if (group.childNodes().count() == 1 && !svgFlattenWouldDropValue(group))
            flatten(group);
        else
            ++position;
    }
}

// Strips attributes that have no effect from the root's direct children. Deeper elements are not
// visited, so the tree has to be flat already.
void MSvgCleaner::removeUselessAttributes()
{
    static const char* const strokeDetails[] = {"stroke-dasharray", "stroke-dashoffset", "stroke-linecap",
                                                "stroke-linejoin",  "stroke-miterlimit", "stroke-opacity",
                                                "stroke-width"};
    const QDomElement root = m_document.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Font attributes matter only where there is text.
        if (!isTextContentElement(e)) {
            for (const char* name : {"font-family", "font-size", "font-style", "font-variant", "font-weight"})
                e.removeAttribute(QString::fromLatin1(name));
        }
        // Judged by the effective stroke, so an element that never mentions one loses its stroke
        // details too.
        if (strokeIsNone(e)) {
            for (const char* name : strokeDetails)
                e.removeAttribute(QString::fromLatin1(name));
        }
        if (fillIsNone(e)) {
            e.removeAttribute(QStringLiteral("fill-rule"));
            e.removeAttribute(QStringLiteral("fill-opacity"));
        }
        const QDomNamedNodeMap attributes = e.attributes();
        // The names are collected first because the attribute map is live: removing entries inside
        // the loop would shift the indices and skip some.
        QStringList defaults;
        for (int i = 0; i < attributes.count(); ++i) {
            const MSvgAttribute* row = g_SvgAttributeMap.value(attributes.item(i).nodeName());
            // Compared as text: a stroke-width of "1" is dropped, while "1.0" stays.
            if (row && attributes.item(i).nodeValue() == QLatin1String(row->defaultValue))
                defaults.append(attributes.item(i).nodeName());
        }
        for (const QString& name : defaults)
            e.removeAttribute(name);
    }
}

// Turns a matrix that only scales into the shorter scale form and returns everything else as it
// came, spaces included. "matrix(0.5, 0, 0, 0.5, 0, 0)" becomes "scale(.5)".
QString MSvgCleaner::optimalTransform(const QString& transform)
{
    QString s = transform;
    s.remove(QLatin1Char(' '));
    // One pair of brackets and five commas mean a single matrix with six parts, so the loop below
    // can index up to 5. A list of several transforms fails here.
    if (!s.startsWith(QLatin1String("matrix(")) || s.count(QLatin1Char('(')) != 1 ||
        s.count(QLatin1Char(')')) != 1 || !s.endsWith(QLatin1Char(')')) || s.count(QLatin1Char(',')) != 5)
        return transform;
    // 7 is the length of "matrix("; the 8 takes off the closing bracket as well.
    const QStringList parts = s.mid(7, s.size() - 8).split(QLatin1Char(','));
    double values[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = parts[i].toDouble(&ok);
        if (!ok)
            return transform;
    }
    // These four are the skew and translation parts; unless all are close to 0, the matrix does
    // more than scale.
    for (int i : {1, 2, 4, 5}) {
        if (!areEqual(values[i], 0.0, 4))
            return transform;
    }
    // SVG numbers may leave out the zero before the point: "0.25" becomes ".25" and "-0.5" becomes
    // "-.5".
    auto shortText = [](QString text) {
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
        return text;
    };
    // One factor stands for both directions when they are equal; 0.5 and 2 need both and give
    // "scale(.5,2)".
    if (areEqual(values[0], values[3], 4))
        return QStringLiteral("scale(%1)").arg(shortText(parts[0]));
    return QStringLiteral("scale(%1,%2)").arg(shortText(parts[0]), shortText(parts[3]));
}

// Upper case is used for comparing, so the spelling of the input does not matter; a colour without
// a shorter form comes back unchanged.
QString MSvgCleaner::optimalColor(const QString& color)
{
    const QString u = color.toUpper();
    if (u == QLatin1String("BLACK"))
        return QStringLiteral("#000");
    if (u == QLatin1String("#FF0000") || u == QLatin1String("#F00"))
        return QStringLiteral("red");
    // Each pair has to be a doubled digit: "#aabbcc" becomes "#ABC", while "#aabbcd" stays as it
    // is.
    if (u.size() == 7 && u[0] == QLatin1Char('#') && u[1] == u[2] && u[3] == u[4] && u[5] == u[6])
        return QStringLiteral("#%1%2%3").arg(u[1]).arg(u[3]).arg(u[5]);
    return color;
}
