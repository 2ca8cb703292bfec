#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtXml/QDomDocument>

class QRect;
class QSize;

// One SVG presentation attribute the cleaner knows: its initial value and whether descendants inherit it.
struct MSvgAttribute
{
    const char* name;
    const char* defaultValue;
    bool inherited;
};

// The attributes by name; filled once at start-up, only read afterwards (by export threads too).
extern QHash<QString, const MSvgAttribute*> g_SvgAttributeMap;

// Shrinks the SVG that Qt's generator writes for one picture of the online service: fixes spaces in text
// and the miter limit, rewrites the tree with one of two pipelines (flattening groups when that cannot
// change the drawing), and writes a compact serialisation of its own. One cleaner serves one picture on
// one thread and owns its document; used in the order construct, fix, optimize, setSize, setViewBox,
// result. Every pass is public so that it can be checked on its own.
class MSvgCleaner
{
public:
    explicit MSvgCleaner(const QByteArray& svg = QByteArray());

    // Fills g_SvgAttributeMap from the attribute table; a second call changes nothing.
    static void initSvgData();

    void fix();
    void optimize();
    bool safeToFlatten() const;
    void optimizeV1();
    void optimizeV2();
    void setSize(const QSize& size);
    void setViewBox(const QRect& rect);
    // The document after an XML declaration; indent below 0 is the compact form without line breaks.
    QByteArray result(int indent) const;
    // Null when a node of a kind the serialiser does not write lies below the node.
    QByteArray output(const QDomNode& node, const QByteArray& prefix, const QByteArray& unit) const;

    // Fixes and the passes of the pipelines; a null start stands for each pass's default start.
    void fixSpaces();
    void fixStrokeMiterLimit(QDomNode start);
    void removeEmptyG();
    void removeTitleDescDefsXlink();
    void standardizeColors(QDomNode start);
    void optimizePathCommands();
    void convertPolylinesToPaths();
    void optimizeTransforms(QDomNode start);
    void removeIrrelevantXmlSpaceAttrib();
    void removeRedundantAttributes(QDomNode start);
    void removeUselessFontAttributes();
    void mergeIdenticalConsecutiveGroups(QDomElement start);

    // Merging, flattening and attribute passes.
    void mergePaths(QDomElement start);
    void pullOutCommonAttributes(QDomElement group);
    void flatten(QDomElement element);
    void flattenGroupsWithOneChild();
    void removeUselessAttributes();
    static QString optimalTransform(const QString& transform);
    static QString optimalColor(const QString& color);

    // The three conditions under which flattening cannot change the drawing.
    bool allGroupAttributesSafe() const;
    bool noNestedTransforms(QDomElement element, bool allowed) const;
    bool allGroupChildrenAreElements() const;

    // Tree functions the passes share.
    static bool isTextContentElement(const QDomNode& node);
    static bool containsTextContentElement(const QDomNode& node);
    static bool attributesAreIdentical(const QDomElement& a, const QDomElement& b, const QString& ignored);
    QString inheritedValue(const QDomNode& node, const MSvgAttribute* row) const;
    bool strokeIsNone(const QDomElement& element) const;
    bool fillIsNone(const QDomElement& element) const;
    static int numSiblingElements(const QDomElement& element);
    static bool isWhitespace(QChar c);
    static bool hasCollapsibleWhitespace(const QString& text);

    // Attribute statistics and grouping: attribute name to value to count.
    QHash<QString, QHash<QString, int>> analyzeAttributes(QDomElement first, int count) const;
    // The net gain in characters of wrapping the run in a group carrying its best shared values; 0 or more.
    int pullOutBestAttributeValues(QDomElement first, int count, bool dryRun);
    int createOptimalGroups(QDomElement parent);

    const QDomDocument& document() const { return m_document; }

private:
    // The first seven passes, the same in both pipelines.
    void runSharedPasses();

    QDomDocument m_document;
};
