// A student who knows none of the mathematics but has seen many questions of a topic learns how its keys
// differ from its wrong choices. It reads each shown choice as printed: its rank by value, by length, by the
// digits it shares with the other choices, by its distance from their mean and from the nearest choice; its
// kind and form against the others'; the pairs it makes with another choice in a relation a student sees (a
// factor of 2, 3, 4, 8 or pi, a sum of 90 or 180, opposites, reciprocals, a difference equal to a given
// number, one digit changed, an item dropped); the numbers it shares with the question; its place on the
// page. On half of a class's sampled questions it learns the rule, or the pair of rules, that best finds the
// key, and on the other half that rule must do no better than a blind pick beyond chance.
// VN_TEST_WISE_RATES=1 prints every class's best rule with its rates.
#include "topics/common/CatalogueSampleSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The chance, over all classes together, that a class whose keys no reading finds fails anyway.
constexpr double studentFamilyChance = 0.001;
// A rule learned from fewer picks than this is chance.
constexpr int studentLeastPicks = 8;
constexpr double studentPi = 3.14159265358979323846;

// KNOWN FAILURES: classes whose keys the student still finds, by class name. A row is printed with its rule
// and does not fail the test; a row that passes is reported, since a learned rule may pass by chance at one
// seed base. Strike a row once its class passes at several bases.
const char* const studentKnownFailing[] = {
    // Asked for the wrong name among the right ones, the key takes the form of one right name (a lone letter
    // beside the vertex, or three letters beside the one three-letter name that may be shown, since two
    // would name the same angle and stand or fall together), and four choices show every right form once,
    // so the key is one of the two choices of the form shown twice at every draw; a wrong name of the
    // number's form would stand in a pair all the same, so only another question would cure it.
    "MNamingAnglesExtGenerator",
    // Parallel lines in the mixed record (kinds of more than four values mixed question by question): a
    // missing angle is the one measure the figure writes or its supplement, both shown beside a wrong pair of
    // supplements, and the choice repeating that number is the key wherever the relationship is an equal
    // one, most questions of the record (all where only equal kinds are asked); no wrong choice can repeat
    // it, so only a figure that writes more numbers would cure it.
    "MAltExteriorAnglesGenerator",
    "MAltInteriorAnglesGenerator",
    "MCoInteriorAnglesGenerator",
    "MConsecutiveInteriorAnglesGenerator",
    "MCorrespondingAnglesGenerator",
    "MParallelLinesGenerator",
    "MProveParallelGenerator",
    "MSameSideInteriorAnglesGenerator",
    // A side or angle asked equals one of the two numbers a figure writes (opposite sides, a kite's equal
    // sides): the other is shown beside it, so a student picking a choice that repeats the most numbers of
    // the question finds the key in half the questions, whatever the wrong values; only a question that
    // writes more numbers would cure it.
    "MPropertiesKitesGenerator",
    "MPropertiesRhombusesGenerator",
    // Zero steps ask a length equal to one of the two numbers the figure writes, a half chord or a radius,
    // and the other may not be shown, being no half below the radius or no radius above the half: the key
    // is the one choice repeating a number; only a figure that writes more numbers would cure it.
    "MArcsChordsGenerator",
    // P(A and B) of mutually exclusive events is 0, the one whole number and the least of all, and a wrong
    // value beside it must be one two such events can have, so none is 0 too; only another question would
    // cure it.
    "MProbabilityMutuallyExclusiveGeneratorQVE",
    // A radical already in simplest form is its own answer, and no wrong choice may repeat the question,
    // which would be a second right choice of the answer's value: the choice repeating the question is the
    // key wherever one does; only another question would cure it.
    "MSimplifyRadicalGenerator",
};

bool studentIsKnownFailing(const std::string& className)
{
    return std::any_of(std::begin(studentKnownFailing), std::end(studentKnownFailing),
                       [&className](const char* known) { return known && className == known; });
}

