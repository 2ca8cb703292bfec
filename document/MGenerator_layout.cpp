#include "document/MGenerator.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>

namespace {

constexpr int directionsSpaceBelow = 200;

CSize asSize(const MTextSize& size)
{
    return CSize(int(size.width()), int(size.height()));
}

CSize measureQuestionForLayout(MQuestion* question, VnPainter* painter)
{
    CPoint origin(0, 0);
    return question->DCOutputQuestion(painter, origin, 1, 1, 0);
}

bool drawsOnPage(int page, const MPrintLocator& locator)
{
    return page == 0 || locator.getPosPage(0) == page;
}

// Bold directions wrapped to 35/40 of the usable width, of a half or third column for 2 or 3.
MMathList wrappedDirections(const CString& directions, int columns)
{
    int width = g.document()->getUsablePageSize().cx;
    if (columns == 2)
        width = width / 2 - 200;
    else if (columns == 3)
        width = width / 3 - 200;
    MMathList list;
    list.parseString(directions, MulDiv(width, 35, 40), nullptr);
    list.setTextBoldness(700);
    return list;
}

// Directions taller than a page with its first question continue on the pages after: each line is a
// full-width row of its own, so the cursor breaks the page between lines and no line runs off the paper.
// The directions' location is their part on the first page they reach, or on the page drawn.
CSize placeDirectionsLineByLine(VnPainter* painter, MPrintLocator& locator, int page, MMathList& directions,
                                MOutputLocation& location)
{
    CSize result(0, 0);
    MVerticalList* lines = directions.count() == 1 ? directions[0]->getVerticalList() : nullptr;
    const int count = lines ? lines->count() : 0;
    bool located = false;
    for (int i = 0; i < count; ++i) {
        MMathList line;
        if (!lines->getList(i, line))
            continue;
        line.setTextBoldness(700);
        CPoint origin(0, 0);
        MTextSize size = line.PDOutput(painter, origin, 1);
        if (i == count - 1)
            size.setHeight(size.height() + directionsSpaceBelow);
        CSize block = asSize(size);
        CPoint p;
        locator.getPrintLocation(block, p, 1);
        const int onPage = locator.getPosPage(0);
        if (drawsOnPage(page, locator)) {
            CPoint baseline(p.x, int(p.y - size.ascent()));
            line.PDOutput(painter, baseline, 0);
        }
        if (!located || (location.m_page != page && onPage == page)) {
            location = MOutputLocation(onPage, p);
            location.m_size = CSize(0, 0);
            located = true;
        }
        if (location.m_page == onPage)
            location.m_size = CSize(std::max<int>(location.m_size.cx, int(size.width())),
                                    location.m_topLeft.y - (p.y - int(size.height())));
        result.cx = std::max<int>(result.cx, int(size.width()));
        result.cy += int(size.height());
    }
    return result;
}

// A question taller than a page continues on the pages after, as long directions do: each line of its text
// is a full-width row of its own, the last with all that follows the text. Its location is where it begins.
bool placeQuestionLineByLine(VnPainter* painter, MPrintLocator& locator, int page, MQuestion& question,
                             const CSize& size)
{
    if (size.cy <= locator.getUsableHeight())
        return false;
    auto* lines = dynamic_cast<MExpQuestion*>(&question);
    const int count = lines ? lines->layoutLineCount() : 0;
    if (count < 2)
        return false;
    for (int i = 0; i < count; ++i) {
        CSize block = lines->DCOutputQuestionLine(painter, CPoint(0, 0), 1, i);
        CPoint p;
        locator.getPrintLocation(block, p, 1);
        if (i == 0) {
            question.m_outputLocation.m_topLeft = p;
            question.m_outputLocation.m_page = locator.getPosPage(0);
        }
        if (drawsOnPage(page, locator))
            lines->DCOutputQuestionLine(painter, p, 0, i);
    }
    return true;
}

// Whether the row of questions that the question at first would start is begun on this page and not finished
// on it: the questions after it that fit beside it are tried on a copy of the cursor.
bool rowSplitsAcrossPages(const MGenerator& set, int first, VnPainter* painter, MPrintLocator trial)
{
    CSize size = measureQuestionForLayout(set.getQuestion(first), painter);
    // Joining a row already begun: that row was tried when its first question came.
    if (trial.m_nextLeft != trial.getLeftStart() && trial.hasRoomBesideInRow(size))
        return false;
    CPoint p;
    if (trial.getPrintLocation(size, p, 0))
        return false;
    for (int i = first + 1; i < set.count(); ++i) {
        CSize next = measureQuestionForLayout(set.getQuestion(i), painter);
        if (!trial.hasRoomBesideInRow(next))
            return false;
        if (trial.getPrintLocation(next, p, 0))
            return true;
    }
    return false;
}

// A row that would split across pages moves to the next page whole, with the directions above it when they
// move too (leadHeight, 0 without); one that would split there as well fits no page whole and starts here.
bool rowWouldSplitAcrossPages(const MGenerator& set, int first, VnPainter* painter,
                              const MPrintLocator& trial, int leadHeight)
{
    if (!rowSplitsAcrossPages(set, first, painter, trial))
        return false;
    MPrintLocator next(trial);
    next.moveToNextPage();
    if (leadHeight > 0) {
        CSize lead(0, leadHeight);
        CPoint p;
        next.getPrintLocation(lead, p, 1);
    }
    return !rowSplitsAcrossPages(set, first, painter, next);
}

} // namespace

