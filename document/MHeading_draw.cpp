#include "document/MHeading.h"

#include "core/CPoint.h"
#include "core/VnText.h"
#include "core/VnToday.h"
#include "document/MDocument.h"
#include "document/MHeadingFit.h"
#include "document/MMFCDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MHiddenCharsText.h"
#include "output/VnPainter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Copyright wording in a heading text is the user's, not ours to print: such a text counts as empty.
bool isShownHeadingText(const CString& text)
{
    return !text.IsEmpty() && !containsCopyrightLanguage(text);
}

QString headingText(const CString& text)
{
    return text.toUnicode("UTF-8");
}

void appendBlank(QString& line, const CString& label, int underscores)
{
    if (!line.isEmpty())
        line += QStringLiteral("  ");
    line += headingText(label) + QString(underscores, QLatin1Char('_'));
}

QString versionText(int version)
{
    return QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier").arg(version);
}

} // namespace

QString MHeading::rightLine1Text() const
{
    QString line;
    if (m_includeName && isShownHeadingText(m_nameLabel))
        appendBlank(line, m_nameLabel, 35);
    if (m_includeVersion) {
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        line += versionText(m_version);
    }
    return line;
}

QString MHeading::rightLine2Text() const
{
    QString line;
    if (m_includeDate && isShownHeadingText(m_dateLabel))
        appendBlank(line, m_dateLabel, 16);
    if (m_includePeriod && isShownHeadingText(m_periodLabel))
        appendBlank(line, m_periodLabel, 4);
    if (m_includeAdditional && isShownHeadingText(m_additionalLabel))
        appendBlank(line, m_additionalLabel, 6);
    return line;
}