// The features of a question's choices: for each, the set of choices that have it, as bits.
class StudentFeatures
{
public:
    explicit StudentFeatures(std::vector<std::string>* names)
        : m_names(names)
    {
    }

    void add(const std::string& name, unsigned mask)
    {
        if (m_names && m_names->size() == m_masks.size())
            m_names->push_back(name);
        m_masks.push_back(std::uint8_t(mask));
    }

    // Ranks and extremes of a measure (NaN: not read for that choice, which leaves the measure unread).
    void addMeasure(const std::string& name, const std::vector<double>& m)
    {
        const int n = int(m.size());
        const bool read = std::none_of(m.begin(), m.end(), [](double v) { return std::isnan(v); });
        const auto rankFrom = [&](int i, bool top) {
            int before = 0;
            for (int j = 0; j < n; ++j) {
                if (j == i)
                    continue;
                if (std::fabs(m[size_t(j)] - m[size_t(i)]) <= 1e-9 * (1 + std::fabs(m[size_t(i)])))
                    return -1;
                before += (top ? m[size_t(j)] > m[size_t(i)] : m[size_t(j)] < m[size_t(i)]) ? 1 : 0;
            }
            return before;
        };
        static const char* const ordinals[] = {"smallest", "2nd smallest", "3rd smallest", "4th smallest",
                                               "5th smallest"};
        for (int k = 0; k < 5; ++k) {
            unsigned mask = 0;
            for (int i = 0; read && i < n; ++i)
                mask |= rankFrom(i, false) == k ? 1u << i : 0u;
            add(name + ": " + ordinals[k], mask);
        }
        for (int k = 0; k < 2; ++k) {
            unsigned mask = 0;
            for (int i = 0; read && i < n; ++i)
                mask |= rankFrom(i, true) == k ? 1u << i : 0u;
            add(name + (k == 0 ? ": largest" : ": 2nd largest"), mask);
        }
        unsigned least = 0, most = 0;
        if (read && n > 0) {
            const double low = *std::min_element(m.begin(), m.end());
            const double high = *std::max_element(m.begin(), m.end());
            for (int i = 0; i < n && high > low; ++i) {
                least |= m[size_t(i)] == low ? 1u << i : 0u;
                most |= m[size_t(i)] == high ? 1u << i : 0u;
            }
        }
        add(name + ": least, ties too", least);
        add(name + ": most, ties too", most);
    }

    // The choice alone of its form while the others share one, and the choices of the commonest form.
    void addForm(const std::string& name, const std::vector<QString>& keys)
    {
        const int n = int(keys.size());
        unsigned alone = 0, commonest = 0;
        int most = 0;
        for (int i = 0; i < n; ++i)
            most = std::max(most, int(std::count(keys.begin(), keys.end(), keys[size_t(i)])));
        for (int i = 0; i < n; ++i) {
            const int times = int(std::count(keys.begin(), keys.end(), keys[size_t(i)]));
            if (times == 1 && most == n - 1)
                alone |= 1u << i;
            if (times == most && most >= 2 && most < n)
                commonest |= 1u << i;
        }
        // Two forms equally common make no commonest.
        if (std::count_if(keys.begin(), keys.end(), [&](const QString& k) {
                return std::count(keys.begin(), keys.end(), k) == most;
            }) != most)
            commonest = 0;
        add(name + ": alone in its form", alone);
        add(name + ": of the commonest form", commonest);
    }

