#include "document/MDocument.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "document/MHeadingFit.h"
#include "document/MPageStarts.h"
#include "document/MPreferences.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MSetBatches.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnMeasuringPainter.h"
#include "output/VnPainter.h"

#include <QtGui/QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <memory>

// A page laid out from the top of the document on the given cursor; record, when given, keeps where each
// set's part began.
void MDocument::layOutPage(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                           MPrintLocator& cursor, bool noWatermark, MPageStarts* record)
{
    if (!noWatermark)
        drawWatermark(painter);

    CPoint origin(0, 0);
    const MTextSize headingSize = m_heading.PDOutput(painter, origin, page == 1 ? 0 : 1);
    CSize placed(int(headingSize.width()), int(headingSize.height()));
    CPoint point;
    cursor.getPrintLocation(placed, point, 1);

    drawPageNumber(painter, page);
    renderGenerators(painter, page, cursor, record, 0, CString());
    if (record)
        record->afterQuestions = cursor;

    if (!withAnswerKey || cursor.getPosPage(0) > page)
        return;
    renderAnswerKeyTitle(painter, page, cursor);
    renderAnswerKey(painter, page, oddAnswersOnly, cursor, record, 0);
}

namespace {

// Most printers print nothing in the paper's outer quarter inch.
constexpr long unprintedBorder = 360;
// Room kept between the last question of a page and the page number below it.
constexpr long pageNumberGap = 120;

QFont pageNumberFont()
{
    return scaleGivenFont(setBaseFont(), 5, 6);
}

} // namespace

MDocument::PageNumberBand MDocument::pageNumberBand() const
{
    const long margin = m_margins.bottom;
    if (!g.preferences().m_pageNumbers)
        return {int(margin), int(margin)};
    const VnMeasuringPainter measuring;
    CPoint scratch;
    const long height =
        appendToPD(measuring.get(), pageNumberFont(), QStringLiteral("-1-"), scratch, 1).height();
    // In the middle of the bottom margin, but never in the border no printer prints; where the margin
    // leaves less room, the questions end above the number.
    const long bottom = std::max(margin - height - std::max<long>((margin - height) / 2, 0), unprintedBorder);
    return {int(bottom), int(std::max(margin, bottom + height + pageNumberGap))};
}

void MDocument::drawPageNumber(VnPainter* painter, int page)
{
    if (!g.preferences().m_pageNumbers || m_pageCount < 2)
        return;
    const CRect usable = getUsablePageRect();
    const QFont font = pageNumberFont();
    const QString text = QStringLiteral("-%1-").arg(page);
    CPoint measureAt;
    const MTextSize size = appendToPD(painter, font, text, measureAt, 1);
    const long baseline = long(-getPhysicalPageSize().cy) + pageNumberBand().bottom + size.descent();
    CPoint at(int((usable.left + usable.right - size.width()) / 2), int(baseline));
    appendToPD(painter, font, text, at, 0);
}

void MDocument::renderAnswerKeyTitle(VnPainter* painter, int page, MPrintLocator& cursor)
{
    cursor.moveToNextPage();
    const CString trimmedTitle = [this] {
        CString title = m_heading.m_title;
        title.Trim(" \t");
        return title;
    }();
    const QString shownTitle = trimmedTitle.toUnicode("UTF-8");
    const QString version = QString::number(m_heading.m_version);
    const QString title = m_heading.m_includeVersion ? tr("Answers to %1 (ID: %2)").arg(shownTitle, version)
                                                     : tr("Answers to %1").arg(shownTitle);
    // The version identifier is what tells one key from another: it survives any cut.
    QString keptTail;
    if (m_heading.m_includeVersion) {
        const QString pattern = tr("Answers to %1 (ID: %2)");
        const qsizetype placeholder = pattern.indexOf(QLatin1String("%1"));
        if (placeholder >= 0)
            keptTail = pattern.mid(placeholder + 2).arg(version);
    }
    // Inside the margins, and like the notice and the page numbers out of the border no printer prints.
    const CRect usable = getUsablePageRect();
    const long left = std::max<long>(usable.left, unprintedBorder);
    const long right =
        std::max(left + 1, std::min<long>(usable.right, getPhysicalPageSize().cx - unprintedBorder));
    const MHeadingRows fitted = fitHeadingText(painter, getHeadingFont(), title, right - left, keptTail);
    const long rowHeight = fitted.rowSize.height();
    CPoint point;
    if (const int border = int(unprintedBorder) - cursor.m_margins.top; border > 0) {
        CSize above(int(fitted.rowSize.width()), border);
        cursor.getPrintLocation(above, point, 1);
    }
    CSize titleBox(int(fitted.rowSize.width()), int(rowHeight * fitted.rows.size()));
    cursor.getPrintLocation(titleBox, point, 1);
    if (cursor.getPosPage(0) == page) {
        long baseline = point.y - fitted.rowSize.ascent();
        for (const QString& row : fitted.rows) {
            CPoint measureAt;
            const long width = appendToPD(painter, fitted.font, row, measureAt, 1).width();
            CPoint at(int(left + (right - left - width) / 2), int(baseline));
            appendToPD(painter, fitted.font, row, at, 0);
            baseline -= rowHeight;
        }
    }
    CSize halfLine(int(fitted.rowSize.width()), int(rowHeight / 2));
    cursor.getPrintLocation(halfLine, point, 1);
}

