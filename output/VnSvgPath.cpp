/*
 * Reads SVG path data into a painter path. The document reader finds the "d" value of each path
 * element and hands it to the path data parser, which loops over commands and pulls their numbers
 * and flags from a scanner. The parser keeps the current point, the subpath's start and the last
 * control point, because relative and smooth commands depend on them. Quadratic curves and arcs
 * are converted to cubic curves on the way.
 */
#include "output/VnSvgPath.h"

#include "core/VnNumeric.h"

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>

#include <cmath>
#include <cstdint>

namespace {


// An exponent this large already overflows every double; saturating it keeps the integer in range.
constexpr std::int64_t kExponentLimit = 100000;

bool isWhite(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Cursor over path data; reads numbers and arc flags without copying.
class Scanner
{
public:
    Scanner(char const* begin, char const* end)
        : m_pos(begin)
        , m_end(end)
    {
    }

    bool atEnd() const { return m_pos >= m_end; }
    // Neither peek nor take tests for the end, so callers must check atEnd first.
    char peek() const { return *m_pos; }
    char take() { return *m_pos++; }

    void skipWhite()
    {
        while (m_pos < m_end && isWhite(*m_pos))
            ++m_pos;
    }

    // All digits go into one mantissa and those after the point are counted: 1.5e2 gives mantissa
    // 15, one fraction digit and exponent 2, so 15 is scaled by 10 to 150. Reading stops at the
    // first character that cannot continue the number, so "10-5" holds 10 and -5, and "1.5.5"
    // holds 1.5 and .5. On failure value is left untouched.
    bool number(double& value)
    {
        skipSeparator();
        char const* start = m_pos;
        bool negative = false;
        if (m_pos < m_end && (*m_pos == '+' || *m_pos == '-')) {
            negative = *m_pos == '-';
            ++m_pos;
        }
        double mantissa = 0;
        std::int64_t digits = 0;
        std::int64_t fractionDigits = 0;
        while (m_pos < m_end && isDigit(*m_pos)) {
            mantissa = mantissa * 10 + (*m_pos++ - '0');
            ++digits;
        }
        if (m_pos < m_end && *m_pos == '.') {
            ++m_pos;
            while (m_pos < m_end && isDigit(*m_pos)) {
                mantissa = mantissa * 10 + (*m_pos++ - '0');
                ++digits;
                ++fractionDigits;
            }
        }
        // One digit on either side of the point is enough, so "5." and ".5" are numbers, but a
        // lone sign or point is not.
        if (digits == 0) {
            m_pos = start;
            return false;
        }
        std::int64_t exponent = 0;
        if (m_pos < m_end && (*m_pos == 'e' || *m_pos == 'E')) {
            char const* mark = m_pos;
            ++m_pos;
            bool negativeExponent = false;
            if (m_pos < m_end && (*m_pos == '+' || *m_pos == '-')) {
                negativeExponent = *m_pos == '-';
                ++m_pos;
            }
            if (m_pos < m_end && isDigit(*m_pos)) {
                while (m_pos < m_end && isDigit(*m_pos)) {
                    // Digits past the limit are still consumed, so the cursor ends behind the
                    // whole exponent.
                    if (exponent < kExponentLimit)
                        exponent = exponent * 10 + (*m_pos - '0');
                    ++m_pos;
                }
                if (negativeExponent)
                    exponent = -exponent;
            } else {
                // An "e" without digits after it is no exponent and is left unread.
                m_pos = mark;
            }
        }
        double result = scaleByPowerOfTen(mantissa, exponent - fractionDigits);
        // Coordinates that overflow would turn every later computation into infinities and NaNs.
        if (!std::isfinite(result)) {
            m_pos = start;
            return false;
        }
        value = negative ? -result : result;
        return true;
    }

    // Takes exactly one character, because arc flags may be written without separators: "0110"
    // after the angle is flag 0, flag 1 and then the number 10. Reading it with number would
    // swallow all four digits.
    bool flag(bool& value)
    {
        skipSeparator();
        if (m_pos < m_end && (*m_pos == '0' || *m_pos == '1')) {
            value = *m_pos++ == '1';
            return true;
        }
        return false;
    }

private:
    // Passes at most one comma, so in "1,,2" the second read fails on the comma left over.
    void skipSeparator()
    {
        skipWhite();
        if (m_pos < m_end && *m_pos == ',') {
            ++m_pos;
            skipWhite();
        }
    }

    // Single steps, as the data is written; stops once the value can no longer change.
    static double scaleByPowerOfTen(double value, std::int64_t power)
    {
        for (; power > 0 && std::isfinite(value) && value != 0; --power)
            value *= 10;
        for (; power < 0 && value != 0; ++power)
            value /= 10;
        return value;
    }

    char const* m_pos;
    char const* m_end;
};

// Each cubic control point lies two thirds of the way from an end point to the quadratic one: from
// (0,0) to (6,0) with control (3,3) they are (2,2) and (4,2). The curve is exactly the same.
void quadraticAsCubic(QPainterPath& path, QPointF const& current, QPointF const& control, QPointF const& end)
{
    path.cubicTo(current + 2.0 / 3.0 * (control - current), end + 2.0 / 3.0 * (control - end), end);
}

// Rounding can push the quotient just past 1 or -1, where acos would return NaN.
double clampedCosine(double dot, double divisor)
{
    if (divisor == 0)
        return 0;
    double c = dot / divisor;
    return c < -1 ? -1 : (c > 1 ? 1 : c);
}

// Endpoint-to-centre conversion, then segments of at most a quarter turn.
void arcToCubics(QPainterPath& path, double x0, double y0, double rx, double ry, double angle, bool largeArc,
                 bool sweep, double x, double y)
{
    if (x0 == x && y0 == y)
        return;
    // This must come before the divisions by the radii below.
    if (rx == 0 || ry == 0) {
        path.lineTo(x, y);
        return;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    double const phi = angle * vnPi / 180;
    double const cosPhi = std::cos(phi);
    double const sinPhi = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes. Seen from the chord's middle, the arc
    // starts at (x1, y1) and ends at (-x1, -y1).
    double const dx = (x0 - x) / 2;
    double const dy = (y0 - y) / 2;
    double const x1 = cosPhi * dx + sinPhi * dy;
    double const y1 = -sinPhi * dx + cosPhi * dy;

    double const lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too small to span the chord grow by one common factor until they just do: for a chord
    // of 10 and radii of 2, lambda is 25 / 4 = 6.25, so both become 2 * 2.5 = 5.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double const rx2 = rx * rx;
    double const ry2 = ry * ry;
    double numerator = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
    // After the radii have grown the exact value is 0, and rounding may leave it slightly
    // negative, which sqrt would turn into NaN.
    if (numerator < 0)
        numerator = 0;
    double const denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double k = denominator == 0 ? 0 : std::sqrt(numerator / denominator);
    // Two centres fit the end points, one on each side of the chord; the flags choose between them
    // through this sign.
    if (largeArc == sweep)
        k = -k;
    double const cx1 = k * rx * y1 / ry;
    double const cy1 = -k * ry * x1 / rx;
    double const cx = (x0 + x) / 2 + cosPhi * cx1 - sinPhi * cy1;
    double const cy = (y0 + y) / 2 + sinPhi * cx1 + cosPhi * cy1;

    double const ux = (x1 - cx1) / rx;
    double const uy = (y1 - cy1) / ry;
    double const vx = (-x1 - cx1) / rx;
    double const vy = (-y1 - cy1) / ry;
    double const uLength = std::hypot(ux, uy);
    double const vLength = std::hypot(vx, vy);
    // An acos result lies between 0 and pi, so the sign of uy must tell which half of the circle
    // the start is in.
    double theta1 = std::acos(clampedCosine(ux, uLength));
    if (uy < 0)
        theta1 = -theta1;
    double delta = std::acos(clampedCosine(ux * vx + uy * vy, uLength * vLength));
    if (ux * vy - uy * vx < 0)
        delta = -delta;
    // Until here delta is the shorter way round. The sweep flag demands a direction, so the long
    // way may be needed: pi/2 with sweep off becomes pi/2 - 2 pi = -3 pi/2.
    if (!sweep && delta > 0)
        delta -= 2 * vnPi;
    else if (sweep && delta < 0)
        delta += 2 * vnPi;

    // Radii so large that their squares overflow leave nothing meaningful to draw but the chord.
    if (!std::isfinite(delta) || !std::isfinite(theta1) || !std::isfinite(cx) || !std::isfinite(cy) ||
        !std::isfinite(rx) || !std::isfinite(ry)) {
        path.lineTo(x, y);
        return;
    }
    // The finite test above has to come first, since converting NaN or infinity to int is
    // undefined. A half circle gives 2 segments, a turn of 3 pi/2 gives 3.
    int const n = int(std::ceil(std::fabs(delta) / (vnPi / 2)));
    if (n < 1)
        return;
    double const step = delta / n;
    // Length of the control arms relative to the derivative. For a quarter turn it is 4/3 *
    // tan(pi/8), about 0.5523.
    double const t = 4.0 / 3.0 * std::tan(step / 4);

    auto pointAt = [&](double theta) {
        return QPointF(cx + rx * cosPhi * std::cos(theta) - ry * sinPhi * std::sin(theta),
                       cy + rx * sinPhi * std::cos(theta) + ry * cosPhi * std::sin(theta));
    };
    auto derivativeAt = [&](double theta) {
        return QPointF(-rx * cosPhi * std::sin(theta) - ry * sinPhi * std::cos(theta),
                       -rx * sinPhi * std::sin(theta) + ry * cosPhi * std::cos(theta));
    };
    for (int i = 0; i < n; ++i) {
        double const a = theta1 + i * step;
        double const b = a + step;
        // The last segment ends on the given point itself, so that rounding leaves no gap before
        // the next command.
        QPointF const end = i == n - 1 ? QPointF(x, y) : pointAt(b);
        path.cubicTo(pointAt(a) + t * derivativeAt(a), pointAt(b) - t * derivativeAt(b), end);
    }
}

bool readPoint(Scanner& scanner, QPointF& point)
{
    double x = 0;
    double y = 0;
    if (!scanner.number(x) || !scanner.number(y))
        return false;
    point = QPointF(x, y);
    return true;
}

char toUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

bool vnParseSvgPathData(char const* data, int length, QPainterPath& path)
{
    if (!data || length <= 0)
        return false;
    path.setFillRule(Qt::WindingFill);
    Scanner scanner(data, data + length);
    scanner.skipWhite();
    if (scanner.atEnd())
        return false;

    // These start afresh on every call, so a leading relative move-to counts from (0,0) even when
    // the path already holds segments.
    QPointF current(0, 0);
    QPointF subpathStart(0, 0);
    QPointF lastControl(0, 0);
    char previous = 0; // command of the previous segment, as written (case tells relative)
    bool movedTo = false;

    for (;;) {
        scanner.skipWhite();
        if (scanner.atEnd())
            return movedTo && !path.isEmpty();

        char command = scanner.peek();
        // Numbers without a letter repeat the previous command, except that after a move-to they
        // mean line-to: "M0 0 10 0 10 10" reads as M, L, L. After a close, or at the very start,
        // there is nothing to repeat.
        if (isDigit(command) || command == '+' || command == '-' || command == '.') {
            if (previous == 0 || previous == 'Z' || previous == 'z')
                return false;
            command = previous == 'M' ? 'L' : (previous == 'm' ? 'l' : previous);
        } else {
            scanner.take();
        }
        bool const relative = command >= 'a' && command <= 'z';
        char const upper = toUpper(command);
        if (!movedTo && upper != 'M')
            return false;
        // Fixed before any point is read. All points of a relative curve count from the segment's
        // start, not from each other.
        QPointF const origin = relative ? current : QPointF(0, 0);

        switch (upper) {
        case 'M': {
            QPointF p;
            if (!readPoint(scanner, p))
                return false;
            p += origin;
            path.moveTo(p);
            subpathStart = current = p;
            movedTo = true;
            break;
        }
        case 'L': {
            QPointF p;
            if (!readPoint(scanner, p))
                return false;
            p += origin;
            path.lineTo(p);
            current = p;
            break;
        }
        case 'H': {
            double x = 0;
            if (!scanner.number(x))
                return false;
            current.setX(x + origin.x());
            path.lineTo(current);
            break;
        }
        case 'V': {
            double y = 0;
            if (!scanner.number(y))
                return false;
            current.setY(y + origin.y());
            path.lineTo(current);
            break;
        }
        case 'C': {
            QPointF c1, c2, p;
            if (!readPoint(scanner, c1) || !readPoint(scanner, c2) || !readPoint(scanner, p))
                return false;
            path.cubicTo(c1 + origin, c2 + origin, p + origin);
            lastControl = c2 + origin;
            current = p + origin;
            break;
        }
        case 'S': {
            QPointF c2, p;
            if (!readPoint(scanner, c2) || !readPoint(scanner, p))
                return false;
            char const before = toUpper(previous);
            // The first control point mirrors the last one across the current point: after a curve
            // ending at (10,0) with control (8,4) it is (12,-4). The check on the previous command
            // is needed because lastControl is not reset by lines and moves.
            QPointF const c1 = before == 'C' || before == 'S' ? 2 * current - lastControl : current;
            path.cubicTo(c1, c2 + origin, p + origin);
            lastControl = c2 + origin;
            current = p + origin;
            break;
        }
        case 'Q': {
            QPointF q, p;
            if (!readPoint(scanner, q) || !readPoint(scanner, p))
                return false;
            quadraticAsCubic(path, current, q + origin, p + origin);
            lastControl = q + origin;
            current = p + origin;
            break;
        }
        case 'T': {
            QPointF p;
            if (!readPoint(scanner, p))
                return false;
            char const before = toUpper(previous);
            QPointF const q = before == 'Q' || before == 'T' ? 2 * current - lastControl : current;
            quadraticAsCubic(path, current, q, p + origin);
            // Keeping the mirrored point lets a chain of T commands go on mirroring, each from the
            // one before.
            lastControl = q;
            current = p + origin;
            break;
        }
        case 'A': {
            double rx = 0, ry = 0, angle = 0;
            bool largeArc = false, sweep = false;
            QPointF p;
            if (!scanner.number(rx) || !scanner.number(ry) || !scanner.number(angle) ||
                !scanner.flag(largeArc) || !scanner.flag(sweep) || !readPoint(scanner, p))
                return false;
            p += origin;
            arcToCubics(path, current.x(), current.y(), rx, ry, angle, largeArc, sweep, p.x(), p.y());
            current = p;
            break;
        }
        case 'Z':
            path.closeSubpath();
            // A relative command after a close counts from the subpath's start: in "m10 10 l5 0 z
            // l0 5" the last line ends at (10,15).
            current = subpathStart;
            break;
        default:
            return false;
        }
        previous = command;
    }
}

bool vnSvgPathFromSvgSource(QByteArray const& svg, QPainterPath& path)
{
    qsizetype const size = svg.size();
    if (size < 5)
        return false;
    char const* const bytes = svg.constData();
    int elements = 0;
    qsizetype pos = 0;
    for (;;) {
        qsizetype const tagStart = svg.indexOf("<path", pos);
        if (tagStart < 0)
            return elements > 0;
        qsizetype const tagEnd = svg.indexOf('>', tagStart);
        if (tagEnd < 0 || tagEnd - tagStart < 8)
            return false;

        qsizetype valueStart = -1;
        char quote = 0;
        for (qsizetype i = tagStart + 5; i + 1 < tagEnd && valueStart < 0; ++i) {
            // Only a "d" with white space before it and "=" after it, white space allowed between,
            // is accepted. The "d" in id="a" fails the first test, and data="a" fails the second.
            if (!isWhite(bytes[i]) || bytes[i + 1] != 'd')
                continue;
            qsizetype k = i + 2;
            while (k < tagEnd && isWhite(bytes[k]))
                ++k;
            if (k >= tagEnd || bytes[k] != '=')
                continue;
            ++k;
            while (k < tagEnd && isWhite(bytes[k]))
                ++k;
            if (k < tagEnd && (bytes[k] == '"' || bytes[k] == '\'')) {
                quote = bytes[k];
                valueStart = k + 1;
            }
        }
        if (valueStart < 0)
            return false;
        qsizetype const valueEnd = svg.indexOf(quote, valueStart);
        // The value must end with the quote it began with, inside the same tag.
        if (valueEnd < 0 || valueEnd > tagEnd)
            return false;
        // Path data longer than an int can index is not a picture this program makes or reads.
        if (valueEnd - valueStart > qsizetype(0x7fffffff))
            return false;
        if (!vnParseSvgPathData(bytes + valueStart, int(valueEnd - valueStart), path))
            return false;
        ++elements;
        pos = tagEnd + 1;
        // Fewer than five bytes cannot hold another "<path", and at least one element has been
        // read by now.
        if (size - pos < 5)
            return true;
    }
}