    // A relation between two choices, lower (the smaller, the shorter) to upper.
    void addRelation(const std::string& name, const std::vector<std::pair<int, int>>& pairs, int n)
    {
        unsigned in = 0, lower = 0, upper = 0, most = 0;
        std::vector<int> degree(size_t(n), 0);
        for (const auto& [a, b] : pairs) {
            lower |= 1u << a;
            upper |= 1u << b;
            ++degree[size_t(a)];
            ++degree[size_t(b)];
        }
        in = lower | upper;
        const int top = n > 0 ? *std::max_element(degree.begin(), degree.end()) : 0;
        for (int i = 0; i < n && top > 0; ++i)
            most |= degree[size_t(i)] == top ? 1u << i : 0u;
        const unsigned all = (1u << n) - 1;
        add(name + ": in a pair", in);
        add(name + ": in no pair", pairs.empty() ? 0u : all & ~in);
        add(name + ": the lower of a pair", lower);
        add(name + ": the upper of a pair", upper);
        add(name + ": in the most pairs", most == in ? 0u : most);
    }

    const std::vector<std::uint8_t>& masks() const { return m_masks; }

private:
    std::vector<std::string>* m_names;
    std::vector<std::uint8_t> m_masks;
};

bool studentNear(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * (1 + std::fabs(a) + std::fabs(b));
}

// Digits and letters as printed, with the thousands' commas out.
QString studentPlain(const QString& text)
{
    static const QRegularExpression thousands(QStringLiteral("(?<=\\d),(?=\\d{3}\\b)"));
    return QString(text).remove(thousands);
}

// The items of a choice: its terms, its listed elements.
std::vector<QString> studentItems(const QString& text)
{
    static const QRegularExpression separator(
        QStringLiteral("\\s*(?:,|;|\\s\\+\\s|\\s[\\-\\x{2212}]\\s)\\s*"));
    std::vector<QString> out;
    for (const QString& item : studentPlain(text).split(separator, Qt::SkipEmptyParts))
        out.push_back(item.trimmed());
    return out;
}

// b is a with one item left out.
bool studentDropsOne(const std::vector<QString>& a, const std::vector<QString>& b)
{
    if (a.size() != b.size() + 1 || b.empty())
        return false;
    for (size_t skip = 0; skip < a.size(); ++skip) {
        bool same = true;
        for (size_t i = 0, j = 0; i < a.size() && same; ++i) {
            if (i == skip)
                continue;
            same = a[i] == b[j++];
        }
        if (same)
            return true;
    }
    return false;
}

