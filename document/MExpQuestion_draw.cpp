#include "document/MExpQuestion.h"

#include "core/CPoint.h"
#include "core/CSize.h"

namespace {

// Draws (or measures) the list with the top of its box at the point.
CSize drawListFromTop(MMathList& list, VnPainter* painter, const CPoint& point, int measureOnly)
{
    CPoint origin(point);
    const MTextSize size = list.PDOutput(painter, origin, 1);
    if (!measureOnly) {
        CPoint baseline(point.x, point.y - int(size.ascent()));
        list.PDOutput(painter, baseline, 0);
    }
    return CSize(int(size.width()), int(size.height()));
}

} // namespace

CSize MExpQuestion::DCOutputQuestion(VnPainter* painter, CPoint& point, int measureOnly, int, int)
{
    // The question text alone; the number, choices and figures come with the page layout of questions.
    return drawListFromTop(m_question, painter, point, measureOnly);
}

CSize MExpQuestion::DCOutputAnswer(VnPainter* painter, CPoint& point, int measureOnly)
{
    MMathList answer;
    getAnswer(answer);
    return drawListFromTop(answer, painter, point, measureOnly);
}

void MExpQuestion::removeChoicesToFitPageHeight()
{
    // Until the choices are laid out on a page, five stacked choices count as fitting.
}
