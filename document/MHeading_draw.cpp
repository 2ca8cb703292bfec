#include "document/MHeading.h"

#include "core/CPoint.h"
#include "core/VnText.h"
#include "core/VnToday.h"
#include "document/MDocument.h"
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

} // namespace

QString MHeading::rightLine1Text() const
{
    QString line;
    if (m_includeName && isShownHeadingText(m_nameLabel))
        appendBlank(line, m_nameLabel, 35);
    if (m_includeVersion) {
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        line +=
            QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier").arg(m_version);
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

    MTextSize subtitleSize;
    CPoint subtitlePen;
    const bool hasSubtitle = isShownHeadingText(m_subtitle);
    if (hasSubtitle) {
        CPoint scratch;
        subtitleSize = appendToPD(painter, baseFont, headingText(m_subtitle), scratch, 1);
        subtitlePen = CPoint(left, int(top - subtitleSize.ascent()));
        if (!measureOnly)
            appendToPD(painter, baseFont, headingText(m_subtitle), subtitlePen, 0);
        maxX = std::max<long>(subtitlePen.x, left);
        minY = std::min<long>(subtitlePen.y - subtitleSize.descent(), top);
    }

    CPoint titlePoint;
    const bool hasTitle = isShownHeadingText(m_title);
    if (hasTitle) {
        CPoint scratch;
        const MTextSize titleSize = appendToPD(painter, headingFont, headingText(m_title), scratch, 1);
        titlePoint = CPoint(left, int(minY - titleSize.ascent()));
        if (hasSubtitle)
            titlePoint.y += int(titleSize.height() - 2 * subtitleSize.height());
        const int titleBaseline = titlePoint.y;
        if (!measureOnly)
            appendToPD(painter, headingFont, headingText(m_title), titlePoint, 0);
        maxX = std::max<long>(maxX, titlePoint.x);
        minY = std::min<long>(minY, titleBaseline - titleSize.descent());
        titlePoint.y = titleBaseline;
    }

    const QString line1 = rightLine1Text();
    const QString line2 = rightLine2Text();
    long rightAscent = 0;
    const auto drawRightLine = [&](const QString& line, bool lowered) {
        CPoint scratch;
        const MTextSize size = appendToPD(painter, baseFont, line, scratch, 1);
        CPoint pen(int(right - size.width()), int(top - size.ascent()));
        if (lowered)
            pen.y -= int(2 * size.height());
        const int baseline = pen.y;
        if (!measureOnly)
            appendToPD(painter, baseFont, line, pen, 0);
        maxX = std::max<long>(maxX, pen.x);
        minY = std::min<long>(minY, baseline - size.descent());
        return size.ascent();
    };
    if (!line1.isEmpty())
        rightAscent = drawRightLine(line1, false);
    if (!line2.isEmpty()) {
        const long ascent2 = drawRightLine(line2, !line1.isEmpty());
        if (line1.isEmpty())
            rightAscent = ascent2;
    }

    if (!measureOnly && isPrintingToFile(painter)) {
        QFont noticeFont = baseFont;
        noticeFont.setPixelSize(140);
        const QString notice =
            QCoreApplication::translate("Assignment heading",
                                        "Copyright \u00A9 %1 Vorn Software. All rights reserved.")
                .arg(vnToday().year());
        const int drop = 140 + 50;
        if (hasSubtitle || hasTitle) {
            CPoint at(left, hasSubtitle ? int(top - subtitleSize.ascent() - drop) : titlePoint.y - drop);
            appendWithHiddenCharsToPD(painter, noticeFont, notice, at, Qt::black, Qt::white);
        } else if (!line1.isEmpty() || !line2.isEmpty()) {
            CPoint at(right, int(top - rightAscent - drop - 10));
            appendWithHiddenCharsToPDRightAligned(painter, noticeFont, notice, at, Qt::black, Qt::white);
        } else {
            CPoint at(left, top - drop);
            appendWithHiddenCharsToPD(painter, noticeFont, notice, at, Qt::black, Qt::white);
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
