#include "views/MPresentationViewWidget.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "math/typeset/MMathList.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QPen>

#include <algorithm>

namespace {
// Work lines: the first this far below the end of the question's content, then one every step.
constexpr int firstLineGap = 410;
constexpr int lineStep = 650;
} // namespace

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MPresentationViewWidget::setQuestion(MQuestion* pQuestion)
{
    m_question = pQuestion;
    update();
}

void MPresentationViewWidget::setPrintNumber(int printNumber)
{
    if (printNumber == m_printNumber)
        return;
    m_printNumber = printNumber;
    update();
}

void MPresentationViewWidget::setDirections(CString directions)
{
    if (directions == m_directions)
        return;
    m_directions = directions;
    update();
}

void MPresentationViewWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

void MPresentationViewWidget::showLines(int show)
{
    if ((show != 0) == (m_showLines != 0))
        return;
    m_showLines = show;
    update();
}

void MPresentationViewWidget::showAnswers(int show)
{
    if ((show != 0) == (m_showAnswers != 0))
        return;
    m_showAnswers = show;
    update();
}

void MPresentationViewWidget::paintInto(VnPainter& painter, int width, int height)
{
    m_lastWorkLines.clear();
    if (!m_question)
        return;
    prepareOutputPD(&painter, 0, m_zoom / 100.0);
    const int panelWidth = DPtoLP(&painter, width);
    const int panelHeight = DPtoLP(&painter, height);
    int top = 0;
    if (!m_directions.IsEmpty()) {
        MMathList directions;
        directions.parseString(m_directions, panelWidth, nullptr);
        const MTextSize size = directions.getSize(&painter);
        CPoint at(0, -static_cast<int>(size.ascent()));
        directions.PDOutput(&painter, at, 0);
        top = -500 - static_cast<int>(size.height());
    }
    m_question->m_answersShown = m_showAnswers ? 1 : 0;
    m_question->resetSizeData();
    auto* expression = dynamic_cast<MExpQuestion*>(m_question);
    const int oneRow = expression ? expression->choicesArentTooWide(8000) : 1;
    // Placed as if the answers were shown, so that revealing them moves nothing.
    const int shown = m_question->m_answersShown;
    m_question->m_answersShown = 1;
    const CRect ink = m_question->getTrueOutputRect(m_zoom, oneRow != 0);
    m_question->m_answersShown = shown;
    m_question->resetSizeData();
    CPoint overhang(-ink.left, -ink.top);
    DPtoLP(&painter, overhang);
    const int dy = std::min(overhang.y, 0);
    CPoint origin(25, top + dy);
    const CSize drawn = m_question->DCOutputQuestion(&painter, origin, 0, m_printNumber, oneRow);
    if (!m_showLines)
        return;
    const int space = m_question->getSpaceTrailing();
    painter.save();
    painter.setPen(QPen(QBrush(QColor(0, 0, 255)), 4));
    const int firstUnder = top - drawn.cy + space - firstLineGap;
    for (int y = firstUnder; y > -panelHeight; y -= lineStep) {
        painter.drawLine(QLineF(0, y, panelWidth, y));
        m_lastWorkLines.append({y, 0, panelWidth});
    }
    if (drawn.cy >= 1591 && firstUnder + 660 < top - lineStep && panelWidth - drawn.cx >= 1951) {
        const int base = top + space - drawn.cy;
        for (int k = 0; base + 250 + 660 * k < top - lineStep; ++k) {
            const int y = base + 240 + lineStep * k;
            painter.drawLine(QLineF(drawn.cx, y, panelWidth, y));
            m_lastWorkLines.append({y, drawn.cx, panelWidth});
        }
    }
    painter.restore();
}

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    VnPainter painter(this);
    paintInto(painter, width(), height());
}