void studentFeaturesOf(const SampledQuestion& q, const std::vector<QString>& texts, StudentFeatures& f)
{
    const int n = int(texts.size());
    const double nan = std::nan("");
    // Values, where every choice has one with the same words after it; the real value takes pi in.
    std::vector<double> values(size_t(n), nan), real(size_t(n), nan);
    std::vector<QString> rests(static_cast<size_t>(n)), realRests(static_cast<size_t>(n));
    bool comparable = true;
    for (int i = 0; i < n; ++i) {
        const auto& v = q.choices[size_t(i)].value;
        comparable = comparable && v && q.choices[0].value && v->second == q.choices[0].value->second;
        if (!v)
            continue;
        values[size_t(i)] = v->first;
        rests[size_t(i)] = v->second;
        const bool pi = v->second.contains(QChar(0x03C0));
        real[size_t(i)] = v->first * (pi ? studentPi : 1);
        realRests[size_t(i)] = QString(v->second).remove(QChar(0x03C0)).simplified();
    }
    const std::vector<double> ranked = comparable ? values : std::vector<double>(size_t(n), nan);
    double mean = 0;
    for (const double v : ranked)
        mean += v / n;

    std::vector<double> length, digits, places, likeness, shared, fromMean, fromNearest, given, items, place,
        alphabet, numbers;
    std::vector<std::vector<QString>> itemsOf;
    std::vector<QString> sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) {
        const QString text = studentPlain(texts[size_t(i)]);
        length.push_back(text.size());
        digits.push_back(
            double(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })));
        int decimals = 0;
        static const QRegularExpression decimal(QStringLiteral("\\.(\\d+)"));
        for (auto it = decimal.globalMatch(text); it.hasNext();)
            decimals = std::max(decimals, int(it.next().capturedLength(1)));
        places.push_back(decimals);
        double alike = 0, common = 0;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const QString other = studentPlain(texts[size_t(j)]);
            for (int k = 0; k < std::min(text.size(), other.size()); ++k)
                alike += text[k] == other[k] ? 1 : 0;
            std::vector<int> mine(10, 0), theirs(10, 0);
            for (const QChar c : text)
                mine[size_t(c.isDigit() ? c.digitValue() : 0)] += c.isDigit() ? 1 : 0;
            for (const QChar c : other)
                theirs[size_t(c.isDigit() ? c.digitValue() : 0)] += c.isDigit() ? 1 : 0;
            for (size_t d = 0; d < 10; ++d)
                common += std::min(mine[d], theirs[d]);
        }
        likeness.push_back(alike);
        shared.push_back(common);
        fromMean.push_back(std::fabs(ranked[size_t(i)] - mean));
        double nearest = HUGE_VAL;
        for (int j = 0; j < n; ++j)
            nearest = j == i ? nearest : std::min(nearest, std::fabs(ranked[size_t(i)] - ranked[size_t(j)]));
        fromNearest.push_back(nearest);
        int held = 0;
        double largest = nan;
        for (const double number : vn::shown::numbersInText(text)) {
            held += std::any_of(q.given.begin(), q.given.end(),
                                [number](double g) { return studentNear(std::fabs(number), g); })
                        ? 1
                        : 0;
            largest = std::isnan(largest) ? std::fabs(number) : std::max(largest, std::fabs(number));
        }
        given.push_back(held);
        numbers.push_back(largest);
        itemsOf.push_back(studentItems(texts[size_t(i)]));
        items.push_back(double(itemsOf.back().size()));
        place.push_back(i);
        alphabet.push_back(
            double(std::lower_bound(sorted.begin(), sorted.end(), texts[size_t(i)]) - sorted.begin()));
    }
    f.addMeasure("value", ranked);
    f.addMeasure("largest number", numbers);
    f.addMeasure("length", length);
    f.addMeasure("digits", digits);
    f.addMeasure("decimal places", places);
    f.addMeasure("likeness to the others", likeness);
    f.addMeasure("digits shared with the others", shared);
    f.addMeasure("distance from the mean", fromMean);
    f.addMeasure("distance from the nearest", fromNearest);
    f.addMeasure("numbers of the question held", given);
    f.addMeasure("items", items);
    f.addMeasure("place", place);
    f.addMeasure("alphabetical place", alphabet);

    // Kind and form.
    const auto form = [&](const std::string& name, auto key) {
        std::vector<QString> keys;
        for (int i = 0; i < n; ++i)
            keys.push_back(key(i));
        f.addForm(name, keys);
    };
    static const QRegularExpression anyDigits(QStringLiteral("\\d+"));
    const auto has = [&](int i, const QString& what) {
        return texts[size_t(i)].contains(what) ? QStringLiteral("1") : QStringLiteral("0");
    };
    form("whole", [&](int i) {
        static const QRegularExpression notWhole(
            QStringLiteral("\\d\\s*/\\s*\\d|\\d\\.\\d|\\x{221A}|\\x{03C0}|root\\("));
        return notWhole.match(texts[size_t(i)]).hasMatch() ? QStringLiteral("0") : QStringLiteral("1");
    });
    form("pi", [&](int i) { return has(i, QStringLiteral("\u03C0")); });
    form("radical", [&](int i) {
        return has(i, QStringLiteral("\u221A")) == QLatin1String("1") ? QStringLiteral("1")
                                                                      : has(i, QStringLiteral("root("));
    });
    form("fraction", [&](int i) { return has(i, QStringLiteral("/")); });
    form("decimal", [&](int i) { return has(i, QStringLiteral(".")); });
    form("sign", [&](int i) {
        return texts[size_t(i)].startsWith(QLatin1Char('-')) || texts[size_t(i)].startsWith(QChar(0x2212))
                   ? QStringLiteral("1")
                   : QStringLiteral("0");
    });
    form("shape", [&](int i) {
        return QString(studentPlain(texts[size_t(i)])).replace(anyDigits, QStringLiteral("#"));
    });
    form("words after the number", [&](int i) { return rests[size_t(i)]; });

    // Relations of pairs.
    const auto relation = [&](const std::string& name, auto related) {
        std::vector<std::pair<int, int>> pairs;
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (a != b && related(a, b))
                    pairs.emplace_back(a, b);
            }
        }
        f.addRelation(name, pairs, n);
    };
    const auto realPair = [&](int a, int b) {
        return !std::isnan(real[size_t(a)]) && !std::isnan(real[size_t(b)]) &&
               realRests[size_t(a)] == realRests[size_t(b)];
    };
    const auto samePair = [&](int a, int b) {
        return !std::isnan(values[size_t(a)]) && !std::isnan(values[size_t(b)]) &&
               rests[size_t(a)] == rests[size_t(b)];
    };
    for (const int factor : {2, 3, 4, 8}) {
        relation("factor " + std::to_string(factor), [&](int a, int b) {
            return realPair(a, b) && real[size_t(a)] > 0 &&
                   std::fabs(real[size_t(b)] - factor * real[size_t(a)]) <= 0.01 * real[size_t(b)];
        });
    }
    relation("factor pi", [&](int a, int b) {
        if (!realPair(a, b) || !(real[size_t(a)] > 0))
            return false;
        const bool piA = rests[size_t(a)].contains(QChar(0x03C0));
        const bool piB = rests[size_t(b)].contains(QChar(0x03C0));
        return std::fabs(real[size_t(b)] - studentPi * real[size_t(a)]) <= 0.01 * real[size_t(b)] ||
               (!piA && piB && studentNear(values[size_t(a)], values[size_t(b)]));
    });
    for (const int sum : {90, 180}) {
        relation("sum " + std::to_string(sum), [&](int a, int b) {
            return samePair(a, b) && values[size_t(a)] < values[size_t(b)] &&
                   studentNear(values[size_t(a)] + values[size_t(b)], sum);
        });
    }
    relation("opposites", [&](int a, int b) {
        const QString& ta = texts[size_t(a)];
        const bool written =
            ta == QLatin1Char('-') + texts[size_t(b)] || ta == QChar(0x2212) + texts[size_t(b)];
        return written || (samePair(a, b) && values[size_t(a)] < 0 &&
                           studentNear(values[size_t(a)], -values[size_t(b)]));
    });
    relation("reciprocals", [&](int a, int b) {
        return realPair(a, b) && real[size_t(a)] < real[size_t(b)] && std::fabs(real[size_t(a)]) != 1 &&
               studentNear(real[size_t(a)] * real[size_t(b)], 1);
    });
    relation("difference a given number", [&](int a, int b) {
        if (!samePair(a, b) || !(values[size_t(a)] < values[size_t(b)]))
            return false;
        const double d = values[size_t(b)] - values[size_t(a)];
        return std::any_of(q.given.begin(), q.given.end(),
                           [d](double g) { return g > 0 && studentNear(d, g); });
    });
    relation("one digit changed", [&](int a, int b) {
        const QString& ta = texts[size_t(a)];
        const QString& tb = texts[size_t(b)];
        if (ta.size() != tb.size() ||
            (samePair(a, b) ? !(values[size_t(a)] < values[size_t(b)]) : !(ta < tb)))
            return false;
        int changed = 0;
        for (int k = 0; k < ta.size() && changed < 2; ++k) {
            if (ta[k] != tb[k])
                changed += ta[k].isDigit() && tb[k].isDigit() ? 1 : 2;
        }
        return changed == 1;
    });
    relation("an item dropped",
             [&](int a, int b) { return studentDropsOne(itemsOf[size_t(b)], itemsOf[size_t(a)]); });

    // Means of two others.
    unsigned geometric = 0, arithmetic = 0;
    for (int i = 0; i < n && comparable; ++i) {
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                if (a == i || b == i)
                    continue;
                const double vi = values[size_t(i)], va = values[size_t(a)], vb = values[size_t(b)];
                geometric |= vi > 0 && va > 0 && vb > 0 && studentNear(vi * vi, va * vb) ? 1u << i : 0u;
                arithmetic |= studentNear(2 * vi, va + vb) ? 1u << i : 0u;
            }
        }
    }
    f.add("the geometric mean of two others", geometric);
    f.add("the mean of two others", arithmetic);

    // The question's own words.
    unsigned repeats = 0;
    for (int i = 0; i < n; ++i)
        repeats |=
            std::find(q.items.begin(), q.items.end(), texts[size_t(i)]) != q.items.end() ? 1u << i : 0u;
    f.add("repeats the question", repeats);
}