// With a cursor the page is laid out from the top on it (the measuring runs). Without one it starts at the
// first set that reaches the page, from where the last whole layout put that set: the same placements
// without walking the pages before it.
void MDocument::renderPage(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                           MPrintLocator* locator, bool noWatermark)
{
    if (locator) {
        layOutPage(painter, page, oddAnswersOnly, withAnswerKey, *locator, noWatermark, nullptr);
        return;
    }
    const MPageStarts* starts = page == 1 ? nullptr : startsReaching(page, oddAnswersOnly);
    if (!starts) {
        MPrintLocator cursor = getLocator();
        layOutPage(painter, page, oddAnswersOnly, withAnswerKey, cursor, noWatermark, nullptr);
        return;
    }
    if (!noWatermark)
        drawWatermark(painter);
    drawPageNumber(painter, page);
    MPrintLocator cursor = starts->afterQuestions;
    const int first = MPageStarts::firstReaching(starts->questions, page);
    if (first >= 0) {
        const MPageStarts::SetStart& start = starts->questions[first];
        cursor = start.cursor;
        renderGenerators(painter, page, cursor, nullptr, first, start.previousDirections);
    }
    if (!withAnswerKey || cursor.getPosPage(0) > page)
        return;
    const int firstAnswers = MPageStarts::firstReaching(starts->answers, page);
    if (firstAnswers <= 0) {
        renderAnswerKeyTitle(painter, page, cursor);
        renderAnswerKey(painter, page, oddAnswersOnly, cursor, nullptr, 0);
        return;
    }
    const MPageStarts::SetStart& answers = starts->answers[firstAnswers];
    cursor = answers.cursor;
    renderAnswerKey(painter, page, oddAnswersOnly, cursor, nullptr, firstAnswers, answers.answerRowHeight,
                    answers.answerRowAscent);
}

void MDocument::renderPageFromTop(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey)
{
    MPrintLocator cursor = getLocator();
    layOutPage(painter, page, oddAnswersOnly, withAnswerKey, cursor, true, nullptr);
}

const MPageStarts* MDocument::pageStarts(bool oddAnswersOnly)
{
    std::unique_ptr<MPageStarts>& starts = m_pageStarts[oddAnswersOnly ? 1 : 0];
    if (!pageStartsKept(oddAnswersOnly))
        measureWholeLayout(oddAnswersOnly);
    return pageStartsKept(oddAnswersOnly) ? starts.get() : nullptr;
}

bool MDocument::pageStartsKept(bool oddAnswersOnly) const
{
    const std::unique_ptr<MPageStarts>& starts = m_pageStarts[oddAnswersOnly ? 1 : 0];
    return starts && starts->complete && pageStartsFit(*starts);
}

const MPageStarts* MDocument::startsReaching(int page, bool oddAnswersOnly)
{
    if (page > firstPagesFromTheTop || pageStartsKept(oddAnswersOnly))
        return pageStarts(oddAnswersOnly);
    // Pages laid out from the top would walk every page before them again, once for each page.
    // Every set reaching a page before the one the questions stopped on was placed.
    if (!oddAnswersOnly && m_firstPageStarts && page < m_firstPageStarts->afterQuestions.getPosPage(0) &&
        pageStartsFit(*m_firstPageStarts))
        return m_firstPageStarts.get();
    return nullptr;
}

// A whole layout fits when its sets are the document's, one of the first pages when its sets are the
// document's first.
bool MDocument::pageStartsFit(const MPageStarts& starts) const
{
    const MPrintLocator setup = getLocator();
    if (starts.start.m_pageSize != setup.m_pageSize || starts.start.m_margins != setup.m_margins)
        return false;
    const QList<MGenerator*> sets = questionSetsIn(m_generators);
    if (starts.complete ? sets.size() != starts.questions.size() : sets.size() < starts.questions.size())
        return false;
    for (qsizetype i = 0; i < starts.questions.size(); ++i) {
        if (starts.questions[i].set != sets[i] || starts.questions[i].questionCount != sets[i]->count())
            return false;
    }
    return true;
}