namespace {

// Room kept between the left and the right lines of the heading.
constexpr int headingGap = 288;
// Each heading line takes at most this many rows; what is left then ends in an ellipsis.
constexpr int headingRowLimit = 2;

long measuredWidth(VnPainter* painter, const QFont& font, const QString& text)
{
    CPoint scratch;
    return appendToPD(painter, font, text, scratch, 1).width();
}

// The longest start of text (at least one character) that fits width, found by halving.
int fittingLength(VnPainter* painter, const QFont& font, const QString& text, long width, const QString& tail)
{
    int low = 1;
    int high = int(text.size());
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (measuredWidth(painter, font, text.left(middle) + tail) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

long widestRow(VnPainter* painter, const QFont& font, const QString& first, const QString& second)
{
    return std::max(first.isEmpty() ? 0 : measuredWidth(painter, font, first),
                    second.isEmpty() ? 0 : measuredWidth(painter, font, second));
}

// Most printers print nothing in the paper's outer quarter inch.
constexpr long unprintedBorder = 360;

bool boxesOverlap(const CRect& one, const CRect& other)
{
    return one.left < other.right && other.left < one.right && one.bottom < other.top &&
           other.bottom < one.top;
}

// The maker's notice, from at (its start, or its end when right-aligned) on the baseline through at, where
// it overprints no row of the heading; else below every row, in the room the heading keeps under them. It
// keeps a quarter inch from the paper's edges.
void drawMakersNotice(VnPainter* painter, const QFont& baseFont, const CPoint& at, bool rightAligned,
                      const std::vector<CRect>& rows, long lowest)
{
    const QString notice =
        QCoreApplication::translate("Assignment heading",
                                    "Copyright \u00A9 %1 Vorn Software. All rights reserved.")
            .arg(vnToday().year());
    QFont font = baseFont;
    font.setPixelSize(140);
    const long paperWidth = g.document()->getPhysicalPageSize().cx;
    const long room = std::max<long>(paperWidth - 2 * unprintedBorder, 1);
    long width = widestWithHiddenChars(painter, font, notice);
    if (width > room) {
        font.setPixelSize(std::max(int(std::int64_t(140) * room / width), 1));
        width = widestWithHiddenChars(painter, font, notice);
    }
    CPoint scratch;
    const MTextSize size = appendToPD(painter, font, notice, scratch, 1);
    const long start =
        std::clamp<long>(rightAligned ? at.x - width : at.x, unprintedBorder,
                         std::max<long>(paperWidth - unprintedBorder - width, unprintedBorder));
    const auto boxOn = [&](long baseline) {
        return CRect(int(start), int(baseline + size.ascent()), int(start + width),
                     int(baseline - size.descent()));
    };
    const auto clear = [&](long baseline) {
        const CRect box = boxOn(baseline);
        return box.top <= -unprintedBorder && std::none_of(rows.begin(), rows.end(), [&](const CRect& row) {
                   return boxesOverlap(box, row);
               });
    };
    long baseline = at.y;
    if (!clear(baseline))
        baseline = std::min(lowest - 10, -unprintedBorder) - size.ascent();
    CPoint pen(int(rightAligned ? start + width : start), int(baseline));
    if (rightAligned)
        appendWithHiddenCharsToPDRightAligned(painter, font, notice, pen, Qt::black, Qt::white);
    else
        appendWithHiddenCharsToPD(painter, font, notice, pen, Qt::black, Qt::white);
}

// A blank to write on (a run of underscores) keeps an inch, or all of it where it is shorter.
constexpr long blankKept = 1440;

struct BlankRun
{
    qsizetype start;
    qsizetype length;
};

QList<BlankRun> blankRuns(const QString& text)
{
    QList<BlankRun> runs;
    for (qsizetype at = text.indexOf(QLatin1Char('_')); at >= 0; at = text.indexOf(QLatin1Char('_'), at)) {
        qsizetype end = at;
        while (end < text.size() && text.at(end) == QLatin1Char('_'))
            ++end;
        runs.append({at, end - at});
        at = end;
    }
    return runs;
}

bool startsWithBlank(const QString& text)
{
    const QString rest = text.trimmed();
    return !rest.isEmpty() && rest.at(0) == QLatin1Char('_');
}

long underscoresFor(VnPainter* painter, const QFont& font, long length)
{
    const long underscore = std::max<long>(measuredWidth(painter, font, QStringLiteral("_")), 1);
    return (length + underscore - 1) / underscore;
}

// The text with each blank long enough, in font, for what it keeps.
QString withBlanksKept(VnPainter* painter, const QFont& font, const QString& text, const QList<long>& keeps)
{
    QString shown;
    qsizetype from = 0;
    const QList<BlankRun> runs = blankRuns(text);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        shown += text.mid(from, runs[i].start - from);
        const long wanted = underscoresFor(painter, font, keeps.value(i));
        shown += QString(std::max<qsizetype>(runs[i].length, qsizetype(wanted)), QLatin1Char('_'));
        from = runs[i].start + runs[i].length;
    }
    return shown + text.mid(from);
}

// The last row a text gets: the start that fits, cut with an ellipsis before the kept tail. A cut that falls
// in a label, or in its blank, keeps the blank (an inch of it) after the cut label: the label gives way.
QString cutRow(VnPainter* painter, const QFont& font, const QString& rest, long width,
               const QString& keptTail)
{
    const QString ellipsis(QChar(0x2026));
    const bool keep = !keptTail.isEmpty() && rest.size() > keptTail.size() && rest.endsWith(keptTail);
    const QString body = keep ? rest.left(rest.size() - keptTail.size()) : rest;
    const QString tail = keep ? keptTail : QString();
    qsizetype end = body.size();
    QString blank;
    int length = fittingLength(painter, font, body, width, ellipsis + tail);
    // Each turn keeps an earlier blank than the turn before.
    for (int turn = 0; turn < 64; ++turn) {
        qsizetype at = body.indexOf(QLatin1Char('_'), length);
        while (at > 0 && body.at(at - 1) == QLatin1Char('_'))
            --at;
        if (at < 0 || at >= end)
            break;
        qsizetype runEnd = at;
        while (runEnd < body.size() && body.at(runEnd) == QLatin1Char('_'))
            ++runEnd;
        blank = QString(std::min<qsizetype>(runEnd - at, underscoresFor(painter, font, blankKept)),
                        QLatin1Char('_'));
        end = at;
        if (end == 0)
            break;
        length = std::min<int>(fittingLength(painter, font, body.left(end), width, ellipsis + blank + tail),
                               int(end));
    }
    if (blank.isEmpty())
        return body.left(length) + ellipsis + tail;
    QString label = body.left(end);
    if (length < end) {
        label = label.left(length);
        while (label.endsWith(QLatin1Char(' ')))
            label.chop(1);
        label += ellipsis;
    }
    // Where not even that fits, the blank gives up what is too much.
    while (blank.size() > 1 && measuredWidth(painter, font, label + blank + tail) > width)
        blank.chop(1);
    return label + blank + tail;
}

// The narrowest a row of line can be at the smallest size the fitting goes to: a cut letter, the ellipsis
// and the tail, and what the longest blank keeps.
long leastRoomForBlanks(VnPainter* painter, const QFont& font, const QString& line, const QString& tail)
{
    QFont smallest = font;
    smallest.setPixelSize(std::max(font.pixelSize() * 2 / 3, 1));
    const long cut = measuredWidth(painter, smallest, QStringLiteral("W\u2026") + tail);
    qsizetype longest = 0;
    for (const BlankRun& run : blankRuns(line))
        longest = std::max(longest, run.length);
    if (longest == 0)
        return line.isEmpty() ? cut : 0;
    return cut + std::min<long>(longest * measuredWidth(painter, font, QStringLiteral("_")), blankKept);
}

} // namespace

MHeadingRows fitHeadingText(VnPainter* painter, const QFont& font, const QString& text, long width,
                            const QString& keptTail)
{
    MHeadingRows fitted{font, {text}, MTextSize()};
    // What each blank keeps, measured at the size asked for, so that drawing smaller does not shorten it.
    const long underscore = std::max<long>(measuredWidth(painter, font, QStringLiteral("_")), 1);
    QList<long> keeps;
    for (const BlankRun& run : blankRuns(text))
        keeps.append(std::min<long>(run.length * underscore, blankKept));
    QString shown = text;
    long natural = measuredWidth(painter, font, text);
    if (natural > width && width > 0) {
        const int size = font.pixelSize();
        const int floor = std::max(size * 2 / 3, 1);
        int smaller = std::max(int(std::int64_t(size) * width / natural), floor);
        // Rounding in the metrics may leave it a little wide: a few steps down to the floor.
        for (int step = 0; step < 8; ++step) {
            fitted.font.setPixelSize(smaller);
            shown = withBlanksKept(painter, fitted.font, text, keeps);
            natural = measuredWidth(painter, fitted.font, shown);
            if (natural <= width || smaller == floor)
                break;
            smaller = std::max(smaller - std::max(size / 40, 1), floor);
        }
        fitted.rows = QStringList{shown};
    }
    if (natural > width && width > 0) {
        fitted.rows.clear();
        QString rest = shown;
        for (int row = 0; row < headingRowLimit && !rest.isEmpty(); ++row) {
            if (row == headingRowLimit - 1 && measuredWidth(painter, fitted.font, rest) > width) {
                fitted.rows.append(cutRow(painter, fitted.font, rest, width, keptTail));
                break;
            }
            int length = fittingLength(painter, fitted.font, rest, width, QString());
            if (length < rest.size()) {
                // Not before a blank: it stays on the row of its label.
                int space = int(rest.lastIndexOf(QLatin1Char(' '), length));
                while (space > 0 && startsWithBlank(rest.mid(space)))
                    space = int(rest.lastIndexOf(QLatin1Char(' '), space - 1));
                const qsizetype wordEnd = rest.indexOf(QLatin1Char(' '));
                const QString word = wordEnd < 0 ? rest : rest.left(wordEnd);
                if (space > 0) {
                    length = space;
                } else if (word.contains(QLatin1Char('_'))) {
                    // A label too wide for a row gives way to its blank.
                    fitted.rows.append(cutRow(painter, fitted.font, word, width, QString()));
                    rest = rest.mid(word.size()).trimmed();
                    continue;
                }
            }
            fitted.rows.append(rest.left(length));
            rest = rest.mid(length).trimmed();
        }
    }
    CPoint scratch;
    fitted.rowSize = appendToPD(painter, fitted.font, fitted.rows.value(0), scratch, 1);
    return fitted;
}

// The point is not used: the heading always stands at the top of the open document's usable area.
MTextSize MHeading::PDOutput(VnPainter* painter, CPoint&, int measureOnly)
{
    const CRect usable = g.document()->getUsablePageRect();
    const int left = usable.left;
    const int top = usable.top;
    const int right = usable.right;
    painter->save();
    const QFont baseFont = *setBaseFont();
    const QFont headingFont = getHeadingFont();
    long maxX = left;
    long minY = top;

    const bool hasSubtitle = isShownHeadingText(m_subtitle);
    const bool hasTitle = isShownHeadingText(m_title);
    const QString subtitle = hasSubtitle ? headingText(m_subtitle) : QString();
    const QString title = hasTitle ? headingText(m_title) : QString();
    const QString line1 = rightLine1Text();
    const QString line2 = rightLine2Text();
    // The version identifier survives any cut.
    const QString keptTail = m_includeVersion ? QStringLiteral("  ") + versionText(m_version) : QString();

    // The left and right lines share the width; where they would meet, the wider side gives way first.
    const long usableWidth = std::max<long>(right - left, 0);
    const long leftNeed = std::max(widestRow(painter, baseFont, subtitle, QString()),
                                   widestRow(painter, headingFont, title, QString()));
    const long rightNeed = widestRow(painter, baseFont, line1, line2);
    long leftRoom = usableWidth;
    long rightRoom = usableWidth;
    if (leftNeed > 0 && rightNeed > 0 && leftNeed + headingGap + rightNeed > usableWidth) {
        const long shared = std::max<long>(usableWidth - headingGap, 0);
        if (leftNeed <= shared / 2) {
            leftRoom = leftNeed;
            rightRoom = shared - leftNeed;
        } else if (rightNeed <= shared / 2) {
            rightRoom = rightNeed;
            leftRoom = shared - rightNeed;
        } else {
            leftRoom = shared / 2;
            rightRoom = shared - shared / 2;
        }
        // The right lines keep room for an inch of blank after a cut label, the left lines a cut letter.
        const long rightLeast =
            std::min(rightNeed, std::max(leastRoomForBlanks(painter, baseFont, line1, keptTail),
                                         leastRoomForBlanks(painter, baseFont, line2, QString())));
        if (rightRoom < rightLeast) {
            const long leftLeast =
                std::min(leastRoomForBlanks(painter, headingFont, QString(), QString()), shared / 2);
            rightRoom = std::min(rightLeast, shared - leftLeast);
            leftRoom = shared - rightRoom;
        }
    }

    // Every row drawn, y upwards, for the notice to keep clear of.
    std::vector<CRect> rowBoxes;
    const auto keepRowBox = [&rowBoxes](long x, long end, long baseline, const MTextSize& size) {
        rowBoxes.emplace_back(int(x), int(baseline + size.ascent()), int(end),
                              int(baseline - size.descent()));
    };

    // Rows left-aligned at left from the first baseline down; the pen advances as it draws.
    const auto drawLeftRows = [&](const MHeadingRows& fitted, int baseline) -> void {
        for (const QString& row : fitted.rows) {
            CPoint pen(left, baseline);
            if (!measureOnly)
                appendToPD(painter, fitted.font, row, pen, 0);
            keepRowBox(left, pen.x, baseline, fitted.rowSize);
            maxX = std::max<long>(maxX, pen.x);
            minY = std::min<long>(minY, baseline - fitted.rowSize.descent());
            baseline -= int(fitted.rowSize.height());
        }
    };

    MHeadingRows subtitleRows;
    if (hasSubtitle) {
        subtitleRows = fitHeadingText(painter, baseFont, subtitle, leftRoom);
        drawLeftRows(subtitleRows, int(top - subtitleRows.rowSize.ascent()));
    }

    CPoint titlePoint;
    if (hasTitle) {
        const MHeadingRows titleRows = fitHeadingText(painter, headingFont, title, leftRoom);
        int baseline = int(minY - titleRows.rowSize.ascent());
        if (hasSubtitle)
            baseline += int(titleRows.rowSize.height() - 2 * subtitleRows.rowSize.height());
        titlePoint = CPoint(left, baseline);
        drawLeftRows(titleRows, baseline);
    }

    long rightAscent = 0;
    // Each row right-aligned at right, the first lowered by that many rows.
    const auto drawRightRows = [&](const QString& line, int lowered) {
        const MHeadingRows fitted = fitHeadingText(painter, baseFont, line, rightRoom, keptTail);
        int baseline = int(top - fitted.rowSize.ascent()) - lowered * int(fitted.rowSize.height());
        for (const QString& row : fitted.rows) {
            CPoint pen(int(right - measuredWidth(painter, fitted.font, row)), baseline);
            keepRowBox(pen.x, right, baseline, fitted.rowSize);
            if (!measureOnly)
                appendToPD(painter, fitted.font, row, pen, 0);
            maxX = std::max<long>(maxX, pen.x);
            minY = std::min<long>(minY, baseline - fitted.rowSize.descent());
            baseline -= int(fitted.rowSize.height());
        }
        return fitted;
    };
    if (!line1.isEmpty()) {
        const MHeadingRows rows1 = drawRightRows(line1, 0);
        rightAscent = rows1.rowSize.ascent();
        if (!line2.isEmpty())
            drawRightRows(line2, 2 + int(rows1.rows.size()) - 1);
    } else if (!line2.isEmpty()) {
        rightAscent = drawRightRows(line2, 0).rowSize.ascent();
    }

    if (!measureOnly && isPrintingToFile(painter)) {
        const int drop = 140 + 50;
        if (hasSubtitle || hasTitle) {
            const int baseline =
                hasSubtitle ? int(top - subtitleRows.rowSize.ascent() - drop) : titlePoint.y - drop;
            drawMakersNotice(painter, baseFont, CPoint(left, baseline), false, rowBoxes, minY);
        } else if (!line1.isEmpty() || !line2.isEmpty()) {
            drawMakersNotice(painter, baseFont, CPoint(right, int(top - rightAscent - drop - 10)), true,
                             rowBoxes, minY);
        } else {
            drawMakersNotice(painter, baseFont, CPoint(left, top - drop), false, rowBoxes, minY);
        }
    }

    painter->restore();
    return MTextSize(maxX - left, (top - minY) + 180, 0);
}

void MHeading::fromMFCDocument(const MMFCDocument& legacy)
{
    m_subtitle = legacy.m_subtitle;
    m_title = legacy.m_title;
    m_nameLabel = legacy.m_nameLabel;
    m_dateLabel = legacy.m_dateLabel;
    m_periodLabel = legacy.m_periodLabel;
    m_additionalLabel = legacy.m_additionalLabel;
    m_version = legacy.m_version;
    m_includeName = legacy.m_includeName != 0;
    m_includeDate = legacy.m_includeDate != 0;
    m_includePeriod = legacy.m_includePeriod != 0;
    m_includeAdditional = legacy.m_includeAdditional != 0;
    m_includeVersion = legacy.m_includeVersion != 0;
}