struct StudentQuestion
{
    int choices = 0;
    int answer = 0;
    std::vector<std::uint8_t> masks;
};

struct StudentRule
{
    int first = -1;
    int second = -1; // -1: a rule alone
    int picks = 0;
    int hits = 0;
    double blind = 0;
};

// The rule's picks over the questions: where exactly one choice has the features.
StudentRule studentPlay(const std::vector<const StudentQuestion*>& questions, int first, int second)
{
    StudentRule rule{first, second};
    for (const StudentQuestion* q : questions) {
        const unsigned mask = q->masks[size_t(first)] & (second < 0 ? 0xFFu : q->masks[size_t(second)]);
        if (mask == 0 || (mask & (mask - 1)) != 0)
            continue;
        ++rule.picks;
        rule.hits += mask == (1u << q->answer) ? 1 : 0;
        rule.blind += 1.0 / q->choices;
    }
    return rule;
}

// How far the rule's hits stand above a blind pick's, in standard deviations.
double studentLead(const StudentRule& rule)
{
    if (rule.picks < studentLeastPicks)
        return -HUGE_VAL;
    const double p = rule.blind / rule.picks;
    return (rule.hits - rule.blind) / std::sqrt(std::max(1e-9, rule.picks * p * (1 - p)));
}

// The rule, or pair of rules, that finds the key best in every other question, and how it does in the rest.
struct StudentVerdict
{
    std::string rule;
    StudentRule learned;
    StudentRule held;
    double chance = 1;
};

