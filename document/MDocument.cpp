/*
 * Keeps an assignment's page setup, heading and owned sets, and derives page geometry, hit areas
 * and page counts from them. Lengths come from running the page rendering on a measuring painter
 * with a locator that records how far the material reached. Such a layout is costly, so its page
 * starts are kept and reused until invalidateLayout drops them. Some setters drop them at once;
 * page size, orientation and margins rely on the setModifiedFlag(true) that must follow a change.
 * The constructor sets up no paper size, so init or a load has to come before any geometry is
 * asked for.
 */
#include "document/MDocument.h"

#include "core/CPoint.h"
#include "core/VnDeflateMemo.h"
#include "core/VnNumeric.h"
#include "document/MGenerator.h"
#include "document/MOutputLocation.h"
#include "document/MPageMargins.h"
#include "document/MPageStarts.h"
#include "document/MPrintLocator.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <algorithm>

namespace {

// The static inside the function is built on first use, so the hook can be installed at any point
// of start-up.
MDocument::WarningBox& warningBoxHook()
{
    static MDocument::WarningBox box;
    return box;
}

MDocument::ReadOnlyNotice& readOnlyNoticeHook()
{
    static MDocument::ReadOnlyNotice notice;
    return notice;
}

// There are 1440 twips and 25.4 mm to the inch: paper 210 mm wide gives 11905.5, rounded to 11906.
int millimetresToTwips(double millimetres)
{
    return roundToInt(millimetres * 1440 / 25.4);
}

// A row gets nine tenths of its text's size above the baseline (a symbol its whole size), and fonts reach
// a little higher: a fallback symbol at the base size by nearly two points. A page's first row keeps a
// quarter of the base size below the paper's top edge, so that nothing it draws starts outside the paper.
constexpr int leastTopMargin = 60;

} // namespace

void MDocument::setWarningBoxHook(WarningBox box)
{
    warningBoxHook() = std::move(box);
}

void MDocument::setReadOnlyNoticeHook(ReadOnlyNotice notice)
{
    readOnlyNoticeHook() = std::move(notice);
}

void MDocument::showWarningBox(const QString& title, const QString& text)
{
    if (warningBoxHook())
        warningBoxHook()(title, text);
}

void MDocument::showReadOnlyNotice()
{
    if (readOnlyNoticeHook())
        readOnlyNoticeHook()();
}

// The last announced format starts from the same preferences init applies, so the first
// setModifiedFlag after init fires pageFormatSignal only if the format has moved away from them.
MDocument::MDocument(QObject* parent)
    : QObject(parent)
    , m_lastPageSizeId(g.preferences().m_defaultPageSize)
    , m_lastOrientation(g.preferences().m_defaultPageOrientation)
    , m_saveMemo(std::make_unique<vn::DeflateMemo>())
{
}

MDocument::~MDocument()
{
    deleteGenerators();
}

// Each set leaves the list before it is deleted, so the list never holds a dangling pointer.
// Retired sets go too, which makes removeAll and init free them as well.
void MDocument::deleteGenerators()
{
    while (!m_generators.isEmpty())
        delete static_cast<CObject*>(m_generators.RemoveHead());
    releaseRetiredSets();
}

void MDocument::releaseRetiredSets()
{
    releaseSomeRetiredSets(-1);
}

// Sets are freed whole, each counting its questions plus one, so the budget can be overshot: with
// 100 asked and sets of 60 and 70 questions, the first brings the count to 61, the second to 132,
// and the loop stops. A negative budget frees everything; 0 still frees one set.
bool MDocument::releaseSomeRetiredSets(qsizetype questions)
{
    qsizetype freed = 0;
    while (!m_retiredSets.isEmpty() && (questions < 0 || freed < std::max<qsizetype>(questions, 1))) {
        auto* object = static_cast<CObject*>(m_retiredSets.RemoveHead());
        // The count has to be read before the set is deleted.
        if (const auto* set = dynamic_cast<const MGenerator*>(object))
            freed += set->count();
        ++freed;
        delete object;
    }
    return m_retiredSets.isEmpty();
}

