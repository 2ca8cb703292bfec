// A student strikes out at once a choice that no figure can have: an area, a volume or an angle of 0, an
// acute angle of 0° or 90°, a sine above 1, a surface area below its lateral area, a number a thousand times
// every other, a wrong radical written as the absolute value of a negative expression, a value of x that
// makes a given measure 0 or negative, a second name of the solid the key names, a sector above its circle or
// an arc above its circumference, a larger similar solid with less area or volume (either part of a pair), a
// probability outside 0 to 1, a count that is not whole, coordinates that a lattice figure or whole-number
// data cannot have, a leg at or beyond its hypotenuse (of two given sides and x, or of a triangle whose
// figure marks its right angle, at every value the choice gives), values of x and y at which a measure the
// figure writes in them is no angle (0° to 180°) or arc (a major one 180° to 360°), a measure found after
// solving for x whose x leaves such a labelled measure, or a length, at 0 or below or past its bound, a
// height the figure marks at or beyond a labelled slanted side between the two lines it runs across (its
// labels' units taken in), half a diagonal that the other bisects square, as a kite's or rhombus's ticked
// sides tell, at or beyond a side (the hypotenuse of their right triangle), the other diagonal below the part
// of it that triangle leaves, a part of a diagonal from the crossing (as the text names segments by the
// figure's letters) at or beyond a side at its corner, probabilities that no two events have beside the given
// ones (P(A and B) above the smaller event or below P(A) + P(B) - 1, P(A or B) below the larger or above
// their sum), ratios of similar figures on both sides of 1, at 1 : 1 or across 1 from the measures given, and
// an area and a volume of no one solid similar to the given one. Over every topic at its defaults, its Hard
// preset, its main option records and a record of mixed options in multiple choice, no shown choice is of
// these. VN_IMPOSSIBLE_CHOICES=<class> prints that class's questions as the checks read them ("all" for every
// class), VN_IMPOSSIBLE_COUNTS=1 each record's count of questions that fail a check.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "topics/common/CatalogueSampleSupport.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ImpossibleQuestion
{
    // The question's own directions and what it shows.
    QString asked;
    std::vector<QString> choices;
    std::vector<std::optional<std::pair<double, QString>>> values;
    int answer = -1;
    // The side labels of the right triangle its figure marks, if it draws one.
    std::optional<vn::shown::ShownRightTriangle> rightTriangle;
    // The labels of the right triangle with its altitude its figure draws, if it draws one.
    std::optional<vn::shown::ShownAltitudeFigure> altitudeFigure;
    // The labels of each height its figure marks and of the slanted sides between the lines it runs across.
    std::vector<vn::shown::ShownHeightBesideSides> heightsBesideSides;
    // The labels of the sides and diagonals of the quadrilateral with ticked sides its figure draws.
    std::optional<vn::shown::ShownTickedQuadrilateral> tickedQuadrilateral;
};

// The measures of segments the text gives by the figure's letters ("[measure of segment JG] = 7", "Find
// [measure of segment KG]" as the unknown), as labels of the quadrilateral's sides, diagonals and parts.
void impossibleNameSegments(vn::shown::ShownTickedQuadrilateral& figure, const QString& asked)
{
    static const QRegularExpression segment(
        QStringLiteral("(Find )?\\[measure of segment ([A-Z])([A-Z])\\](?: = (\\d+(?:\\.\\d+)?))?"));
    const auto corner = [&figure](const QString& name) {
        const auto* at = std::find(std::begin(figure.corners), std::end(figure.corners), name);
        return at == std::end(figure.corners) || name.isEmpty() ? -1 : int(at - std::begin(figure.corners));
    };
    for (auto it = segment.globalMatch(asked); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool unknown = !m.captured(1).isEmpty();
        if (unknown == !m.captured(4).isEmpty())
            continue;
        const QString label = unknown ? QStringLiteral("?") : m.captured(4);
        const int a = corner(m.captured(2)), b = corner(m.captured(3));
        const bool crossingA = !figure.crossing.isEmpty() && m.captured(2) == figure.crossing;
        const bool crossingB = !figure.crossing.isEmpty() && m.captured(3) == figure.crossing;
        if (a >= 0 && b >= 0 && (a - b + 4) % 4 == 2)
            figure.diagonals[std::min(a, b)].push_back(label);
        else if (a >= 0 && b >= 0)
            figure.sides[(a - b + 4) % 4 == 1 ? b : a].push_back(label);
        else if ((crossingA && b >= 0) || (crossingB && a >= 0))
            figure.parts[crossingA ? b : a].push_back(label);
    }
}

ImpossibleQuestion impossibleRead(const SampledQuestion& q)
{
    ImpossibleQuestion read;
    read.asked = (q.directions + QStringLiteral(" ; ") + q.read).simplified();
    read.answer = q.answer;
    read.rightTriangle = q.rightTriangle;
    read.altitudeFigure = q.altitudeFigure;
    read.heightsBesideSides = q.heightsBesideSides;
    read.tickedQuadrilateral = q.tickedQuadrilateral;
    if (read.tickedQuadrilateral)
        impossibleNameSegments(*read.tickedQuadrilateral, read.asked);
    for (const SampledChoice& choice : q.choices) {
        read.choices.push_back(choice.read);
        read.values.push_back(choice.value);
    }
    return read;
}

// A measure a choice states: "12 cm²", "SA = 48π m²", "0°"; its name is empty where the choice gives none.
struct ImpossibleMeasure
{
    QString name;
    double value = 0;
    QString unit;
};

std::vector<ImpossibleMeasure> impossibleMeasures(const QString& text)
{
    static const QRegularExpression measure(QStringLiteral(
        "(?:\\b([A-Z][A-Za-z]*) = )?(?<![\\w.,/])(-?(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?)(?![\\d/])"
        " ?(?:\\x{03C0} ?)?(\\x{00B0}|square \\w+|cubic \\w+|[A-Za-z]+[\\x{00B2}\\x{00B3}])?"));
    std::vector<ImpossibleMeasure> out;
    for (auto it = measure.globalMatch(text); it.hasNext() && out.size() < 20;) {
        const QRegularExpressionMatch m = it.next();
        out.push_back(
            {m.captured(1), QString(m.captured(2)).remove(QLatin1Char(',')).toDouble(), m.captured(3)});
    }
    return out;
}

bool impossibleIsAngle(const ImpossibleMeasure& m)
{
    return m.unit == QStringLiteral("\u00B0");
}

bool impossibleIsAreaOrVolume(const ImpossibleMeasure& m)
{
    return m.unit.endsWith(QChar(0x00B2)) || m.unit.endsWith(QChar(0x00B3)) ||
           m.unit.startsWith(QLatin1String("square ")) || m.unit.startsWith(QLatin1String("cubic "));
}

enum ImpossibleCheck
{
    impossibleZeroMeasure,
    impossibleRightOrZeroAcute,
    impossibleRatioAboveOne,
    impossibleSurfaceBelowLateral,
    impossibleOrdersApart,
    impossibleAbsoluteOfNegative,
    impossibleNegativeMeasure,
    impossibleTwoNamesOfTheSolid,
    impossiblePartAboveWhole,
    impossibleSimilarSolidsOrder,
    impossibleProbabilityOutside,
    impossibleCountNotWhole,
    impossibleCoordinatesOffTheData,
    impossibleLegBeyondHypotenuse,
    impossibleUnknownsOffTheFigure,
    impossibleSideBeyondMarkedHypotenuse,
    impossibleProbabilitiesOfNoEvents,
    impossibleRatiosOfNoSimilarFigures,
    impossiblePartsOfNoSimilarSolid,
    impossibleMeasureOffTheFigure,
    impossibleAltitudeFigureOfNoTriangle,
    impossibleHeightBeyondSlantedSide,
    impossibleDiagonalBeyondItsSides,
    impossibleCheckCount
};

const char* const impossibleCheckNames[impossibleCheckCount] = {
    "an area, volume or angle of 0",
    "an acute angle of 0 or 90 degrees",
    "a sine or cosine beyond 1",
    "a surface area below the lateral area",
    "a number a thousand times every other",
    "the absolute value of a negative expression",
    "an x that makes a given measure 0 or negative",
    "two names of the solid",
    "a sector above its circle or an arc above its circumference",
    "a larger similar solid with less area or volume",
    "a probability outside 0 to 1",
    "a count that is not whole",
    "coordinates the figure's data cannot have",
    "a leg at or beyond its hypotenuse",
    "values of the unknowns that leave an angle or arc no figure has",
    "a side of a marked right triangle at or beyond its hypotenuse",
    "probabilities that no two events have",
    "ratios of no two similar figures",
    "an area and a volume of no one similar solid",
    "a measure whose x leaves a labelled measure no figure has",
    "a length of no right triangle with its altitude",
    "a height at or beyond a slanted side between its lines",
    "a half-diagonal at or beyond a side of a kite or rhombus, or a diagonal below its part",
};

// The linear expressions in x the question gives as measures ("12x - 8", "5 + 12x", "(3x + 10)°"), as
// (coefficient, constant).
std::vector<std::pair<double, double>> impossibleGivenInX(const QString& asked)
{
    static const QRegularExpression linear(QStringLiteral(
        "(?:^|[;=(] ?)(?:(\\d+) ?([+\\-\\x{2212}]) ?)?(\\d*)x(?: ?([+\\-\\x{2212}]) ?(\\d+))?\\)?(\\x{00B0})?"
        "(?= ;|,|\\.|$| and)"));
    std::vector<std::pair<double, double>> out;
    for (auto it = linear.globalMatch(asked); it.hasNext() && out.size() < 10;) {
        const QRegularExpressionMatch m = it.next();
        const double coefficient = m.captured(3).isEmpty() ? 1 : m.captured(3).toDouble();
        const bool leadingMinus = m.captured(2) != QStringLiteral("+") && !m.captured(2).isEmpty();
        double constant = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
        if (!m.captured(5).isEmpty())
            constant += (m.captured(4) == QStringLiteral("+") ? 1 : -1) * m.captured(5).toDouble();
        // A bare x names an axis or a point as often as a measure.
        if (m.captured(1).isEmpty() && m.captured(3).isEmpty() && m.captured(5).isEmpty() &&
            m.captured(6).isEmpty())
            continue;
        out.emplace_back(leadingMinus ? -coefficient : coefficient, constant);
    }
    return out;
}

// The measures in x or y the question writes each as one of its pieces ("13 + 8x", "-6 + 9x", "(5y - 4)°"),
// as (letter, coefficient, constant).
struct ImpossibleLinear
{
    QChar letter;
    double coefficient = 0;
    double constant = 0;
};

// The pieces a question shows, each trimmed: the directions, then its text and the labels of its figures.
// Empty pieces run together (" ; ; 6"), so a split on " ; " alone would glue a semicolon to the first label.
QStringList impossiblePieces(const QString& asked)
{
    static const QRegularExpression between(QStringLiteral("(?:^|\\s);(?=\\s|$)"));
    QStringList pieces;
    for (const QString& piece : asked.split(between)) {
        if (!piece.trimmed().isEmpty())
            pieces.push_back(piece.trimmed());
    }
    return pieces;
}

// The asked measure given in x in the text: "[measure of arc HBE] = 21x + 13".
const QRegularExpression& impossibleNamedMeasure()
{
    static const QRegularExpression named(QStringLiteral("^\\[[^\\]]*\\] = "));
    return named;
}

// With `bareX` a lone "x" is the measure x, as beside other labels in x it labels a length or an angle.
std::vector<ImpossibleLinear> impossibleGivenLinear(const QString& asked, bool bareX = false)
{
    static const QRegularExpression linear(
        QStringLiteral("^\\(?(?:(-?\\d+) ?([+\\-\\x{2212}]) ?)?(-?\\d*)([xy])(?: ?([+\\-\\x{2212}]) "
                       "?(\\d+))?\\)?\\x{00B0}?$"));
    std::vector<ImpossibleLinear> out;
    for (QString piece : impossiblePieces(asked)) {
        piece.remove(impossibleNamedMeasure());
        const QRegularExpressionMatch m = linear.match(piece);
        // A bare letter names a side, an axis or a point.
        const bool bare = m.hasMatch() && m.captured(1).isEmpty() && m.captured(3).isEmpty() &&
                          m.captured(5).isEmpty();
        if (!m.hasMatch() || (bare && !(bareX && m.captured(4) == QStringLiteral("x"))))
            continue;
        // A leading minus belongs to the coefficient ("-12x - 4", "-x + 90").
        const QString coefficient = m.captured(3);
        ImpossibleLinear read{m.captured(4).at(0),
                              coefficient.isEmpty()                ? 1
                              : coefficient == QStringLiteral("-") ? -1
                                                                   : coefficient.toDouble(),
                              0};
        if (!m.captured(2).isEmpty() && m.captured(2) != QStringLiteral("+"))
            read.coefficient = -read.coefficient;
        read.constant = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
        if (!m.captured(6).isEmpty())
            read.constant += (m.captured(5) == QStringLiteral("+") ? 1 : -1) * m.captured(6).toDouble();
        out.push_back(read);
    }
    return out;
}