StudentVerdict studentJudge(const std::vector<StudentQuestion>& questions,
                            const std::vector<std::string>& names)
{
    std::vector<const StudentQuestion*> learn, judge;
    for (size_t i = 0; i < questions.size(); ++i)
        (i % 2 == 0 ? learn : judge).push_back(&questions[i]);
    StudentVerdict verdict;
    double bestLead = -HUGE_VAL;
    const int count = int(names.size());
    for (int a = 0; a < count; ++a) {
        for (int b = a; b < count; ++b) {
            const StudentRule rule = studentPlay(learn, a, b == a ? -1 : b);
            const double lead = studentLead(rule);
            if (lead > bestLead) {
                bestLead = lead;
                verdict.learned = rule;
            }
        }
    }
    if (verdict.learned.first < 0)
        return verdict;
    verdict.held = studentPlay(judge, verdict.learned.first, verdict.learned.second);
    verdict.rule =
        names[size_t(verdict.learned.first)] +
        (verdict.learned.second < 0 ? std::string() : " and " + names[size_t(verdict.learned.second)]);
    verdict.chance = blindPicksChance(verdict.held.picks, verdict.held.hits, verdict.held.blind);
    return verdict;
}

bool studentFinds(const StudentVerdict& verdict, double limit)
{
    return verdict.held.hits > verdict.held.blind && verdict.chance < limit;
}

// The questions as the student reads them, the features' names in `names`.
void studentRead(const SampledQuestion& q, std::vector<std::string>& names, std::vector<StudentQuestion>& out)
{
    std::vector<QString> texts = q.textChoices();
    if (texts.empty())
        texts = q.twoWayChoices();
    if (texts.empty() || texts.size() > 8)
        return;
    StudentFeatures features(names.empty() ? &names : nullptr);
    studentFeaturesOf(q, texts, features);
    out.push_back({int(texts.size()), q.answer, features.masks()});
}