void MDocument::startPreparingFirstSave()
{
    m_saveMemo->startPreparing();
}

void MDocument::finishPreparingFirstSave()
{
    m_saveMemo->finishPreparing();
}

void MDocument::init()
{
    m_saveMemo->clear();
    deleteGenerators();
    m_answerRowGap = 0;
    invalidateLayout();
    const MPreferences& preferences = g.preferences();
    setPageSizeId(static_cast<QPageSize::PageSizeId>(preferences.m_defaultPageSize));
    m_orientation =
        preferences.m_defaultPageOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_margins = preferences.m_defaultMargins;
    m_layoutTechnique = static_cast<MLayoutTechnique::Type>(preferences.m_layoutTechnique);
    m_answersRevealed = 1;
    m_startNum = 1;
    // Assigned directly, because setModifiedFlag would fire the signals.
    m_modified = false;
    m_pageCount = 1;
    m_heading = preferences.getHeading();
    m_numColumns = 2;
    m_exporting = false;
}

void MDocument::removeAll()
{
    deleteGenerators();
    invalidateLayout();
}

void MDocument::setPageSizeId(QPageSize::PageSizeId id)
{
    if (id == m_pageSizeId)
        return;
    m_pageSizeId = id;
    recalcPhysicalPageSize();
}

void MDocument::recalcPhysicalPageSize()
{
    const QSizeF paper = MPageMargins::paperMillimetres(m_pageSizeId);
    m_paperWidthMm = paper.width();
    m_paperHeightMm = paper.height();
}

void MDocument::setPageOrientation(QPageLayout::Orientation orientation)
{
    m_orientation = orientation;
}

void MDocument::setMargins(const CRect& margins)
{
    m_margins = margins;
}

void MDocument::setLayoutTechnique(MLayoutTechnique::Type technique)
{
    m_layoutTechnique = technique;
    invalidateLayout();
}

CSize MDocument::getPhysicalPageSize() const
{
    const int width = millimetresToTwips(m_paperWidthMm);
    const int height = millimetresToTwips(m_paperHeightMm);
    // The stored paper size ignores orientation; width and height trade places only here.
    return m_orientation == QPageLayout::Landscape ? CSize(height, width) : CSize(width, height);
}

CSize MDocument::getUsablePageSize() const
{
    const CSize page = getPhysicalPageSize();
    return CSize(page.cx - m_margins.left - m_margins.right, page.cy - m_margins.top - m_margins.bottom);
}

CRect MDocument::getUsablePageRect() const
{
    const CSize page = getPhysicalPageSize();
    // Since y runs upwards from the top edge, both values are negative: a page 15840 high with
    // margins of 1440 gives top -1440 and bottom -14400.
    return CRect(m_margins.left, -m_margins.top, page.cx - m_margins.right, m_margins.bottom - page.cy);
}

int MDocument::getWholePageWrapWidth() const
{
    // The floor applies before the deduction, so the result is never below 3168. A usable width of
    // 9360 gives 8208 here and, halved to 4680, 3528 for the half page.
    return std::max(getUsablePageSize().cx, 4320) - 1152;
}

int MDocument::getHalfPageWrapWidth() const
{
    return std::max(getUsablePageSize().cx / 2, 4320) - 1152;
}

MPrintLocator MDocument::getLocator() const
{
    MPrintLocator locator;
    // The adjustments go into a copy, so the margins of the page setup stay as the user chose
    // them.
    CRect margins = m_margins;
    margins.top = std::max(margins.top, leastTopMargin);
    margins.bottom = pageNumberBand().questionsMargin;
    // A page setup that leaves the number no room keeps its own margin.
    if (!locator.setPageSize(getPhysicalPageSize(), margins))
        locator.setPageSize(getPhysicalPageSize(), m_margins);
    return locator;
}

bool MDocument::setHeading(const MHeading& heading)
{
    // The result tells the caller whether anything changed; marking the document modified is left
    // to the caller.
    if (!(heading != m_heading))
        return false;
    m_heading = heading;
    invalidateLayout();
    return true;
}