bool MDocument::manyQuestionsUnmeasured() const
{
    int unmeasured = 0;
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i)
            unmeasured += set->getQuestion(i)->m_sizeValid ? 0 : 1;
    }
    return unmeasured >= 2 * minimumQuestionsPerBatch;
}

int MDocument::layOutFirstPages(int page)
{
    MPrintLocator cursor = getLocator();
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    auto seen = std::make_unique<MPageStarts>();
    seen->start = cursor;
    layOutPage(&painter, page, false, true, cursor, false, seen.get());
    m_pageCount = roundUp(seen->afterQuestions.getLength());
    m_firstPageStarts = std::move(seen);
    // Stopped past the page, or the whole document placed: then its length is a whole layout's.
    return cursor.getPosPage(0) > page ? page : std::min(page, int(std::ceil(cursor.getLength())));
}

void MDocument::measureQuestionsAhead()
{
    if (manyQuestionsUnmeasured())
        measureSomeQuestions(-1);
}

// A question keeps its size until it changes, and measuring one needs nothing of the others: the
// questions not measured yet are measured here, with their answer-key entries, and the layout run that
// follows only places them. Each question weighs its share of its set's record: a few figures cost as much
// to measure as many sets of short questions, so those go first and alone.
bool MDocument::measureSomeQuestions(qsizetype weight)
{
    QList<MQuestion*> unmeasured;
    QList<qsizetype> weights;
    qsizetype taken = 0;
    bool anyLeft = false;
    const QList<MGenerator*> sets = questionSetsIn(m_generators);
    for (qsizetype index = 0; index < sets.size() && !anyLeft; ++index) {
        const MGenerator& set = *sets[index];
        const qsizetype each = setWeight(set) / std::max(set.count(), 1);
        for (int i = 0; i < set.count(); ++i) {
            MQuestion* question = set.getQuestion(i);
            if (question->m_sizeValid)
                continue;
            // At least one question a call, so that a caller asking again gets to the end.
            anyLeft = weight >= 0 && taken >= weight && !unmeasured.isEmpty();
            if (anyLeft)
                break;
            unmeasured.append(question);
            weights.append(each);
            taken += std::max<qsizetype>(each, 1);
        }
    }
    forEachBatch(weights, minimumWeightPerBatch, [&unmeasured](qsizetype first, qsizetype end) {
        const VnMeasuringPainter measuring;
        for (qsizetype index = first; index < end; ++index) {
            CPoint origin(0, 0);
            unmeasured[index]->DCOutputQuestion(measuring.get(), origin, 1, 1, 0);
            // Its answer-key entry too, which keeps its size as the question does.
            CPoint entry(0, 0);
            unmeasured[index]->DCOutputAnswer(measuring.get(), entry, 1);
        }
    });
    return !anyLeft;
}

double MDocument::measureWholeLayout(bool oddAnswersOnly)
{
    measureQuestionsAhead();
    ++m_layoutRuns;
    auto starts = std::make_unique<MPageStarts>();
    MPrintLocator locator = getLocator();
    starts->start = locator;
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    layOutPage(&painter, 9999, oddAnswersOnly, true, locator, false, starts.get());
    starts->length = locator.getLength();
    starts->complete = true;
    m_pageStarts[oddAnswersOnly ? 1 : 0] = std::move(starts);
    return locator.getLength();
}

void MDocument::invalidateLayout()
{
    m_pageStarts[0].reset();
    m_pageStarts[1].reset();
    m_firstPageStarts.reset();
}

void MDocument::renderPageToScreen(VnPainter* painter, int page)
{
    renderPage(painter, page, false, true, nullptr, true);
}

bool MDocument::renderPages(VnPainter* painter, int firstPage, int lastPage, bool oddAnswersOnly,
                            bool continueOnCurrentPage, const std::function<bool()>& pagePrinted)
{
    if (!painter || lastPage < firstPage)
        return true;
    if (QPainter* qt = painter->qtPainter()) {
        if (!dynamic_cast<QPagedPaintDevice*>(qt->device()))
            return true;
    }
    // Printing may follow changes that announced nothing (print variations): one measuring run first.
    measureWholeLayout(oddAnswersOnly);
    for (int page = firstPage; page <= lastPage; ++page) {
        if (page != firstPage || !continueOnCurrentPage)
            painter->newPage();
        renderPage(painter, page, oddAnswersOnly, true, nullptr, false);
        if (pagePrinted && !pagePrinted())
            return false;
    }
    return true;
}

void MDocument::drawWatermark(VnPainter*)
{
    // The footer mark has no content yet: it takes no room and draws nothing.
}