// The limit on a class's held-out chance: the family's over every class of the catalogue.
double studentLimit()
{
    return studentFamilyChance / double(topicClassesWithOptionFields().size());
}

void playStudent(int part)
{
    ASSERT_TRUE(vnSeedBaseValid());
    const bool print = qEnvironmentVariableIntValue("VN_TEST_WISE_RATES") != 0;
    const double limit = studentLimit();
    const unsigned base = vnSeedBase().base;
    std::vector<std::string> names;
    std::map<std::string, std::vector<StudentQuestion>> classes;
    // Records whose option leaves a question as it was draw it again from the same seed: a copy is no fresh
    // pick, and one on each side of the split would let a rule learn the very question it is judged on. An
    // option that changes only the wording (the figure's measures told in words) makes a copy too, so a copy
    // is the same seed's numbers and choices, whatever the words round them.
    std::map<std::string, std::set<QString>> seen;
    for (const SampledRecord& record : catalogueSample(size_t(part))) {
        for (const SampledQuestion& q : record.questions) {
            QString shown = QString::number(q.seed) + QChar(0x1f) + QString::number(q.answer);
            for (const double g : q.given)
                shown += QChar(0x1f) + QString::number(g, 'g', 12);
            for (const SampledChoice& c : q.choices)
                shown += QChar(0x1f) + c.text;
            if (seen[record.className].insert(shown).second)
                studentRead(q, names, classes[record.className]);
        }
    }
    for (const auto& [className, questions] : classes) {
        const StudentVerdict verdict = studentJudge(questions, names);
        if (verdict.learned.first < 0)
            continue;
        const StudentRule& held = verdict.held;
        const bool fails = studentFinds(verdict, limit);
        const std::string rate =
            std::to_string(held.hits) + " of " + std::to_string(held.picks) +
            " held-out picks (a blind pick " +
            QString::number(held.picks > 0 ? held.blind / held.picks : 0, 'f', 2).toStdString() +
            ", chance " + QString::number(verdict.chance, 'g', 2).toStdString() + "), learned " +
            std::to_string(verdict.learned.hits) + " of " + std::to_string(verdict.learned.picks) +
            ", seed base " + std::to_string(base);
        if (print)
            std::printf("test-wise student %s: %s, %s\n", className.c_str(), verdict.rule.c_str(),
                        rate.c_str());
        if (fails && !studentIsKnownFailing(className))
            ADD_FAILURE() << className << ": the rule \"" << verdict.rule << "\" finds the key in " << rate;
        else if (fails)
            std::printf("test-wise student known failure %s: \"%s\" finds the key in %s\n", className.c_str(),
                        verdict.rule.c_str(), rate.c_str());
        else if (studentIsKnownFailing(className))
            std::printf("test-wise student known failure %s passes: \"%s\" in %s\n", className.c_str(),
                        verdict.rule.c_str(), rate.c_str());
    }
}

} // namespace