MTextSize MGenerator::printDirections(VnPainter* painter, CPoint& point, int measureOnly, int columns)
{
    const CString directions = getActiveDirections();
    if (directions.IsEmpty())
        return MTextSize();
    MMathList list = wrappedDirections(directions, columns);
    return list.PDOutput(painter, point, measureOnly);
}

int MGenerator::countProceedingQuestionWithTheseActiveDirections()
{
    int total = count();
    const CObList& sets = g.document()->generators();
    CPtrList::Position position = sets.Find(this, nullptr);
    if (!position)
        return total;
    const CString directions = getActiveDirections();
    sets.GetNext(position);
    while (position) {
        const auto* following = static_cast<const MGenerator*>(sets.GetNext(position));
        if (following->getActiveDirections() != directions)
            break;
        total += following->count();
    }
    return total;
}

CSize MGenerator::PDOutput(VnPainter* painter, MPrintLocator& locator, int skipDirections, int page,
                           MGenerator* next)
{
    if (m_questionList.isEmpty())
        return CSize(0, 0);
    if (shouldUseTightLayout(painter, locator, skipDirections, 0, next))
        return outputInTightLayout(painter, locator, page);

    CSize result(0, 0);
    // The directions placed whole above the first row, which move with it.
    int leadHeight = 0;
    if (skipDirections == 0 && hasDirections()) {
        CPoint origin(0, 0);
        MTextSize directions = printDirections(painter, origin, 1, 1);
        const long ascent = directions.ascent();
        directions.setHeight(directions.height() + directionsSpaceBelow);
        // The directions never stand alone at the foot of a page.
        const CSize first = measureQuestionForLayout(getQuestion(0), painter);
        CSize together(int(directions.width()), int(directions.height()) + first.cy);
        if (int(directions.height()) + first.cy > locator.getUsableHeight()) {
            MMathList lines = wrappedDirections(getActiveDirections(), 1);
            result = placeDirectionsLineByLine(painter, locator, page, lines, m_directionsLocation);
        } else {
            if (!locator.fitsOnCurrentPage(together, 1))
                locator.moveToNextPage();
            CSize block = asSize(directions);
            CPoint p;
            locator.getPrintLocation(block, p, 1);
            leadHeight = block.cy;
            if (rowWouldSplitAcrossPages(*this, 0, painter, locator, leadHeight)) {
                locator.moveToNextPage();
                block = asSize(directions);
                locator.getPrintLocation(block, p, 1);
            }
            if (drawsOnPage(page, locator)) {
                CPoint baseline(p.x, int(p.y - ascent));
                directions = printDirections(painter, baseline, 0, 1);
                directions.setHeight(directions.height() + directionsSpaceBelow);
                m_directionsLocation = MOutputLocation(locator.getPosPage(0), p);
                m_directionsLocation.setSize(directions);
            }
            result = asSize(directions);
        }
    }
    for (int i = 0; i < count(); ++i) {
        MQuestion* question = getQuestion(i);
        CSize size = measureQuestionForLayout(question, painter);
        const int height = size.cy;
        if (placeQuestionLineByLine(painter, locator, page, *question, size)) {
            result.cy += height;
            continue;
        }
        CPoint p;
        if (rowWouldSplitAcrossPages(*this, i, painter, locator, i == 0 ? leadHeight : 0))
            locator.moveToNextPage();
        locator.getPrintLocation(size, p, 0);
        question->m_outputLocation.m_topLeft = p;
        question->m_outputLocation.m_page = locator.getPosPage(0);
        if (drawsOnPage(page, locator))
            question->DCOutputQuestion(painter, p, 0, 1, 0);
        result.cy += height;
    }
    return result;
}