void MDocument::setVersion(int version)
{
    m_heading.m_version = version;
    invalidateLayout();
}

void MDocument::setStartNum(int start)
{
    m_startNum = start;
    invalidateLayout();
}

void MDocument::setModifiedFlag(bool modified)
{
    m_modified = modified;
    // Only a change marks the document modified; clearing the mark (saving, opening) leaves the pages.
    if (modified)
        invalidateLayout();
    // Listeners run before the last format is updated, so a nested setModifiedFlag call from one
    // of them would still see the format as changed and fire again.
    if (m_pageSizeId != m_lastPageSizeId || m_orientation != m_lastOrientation)
        pageFormatSignal.fire();
    m_lastPageSizeId = m_pageSizeId;
    m_lastOrientation = m_orientation;
    // Fires when the flag is cleared too, so listeners also hear of a save.
    docChangedSignal.fire();
}

// Measures the heading without drawing it, then asks a fresh locator where a block of that size
// lands on page 1. The bottom edge is the top minus the height, as y runs upwards.
CRect MDocument::getHeadingBounds()
{
    MPrintLocator locator = getLocator();
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint origin(0, 0);
    const MTextSize measured = m_heading.PDOutput(&painter, origin, 1);
    CSize size(int(measured.width()), int(measured.height()));
    const int height = size.cy;
    const int width = size.cx;
    CPoint point;
    locator.getPrintLocation(size, point, 1);
    return CRect(point.x, point.y, point.x + width, point.y - height);
}

bool MDocument::didHitHeading(int page, const CPoint& point, CRect* rect)
{
    if (page != 1)
        return false;
    const CRect bounds = getHeadingBounds();
    if (!bounds.PtInNormalizedRect(point))
        return false;
    if (rect)
        *rect = bounds;
    return true;
}

bool MDocument::didHitHeading(const MOutputLocation& location, CRect& rect)
{
    return didHitHeading(location.m_page, location.m_topLeft, &rect);
}

double MDocument::currentLength(bool withAnswerKey)
{
    // The page count covers the question pages only, even when the length returned includes the
    // key: questions ending at 3.4 make it 4.
    const MPageStarts* starts = pageStarts(false);
    if (!starts)
        return computeLength(withAnswerKey, false);
    // The questions' part ends where the key's page begins.
    const double questions = starts->afterQuestions.getLength();
    m_pageCount = roundUp(questions);
    return withAnswerKey ? starts->length : questions;
}

double MDocument::computeLength(bool withAnswerKey, bool oddAnswersOnly)
{
    if (withAnswerKey)
        return measureWholeLayout(oddAnswersOnly);
    measureQuestionsAhead();
    ++m_layoutRuns;
    MPrintLocator locator = getLocator();
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    // A page number far past the end makes the run go through all the questions, leaving the
    // locator at the end of the material.
    renderPage(&painter, 9999, oddAnswersOnly, withAnswerKey, &locator, false);
    if (!withAnswerKey)
        m_pageCount = roundUp(locator.getLength());
    return locator.getLength();
}

int MDocument::getNumPages(MAnswerFormat::Type format, bool withQuestionPages)
{
    int pages = 0;
    switch (format) {
    case MAnswerFormat::answerSheet:
        pages = roundUp(computeLength(true, false));
        break;
    case MAnswerFormat::oddAnswers:
        pages = roundUp(computeLength(true, true));
        break;
    case MAnswerFormat::inContext:
        // Question pages are counted twice here: a length of 3.2 rounds up to 4 and gives 8.
        pages = 2 * roundUp(computeLength(false, false));
        break;
    case MAnswerFormat::noAnswers:
        pages = roundUp(computeLength(false, false));
        break;
    default:
        return 0;
    }
    // Both lengths are rounded up before subtracting: 4.5 pages in all with 2.3 of questions
    // leaves 5 - 3 = 2. This costs another layout run, and noAnswers comes out as 0.
    if (!withQuestionPages)
        pages -= roundUp(computeLength(false, false));
    return pages;
}