// The student on questions made here: it learns each give-away a topic once had, and finds nothing where the
// key is a blind pick among choices drawn alike.
TEST(TestWiseStudent, LearnsGiveAwaysAndNothingFromBlindChoices)
{
    ASSERT_TRUE(vnSeedBaseValid());
    std::mt19937 draw(catalogueSeed(20261230u));
    const auto number = [&draw](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(draw);
    };
    const auto choice = [](const QString& text, std::optional<double> value = std::nullopt) {
        SampledChoice c{text, text, std::nullopt};
        if (value)
            c.value = std::make_pair(*value, QString());
        return c;
    };
    // Four distinct numbers 10 to 99, as a question's choices, the key at `answer`.
    const auto distinct = [&number]() {
        std::vector<int> values;
        for (int guard = 0; values.size() < 4 && guard < 1000; ++guard) {
            const int v = number(10, 99);
            if (std::find(values.begin(), values.end(), v) == values.end())
                values.push_back(v);
        }
        return values;
    };
    const struct
    {
        const char* name;
        bool found;
        std::function<SampledQuestion()> make;
    } rows[] = {
        {"choices drawn alike", false,
         [&] {
             SampledQuestion q;
             for (const int v : distinct())
                 q.choices.push_back(choice(QString::number(v), v));
             q.answer = number(0, 3);
             return q;
         }},
        {"the one whole number", true,
         [&] {
             SampledQuestion q;
             q.answer = number(0, 3);
             const std::vector<int> values = distinct();
             for (int i = 0; i < 4; ++i) {
                 const double v = values[size_t(i)] + (i == q.answer ? 0 : 0.5);
                 q.choices.push_back(choice(QString::number(v), v));
             }
             return q;
         }},
        {"the larger of the pair summing to 180", true,
         [&] {
             SampledQuestion q;
             const int key = number(100, 170);
             std::vector<int> values{key, 180 - key, number(2, 9) * 10 + 1, number(10, 17) * 10 + 3};
             std::shuffle(values.begin(), values.end(), draw);
             for (int i = 0; i < 4; ++i) {
                 q.choices.push_back(choice(QString::number(values[size_t(i)]) + QStringLiteral("\u00B0"),
                                            values[size_t(i)]));
                 q.answer = values[size_t(i)] == key ? i : q.answer;
             }
             return q;
         }},
        {"the list the others drop an item from", true,
         [&] {
             SampledQuestion q;
             const QString full = QStringLiteral("AB, AC, BA, BC, CA, CB");
             std::vector<QString> lists{full, QStringLiteral("AB, AC, BC"),
                                        QStringLiteral("AB, AC, BA, BC, CA"), QStringLiteral("AB, BA, CA")};
             std::shuffle(lists.begin(), lists.end(), draw);
             for (int i = 0; i < 4; ++i) {
                 q.choices.push_back(choice(lists[size_t(i)]));
                 q.answer = lists[size_t(i)] == full ? i : q.answer;
             }
             return q;
         }},
        {"the one choice holding a number of the question", true,
         [&] {
             SampledQuestion q;
             const std::vector<int> values = distinct();
             q.answer = number(0, 3);
             q.given = {double(values[size_t(q.answer)]), 7};
             for (const int v : values)
                 q.choices.push_back(choice(QString::number(v) + QStringLiteral(" cm"), v));
             return q;
         }},
    };
    const double limit = studentLimit();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> names;
        std::vector<StudentQuestion> questions;
        for (int n = 0; n < 120; ++n)
            studentRead(row.make(), names, questions);
        ASSERT_EQ(questions.size(), 120u);
        const StudentVerdict verdict = studentJudge(questions, names);
        EXPECT_EQ(studentFinds(verdict, limit), row.found)
            << "\"" << verdict.rule << "\": " << verdict.held.hits << " of " << verdict.held.picks
            << " held-out picks, chance " << verdict.chance;
    }
}

TEST(TestWiseStudent, LearnsNoRuleThatFindsTheKeyFirstSixth)
{
    playStudent(0);
}

TEST(TestWiseStudent, LearnsNoRuleThatFindsTheKeySecondSixth)
{
    playStudent(1);
}

TEST(TestWiseStudent, LearnsNoRuleThatFindsTheKeyThirdSixth)
{
    playStudent(2);
}

TEST(TestWiseStudent, LearnsNoRuleThatFindsTheKeyFourthSixth)
{
    playStudent(3);
}

TEST(TestWiseStudent, LearnsNoRuleThatFindsTheKeyFifthSixth)
{
    playStudent(4);
}

TEST(TestWiseStudent, LearnsNoRuleThatFindsTheKeyLastSixth)
{
    playStudent(5);
}