bool MGenerator::shouldUseTightLayout(VnPainter* painter, MPrintLocator cursor, int skipDirections, int,
                                      MGenerator* next)
{
    if (skipDirections != 0)
        return false;
    const CString directions = getActiveDirections();
    if (directions.IsEmpty() || g.document()->getLayoutTechnique() != MLayoutTechnique::tight)
        return false;
    if (next && (next->getActiveDirections().IsEmpty() || next->getActiveDirections() == directions))
        return false;
    if (cursor.nextOutputFlushLeft() == 0) {
        if (canSqueezeIntoCurrentRow(painter, cursor))
            return true;
        if (!next)
            return false;
    } else if (!next) {
        return false;
    }
    if (countProceedingQuestionWithTheseActiveDirections() != 1)
        return false;
    MPrintLocator after;
    canSqueezeIntoCurrentRow(painter, cursor, after);
    return next->canSqueezeIntoCurrentRow(painter, after);
}

// The directions over the first question, as one block of half a row.
CSize MGenerator::tightBlockSize(VnPainter* painter, MTextSize& directions)
{
    CPoint origin(0, 0);
    directions = printDirections(painter, origin, 1, 2);
    directions.setHeight(directions.height() + directionsSpaceBelow);
    const CSize first = measureQuestionForLayout(getQuestion(0), painter);
    return CSize(std::max(int(directions.width()), first.cx), int(directions.height()) + first.cy);
}

bool MGenerator::canSqueezeIntoCurrentRow(VnPainter* painter, MPrintLocator cursor, MPrintLocator& after)
{
    if (countProceedingQuestionWithTheseActiveDirections() != 1 || !hasDirections())
        return false;
    MTextSize directions;
    CSize block = tightBlockSize(painter, directions);
    after = cursor;
    CPoint p;
    after.getPrintLocation(block, p, 0);
    return cursor.nextOutputIsOnSameRow(&block) != 0;
}

bool MGenerator::canSqueezeIntoCurrentRow(VnPainter* painter, MPrintLocator cursor)
{
    MPrintLocator after;
    return canSqueezeIntoCurrentRow(painter, cursor, after);
}

CSize MGenerator::outputInTightLayout(VnPainter* painter, MPrintLocator& locator, int page)
{
    MTextSize directions;
    CSize block = tightBlockSize(painter, directions);
    const long ascent = directions.ascent();
    const int directionsHeight = int(directions.height());
    CPoint p;
    locator.getPrintLocation(block, p, 0);
    MQuestion* question = getQuestion(0);
    question->m_outputLocation.m_topLeft = CPoint(p.x, p.y - directionsHeight);
    question->m_outputLocation.m_page = locator.getPosPage(0);
    if (!drawsOnPage(page, locator))
        return block;
    CPoint baseline(p.x, int(p.y - ascent));
    printDirections(painter, baseline, 0, 2);
    m_directionsLocation = MOutputLocation(locator.getPosPage(0), p);
    m_directionsLocation.setSize(directions);
    CPoint questionPoint = question->m_outputLocation.m_topLeft;
    question->DCOutputQuestion(painter, questionPoint, 0, 1, 0);
    return block;
}

bool MGenerator::didHitDirections(int page, const CPoint& point, CRect& rect) const
{
    if (!m_directionsLocation.didHit(page, point))
        return false;
    rect = m_directionsLocation.getRect();
    return true;
}

bool MGenerator::didHitQuestion(int page, const CPoint& point, CRect& rect, MQuestion** hit) const
{
    for (int i = 0; i < count(); ++i) {
        MQuestion* question = getQuestion(i);
        if (question->didHit(page, point, rect)) {
            if (hit)
                *hit = question;
            return true;
        }
    }
    return false;
}
