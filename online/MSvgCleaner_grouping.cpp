// Attribute statistics of sibling runs and the groups that carry their best shared values.
#include "online/MSvgCleaner.h"

#include <vector>

namespace {

const QString& svgGroupingInheritedMarker()
{
    static const QString marker = QStringLiteral("vn-Inherited");
    return marker;
}

struct SvgGroupingRelevance
{
    bool strokeNone;
    bool fillNone;
    bool fontCapable;

    bool relevant(const QString& name) const
    {
        if (strokeNone && name.startsWith(QLatin1String("stroke-")))
            return false;
        if (!fontCapable && name.startsWith(QLatin1String("font-")))
            return false;
        return !(fillNone && name.startsWith(QLatin1String("fill-")));
    }
};

std::vector<QDomElement> svgGroupingRun(QDomElement first, int count)
{
    std::vector<QDomElement> run;
    for (QDomElement e = first; !e.isNull() && (count <= 0 || static_cast<int>(run.size()) < count);
         e = e.nextSiblingElement())
        run.push_back(e);
    return run;
}

} // namespace

QHash<QString, QHash<QString, int>> MSvgCleaner::analyzeAttributes(QDomElement first, int count) const
{
    QHash<QString, QHash<QString, int>> statistics;
    QList<const MSvgAttribute*> rows = g_SvgAttributeMap.values();
    for (const MSvgAttribute* row : rows) {
        if (row->inherited || QLatin1String(row->name) == QLatin1String("transform"))
            statistics.insert(QString::fromLatin1(row->name), QHash<QString, int>());
    }
    for (const QDomElement& e : svgGroupingRun(first, count)) {
        const SvgGroupingRelevance relevance{strokeIsNone(e), fillIsNone(e),
                                             isTextContentElement(e) || e.tagName() == QLatin1String("g")};
        for (const MSvgAttribute* row : rows) {
            const QString name = QString::fromLatin1(row->name);
            if (name == QLatin1String("transform")) {
                ++statistics[name][e.hasAttribute(name) ? e.attribute(name) : QStringLiteral("none")];
            } else if (row->inherited && relevance.relevant(name)) {
                if (!e.hasAttribute(name) || e.attribute(name) == inheritedValue(e, row))
                    ++statistics[name][svgGroupingInheritedMarker()];
                else
                    ++statistics[name][e.attribute(name)];
            }
        }
    }
    return statistics;
}

int MSvgCleaner::pullOutBestAttributeValues(QDomElement first, int count, bool dryRun)
{
    if (first.isNull())
        first = m_document.documentElement().firstChildElement();
    if (first.isNull() || numSiblingElements(first) == 0)
        return 0;
    const QHash<QString, QHash<QString, int>> statistics = analyzeAttributes(first, count);
    QHash<QString, QString> best;
    QHash<QString, QString> inherited;
    int total = 0;
    for (auto attribute = statistics.cbegin(); attribute != statistics.cend(); ++attribute) {
        const QString& name = attribute.key();
        const QHash<QString, int>& values = attribute.value();
        if (name == QLatin1String("transform")) {
            if (values.size() == 1 && values.cbegin().key() != QLatin1String("none")) {
                best.insert(name, values.cbegin().key());
                total +=
                    (static_cast<int>(values.cbegin().key().size()) + 13) * (values.cbegin().value() - 1);
            }
            continue;
        }
        const int inheritedCount = values.value(svgGroupingInheritedMarker(), 0);
        int bestGain = 0;
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            if (value.key() == svgGroupingInheritedMarker() || value.value() < 2)
                continue;
            if (!inherited.contains(name))
                inherited.insert(name, inheritedValue(first, g_SvgAttributeMap.value(name)));
            const int nameLength = static_cast<int>(name.size());
            const int gain =
                (value.value() - 1) * (nameLength + static_cast<int>(value.key().size()) + 4) -
                inheritedCount * (nameLength + static_cast<int>(inherited.value(name).size()) + 4);
            if (gain > 0 && gain > bestGain) {
                bestGain = gain;
                best.insert(name, value.key());
            }
        }
        total += bestGain;
    }
    const int net = total > 7 ? total - 7 : 0;
    if (dryRun || total <= 7)
        return net;

    QDomElement group = m_document.createElement(QStringLiteral("g"));
    for (auto it = best.cbegin(); it != best.cend(); ++it)
        group.setAttribute(it.key(), it.value());
    QDomNode parent = first.parentNode();
    parent.insertBefore(group, first);
    for (QDomElement e : svgGroupingRun(first, count)) {
        const SvgGroupingRelevance relevance{strokeIsNone(e), fillIsNone(e),
                                             isTextContentElement(e) || e.tagName() == QLatin1String("g")};
        for (auto it = best.cbegin(); it != best.cend(); ++it) {
            if (!relevance.relevant(it.key()))
                continue;
            if (!e.hasAttribute(it.key())) {
                const MSvgAttribute* row = g_SvgAttributeMap.value(it.key());
                e.setAttribute(it.key(), row ? inheritedValue(e, row) : QString());
            } else if (e.attribute(it.key()) == it.value()) {
                e.removeAttribute(it.key());
            }
        }
        group.appendChild(e);
    }
    return net;
}

int MSvgCleaner::createOptimalGroups(QDomElement parent)
{
    if (parent.isNull()) {
        parent = m_document.documentElement();
        if (parent.isNull())
            return 0;
        if (parent.childNodes().count() == 1 && parent.firstChild().nodeName() == QLatin1String("g"))
            parent = parent.firstChild().toElement();
    }
    int n = static_cast<int>(parent.childNodes().count());
    int total = 0;
    if (n < 2)
        return 0;
    // Every group made takes at least two children into one, so passes that gain end before n runs out.
    for (int pass = 0; pass < 10000; ++pass) {
        int passGain = 0;
        for (int i = 0; i < n - 1; ++i) {
            const QDomElement e = parent.childNodes().item(i).toElement();
            if (e.isNull() || i + 2 > n)
                continue;
            int best = 0;
            int size = 1;
            for (int k = 2;; ++k) {
                const int gain = pullOutBestAttributeValues(e, k, true);
                if (gain <= best) {
                    size = k - 1;
                    break;
                }
                best = gain;
                if (i + k + 1 > n) {
                    size = k;
                    break;
                }
            }
            if (best <= 0)
                continue;
            pullOutBestAttributeValues(e, size, false);
            passGain += best;
            total += best;
            n = n - size + 1;
            if (size >= 3)
                createOptimalGroups(parent.childNodes().item(i).toElement());
        }
        if (passGain == 0 || n < 2)
            break;
    }
    return total;
}
