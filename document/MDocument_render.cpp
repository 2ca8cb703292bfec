#include "document/MDocument.h"

#include "core/CPoint.h"
#include "document/MPrintLocator.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QtGui/QPagedPaintDevice>

// Every page is laid out from the top of the document on a fresh cursor, so a page never depends on
// page breaks remembered from an earlier layout.
void MDocument::renderPage(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                           MPrintLocator* locator, bool noWatermark)
{
    MPrintLocator ownLocator = getLocator();
    MPrintLocator& cursor = locator ? *locator : ownLocator;

    if (!noWatermark)
        drawWatermark(painter);

    CPoint origin(0, 0);
    const MTextSize headingSize = m_heading.PDOutput(painter, origin, page == 1 ? 0 : 1);
    CSize placed(int(headingSize.width()), int(headingSize.height()));
    CPoint point;
    cursor.getPrintLocation(placed, point, 1);

    const CRect usable = getUsablePageRect();
    if (g.preferences().m_pageNumbers && m_pageCount >= 2) {
        const QFont font = scaleGivenFont(setBaseFont(), 5, 6);
        const QString text = QStringLiteral("-%1-").arg(page);
        CPoint measureAt;
        const MTextSize size = appendToPD(painter, font, text, measureAt, 1);
        CPoint at(int((usable.left + usable.right - size.width()) / 2), int(usable.bottom + size.descent()));
        appendToPD(painter, font, text, at, 0);
    }

    renderGenerators(painter, page, cursor);

    if (!withAnswerKey || cursor.getPosPage(0) > page)
        return;
    cursor.moveToNextPage();
    const CString trimmedTitle = [this] {
        CString title = m_heading.m_title;
        title.Trim(" \t");
        return title;
    }();
    const QString title =
        m_heading.m_includeVersion
            ? tr("Answers to %1 (ID: %2)").arg(trimmedTitle.toUnicode("UTF-8")).arg(m_heading.m_version)
            : tr("Answers to %1").arg(trimmedTitle.toUnicode("UTF-8"));
    const QFont headingFont = getHeadingFont();
    CPoint measureAt;
    const MTextSize titleSize = appendToPD(painter, headingFont, title, measureAt, 1);
    CSize titleBox(int(titleSize.width()), int(titleSize.height()));
    cursor.getPrintLocation(titleBox, point, 1);
    if (cursor.getPosPage(0) == page) {
        const int usableWidth = usable.right - usable.left;
        CPoint at(int(usable.left + (usableWidth - titleSize.width()) / 2),
                  int(point.y - titleSize.ascent()));
        appendToPD(painter, headingFont, title, at, 0);
    }
    CSize halfLine(int(titleSize.width()), int(titleSize.height()) / 2);
    cursor.getPrintLocation(halfLine, point, 1);
    renderAnswerKey(painter, page, oddAnswersOnly, cursor);
}

void MDocument::renderPageToScreen(VnPainter* painter, int page)
{
    renderPage(painter, page, false, true, nullptr, true);
}

void MDocument::renderPages(VnPainter* painter, int firstPage, int lastPage, bool oddAnswersOnly,
                            bool continueOnCurrentPage)
{
    if (!painter || lastPage < firstPage)
        return;
    if (QPainter* qt = painter->qtPainter()) {
        if (!dynamic_cast<QPagedPaintDevice*>(qt->device()))
            return;
    }
    for (int page = firstPage; page <= lastPage; ++page) {
        if (page != firstPage || !continueOnCurrentPage)
            painter->newPage();
        renderPage(painter, page, oddAnswersOnly, true, nullptr, false);
    }
}

void MDocument::drawWatermark(VnPainter*)
{
    // The footer mark has no content yet: it takes no room and draws nothing.
}
