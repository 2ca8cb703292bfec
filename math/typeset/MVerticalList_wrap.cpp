// Word wrap of plain text into a vertical list of styled runs. Positions count bytes of the UTF-8 text.

#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"

#include "core/CPoint.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <algorithm>

namespace {

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

class TextWrapper
{
public:
    TextWrapper(const QFont& font, int width)
        : m_font(font)
        , m_width(width)
    {
    }

    // Where the line that starts s ends: the line holds s's first b + 1 bytes, or b when s[b] is a line
    // feed. A line is accepted when its text less its last character fits.
    int breakValue(const QByteArray& s)
    {
        const int length = s.size();
        if (length == 0 || s[0] == '\n')
            return 0;
        int best = 0;
        int lastEnd = 0;
        for (int scan = 1;;) {
            int end = scan;
            while (end < length && s[end] != ' ' && s[end] != '\n')
                ++end;
            lastEnd = end;
            if (!fits(s, end - 1))
                break;
            best = end - 1;
            if (end >= length || s[end] == '\n')
                break;
            scan = end + 1;
        }
        if (best + 1 < length && s[best + 1] == '\n')
            return best + 1;
        if (best > 0)
            return best;
        return forcedSplit(s, lastEnd);
    }

private:
    // Whether the first bytes of s fit. A long word is tried on growing prefixes first, so that a text of
    // one huge word costs each line about its own length instead of the whole rest of the text.
    bool fits(const QByteArray& s, int bytes)
    {
        for (int probe = 32; probe < bytes; probe *= 2) {
            int at = probe;
            while (at < bytes && isUtf8Continuation(s[at]))
                ++at;
            if (at < bytes && !measuredFits(s, at))
                return false;
        }
        return measuredFits(s, bytes);
    }

    bool measuredFits(const QByteArray& s, int bytes)
    {
        CPoint point(0, 0);
        const QString prefix = QString::fromUtf8(s.constData(), bytes);
        return appendToPD(&m_measuring, m_font, prefix, point, 1).width() <= m_width;
    }

    // Not even a whole word fits: the longest prefix that fits, growing one character at a time so that
    // a long word costs no more than its own length in measurements and no character is cut.
    int forcedSplit(const QByteArray& s, int lastEnd)
    {
        int best = 0;
        for (int n = 1; n <= lastEnd && n <= s.size(); ++n) {
            if (n < s.size() && isUtf8Continuation(s[n]))
                continue;
            if (!measuredFits(s, n))
                break;
            best = n;
        }
        return best;
    }

    QFont m_font;
    int m_width;
    VnPainter m_measuring{VnPainter::MeasureTag()};
};

} // namespace

MVerticalList::MVerticalList(const char* text, int width)
{
    wrapText(text, *setBaseFont(), width);
}

MVerticalList::MVerticalList(const char* text, QFont& font, int width)
{
    wrapText(text, font, width);
}

void MVerticalList::wrapText(const char* text, const QFont& font, int width)
{
    QByteArray all(text ? text : "");
    all.replace("\r\n", "\n");
    TextWrapper wrapper(font, width);
    const int length = all.size();
    for (int start = 0; start < length;) {
        const QByteArray s = all.mid(start);
        const int b = wrapper.breakValue(s);
        const bool endsAtLineFeed = b < s.size() && s[b] == '\n';
        int end = endsAtLineFeed ? b : b + 1;
        // A split inside a word never cuts a character in two.
        while (end < s.size() && isUtf8Continuation(s[end]))
            ++end;
        end = std::min(end, int(s.size()));
        QByteArray line = s.left(end);
        if (line.isEmpty())
            line = " ";
        const int next = endsAtLineFeed ? b : end;
        if (!endsAtLineFeed && next < s.size() && isAsciiLetter(s[next]))
            line += '-';
        append(new MMathObject(MFancyText(CString(line.constData()), font)));
        start += endsAtLineFeed ? b + 1 : end;
        // One space is swallowed at a break.
        const int after = endsAtLineFeed ? b + 1 : end;
        if (after < s.size() && s[after] == ' ')
            ++start;
    }
    // A text run's box leaves out the room above capitals, so stacked runs would touch: the gap gives that
    // room back (the stack keeps each run's descent, descenders or not).
    if (m_lines.size() > 1) {
        VnPainter measuring{VnPainter::MeasureTag()};
        CPoint point(0, 0);
        const MTextSize box = appendToPD(&measuring, font, QStringLiteral("x"), point, 1);
        m_lineGap = box.height() / 7 + box.descent();
    }
}