// The values of the unknowns a choice gives: "x = 9, y = 7", or a lone number as x where `lone`.
std::optional<std::map<QChar, double>> impossibleUnknowns(const QString& choice, bool lone)
{
    static const QRegularExpression pair(
        QStringLiteral("^x = (-?\\d+(?:\\.\\d+)?), y = (-?\\d+(?:\\.\\d+)?)$"));
    static const QRegularExpression number(QStringLiteral("^(?:x = )?(-?\\d+(?:\\.\\d+)?)$"));
    if (const QRegularExpressionMatch m = pair.match(choice); m.hasMatch())
        return std::map<QChar, double>{{QLatin1Char('x'), m.captured(1).toDouble()},
                                       {QLatin1Char('y'), m.captured(2).toDouble()}};
    if (const QRegularExpressionMatch m = number.match(choice); lone && m.hasMatch())
        return std::map<QChar, double>{{QLatin1Char('x'), m.captured(1).toDouble()}};
    return std::nullopt;
}

// A length written as a whole piece: "12", "12.6 cm", "5 * root(2, 2) in", "root(2, 35) km".
std::optional<double> impossibleLength(const QString& text)
{
    static const QRegularExpression length(QStringLiteral(
        "^(?:(\\d+(?:\\.\\d+)?)(?: ?\\* ?root\\(2, ?(\\d+(?:\\.\\d+)?)\\))?|root\\(2, ?(\\d+(?:\\.\\d+)?)\\))"
        "(?: ?(?:mm|cm|m|km|in|ft|yd|mi))?$"));
    const QRegularExpressionMatch m = length.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    if (!m.captured(3).isEmpty())
        return std::sqrt(m.captured(3).toDouble());
    const double factor = m.captured(1).toDouble();
    return m.captured(2).isEmpty() ? factor : factor * std::sqrt(m.captured(2).toDouble());
}

// The size a choice gives as its whole text, pi taken in: "12.6 cm", "81PI / 4 yd²", "7290PI yd²".
std::optional<double> impossibleMagnitude(const QString& text)
{
    static const QRegularExpression size(
        QStringLiteral("^(?:[A-Z] = )?(\\d[\\d,]*(?:\\.\\d+)?)? ?(PI|\\x{03C0})?(?: ?/ ?(\\d+(?:\\.\\d+)?))?"
                       "(?: ?(?:[a-z]+[\\x{00B2}\\x{00B3}]?|square \\w+))?$"));
    const QRegularExpressionMatch m = size.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    double value = m.captured(1).isEmpty() ? 1 : QString(m.captured(1)).remove(QLatin1Char(',')).toDouble();
    if (!m.captured(2).isEmpty())
        value *= 3.14159265358979323846;
    if (!m.captured(3).isEmpty())
        value /= m.captured(3).toDouble();
    return value;
}

// The lengths a question gives ("r = 9 yd", a figure's "10 cm"), the larger first; none where it gives none.
std::vector<double> impossibleGivenLengths(const QString& asked)
{
    static const QRegularExpression length(QStringLiteral(
        "(?:^|[;,=] ?)(\\d+(?:\\.\\d+)?) ?(?:mm|cm|m|km|in|ft|yd|mi)\\b(?![\\x{00B2}\\x{00B3}])|\\b[rd] = "
        "(\\d+(?:\\.\\d+)?)"));
    std::vector<double> out;
    for (auto it = length.globalMatch(asked); it.hasNext() && out.size() < 10;) {
        const QRegularExpressionMatch m = it.next();
        out.push_back((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toDouble());
    }
    std::sort(out.rbegin(), out.rend());
    return out;
}

// Numbers written with a decimal point or as a fraction.
bool impossibleHasPartNumber(const QString& text)
{
    static const QRegularExpression part(QStringLiteral("\\d\\.\\d|\\d ?/ ?\\d"));
    return part.match(text).hasMatch();
}

// The value of a number written as the catalogue prints it: "12", "5 / 2", "(5 * root(2, 3)) / 3",
// "81PI", "153 * root(2, 2)", units after it aside; none for other text.
class ImpossibleNumberReader
{
public:
    explicit ImpossibleNumberReader(const QString& text)
        : m_text(text.simplified())
    {
    }

    std::optional<double> read()
    {
        static const QRegularExpression unit(
            QStringLiteral(" ?(?:mm|cm|m|km|in|ft|yd|mi|[a-z]+[\\x{00B2}\\x{00B3}]|\\x{00B0})$"));
        m_text.remove(unit);
        const std::optional<double> value = sum(0);
        skip();
        if (!value || m_at != m_text.size() || !std::isfinite(*value))
            return std::nullopt;
        return value;
    }

private:
    void skip()
    {
        while (m_at < m_text.size() && m_text.at(m_at) == QLatin1Char(' '))
            ++m_at;
    }
    bool take(const QString& word)
    {
        skip();
        if (!QStringView(m_text).mid(m_at).startsWith(word))
            return false;
        m_at += word.size();
        return true;
    }
    std::optional<double> sum(int depth)
    {
        std::optional<double> value = product(depth);
        while (value) {
            if (take(QStringLiteral("+")))
                value = add(value, product(depth), 1);
            else if (take(QStringLiteral("-")) || take(QStringLiteral("\u2212")))
                value = add(value, product(depth), -1);
            else
                break;
        }
        return value;
    }
    static std::optional<double> add(std::optional<double> a, std::optional<double> b, int sign)
    {
        return a && b ? std::optional<double>(*a + sign * *b) : std::nullopt;
    }
    std::optional<double> product(int depth)
    {
        std::optional<double> value = factor(depth);
        while (value) {
            if (take(QStringLiteral("*"))) {
                const auto next = factor(depth);
                value = next ? std::optional<double>(*value * *next) : std::nullopt;
            } else if (take(QStringLiteral("/"))) {
                const auto next = factor(depth);
                value = next && *next != 0 ? std::optional<double>(*value / *next) : std::nullopt;
            } else if (take(QStringLiteral("PI")) || take(QStringLiteral("\u03C0"))) {
                *value *= 3.14159265358979323846;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> factor(int depth)
    {
        skip();
        if (depth > 8)
            return std::nullopt;
        if (take(QStringLiteral("-")) || take(QStringLiteral("\u2212"))) {
            const auto value = factor(depth + 1);
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        if (take(QStringLiteral("PI")) || take(QStringLiteral("\u03C0")))
            return 3.14159265358979323846;
        if (take(QStringLiteral("root(2,"))) {
            const auto value = sum(depth + 1);
            return value && *value >= 0 && take(QStringLiteral(")"))
                       ? std::optional<double>(std::sqrt(*value))
                       : std::nullopt;
        }
        if (take(QStringLiteral("("))) {
            const auto value = sum(depth + 1);
            return value && take(QStringLiteral(")")) ? value : std::nullopt;
        }
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text.at(m_at).isDigit() || m_text.at(m_at) == QLatin1Char('.') ||
                                        (m_text.at(m_at) == QLatin1Char(',') && m_at + 1 < m_text.size() &&
                                         m_text.at(m_at + 1).isDigit())))
            ++m_at;
        bool ok = false;
        const double value = QString(m_text.mid(start, m_at - start)).remove(QLatin1Char(',')).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    QString m_text;
    qsizetype m_at = 0;
};

std::optional<double> impossibleNumber(const QString& text)
{
    return ImpossibleNumberReader(text).read();
}

// The named values a choice gives ("a = 5, b = 5 * root(2, 2)"), or its lone value as `lone`'s.
std::map<QString, double> impossibleNamedValues(const QString& choice, const QString& lone)
{
    static const QRegularExpression named(QStringLiteral("(?:^|, )([a-z]) = (.+?)(?=, [a-z] = |$)"));
    std::map<QString, double> out;
    for (auto it = named.globalMatch(choice); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (const auto value = impossibleNumber(m.captured(2)))
            out[m.captured(1)] = *value;
        else
            return {};
    }
    if (out.empty() && !lone.isEmpty()) {
        if (const auto value = impossibleNumber(choice))
            out[lone] = *value;
    }
    return out;
}

// Whether the choice's values leave a leg of the marked right triangle at or beyond its hypotenuse; none
// where some side has no value.
std::optional<bool> impossibleLegAtHypotenuse(const vn::shown::ShownRightTriangle& sides,
                                              const QString& choice)
{
    if (sides.hypotenuse.size() != 1 || sides.legs.empty())
        return std::nullopt;
    QString lone;
    int unknowns = 0;
    for (const std::vector<QString>* group : {&sides.hypotenuse, &sides.legs}) {
        for (const QString& label : *group) {
            if (label.size() == 1 && label.at(0).isLower()) {
                lone = label;
                ++unknowns;
            }
        }
    }
    const std::map<QString, double> named = impossibleNamedValues(choice, unknowns == 1 ? lone : QString());
    const auto side = [&named](const QString& label) -> std::optional<double> {
        const auto at = named.find(label);
        return at != named.end() ? std::optional<double>(at->second) : impossibleNumber(label);
    };
    const auto hypotenuse = side(sides.hypotenuse[0]);
    if (!hypotenuse)
        return std::nullopt;
    bool beyond = false;
    for (const QString& label : sides.legs) {
        const auto leg = side(label);
        if (!leg)
            return std::nullopt;
        beyond = beyond || *leg >= *hypotenuse * (1 - 1e-9);
    }
    return beyond;
}

// Whether the lengths of a right triangle with its altitude to the hypotenuse, x at the choice's value, break
// what a student knows of such a figure: every length above 0, the pieces making up the hypotenuse, the
// hypotenuse the longest side, each leg the longest side of the small right triangle over its piece and so
// above the altitude; none where a label has no value or the figure has not one x. The relations of the
// similar triangles are left aside: the two given lengths fix the figure, so only the key meets them.
std::optional<bool> impossibleAltitudeFigureBroken(const vn::shown::ShownAltitudeFigure& figure,
                                                   const QString& choice)
{
    using F = vn::shown::ShownAltitudeFigure;
    std::optional<double> length[F::lengthCount];
    int unknowns = 0;
    for (int k = 0; k < F::lengthCount; ++k) {
        if (figure.labels[k].size() > 1)
            return std::nullopt;
        if (figure.labels[k].empty())
            continue;
        const QString& label = figure.labels[k].front();
        const bool unknown = label.size() == 1 && label.at(0).isLower();
        unknowns += unknown ? 1 : 0;
        length[k] = impossibleNumber(unknown ? choice : label);
        if (!length[k])
            return std::nullopt;
    }
    if (unknowns != 1)
        return std::nullopt;
    // The pieces and the whole: any two of them give the third.
    auto& whole = length[F::hypotenuse];
    auto& one = length[F::piece1];
    auto& two = length[F::piece2];
    if (!whole && one && two)
        whole = *one + *two;
    else if (whole && one && !two)
        two = *whole - *one;
    else if (whole && !one && two)
        one = *whole - *two;
    constexpr double slack = 1e-9;
    const auto below = [&length](int shorter, int longer) {
        return !length[shorter] || !length[longer] || *length[shorter] < *length[longer] * (1 - slack);
    };
    for (const auto& l : length) {
        if (l && !(*l > slack))
            return true;
    }
    const bool holds = below(F::leg1, F::hypotenuse) && below(F::leg2, F::hypotenuse) &&
                       below(F::piece1, F::hypotenuse) && below(F::piece2, F::hypotenuse) &&
                       below(F::altitude, F::hypotenuse) && below(F::altitude, F::leg1) &&
                       below(F::altitude, F::leg2) && below(F::piece1, F::leg1) && below(F::piece2, F::leg2);
    return !holds;
}

// A length a figure's label gives, in metres where it names a unit: "23.85 ft", "12", "5 * root(2, 2) in";
// the unknown ("?", "? in", a lone x) at the choice's value, in the choice's unit or else the label's.
struct ImpossibleLength
{
    double value = 0;
    bool inUnits = false;
};

std::optional<ImpossibleLength> impossibleLabelledLength(const QString& label, const QString& choice,
                                                         bool& unknown)
{
    static const QRegularExpression unitAtEnd(QStringLiteral("^(.*?) ?\\b(mm|cm|m|km|in|ft|yd|mi)$"));
    static const std::map<QString, double> metres = {
        {QStringLiteral("mm"), 0.001},  {QStringLiteral("cm"), 0.01},    {QStringLiteral("m"), 1},
        {QStringLiteral("km"), 1000},   {QStringLiteral("in"), 0.0254},  {QStringLiteral("ft"), 0.3048},
        {QStringLiteral("yd"), 0.9144}, {QStringLiteral("mi"), 1609.344}};
    const auto split = [](const QString& text) {
        const QRegularExpressionMatch m = unitAtEnd.match(text.trimmed());
        return m.hasMatch() ? std::make_pair(m.captured(1).trimmed(), m.captured(2))
                            : std::make_pair(text.trimmed(), QString());
    };
    auto [number, unit] = split(label);
    unknown = number == QLatin1String("?") || number == QLatin1String("x");
    // An unknown angle labels no length.
    if (unknown && choice.contains(QChar(0x00B0)))
        return std::nullopt;
    if (unknown) {
        const auto [chosen, chosenUnit] = split(choice);
        number = chosen;
        if (!chosenUnit.isEmpty())
            unit = chosenUnit;
    }
    const std::optional<double> value = impossibleNumber(number);
    if (!value)
        return std::nullopt;
    return ImpossibleLength{unit.isEmpty() ? *value : *value * metres.at(unit), !unit.isEmpty()};
}

// The lengths of a figure's labelled pieces, the unknown at the choice's value; none where a piece has not
// one readable label, the pieces mix lengths with and without units, or the choice has no piece's unknown.
std::optional<std::vector<std::optional<double>>>
impossibleLabelledLengths(const std::vector<const std::vector<QString>*>& pieces, const QString& choice)
{
    std::vector<std::optional<double>> out;
    int unknowns = 0, inUnits = 0, read = 0;
    for (const std::vector<QString>* labels : pieces) {
        out.emplace_back();
        if (labels->empty())
            continue;
        bool unknown = false;
        const auto length =
            labels->size() == 1 ? impossibleLabelledLength(labels->front(), choice, unknown) : std::nullopt;
        if (!length)
            return std::nullopt;
        unknowns += unknown ? 1 : 0;
        inUnits += length->inUnits ? 1 : 0;
        ++read;
        out.back() = length->value;
    }
    if (unknowns != 1 || (inUnits != 0 && inUnits != read))
        return std::nullopt;
    return out;
}

// Whether the height, at the choice's value where it is the unknown, reaches some labelled slanted side
// between the lines it runs across, or a side the unknown is stays at or below it; none where the height or
// no side has a value, or neither is the unknown.
std::optional<bool> impossibleHeightReachesASide(const vn::shown::ShownHeightBesideSides& figure,
                                                 const QString& choice)
{
    std::vector<const std::vector<QString>*> pieces{&figure.height};
    for (const std::vector<QString>& side : figure.sides)
        pieces.push_back(&side);
    const auto lengths = impossibleLabelledLengths(pieces, choice);
    if (!lengths || !lengths->front())
        return std::nullopt;
    const double height = *lengths->front();
    bool sides = false, reaches = false;
    for (size_t k = 1; k < lengths->size(); ++k) {
        const auto& side = (*lengths)[k];
        sides = sides || side.has_value();
        reaches = reaches || (side && !(height > 0 && height < *side * (1 - 1e-9)));
    }
    if (!sides)
        return std::nullopt;
    return reaches;
}

// Whether the diagonals and sides of a ticked kite or rhombus, the unknown at the choice's value, break what
// its right triangles give: half a diagonal the other's line cuts square at its middle is a leg whose
// hypotenuse is each side, so below it; the other diagonal is longer than its part beside a side, the other
// leg of that side's triangle. None where no length is the unknown or nothing is compared.
std::optional<bool> impossibleDiagonalBreaksItsSides(const vn::shown::ShownTickedQuadrilateral& figure,
                                                     const QString& choice)
{
    std::vector<const std::vector<QString>*> pieces;
    for (const std::vector<QString>& side : figure.sides)
        pieces.push_back(&side);
    for (const std::vector<QString>& diagonal : figure.diagonals)
        pieces.push_back(&diagonal);
    for (const std::vector<QString>& part : figure.parts)
        pieces.push_back(&part);
    auto lengths = impossibleLabelledLengths(pieces, choice);
    if (!lengths)
        return std::nullopt;
    constexpr double slack = 1e-9;
    bool compared = false, broken = false;
    for (const auto& l : *lengths)
        broken = broken || (l && !(*l > 0));
    // Sides of the same ticks are one length; a bisected diagonal's halves are one, half the whole.
    for (int k = 0; k < 4; ++k) {
        for (int j = 0; j < 4; ++j) {
            if (!(*lengths)[size_t(k)] && (*lengths)[size_t(j)] && figure.ticks[j] == figure.ticks[k])
                (*lengths)[size_t(k)] = (*lengths)[size_t(j)];
        }
    }
    for (int k = 0; k < 2; ++k) {
        auto& whole = (*lengths)[size_t(4 + k)];
        auto& one = (*lengths)[size_t(6 + k)];
        auto& two = (*lengths)[size_t(6 + k + 2)];
        if (!figure.bisected[k])
            continue;
        if (!one && two)
            one = two;
        if (!two && one)
            two = one;
        if (!whole && one)
            whole = 2 * *one;
    }
    // A part from the crossing to a corner is a leg of the right triangle whose hypotenuse is each side
    // there.
    for (int k = 0; k < 4 && (figure.bisected[0] || figure.bisected[1]); ++k) {
        const auto& part = (*lengths)[size_t(6 + k)];
        for (const int side : {(k + 3) % 4, k}) {
            const auto& s = (*lengths)[size_t(side)];
            if (part && s) {
                compared = true;
                broken = broken || !(*part < *s * (1 - slack));
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        const auto& diagonal = (*lengths)[size_t(4 + k)];
        const auto& other = (*lengths)[size_t(4 + 1 - k)];
        if (!figure.bisected[k] || !diagonal)
            continue;
        const double half = *diagonal / 2;
        for (int side = 0; side < 4; ++side) {
            const auto& s = (*lengths)[size_t(side)];
            if (!s)
                continue;
            compared = true;
            broken = broken || !(half < *s * (1 - slack));
            if (other && half < *s) {
                broken = broken || !(*other > std::sqrt(*s * *s - half * half) * (1 + slack));
            }
        }
    }
    if (!compared)
        return std::nullopt;
    return broken;
}

// The probabilities a question gives and the one it asks ("?"): P(A), P(B), P(A and B), P(A or B), a
// complement read as its event's; conditional ones aside.
struct ImpossibleEvents
{
    std::map<QString, double> given;
    QString asked;
};

std::optional<ImpossibleEvents> impossibleEvents(const QString& text)
{
    static const QRegularExpression probability(
        QStringLiteral("P\\((.{1,12}?)\\) = (\\?|\\d+ ?/ ?\\d+|\\d*\\.?\\d+)(?=,| ;|$)"));
    ImpossibleEvents out;
    for (auto it = probability.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString name = m.captured(1);
        name.remove(QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        bool complement = false;
        if (name.startsWith(QLatin1String("not"))) {
            name = name.mid(3);
            complement = true;
        } else if (name.endsWith(QLatin1String("^c"))) {
            name.chop(2);
            complement = true;
        }
        name.replace(QChar(0x2229), QLatin1String("and")).replace(QChar(0x222A), QLatin1String("or"));
        if (name != QLatin1String("A") && name != QLatin1String("B") && name != QLatin1String("AandB") &&
            name != QLatin1String("AorB"))
            continue;
        if (m.captured(2) == QLatin1String("?")) {
            if (complement || !out.asked.isEmpty())
                return std::nullopt;
            out.asked = name;
            continue;
        }
        const auto value = impossibleNumber(m.captured(2));
        if (!value)
            return std::nullopt;
        out.given[name] = complement ? 1 - *value : *value;
    }
    if (out.asked.isEmpty())
        return std::nullopt;
    return out;
}

// Whether the events' probabilities, the asked one at `value`, break a bound any two events keep.
bool impossibleEventsBreakABound(ImpossibleEvents events, double value)
{
    events.given[events.asked] = value;
    const auto known = [&events](const char* name) { return events.given.count(QLatin1String(name)) > 0; };
    const auto p = [&events](const char* name) { return events.given.at(QLatin1String(name)); };
    constexpr double slack = 1e-9;
    bool broken = false;
    if (known("A") && known("B") && known("AandB"))
        broken = broken || p("AandB") > std::min(p("A"), p("B")) + slack ||
                 p("AandB") < p("A") + p("B") - 1 - slack;
    if (known("A") && known("B") && known("AorB"))
        broken =
            broken || p("AorB") < std::max(p("A"), p("B")) - slack || p("AorB") > p("A") + p("B") + slack;
    for (const char* one : {"A", "B"}) {
        if (known(one) && known("AandB"))
            broken = broken || p("AandB") > p(one) + slack;
        if (known(one) && known("AorB"))
            broken = broken || p("AorB") < p(one) - slack;
    }
    if (known("AandB") && known("AorB"))
        broken = broken || p("AandB") > p("AorB") + slack;
    return broken;
}

// The ratios a text writes ("9 : 4", "81 : 16"), as their values.
std::vector<double> impossibleRatios(const QString& text)
{
    static const QRegularExpression ratio(
        QStringLiteral("(?<![\\d.])(\\d+(?:\\.\\d+)?) : (\\d+(?:\\.\\d+)?)(?![\\d.])"));
    std::vector<double> out;
    for (auto it = ratio.globalMatch(text); it.hasNext() && out.size() < 6;) {
        const QRegularExpressionMatch m = it.next();
        const double below = m.captured(2).toDouble();
        out.push_back(below > 0 ? m.captured(1).toDouble() / below : HUGE_VAL);
    }
    return out;
}

// Whether the ratios of a choice stand on both sides of 1 or at 1, or on the other side from the two
// measures of one kind the question gives, the first over the second; none where it writes no ratio.
std::optional<bool> impossibleRatiosApart(const QString& asked, const QString& choice)
{
    const std::vector<double> ratios = impossibleRatios(choice);
    if (ratios.empty())
        return std::nullopt;
    const auto side = [](double r) { return r > 1 + 1e-9 ? 1 : r < 1 - 1e-9 ? -1 : 0; };
    int sides = 0;
    for (const double r : ratios) {
        const int s = side(r);
        if (s == 0 || (sides != 0 && s != sides))
            return true;
        sides = s;
    }
    std::map<QString, std::vector<double>> measures;
    for (const ImpossibleMeasure& m : impossibleMeasures(asked)) {
        if (!m.name.isEmpty())
            measures[m.name].push_back(m.value);
    }
    for (const auto& [name, values] : measures) {
        if (values.size() == 2 && side(values[0] / values[1]) != 0 && side(values[0] / values[1]) != sides)
            return true;
    }
    return false;
}

// The surface area and volume a text names ("SA = 4288 yd², V = 15360 yd³"), once each, or none.
std::optional<std::pair<double, double>> impossibleAreaAndVolume(const QString& text)
{
    double area = -1, volume = -1;
    for (const ImpossibleMeasure& m : impossibleMeasures(text)) {
        const bool isArea = m.name == QLatin1String("SA");
        if (!isArea && m.name != QLatin1String("V"))
            continue;
        double& slot = isArea ? area : volume;
        if (slot >= 0 || m.value <= 0)
            return std::nullopt;
        slot = m.value;
    }
    if (area < 0 || volume < 0)
        return std::nullopt;
    return std::make_pair(area, volume);
}

// The scale factors a solid's area and volume give beside another's (the square root of the areas' ratio,
// the cube root of the volumes'), more than their whole-number rounding allows apart.
bool impossibleScalesApart(std::pair<double, double> given, std::pair<double, double> other)
{
    const double byArea = std::sqrt(other.first / given.first);
    const double byVolume = std::cbrt(other.second / given.second);
    const double rounding =
        (0.5 / other.first + 0.5 / given.first) / 2 + (0.5 / other.second + 0.5 / given.second) / 3;
    return std::fabs(byArea / byVolume - 1) > rounding + 1e-6;
}

// Whether a measure `value` of the one the question asks, read as each labelled measure in x that the key
// fits, leaves some labelled measure in x at 0 or below or past its bound (180 for an angle or a minor arc
// at the key, 180 to 360 for a major arc where the figure has arcs, none for a segment) under every such
// reading; none where no reading fits the key.
std::optional<bool> impossibleMeasureBreaksTheFigure(const QString& asked, double key, double value,
                                                     bool degrees)
{
    const bool arcs = asked.contains(QLatin1String("arc"));
    std::vector<ImpossibleLinear> measures;
    for (const ImpossibleLinear& m : impossibleGivenLinear(asked, true)) {
        if (m.letter == QLatin1Char('x') && m.coefficient != 0)
            measures.push_back(m);
    }
    if (measures.empty())
        return std::nullopt;
    const auto fits = [&](double x, double keyX) {
        for (const ImpossibleLinear& m : measures) {
            const double at = m.coefficient * x + m.constant;
            const double atKey = m.coefficient * keyX + m.constant;
            const bool major = degrees && arcs && atKey > 180;
            const double high = !degrees ? HUGE_VAL : major ? 360 : 180;
            const double low = major ? 180 : 0;
            if (!(at > low + 1e-9 && at < high - 1e-9))
                return false;
        }
        return true;
    };
    // The asked measure written in x is the one reading; otherwise readings at which the key's x is whole
    // are the likeliest, and others count only where there are none.
    const QStringList pieces = impossiblePieces(asked);
    const auto named = std::find_if(pieces.begin(), pieces.end(), [](const QString& piece) {
        return impossibleNamedMeasure().match(piece).hasMatch();
    });
    const std::vector<ImpossibleLinear> namedLinear =
        named == pieces.end() ? std::vector<ImpossibleLinear>() : impossibleGivenLinear(*named, true);
    std::vector<const ImpossibleLinear*> readings, whole;
    for (const ImpossibleLinear& m : measures) {
        if (namedLinear.size() == 1 && (m.coefficient != namedLinear[0].coefficient ||
                                        m.constant != namedLinear[0].constant))
            continue;
        const double keyX = (key - m.constant) / m.coefficient;
        if (!fits(keyX, keyX))
            continue;
        readings.push_back(&m);
        if (std::fabs(keyX - std::round(keyX)) < 1e-9)
            whole.push_back(&m);
    }
    const std::vector<const ImpossibleLinear*>& kept = whole.empty() ? readings : whole;
    if (kept.empty())
        return std::nullopt;
    return std::none_of(kept.begin(), kept.end(), [&](const ImpossibleLinear* m) {
        return fits((value - m->constant) / m->coefficient, (key - m->constant) / m->coefficient);
    });
}

// Why the question's choices hold one the check finds impossible on its face, or empty.
QString impossibleFault(ImpossibleCheck check, const ImpossibleQuestion& q)
{
    const int n = int(q.choices.size());
    if (q.answer < 0 || q.answer >= n)
        return {};
    const QString& key = q.choices[size_t(q.answer)];
    for (int i = 0; i < n; ++i) {
        const QString& text = q.choices[size_t(i)];
        const bool wrong = i != q.answer;
        const std::vector<ImpossibleMeasure> measures = impossibleMeasures(text);
        switch (check) {
        case impossibleZeroMeasure:
            // A right answer of 0° is the question's own (the angle whose tangent is 0).
            for (const ImpossibleMeasure& m : measures) {
                if (m.value <= 0 && (impossibleIsAreaOrVolume(m) || (wrong && impossibleIsAngle(m))))
                    return text;
            }
            break;
        case impossibleRightOrZeroAcute: {
            // An angle found from a trigonometric ratio to the nearest degree, where the key is acute.
            if (!q.asked.contains(QLatin1String("nearest degree")))
                return {};
            const auto keyed = impossibleMeasures(key);
            if (keyed.size() != 1 || !impossibleIsAngle(keyed[0]) || keyed[0].value <= 0 ||
                keyed[0].value >= 90)
                return {};
            for (const ImpossibleMeasure& m : measures) {
                if (impossibleIsAngle(m) && (m.value <= 0 || m.value >= 90))
                    return text;
            }
            break;
        }
        case impossibleRatioAboveOne: {
            // The question asks for the sine or cosine itself ("sin A", "cos 40°"), not for an angle.
            static const QRegularExpression asksRatio(
                QStringLiteral("(?:^|; )(?:sin|cos) (?:[A-Z]|\\d+\\x{00B0})(?: ;|$)"));
            if (!asksRatio.match(q.asked).hasMatch())
                return {};
            const auto& value = q.values[size_t(i)];
            if (value && value->second.isEmpty() && std::fabs(value->first) > 1 + 1e-9)
                return text;
            break;
        }
        case impossibleSurfaceBelowLateral: {
            // Named ("LA = ..., SA = ..."), or the two areas in the order the question asks for them.
            double lateral = -1, surface = -1;
            std::vector<double> areas;
            for (const ImpossibleMeasure& m : measures) {
                if (m.name == QLatin1String("LA") || m.name == QLatin1String("L"))
                    lateral = m.value;
                if (m.name == QLatin1String("SA") || m.name == QLatin1String("S"))
                    surface = m.value;
                if (impossibleIsAreaOrVolume(m))
                    areas.push_back(m.value);
            }
            const int lateralAt = int(q.asked.indexOf(QLatin1String("lateral area")));
            const int surfaceAt = int(q.asked.indexOf(QLatin1String("surface area")));
            if ((lateral < 0 || surface < 0) && areas.size() == 2 && lateralAt >= 0 && surfaceAt >= 0) {
                lateral = areas[lateralAt < surfaceAt ? 0 : 1];
                surface = areas[lateralAt < surfaceAt ? 1 : 0];
            }
            if (lateral >= 0 && surface >= 0 && surface < lateral)
                return text;
            break;
        }
        case impossibleOrdersApart: {
            // Numbers of one kind, all positive: plain ("8,008", "12 cm") or one named measure ("V = 16 m³").
            const auto single = [&q](int k) -> std::optional<std::pair<double, QString>> {
                if (q.values[size_t(k)])
                    return q.values[size_t(k)];
                const std::vector<ImpossibleMeasure> named = impossibleMeasures(q.choices[size_t(k)]);
                if (named.size() != 1 || named[0].name.isEmpty())
                    return std::nullopt;
                return std::make_pair(named[0].value, named[0].name + QLatin1Char(' ') + named[0].unit);
            };
            const auto value = single(i);
            if (!value || value->first <= 0)
                return {};
            double nearest = HUGE_VAL;
            for (int k = 0; k < n; ++k) {
                if (k == i)
                    continue;
                const auto other = single(k);
                if (!other || other->first <= 0 || other->second != value->second)
                    return {};
                nearest =
                    std::min(nearest, std::max(value->first / other->first, other->first / value->first));
            }
            if (nearest > 1000)
                return text;
            break;
        }
        case impossibleAbsoluteOfNegative: {
            // Bars round a leading minus sign, beside a key that needs no outer bars. Only an opening bar
            // counts: in "(|x| - 9)" the minus follows the closing one.
            static const QRegularExpression negativeInBars(QStringLiteral("\\|\\(?\\s*[\\-\\x{2212}]"));
            if (!wrong || key.startsWith(QLatin1Char('|')))
                break;
            for (auto it = negativeInBars.globalMatch(text); it.hasNext();) {
                const qsizetype at = it.next().capturedStart();
                if (QStringView(text).left(at).count(QLatin1Char('|')) % 2 == 0)
                    return text;
            }
            break;
        }
        case impossibleNegativeMeasure: {
            // A value of x that makes a measure the question gives in x negative. Where the question asks
            // for a length or measure found after solving ("Find the measure of ...", "Find [measure of
            // segment EK] if ..."), the numbers offered are that measure, not x.
            static const QRegularExpression xValue(QStringLiteral("^(?:x = )?(-?\\d+(?:\\.\\d+)?)$"));
            static const QRegularExpression asksMeasure(
                QStringLiteral("Find (?:the (?:missing )?(?:length|measure)|\\[measure of segment)"));
            // An x of an equation or a line ("Find the slope of ... y = 3x") is no measure.
            static const QRegularExpression asksX(QStringLiteral("Solve for \\[?x\\b|value of \\[?x\\b"));
            const QRegularExpressionMatch m = xValue.match(text);
            if (!wrong || !m.hasMatch() || !asksX.match(q.asked).hasMatch() ||
                asksMeasure.match(q.asked).hasMatch())
                break;
            const double x = m.captured(1).toDouble();
            for (const auto& [coefficient, constant] : impossibleGivenInX(q.asked)) {
                if (coefficient * x + constant <= 0)
                    return text;
            }
            break;
        }
        case impossiblePartAboveWhole: {
            // The whole circle's from the one length given, taken as the radius: were it the diameter, the
            // whole would be smaller still.
            const bool sector =
                q.asked.contains(QLatin1String("sector area")) && !q.asked.contains(QLatin1String("arc"));
            const bool arc =
                q.asked.contains(QLatin1String("arc length")) && !q.asked.contains(QLatin1String("area"));
            const std::vector<double> lengths = impossibleGivenLengths(q.asked);
            if ((!sector && !arc) || lengths.size() != 1)
                return {};
            const double r = lengths[0];
            const double whole = sector ? 3.14159265358979323846 * r * r : 2 * 3.14159265358979323846 * r;
            const std::optional<double> size = impossibleMagnitude(text);
            // Rounded to tenths at most.
            if (size && *size > whole * (1 + 1e-6) + 0.05)
                return text;
            break;
        }
        case impossibleSimilarSolidsOrder: {
            // Two similar solids' surface areas and volumes, one of them asked: the solid with the larger
            // area has the larger volume.
            static const QRegularExpression solids(
                QStringLiteral("Solid #1 ; SA = (\\?|[\\d,.]+)[^;]*; V = (\\?|[\\d,.]+)[^;]*; Solid #2 ; SA "
                               "= (\\?|[\\d,.]+)[^;]*; "
                               "V = (\\?|[\\d,.]+)"));
            const QRegularExpressionMatch m = solids.match(q.asked);
            const std::optional<double> size = impossibleMagnitude(text);
            if (q.asked.contains(QLatin1String("smaller figure")) &&
                q.asked.contains(QLatin1String("larger"))) {
                // The larger solid's area and volume, those of the smaller given: every part of a choice
                // above the smaller's.
                std::map<QString, double> smaller;
                for (const ImpossibleMeasure& given : impossibleMeasures(q.asked))
                    smaller[given.name] = given.value;
                for (const ImpossibleMeasure& part : measures) {
                    const auto given = smaller.find(part.name);
                    if (!part.name.isEmpty() && given != smaller.end() && part.value <= given->second)
                        return text;
                }
                break;
            }
            if (!m.hasMatch() || !size)
                return {};
            double slots[4];
            int asked = 0;
            for (int k = 0; k < 4; ++k) {
                const QString slot = m.captured(k + 1);
                asked += slot == QLatin1String("?") ? 1 : 0;
                slots[k] =
                    slot == QLatin1String("?") ? *size : QString(slot).remove(QLatin1Char(',')).toDouble();
            }
            const auto sign = [](double d) { return d > 1e-9 ? 1 : d < -1e-9 ? -1 : 0; };
            if (asked == 1 && sign(slots[2] - slots[0]) != sign(slots[3] - slots[1]))
                return text;
            break;
        }
        case impossibleProbabilityOutside: {
            static const QRegularExpression asksChance(QStringLiteral("probability|P\\([^)]*\\) = \\?"));
            if (!asksChance.match(q.asked).hasMatch())
                return {};
            const auto& value = q.values[size_t(i)];
            if (!value)
                break;
            const QString rest = value->second.trimmed();
            const bool percent = rest.startsWith(QLatin1Char('%'));
            if (!rest.isEmpty() && !percent && !rest.startsWith(QLatin1String("~=")) &&
                !rest.startsWith(QChar(0x2248)))
                break;
            const double p = percent ? value->first / 100 : value->first;
            if (p < -1e-9 || p > 1 + 1e-9)
                return text;
            break;
        }
        case impossibleCountNotWhole: {
            static const QRegularExpression asksCount(QStringLiteral("\\bHow many\\b|\\b(?:comb|perm)\\("));
            const auto& keyed = q.values[size_t(q.answer)];
            const auto& value = q.values[size_t(i)];
            const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-9; };
            if (!asksCount.match(q.asked).hasMatch() || !keyed || !keyed->second.isEmpty() ||
                !whole(keyed->first))
                return {};
            if (value && value->second.isEmpty() && !whole(value->first))
                return text;
            break;
        }
        case impossibleCoordinatesOffTheData: {
            // A rotation, reflection or translation of a figure on the grid, whose image the key puts on the
            // grid; the other endpoint from whole endpoint and midpoint; a midpoint of whole endpoints, which
            // is whole or a half.
            static const QRegularExpression moves(
                QStringLiteral("\\b(?:rotation|reflection|translation)\\b"));
            const bool image = q.asked.contains(QLatin1String("Find the vertices of the image")) &&
                               moves.match(q.asked).hasMatch() &&
                               !q.asked.contains(QLatin1String("dilation"));
            const int data = int(q.asked.indexOf(QLatin1String(" ; ")));
            const bool midpoint = q.asked.startsWith(QLatin1String("Find the midpoint")) && data >= 0 &&
                                  !impossibleHasPartNumber(q.asked.mid(data));
            if (image) {
                if (impossibleHasPartNumber(key))
                    return {};
                if (impossibleHasPartNumber(text))
                    return text;
            } else if (midpoint) {
                if (q.asked.contains(QLatin1String("Endpoint"))) {
                    if (impossibleHasPartNumber(text))
                        return text;
                    break;
                }
                static const QRegularExpression notHalf(QStringLiteral("/ ?(?!2\\b)\\d|\\.(?!5\\b)\\d"));
                if (notHalf.match(text).hasMatch())
                    return text;
            } else {
                return {};
            }
            break;
        }
        case impossibleLegBeyondHypotenuse: {
            // A right triangle's two given sides and x: the key with them meets the theorem of Pythagoras as
            // a leg (the longer given side the hypotenuse, above every leg) or as the hypotenuse (above
            // both).
            std::vector<double> given;
            bool asksSide = false;
            // A figure naming more than three points is no lone right triangle (a trapezoid's bases and
            // median of 6, 10 and 8 would pass for one).
            int points = 0;
            for (const QString& piece : impossiblePieces(q.asked)) {
                asksSide = asksSide || piece == QLatin1String("x");
                points += piece.size() == 1 && piece.at(0).isUpper() ? 1 : 0;
                if (const auto length = impossibleLength(piece))
                    given.push_back(*length);
            }
            const auto keyed = impossibleLength(key);
            const auto length = impossibleLength(text);
            if (!asksSide || given.size() != 2 || points > 3 || !keyed ||
                !impossibleGivenLinear(q.asked).empty())
                return {};
            const double shorter = std::min(given[0], given[1]), longer = std::max(given[0], given[1]);
            // Rounded to tenths at most where the directions ask for rounding; else exact, since sides 12
            // and 17 of an isosceles triangle would pass for the legs of one whose hypotenuse is 17.
            static const QRegularExpression rounds(QStringLiteral("\\bround|nearest tenth"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const double near = rounds.match(q.asked).hasMatch() ? 0.06 : 1e-6;
            const bool leg = std::fabs(std::sqrt(longer * longer - shorter * shorter) - *keyed) < near;
            const bool hypotenuse = std::fabs(std::hypot(shorter, longer) - *keyed) < near;
            if (wrong && length && ((leg && *length >= longer) || (hypotenuse && *length <= longer)))
                return text;
            break;
        }
        case impossibleUnknownsOffTheFigure: {
            // Each measure the figure writes in x or y, at the key's values, stands below 180 (an angle, a
            // minor arc) or above (a major arc); at a wrong choice's values it stays so, and above 0. Read
            // where the measures are angles and arcs: systems in x and y, and questions that show degrees.
            static const QRegularExpression asksMeasure(
                QStringLiteral("Find (?:the (?:missing )?(?:length|measure)|\\[measure of segment)"));
            static const QRegularExpression asksX(QStringLiteral("Solve for \\[?x\\]?(?! and)"));
            // A lone x where the figure's numbers are all degrees, so that its measures in x are angles too.
            static const QRegularExpression bareNumber(
                QStringLiteral("^-?\\d+(?:\\.\\d+)?(?: ?(?:mm|cm|m|km|in|ft|yd|mi))?$"));
            const QStringList pieces = impossiblePieces(q.asked);
            const bool lone = asksX.match(q.asked).hasMatch() && !asksMeasure.match(q.asked).hasMatch() &&
                              q.asked.contains(QChar(0x00B0)) &&
                              std::none_of(pieces.begin(), pieces.end(), [](const QString& piece) {
                                  return bareNumber.match(piece.trimmed()).hasMatch();
                              });
            const auto atKey = impossibleUnknowns(key, lone);
            const auto at = impossibleUnknowns(text, lone);
            if (!atKey || (atKey->size() < 2 && !lone))
                return {};
            if (!wrong || !at)
                break;
            for (const ImpossibleLinear& measure : impossibleGivenLinear(q.asked)) {
                if (!atKey->count(measure.letter) || !at->count(measure.letter))
                    continue;
                const double keyed = measure.coefficient * atKey->at(measure.letter) + measure.constant;
                const double value = measure.coefficient * at->at(measure.letter) + measure.constant;
                const double low = keyed > 180 ? 180 : 0;
                const double high = keyed >= 180 ? 360 : 180;
                if (!(value > low && value < high))
                    return text;
            }
            break;
        }
        case impossibleSideBeyondMarkedHypotenuse: {
            if (!q.rightTriangle || impossibleLegAtHypotenuse(*q.rightTriangle, key) != false)
                return {};
            if (wrong && impossibleLegAtHypotenuse(*q.rightTriangle, text) == true)
                return text;
            break;
        }
        case impossibleAltitudeFigureOfNoTriangle: {
            if (!q.altitudeFigure || impossibleAltitudeFigureBroken(*q.altitudeFigure, key) != false)
                return {};
            if (wrong && impossibleAltitudeFigureBroken(*q.altitudeFigure, text) == true)
                return text;
            break;
        }
        case impossibleHeightBeyondSlantedSide: {
            // Each height the key leaves below its sides.
            bool read = false;
            for (const vn::shown::ShownHeightBesideSides& height : q.heightsBesideSides) {
                if (impossibleHeightReachesASide(height, key) != false)
                    continue;
                read = true;
                if (wrong && impossibleHeightReachesASide(height, text) == true)
                    return text;
            }
            if (!read)
                return {};
            break;
        }
        case impossibleDiagonalBeyondItsSides: {
            if (!q.tickedQuadrilateral ||
                impossibleDiagonalBreaksItsSides(*q.tickedQuadrilateral, key) != false)
                return {};
            if (wrong && impossibleDiagonalBreaksItsSides(*q.tickedQuadrilateral, text) == true)
                return text;
            break;
        }
        case impossibleProbabilitiesOfNoEvents: {
            const auto events = impossibleEvents(q.asked);
            const auto& keyed = q.values[size_t(q.answer)];
            const auto& value = q.values[size_t(i)];
            if (!events || !keyed || !keyed->second.isEmpty() ||
                impossibleEventsBreakABound(*events, keyed->first))
                return {};
            if (wrong && value && value->second.isEmpty() &&
                impossibleEventsBreakABound(*events, value->first))
                return text;
            break;
        }
        case impossibleRatiosOfNoSimilarFigures: {
            if (!q.asked.contains(QLatin1String("similar")) || impossibleRatiosApart(q.asked, key) != false)
                return {};
            if (wrong && impossibleRatiosApart(q.asked, text) == true)
                return text;
            break;
        }
        case impossiblePartsOfNoSimilarSolid: {
            // The other solid's surface area and volume, the one solid's given.
            const auto given = impossibleAreaAndVolume(q.asked);
            const auto keyed = impossibleAreaAndVolume(key);
            const auto parts = impossibleAreaAndVolume(text);
            if (!q.asked.contains(QLatin1String("similar")) || !given || !keyed ||
                impossibleScalesApart(*given, *keyed))
                return {};
            if (wrong && parts && impossibleScalesApart(*given, *parts))
                return text;
            break;
        }
        case impossibleMeasureOffTheFigure: {
            // A measure found after solving for x: the asked measure is one the figure labels in x.
            static const QRegularExpression asksMeasure(
                QStringLiteral("Find (?:the (?:missing )?(?:length|measure)|\\[measure of)"));
            const auto& keyed = q.values[size_t(q.answer)];
            const auto& value = q.values[size_t(i)];
            const auto measure = [](const std::optional<std::pair<double, QString>>& v) {
                return v && (v->second.isEmpty() || v->second == QStringLiteral("\u00B0"));
            };
            if (!asksMeasure.match(q.asked).hasMatch() || !measure(keyed))
                return {};
            const bool degrees = keyed->second == QStringLiteral("\u00B0");
            if (!impossibleMeasureBreaksTheFigure(q.asked, keyed->first, keyed->first, degrees).has_value())
                return {};
            if (wrong && measure(value) &&
                impossibleMeasureBreaksTheFigure(q.asked, keyed->first, value->first, degrees) == true)
                return text;
            break;
        }
        case impossibleTwoNamesOfTheSolid:
            // A cube is a square prism and a rectangular prism; a square prism is a rectangular prism.
            if (wrong && (key == QLatin1String("square prism") || key == QLatin1String("cube")) &&
                (text == QLatin1String("rectangular prism") ||
                 (key == QLatin1String("cube") && text == QLatin1String("square prism"))))
                return text;
            break;
        default:
            break;
        }
    }
    return {};
}

// KNOWN FAILURES, to be mended: "class check" for the checks a class fails in one of its records at some
// seed base. A row that passes is reported, not failed; strike it once its class passes at several bases.
const std::vector<const char*> impossibleKnownFailing = {
};

bool impossibleIsKnownFailing(const std::string& entry)
{
    return std::any_of(std::begin(impossibleKnownFailing), std::end(impossibleKnownFailing),
                       [&entry](const char* known) { return entry == known; });
}

// A class's faults over its records: per check the count and the first one, with its record and seed.
struct ImpossibleTally
{
    std::array<int, impossibleCheckCount> faults{};
    std::array<std::string, impossibleCheckCount> first;
};

void impossiblePlayRecord(const SampledRecord& record, bool dump, bool print, ImpossibleTally& tally)
{
    std::array<int, impossibleCheckCount> faults{};
    for (const SampledQuestion& q : record.questions) {
        const ImpossibleQuestion read = impossibleRead(q);
        std::string line =
            record.name + " seed " + std::to_string(q.seed) + ": " + read.asked.toStdString() + " ||";
        for (size_t i = 0; i < read.choices.size(); ++i)
            line += " " + read.choices[i].toStdString() + (int(i) == read.answer ? " (answer) |" : " |");
        if (read.rightTriangle) {
            line += " right triangle: hypotenuse";
            for (const QString& side : read.rightTriangle->hypotenuse)
                line += " " + side.toStdString();
            line += ", legs";
            for (const QString& side : read.rightTriangle->legs)
                line += " " + side.toStdString();
        }
        if (read.altitudeFigure) {
            static const char* const names[] = {"leg 1",   "leg 2",    "piece 1",
                                                "piece 2", "altitude", "hypotenuse"};
            line += " altitude figure:";
            for (int k = 0; k < vn::shown::ShownAltitudeFigure::lengthCount; ++k)
                for (const QString& label : read.altitudeFigure->labels[k])
                    line += std::string(" ") + names[k] + " " + label.toStdString();
        }
        const auto labels = [](const std::vector<QString>& texts) {
            std::string out;
            for (const QString& text : texts)
                out += " " + text.toStdString();
            return out.empty() ? std::string(" -") : out;
        };
        for (const vn::shown::ShownHeightBesideSides& height : read.heightsBesideSides) {
            line += " height" + labels(height.height) + ", slanted sides";
            for (const std::vector<QString>& side : height.sides)
                line += labels(side);
        }
        if (const auto& shape = read.tickedQuadrilateral) {
            line += " ticked quadrilateral: sides";
            for (const std::vector<QString>& side : shape->sides)
                line += labels(side);
            for (int k = 0; k < 2; ++k) {
                if (shape->drawn[k])
                    line += std::string(shape->bisected[k] ? ", bisected diagonal" : ", diagonal") +
                            labels(shape->diagonals[k]);
            }
        }
        if (dump)
            std::printf("impossible %s\n", line.c_str());
        for (int c = 0; c < impossibleCheckCount; ++c) {
            const QString fault = impossibleFault(ImpossibleCheck(c), read);
            if (fault.isEmpty())
                continue;
            ++faults[size_t(c)];
            if (tally.faults[size_t(c)]++ == 0)
                tally.first[size_t(c)] = fault.toStdString() + " in " + line;
        }
    }
    for (int c = 0; print && c < impossibleCheckCount; ++c) {
        if (faults[size_t(c)] > 0)
            std::printf("impossible count %s %s: %d of %zu\n", record.name.c_str(), impossibleCheckNames[c],
                        faults[size_t(c)], record.questions.size());
    }
}

void impossibleReport(const std::string& className, const ImpossibleTally& tally)
{
    for (int c = 0; c < impossibleCheckCount; ++c) {
        const int faults = tally.faults[size_t(c)];
        const std::string entry = className + " " + impossibleCheckNames[c];
        const std::string base = " at seed base " + std::to_string(vnSeedBase().base);
        if (faults > 0 && !impossibleIsKnownFailing(entry))
            ADD_FAILURE() << entry << base << ": " << faults << " questions, first "
                          << tally.first[size_t(c)];
        else if (faults > 0)
            std::printf("impossible known failure %s%s: %d questions, first %s\n", entry.c_str(),
                        base.c_str(), faults, tally.first[size_t(c)].c_str());
        else if (impossibleIsKnownFailing(entry))
            std::printf("impossible known failure %s passes%s\n", entry.c_str(), base.c_str());
    }
}

void walkImpossibleChoices(int part)
{
    ASSERT_TRUE(vnSeedBaseValid());
    ASSERT_TRUE(catalogueMoreRecordsKnown());
    const std::string dump = qEnvironmentVariable("VN_IMPOSSIBLE_CHOICES").toStdString();
    const bool print = qEnvironmentVariableIntValue("VN_IMPOSSIBLE_COUNTS") != 0;
    std::map<std::string, ImpossibleTally> tallies;
    for (const SampledRecord& record : catalogueSample(size_t(part)))
        impossiblePlayRecord(record, dump == "all" || dump == record.className, print,
                             tallies[record.className]);
    for (const auto& [className, tally] : tallies)
        impossibleReport(className, tally);
}

} // namespace

// Each check on questions as the catalogue prints them: the choice it strikes out, or none where every
// choice could be so.
TEST(ImpossibleChoices, EachCheckStrikesOutWhatNoFigureCanHave)
{
    const auto numbers = [](std::vector<double> v, const QString& rest = QString()) {
        std::vector<std::optional<std::pair<double, QString>>> out;
        for (const double n : v)
            out.push_back(std::make_pair(n, rest));
        return out;
    };
    const QString degree = QStringLiteral("\u00B0");
    const struct
    {
        const char* name;
        ImpossibleCheck check;
        const char* asked;
        std::vector<QString> choices;
        std::vector<std::optional<std::pair<double, QString>>> values;
        int answer;
        const char* struck;
    } rows[] = {
        {"an area of 0",
         impossibleZeroMeasure,
         "Find the area: ; 4 cm",
         {"0 cm\u00B2", "16 cm\u00B2", "8 cm\u00B2", "12 cm\u00B2"},
         {},
         1,
         "0 cm\u00B2"},
        {"an x that makes a measure 0",
         impossibleNegativeMeasure,
         "Solve for [x]: ; ; 6 ; 2x - 12",
         {"6", "9", "12", "10"},
         numbers({6, 9, 12, 10}),
         1,
         "6"},
        {"an x that makes a measure negative",
         impossibleNegativeMeasure,
         "Solve for x: ; 7x - 8 ; 75\u00B0",
         {"1", "9", "8", "15"},
         numbers({1, 9, 8, 15}),
         1,
         "1"},
        {"every x keeps the measures",
         impossibleNegativeMeasure,
         "Solve for x: ; 7x - 8 ; 75\u00B0",
         {"2", "9", "8", "15"},
         numbers({2, 9, 8, 15}),
         1,
         ""},
        {"the x of a line is no measure",
         impossibleNegativeMeasure,
         "Find the slope of a line perpendicular to: ; -4 + y = 3x",
         {"-1 / 3", "3", "1 / 3", "-3"},
         numbers({-1.0 / 3, 3, 1.0 / 3, -3}),
         0,
         ""},
        {"a sector above its circle",
         impossiblePartAboveWhole,
         "Find the sector area: ; r = 9 yd, THETA = 90\u00B0",
         {"81PI / 4 yd\u00B2", "81PI yd\u00B2", "7290PI yd\u00B2", "27PI / 2 yd\u00B2"},
         {},
         0,
         "7290PI yd\u00B2"},
        {"a sector the size of its circle",
         impossiblePartAboveWhole,
         "Find the sector area: ; r = 9 yd, THETA = 90\u00B0",
         {"81PI / 4 yd\u00B2", "81PI yd\u00B2", "81PI / 2 yd\u00B2", "27PI / 2 yd\u00B2"},
         {},
         0,
         ""},
        {"an arc above its circumference",
         impossiblePartAboveWhole,
         "Find the arc length to the nearest tenth: ; ; 10 ft ; 45\u00B0",
         {"2827.4 ft", "7.9 ft", "62.8 ft", "15.7 ft"},
         {},
         1,
         "2827.4 ft"},
        {"a larger solid of less volume",
         impossibleSimilarSolidsOrder,
         "Find the missing value: ; ; Solid #1 ; SA = 21708 yd\u00B2 ; V = 174960 yd\u00B3 ; Solid #2 ; "
         "SA = 4288 yd\u00B2 ; V = ?",
         {"V = 15360 yd\u00B3", "V = 34560 yd\u00B3", "V = 1992904 yd\u00B3", "V = 77760 yd\u00B3"},
         {},
         0,
         "V = 1992904 yd\u00B3"},
        {"a larger solid of less area",
         impossibleSimilarSolidsOrder,
         "The scale factor between two similar figures is given. The surface area and volume of the smaller "
         "figure are given. Find the surface area and volume of the larger figure: ; ; scale factor = 3 : 5 "
         "; "
         "SA = 4288 yd\u00B2 ; V = 15360 yd\u00B3",
         {"SA = 11911 yd\u00B2, V = 71111 yd\u00B3", "SA = 4288 yd\u00B2, V = 42666 yd\u00B3",
          "SA = 7146 yd\u00B2, V = 25600 yd\u00B3", "SA = 8000 yd\u00B2, V = 50000 yd\u00B3"},
         {},
         0,
         "SA = 4288 yd\u00B2, V = 42666 yd\u00B3"},
        {"a larger solid larger in both",
         impossibleSimilarSolidsOrder,
         "The scale factor between two similar figures is given. The surface area and volume of the smaller "
         "figure are given. Find the surface area and volume of the larger figure: ; ; scale factor = 3 : 5 "
         "; "
         "SA = 4288 yd\u00B2 ; V = 15360 yd\u00B3",
         {"SA = 11911 yd\u00B2, V = 71111 yd\u00B3", "SA = 4289 yd\u00B2, V = 42666 yd\u00B3",
          "SA = 7146 yd\u00B2, V = 25600 yd\u00B3", "SA = 8000 yd\u00B2, V = 15361 yd\u00B3"},
         {},
         0,
         ""},
        {"a leg beyond its hypotenuse",
         impossibleLegBeyondHypotenuse,
         "; ; x ; 14 km ; 15 km",
         {"root(2, 35) km", "root(2, 29) km", "root(2, 226) km", "root(2, 19) km"},
         {},
         1,
         "root(2, 226) km"},
        {"a leg beyond its hypotenuse first in the figure",
         impossibleLegBeyondHypotenuse,
         "Find the missing side: ; ; x ; 14 km ; 15 km",
         {"root(2, 35) km", "root(2, 29) km", "root(2, 226) km", "root(2, 19) km"},
         {},
         1,
         "root(2, 226) km"},
        {"four lengths make no right triangle",
         impossibleLegBeyondHypotenuse,
         "Solve for [x]: ; ; 6 ; 5 ; x ; 4",
         {"3", "4", "7", "5"},
         {},
         0,
         ""},
        {"an isosceles triangle's sides are no legs",
         impossibleLegBeyondHypotenuse,
         "Find the value of [x]: ; ; 12 ; x ; 17",
         {"17", "13", "15", "12"},
         {},
         3,
         ""},
        {"a rounded leg beyond its hypotenuse",
         impossibleLegBeyondHypotenuse,
         "Find the length of the segment indicated. Round your answer to the nearest tenth if necessary: ; ; "
         "x ; 9.9 ; 15.5",
         {"13.4", "9.9", "15.5", "11.9"},
         {},
         3,
         "15.5"},
        {"a trapezoid's bases and median make no right triangle",
         impossibleLegBeyondHypotenuse,
         "Solve for [x]. Each figure is a trapezoid with the median included: ; ; ; R ; 6 ; S ; 10 ; X ; W ; "
         "V ; U ; x",
         {"9", "8", "10", "6"},
         {},
         1,
         ""},
        {"a hypotenuse below a leg",
         impossibleLegBeyondHypotenuse,
         "; ; 6 ; 8 ; x",
         {"10", "15", "7.5", "13"},
         {},
         0,
         "7.5"},
        {"legs below the hypotenuse",
         impossibleLegBeyondHypotenuse,
         "; ; 5 * root(2, 2) in ; x ; 13 in",
         {"root(2, 166) in", "root(2, 119) in", "root(2, 65) in", "12.9 in"},
         {},
         1,
         ""},
        {"x and y that make an angle of 608 degrees",
         impossibleUnknownsOffTheFigure,
         "Solve for [x] and [y]: ; ; ; F ; G ; H ; W ; 13 + 8x ; 11x - 1 ; 12 + 5y ; 87y - 1",
         {"x = 10, y = 2", "x = 9, y = 7", "x = 16, y = 1", "x = 10, y = 1"},
         {},
         0,
         "x = 9, y = 7"},
        {"x and y that make an angle of 0",
         impossibleUnknownsOffTheFigure,
         "Solve for [x] and [y]: ; ; ; F ; G ; H ; W ; -6 + 9x ; 11x - 1 ; 12 + 5y ; 87y - 1",
         {"x = 10, y = 2", "x = 9, y = 1", "x = 16, y = 1", "x = 10, y = 1"},
         {},
         0,
         ""},
        {"an x that makes an angle straight",
         impossibleUnknownsOffTheFigure,
         "Solve for [x]: ; ; ; Y ; X ; W ; 6x ; 124\u00B0",
         {"11", "30", "12", "8"},
         {},
         2,
         "30"},
        {"every x keeps the angles",
         impossibleUnknownsOffTheFigure,
         "Solve for [x]: ; ; ; Y ; X ; W ; 6x - 10 ; 124\u00B0",
         {"11", "28", "12", "8"},
         {},
         2,
         ""},
        {"an x that makes an angle reflex",
         impossibleUnknownsOffTheFigure,
         "Solve for [x]: ; ; ; Y ; X ; W ; 6x - 10 ; 124\u00B0",
         {"11", "32", "12", "8"},
         {},
         2,
         "32"},
        {"a major arc stays major",
         impossibleUnknownsOffTheFigure,
         "Solve for [x] and [y]: ; ; ; A ; B ; C ; 20x + 10 ; y + 100",
         {"x = 10, y = 2", "x = 5, y = 2", "x = 8, y = 1", "x = 9, y = 3"},
         {},
         0,
         "x = 5, y = 2"},
        {"bars round a negative",
         impossibleAbsoluteOfNegative,
         "Simplify: ; root(2, 8xx)",
         {"2 * |x| * root(2, 2)", "2 * |-x| * root(2, 2)", "|(-2x)| * root(2, 2)", "4 * |x|"},
         {},
         0,
         "2 * |-x| * root(2, 2)"},
        {"a minus after a closing bar",
         impossibleAbsoluteOfNegative,
         "Simplify: ; 3 / (root(2, 3xxx) + (3 * root(2, 3xx)))",
         {"(|x| * root(2, 3x)) / ((xx * |x|) - 9xx)", "(xx * |x| * root(2, 3x)) / (|x| - 9)",
          "(|x| * root(2, 3x)) / ((x * |x|) - 9x)", "(5 * |x| * root(2, 3x)) / ((3xx * |x|) - 27xx)"},
         {},
         0,
         ""},
        {"a probability above 1",
         impossibleProbabilityOutside,
         "; What is the probability that both are red?",
         {"3 / 8", "5 / 8", "9 / 8", "1 / 4"},
         numbers({0.375, 0.625, 1.125, 0.25}),
         0,
         "9 / 8"},
        {"a probability below 0",
         impossibleProbabilityOutside,
         "; P(A) = 0.2, P(B) = ?",
         {"0.3", "-0.1", "0.35", "0.8"},
         numbers({0.3, -0.1, 0.35, 0.8}),
         0,
         "-0.1"},
        {"probabilities in 0 to 1",
         impossibleProbabilityOutside,
         "; P(A) = 0.2, P(B) = ?",
         {"0.3", "0", "0.35", "1"},
         numbers({0.3, 0, 0.35, 1}),
         0,
         ""},
        {"half a handshake",
         impossibleCountNotWhole,
         "; How many handshakes were there?",
         {"45", "22.5", "90", "55"},
         numbers({45, 22.5, 90, 55}),
         0,
         "22.5"},
        {"a rotation's image off the grid",
         impossibleCoordinatesOffTheData,
         "Find the vertices of the image: ; ; rotation 180\u00B0 about the origin ; ; x ; y ; V",
         {"V'(-1, 0)", "V'(0.75, 0)", "V'(0, 3)", "V'(2, 1)"},
         {},
         2,
         "V'(0.75, 0)"},
        {"a dilation's image may leave the grid",
         impossibleCoordinatesOffTheData,
         "Find the vertices of the image: ; ; dilation of 0.5 about the origin ; ; x ; y ; V",
         {"V'(-1, 0)", "V'(0.75, 0)", "V'(0, 3)", "V'(2, 1)"},
         {},
         2,
         ""},
        {"a midpoint of whole endpoints in thirds",
         impossibleCoordinatesOffTheData,
         "Find the midpoint: ; (2, 4), (6, 9)",
         {"(4, 6 1/2)", "(4, 6 1/3)", "(8, 13)", "(2, 2.5)"},
         {},
         0,
         "(4, 6 1/3)"},
        {"an endpoint from whole data in halves",
         impossibleCoordinatesOffTheData,
         "Find the midpoint: ; Endpoint: (9, -6), midpoint: (-10, -5)",
         {"(1 1/2, -7 1/2)", "(28, -7)", "(-29, -4)", "(-8, 3)"},
         {},
         2,
         "(1 1/2, -7 1/2)"},
        {"a joint probability above the smaller event's",
         impossibleProbabilitiesOfNoEvents,
         "; P(A) = 11 / 20, P(B) = 1 / 5, P(A and B) = ?",
         {"11 / 100", "13 / 20", "1 / 25", "3 / 50"},
         numbers({0.11, 0.65, 0.04, 0.06}),
         0,
         "13 / 20"},
        {"a union below the larger event",
         impossibleProbabilitiesOfNoEvents,
         "; P(A) = 2 / 5, P(B) = 1 / 4, P(A or B) = ?",
         {"11 / 20", "3 / 10", "1 / 2", "3 / 5"},
         numbers({0.55, 0.3, 0.5, 0.6}),
         0,
         "3 / 10"},
        {"a union above the sum",
         impossibleProbabilitiesOfNoEvents,
         "; P(A) = 2 / 5, P(B) = 1 / 4, P(A or B) = ?",
         {"11 / 20", "1 / 2", "7 / 10", "3 / 5"},
         numbers({0.55, 0.5, 0.7, 0.6}),
         0,
         "7 / 10"},
        {"a joint probability below what a complement leaves",
         impossibleProbabilitiesOfNoEvents,
         "; P(not A) = 3 / 10, P(B) = 3 / 5, P(A or B) = 22 / 25, P(A and B) = ?",
         {"21 / 50", "2 / 5", "13 / 50", "9 / 25"},
         numbers({0.42, 0.4, 0.26, 0.36}),
         0,
         "13 / 50"},
        {"an event below its joint probability",
         impossibleProbabilitiesOfNoEvents,
         "; P(A) = 3 / 5, P(A and B) = 3 / 10, P(B) = ?",
         {"1 / 2", "7 / 20", "1 / 5", "21 / 50"},
         numbers({0.5, 0.35, 0.2, 0.42}),
         0,
         "1 / 5"},
        {"probabilities two events can have",
         impossibleProbabilitiesOfNoEvents,
         "; P(A) = 2 / 5, P(B) = 1 / 4, P(A and B) = ?",
         {"1 / 10", "1 / 20", "1 / 5", "0"},
         numbers({0.1, 0.05, 0.2, 0}),
         0,
         ""},
        {"area and volume ratios across 1 from the scale factor",
         impossibleRatiosOfNoSimilarFigures,
         "The two solids are similar. Find the scale factor of the figure on the left to the figure on the "
         "right. "
         "Then find the ratio of surface areas and the ratio of volumes: ; ; 40 yd ; 75 yd",
         {"8 : 15, 64 : 225, 512 : 3375", "8 : 15, 512 : 225, 64 : 3375", "8 : 15, 16 : 15, 32 : 15",
          "8 : 15, 64 : 225, 64 : 3375"},
         {},
         0,
         "8 : 15, 512 : 225, 64 : 3375"},
        {"a ratio of 1 : 1",
         impossibleRatiosOfNoSimilarFigures,
         "The two solids are similar. Find the scale factor of the figure on the left to the figure on the "
         "right. "
         "Then find the ratio of surface areas and the ratio of volumes: ; ; 12 in ; 24 in",
         {"1 : 2, 1 : 4, 1 : 8", "1 : 2, 1 : 1, 3 : 2", "1 : 3, 1 : 9, 1 : 27", "1 : 2, 1 : 4, 1 : 16"},
         {},
         0,
         "1 : 2, 1 : 1, 3 : 2"},
        {"a scale factor across 1 from the volumes",
         impossibleRatiosOfNoSimilarFigures,
         "The two solids are similar. Use the information given to find the similarity ratio of the figure "
         "on the "
         "left to the figure on the right: ; ; V = 4096 km\u00B3 ; V = 512 km\u00B3",
         {"2 : 1", "2 : 3", "1 : 2", "3 : 2"},
         {},
         0,
         "2 : 3"},
        {"ratios on the side of 1 the volumes give",
         impossibleRatiosOfNoSimilarFigures,
         "The two solids are similar. Use the information given to find the similarity ratio of the figure "
         "on the "
         "left to the figure on the right: ; ; V = 4096 km\u00B3 ; V = 512 km\u00B3",
         {"2 : 1", "3 : 2", "4 : 1", "8 : 1"},
         {},
         0,
         ""},
        {"an area and a volume of two solids",
         impossiblePartsOfNoSimilarSolid,
         "The scale factor between two similar figures is given. The surface area and volume of the smaller "
         "figure "
         "are given. Find the surface area and volume of the larger figure: ; ; scale factor = 4 : 9 ; SA = "
         "4288 "
         "yd\u00B2 ; V = 15360 yd\u00B3",
         {"SA = 21708 yd\u00B2, V = 174960 yd\u00B3", "SA = 33768 yd\u00B2, V = 177120 yd\u00B3",
          "SA = 17152 yd\u00B2, V = 122880 yd\u00B3", "SA = 9648 yd\u00B2, V = 34560 yd\u00B3"},
         {},
         0,
         "SA = 33768 yd\u00B2, V = 177120 yd\u00B3"},
        {"an area and a volume of one solid each",
         impossiblePartsOfNoSimilarSolid,
         "The scale factor between two similar figures is given. The surface area and volume of the smaller "
         "figure "
         "are given. Find the surface area and volume of the larger figure: ; ; scale factor = 4 : 9 ; SA = "
         "4288 "
         "yd\u00B2 ; V = 15360 yd\u00B3",
         {"SA = 21708 yd\u00B2, V = 174960 yd\u00B3", "SA = 17152 yd\u00B2, V = 122880 yd\u00B3"},
         {},
         0,
         ""},
        {"an arc whose x leaves another arc 0",
         impossibleMeasureOffTheFigure,
         "Find the measure of the arc or central angle indicated: ; ; [measure of arc XW] ; m ; XW ; ; ; V ; "
         "W ; X ; x + 126 ; x + 62 ; 100\u00B0",
         {"130\u00B0", "64\u00B0", "120\u00B0", "140\u00B0"},
         numbers({130, 64, 120, 140}, degree),
         0,
         "64\u00B0"},
        {"a label whose coefficient is below 0 read as the asked one",
         impossibleMeasureOffTheFigure,
         "Find the measure of the angle indicated in bold: ; ; -2x + 150 ; 5x - 62",
         {"110\u00B0", "130\u00B0", "90\u00B0", "100\u00B0"},
         numbers({110, 130, 90, 100}, degree),
         0,
         "130\u00B0"},
        {"an angle whose x makes another angle above 180",
         impossibleMeasureOffTheFigure,
         "Find the measure of the angle indicated in bold: ; ; 13x ; 5x",
         {"70\u00B0", "50\u00B0", "120\u00B0", "85\u00B0"},
         numbers({70, 50, 120, 85}, degree),
         1,
         "70\u00B0"},
        {"angles whose x keeps the others",
         impossibleMeasureOffTheFigure,
         "Find the measure of the angle indicated in bold: ; ; 13x ; 5x",
         {"45\u00B0", "50\u00B0", "40\u00B0", "30\u00B0"},
         numbers({45, 50, 40, 30}, degree),
         1,
         ""},
        {"a segment whose x makes another negative",
         impossibleMeasureOffTheFigure,
         "Find the length indicated: ; ; Find LM ; ; ; L ; N ; M ; x + 1 ; 11 ; 3x - 10",
         {"12", "11", "1", "3"},
         numbers({12, 11, 1, 3}),
         0,
         "1"},
        {"a bare x beside labels in x is a length the key may be: x + 9 at x = 0 would leave it 0",
         impossibleMeasureOffTheFigure,
         "Find the missing length indicated: ; ; Find [measure of segment KL] ; KL ; ; ; K ; L ; 2x + 2 ; "
         "x + 9 ; T ; U ; V ; x",
         {"9", "7", "22", "11"},
         numbers({9, 7, 22, 11}),
         0,
         ""},
        {"the asked arc written in x is the one reading: another label at a whole x holds no wrong value",
         impossibleMeasureOffTheFigure,
         "Find the measure of the arc or angle indicated. Assume that lines which appear tangent are tangent: ; "
         "; [measure of arc HBE] = 21x + 13 ; m ; HBE ; Find [measure of arc HBE] ; m ; HBE ; ; ; E ; F ; H ; "
         "G ; B ; 5x + 6 ; 10x + 9",
         {"204\u00B0", "196\u00B0", "193\u00B0", "181\u00B0"},
         numbers({204, 196, 193, 181}, degree),
         3,
         ""},
        {"no labelled measure fits the key",
         impossibleMeasureOffTheFigure,
         "Find the measurement indicated in each parallelogram: ; ; Find [measure of angle DCB] ; DCB ; m ; "
         "; ; E ; D ; C ; B ; 40\u00B0 ; 8x - 2 ; 19x + 7",
         {"40\u00B0", "78\u00B0", "105\u00B0", "82\u00B0"},
         numbers({40, 78, 105, 82}, degree),
         1,
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImpossibleQuestion q{QString::fromUtf8(row.asked), row.choices, row.values, row.answer, std::nullopt};
        if (q.values.empty())
            q.values.resize(q.choices.size());
        EXPECT_EQ(impossibleFault(row.check, q).toStdString(), QString::fromUtf8(row.struck).toStdString());
    }
    // A right triangle as its figure marks it: the labels by the hypotenuse and by the legs.
    const struct
    {
        const char* name;
        vn::shown::ShownRightTriangle sides;
        std::vector<QString> choices;
        int answer;
        const char* struck;
    } triangles[] = {
        {"a leg the length of the hypotenuse",
         {{"8"}, {"m", "n"}},
         {"m = 8, n = 4 * root(2, 2)", "m = 4 * root(2, 2), n = 4 * root(2, 2)", "m = 8, n = 8 * root(2, 2)",
          "m = 8 * root(2, 2), n = 8"},
         1,
         "m = 8, n = 4 * root(2, 2)"},
        {"a leg beyond a hypotenuse in the choice",
         {{"b"}, {"5", "a"}},
         {"a = (5 * root(2, 3)) / 3, b = (10 * root(2, 3)) / 3", "a = 10, b = 5 * root(2, 3)",
          "a = 5 / 2, b = (5 * root(2, 3)) / 2"},
         0,
         "a = 10, b = 5 * root(2, 3)"},
        {"a lone leg beyond the hypotenuse", {{"20"}, {"x"}}, {"72.6", "5.5", "19.2", "50.2"}, 1, "72.6"},
        {"a hypotenuse below a leg", {{"x"}, {"6", "8"}}, {"10", "12", "7.5", "13"}, 0, "7.5"},
        {"every hypotenuse above the legs", {{"x"}, {"6", "8"}}, {"10", "12", "11", "13"}, 0, ""},
        {"no hypotenuse labelled", {{}, {"x", "19"}}, {"36.5", "21.9", "36", "14.8"}, 3, ""},
    };
    for (const auto& row : triangles) {
        SCOPED_TRACE(row.name);
        ImpossibleQuestion q{QStringLiteral("; ; x ; 20 ; 16\u00B0"), row.choices, {}, row.answer, row.sides};
        q.values.resize(q.choices.size());
        EXPECT_EQ(impossibleFault(impossibleSideBeyondMarkedHypotenuse, q).toStdString(),
                  QString::fromUtf8(row.struck).toStdString());
    }
    // A right triangle with its altitude to the hypotenuse, by the length each label stands beside.
    using F = vn::shown::ShownAltitudeFigure;
    const struct
    {
        const char* name;
        std::vector<std::pair<F::Length, const char*>> labels;
        std::vector<QString> choices;
        int answer;
        const char* struck;
    } altitudes[] = {
        {"a hypotenuse at a given leg",
         {{F::leg1, "60"}, {F::piece1, "36"}, {F::hypotenuse, "x"}},
         {"100", "80", "60", "64"},
         0,
         "60"},
        {"a hypotenuse below a given leg",
         {{F::leg1, "60"}, {F::piece1, "36"}, {F::hypotenuse, "x"}},
         {"100", "48", "80", "64"},
         0,
         "48"},
        {"every hypotenuse above the leg",
         {{F::leg1, "60"}, {F::piece1, "36"}, {F::hypotenuse, "x"}},
         {"100", "80", "64", "156"},
         0,
         ""},
        {"a leg at the hypotenuse the pieces make",
         {{F::leg2, "x"}, {F::piece1, "16"}, {F::piece2, "9"}},
         {"15", "12", "25", "20"},
         0,
         "25"},
        {"a leg below the piece beside it",
         {{F::leg1, "x"}, {F::piece1, "9"}, {F::hypotenuse, "25"}},
         {"15", "8", "12", "20"},
         0,
         "8"},
        {"an altitude beyond the hypotenuse",
         {{F::altitude, "x"}, {F::piece1, "16"}, {F::piece2, "9"}},
         {"12", "15", "30", "20"},
         0,
         "30"},
        {"a piece that leaves the hypotenuse below the leg",
         {{F::leg1, "15"}, {F::piece1, "9"}, {F::piece2, "x"}},
         {"16", "4", "12", "36"},
         0,
         "4"},
        {"a radical leg beyond the hypotenuse",
         {{F::leg1, "x"}, {F::piece1, "4"}, {F::hypotenuse, "9"}},
         {"6", "5 * root(2, 2)", "10", "2 * root(2, 5)"},
         0,
         "10"},
        {"every piece keeps the figure",
         {{F::altitude, "12"}, {F::piece1, "16"}, {F::piece2, "x"}},
         {"9", "100", "1", "36"},
         0,
         ""},
    };
    for (const auto& row : altitudes) {
        SCOPED_TRACE(row.name);
        F figure;
        for (const auto& [length, label] : row.labels)
            figure.labels[length].push_back(QString::fromUtf8(label));
        ImpossibleQuestion q{QStringLiteral("; ; x"), row.choices, {}, row.answer, std::nullopt, figure};
        q.values.resize(q.choices.size());
        EXPECT_EQ(impossibleFault(impossibleAltitudeFigureOfNoTriangle, q).toStdString(),
                  QString::fromUtf8(row.struck).toStdString());
    }

    // A height beside the slanted sides between the lines it runs across.
    const struct
    {
        const char* name;
        const char* height;
        std::vector<const char*> sides;
        std::vector<QString> choices;
        int answer;
        const char* struck;
    } heights[] = {
        {"a height at a parallelogram's side",
         "? cm",
         {"13.1 cm"},
         {"12.6 cm", "13.1 cm", "11.3 cm", "14.5 cm"},
         0,
         "13.1 cm"},
        {"a height beyond a leg in the other unit",
         "? in",
         {"2 ft"},
         {"20 in", "22 in", "25 in", "18 in"},
         0,
         "25 in"},
        {"heights below both sides from the apex",
         "? m",
         {"10.9 m", "800 cm"},
         {"7 m", "7.5 m", "6 m", "7.9 m"},
         0,
         ""},
        {"a side at the height", "5", {"x"}, {"13", "5", "4.9", "12"}, 0, "5"},
        {"no side labelled", "? cm", {""}, {"13", "5", "4.9", "12"}, 0, ""},
    };
    for (const auto& row : heights) {
        SCOPED_TRACE(row.name);
        vn::shown::ShownHeightBesideSides figure;
        figure.height.push_back(QString::fromUtf8(row.height));
        for (const char* side : row.sides)
            figure.sides.push_back(*side ? std::vector<QString>{QString::fromUtf8(side)}
                                         : std::vector<QString>{});
        ImpossibleQuestion q{QStringLiteral("; ; ?"),
                             row.choices,
                             {},
                             row.answer,
                             std::nullopt,
                             std::nullopt,
                             {figure},
                             std::nullopt};
        q.values.resize(q.choices.size());
        EXPECT_EQ(impossibleFault(impossibleHeightBeyondSlantedSide, q).toStdString(),
                  QString::fromUtf8(row.struck).toStdString());
    }
    // A kite or rhombus by its ticked sides: the labels of sides and diagonals, and which diagonals the other
    // cuts square at the middle.
    const struct
    {
        const char* name;
        std::array<const char*, 4> sides;
        std::array<const char*, 2> diagonals;
        std::array<bool, 2> bisected;
        std::vector<QString> choices;
        int answer;
        const char* struck;
    } diagonals[] = {
        {"a rhombus's diagonal at twice its side",
         {"23.85 ft", "", "", ""},
         {"? in", "26 ft"},
         {true, true},
         {"480 in", "492 in", "572.4 in", "468 in"},
         0,
         "572.4 in"},
        {"a kite's cross diagonal whose half leaves the axis below its part",
         {"", "", "", "22.43 yd"},
         {"? yd", "39 ft"},
         {true, false},
         {"41 yd", "42 yd", "38 yd", "36 yd"},
         0,
         "36 yd"},
        {"a kite's axis below the part a side leaves it",
         {"5 ft", "", "", ""},
         {"8 ft", "?"},
         {true, false},
         {"10 ft", "3 ft", "7 ft", "9 ft"},
         0,
         "3 ft"},
        {"a side at half a rhombus's diagonal",
         {"14", "", "", "?"},
         {"23", ""},
         {true, true},
         {"19", "11.5", "23", "17"},
         0,
         "11.5"},
        {"diagonals every side allows",
         {"5 ft", "", "", ""},
         {"8 ft", "?"},
         {true, false},
         {"10 ft", "3.5 ft", "7 ft", "9 ft"},
         0,
         ""},
        {"no diagonal bisected",
         {"5 ft", "", "", ""},
         {"? ft", "8 ft"},
         {false, false},
         {"7 ft", "10 ft", "12 ft", "9 ft"},
         0,
         ""},
    };
    // Measures the text gives by the figure's letters: a rhombus CDEF whose diagonals cross at L.
    {
        SCOPED_TRACE("a side at half a diagonal the text names");
        vn::shown::ShownTickedQuadrilateral figure;
        figure.drawn[0] = figure.drawn[1] = figure.bisected[0] = figure.bisected[1] = true;
        std::fill(std::begin(figure.ticks), std::end(figure.ticks), 1);
        const char* const names[] = {"C", "D", "E", "F"};
        std::copy(std::begin(names), std::end(names), std::begin(figure.corners));
        figure.crossing = QStringLiteral("L");
        const QString asked =
            QStringLiteral("Find the measure of the line segment indicated: ; ; [measure of "
                           "segment DL] = 15 ; DL ; [measure of segment CE] = 40 ; CE ; Find "
                           "[measure of segment CF] ; CF ; C ; D ; E ; F ; L");
        impossibleNameSegments(figure, asked);
        EXPECT_EQ(figure.parts[1], std::vector<QString>{QStringLiteral("15")});
        EXPECT_EQ(figure.diagonals[0], std::vector<QString>{QStringLiteral("40")});
        EXPECT_EQ(figure.sides[3], std::vector<QString>{QStringLiteral("?")});
        ImpossibleQuestion q{asked, {"25", "21", "20", "16"}, {}, 0, std::nullopt, std::nullopt, {}, figure};
        q.values.resize(q.choices.size());
        EXPECT_EQ(impossibleFault(impossibleDiagonalBeyondItsSides, q).toStdString(), "20");
        q.choices = {"25", "21", "22", "24"};
        EXPECT_EQ(impossibleFault(impossibleDiagonalBeyondItsSides, q).toStdString(), "");
        // A side below a given half-diagonal's part, though above half the other diagonal.
        figure.diagonals[0].clear();
        figure.parts[1] = {QStringLiteral("22")};
        q.tickedQuadrilateral = figure;
        q.choices = {"25", "21", "30", "26"};
        EXPECT_EQ(impossibleFault(impossibleDiagonalBeyondItsSides, q).toStdString(), "21");
    }
    for (const auto& row : diagonals) {
        SCOPED_TRACE(row.name);
        vn::shown::ShownTickedQuadrilateral figure;
        for (int k = 0; k < 4; ++k) {
            if (*row.sides[size_t(k)])
                figure.sides[k].push_back(QString::fromUtf8(row.sides[size_t(k)]));
        }
        for (int k = 0; k < 2; ++k) {
            figure.drawn[k] = *row.diagonals[size_t(k)] != 0;
            figure.bisected[k] = row.bisected[size_t(k)];
            if (figure.drawn[k])
                figure.diagonals[k].push_back(QString::fromUtf8(row.diagonals[size_t(k)]));
        }
        ImpossibleQuestion q{
            QStringLiteral("; ; ?"), row.choices, {}, row.answer, std::nullopt, std::nullopt, {}, figure};
        q.values.resize(q.choices.size());
        EXPECT_EQ(impossibleFault(impossibleDiagonalBeyondItsSides, q).toStdString(),
                  QString::fromUtf8(row.struck).toStdString());
    }
}

// The figure readers on figures drawn as the topics draw them: a parallelogram's height beside its slanted
// side, and a kite's diagonals, the one its axis bisects, beside a side.
TEST(ImpossibleChoices, TheReadersFindHeightsAndBisectedDiagonalsAsDrawn)
{
    const auto label = [](const char* text) {
        return MLabel(CString(QString::fromUtf8(text)), MPoint(0, 0), 68, CString());
    };
    MParallelogram parallelogram(1800, 60, 1200, CString());
    MLineSegment* altitude = parallelogram.addSmartAltitude(2, 1);
    ASSERT_NE(altitude, nullptr);
    parallelogram.labelSide(4, label("15 cm"), 0, 40, 0);
    parallelogram.labelSide(1, label("10 cm"), 0, 40, 0);
    altitude->labelSide(label("? cm"), 1, 0.5, 0, 40, CString(), 0);
    const std::vector<vn::shown::ShownHeightBesideSides> heights =
        vn::shown::shownHeightsBesideSides(parallelogram);
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_EQ(heights[0].height, std::vector<QString>{QStringLiteral("? cm")});
    // Both slanted sides join the lines; one is labelled.
    ASSERT_EQ(heights[0].sides.size(), 2u);
    std::vector<QString> slanted = heights[0].sides[0];
    slanted.insert(slanted.end(), heights[0].sides[1].begin(), heights[0].sides[1].end());
    EXPECT_EQ(slanted, std::vector<QString>{QStringLiteral("10 cm")});

    MKite kite(2400, 1400, 700, 0, 0, CString());
    ASSERT_EQ(kite.getVertexCount(), 4);
    kite.tickSides(1, 255, false);
    MLineSegment* axis = kite.addDiagonal(1);
    MLineSegment* cross = kite.addDiagonal(2);
    ASSERT_NE(axis, nullptr);
    ASSERT_NE(cross, nullptr);
    kite.labelSide(1, label("8 cm"), 0, 40, 0);
    axis->labelFromAfar(label("? cm"), 0, 1, 0, 0.5, kite.getDiagonalLength(2) / 2, 0, 40);
    cross->labelFromAfar(label("7 cm"), 0, 1, 0, 0.5, 700, 0, 40);
    const auto read = vn::shown::shownTickedQuadrilateral(kite);
    ASSERT_TRUE(read.has_value());
    std::vector<QString> sides, bisected, other;
    for (const std::vector<QString>& side : read->sides)
        sides.insert(sides.end(), side.begin(), side.end());
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(read->drawn[k]);
        std::vector<QString>& into = read->bisected[k] ? bisected : other;
        into.insert(into.end(), read->diagonals[k].begin(), read->diagonals[k].end());
    }
    EXPECT_EQ(sides, std::vector<QString>{QStringLiteral("8 cm")});
    EXPECT_EQ(bisected, std::vector<QString>{QStringLiteral("7 cm")});
    EXPECT_EQ(other, std::vector<QString>{QStringLiteral("? cm")});
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceFirstSixth)
{
    walkImpossibleChoices(0);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceSecondSixth)
{
    walkImpossibleChoices(1);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceThirdSixth)
{
    walkImpossibleChoices(2);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceFourthSixth)
{
    walkImpossibleChoices(3);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceFifthSixth)
{
    walkImpossibleChoices(4);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceLastSixth)
{
    walkImpossibleChoices(5);
}
