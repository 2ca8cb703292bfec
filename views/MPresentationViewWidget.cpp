/*
 * Paints one question with its directions and work lines into a given size, smaller than the
 * chosen zoom if it would not fit. The setters store a value and ask for a repaint; paintEvent
 * passes the widget's size to paintInto, which lays everything out afresh. Lengths there are twips
 * under the mapping set by prepareOutputPD, with y going negative down the panel. Painting also
 * writes state: the question's answers-shown flag, the zoom used and the list of lines drawn.
 */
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

// Repaints even for the same pointer, unlike the other setters, so a question edited in place can
// be set again. The pointer must still be valid at the next paint.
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
    auto* expression = dynamic_cast<MExpQuestion*>(m_question);
    // Measuring, ink rectangle and drawing must all get this same value, or the choices could be
    // laid out differently from what was measured.
    const int oneRow = expression ? expression->choicesArentTooWide(8000) : 1;
    // A question taller or wider than the panel at the chosen zoom is shown smaller, whole: the panel does
    // not scroll, and a choice cut off below it could not be reached.
    m_shownZoom = m_zoom;
    int panelWidth = 0;
    int panelHeight = 0;
    int top = 0;
    MMathList directions;
    MTextSize directionsSize;
    // The first pass measures at the chosen zoom. If that is too large, the second only redoes the
    // mapping and directions, since at a smaller zoom the panel spans more twips and the
    // directions wrap anew.
    for (int pass = 0; pass < 2; ++pass) {
        prepareOutputPD(&painter, 0, m_shownZoom / 100.0);
        panelWidth = DPtoLP(&painter, width);
        panelHeight = DPtoLP(&painter, height);
        top = 0;
        if (!m_directions.IsEmpty()) {
            directions = MMathList();
            directions.parseString(m_directions, panelWidth, nullptr);
            directionsSize = directions.getSize(&painter);
            top = -500 - static_cast<int>(directionsSize.height());
        }
        if (pass > 0)
            break;
        const int shown = m_question->m_answersShown;
        // Measured with answers shown, so that revealing them does not change the zoom.
        m_question->m_answersShown = 1;
        m_question->resetSizeData();
        CPoint measured(0, 0);
        const CSize size = m_question->DCOutputQuestion(&painter, measured, 1, m_printNumber, oneRow);
        m_question->m_answersShown = shown;
        m_question->resetSizeData();
        const long long needed = (long long)-top + size.cy - m_question->getSpaceTrailing();
        const long long across = 25LL + size.cx;
        if (panelHeight <= 0 || panelWidth <= 0 || needed <= 0 ||
            (needed <= panelHeight && across <= panelWidth))
            break;
        const double fit =
            std::min(double(panelHeight) / double(needed), double(panelWidth) / double(across));
        // If 8000 twips are needed where the height is 6000, fit is 0.75 and zoom 200 becomes 150.
        // The floor is 10.
        m_shownZoom = std::max(10, std::min(m_zoom, int(m_zoom * fit)));
    }
    if (!m_directions.IsEmpty()) {
        CPoint at(0, -static_cast<int>(directionsSize.ascent()));
        directions.PDOutput(&painter, at, 0);
    }
    m_question->m_answersShown = m_showAnswers ? 1 : 0;
    m_question->resetSizeData();
    // Placed as if the answers were shown, so that revealing them moves nothing.
    const int shown = m_question->m_answersShown;
    m_question->m_answersShown = 1;
    const CRect ink = m_question->getTrueOutputRect(m_shownZoom, oneRow != 0);
    m_question->m_answersShown = shown;
    m_question->resetSizeData();
    CPoint overhang(-ink.left, -ink.top);
    DPtoLP(&painter, overhang);
    // Ink reaching above the origin moves the question down; dy is never positive, so nothing
    // moves it up.
    const int dy = std::min(overhang.y, 0);
    CPoint origin(25, top + dy);
    const CSize drawn = m_question->DCOutputQuestion(&painter, origin, 0, m_printNumber, oneRow);
    if (!m_showLines)
        return;
    const int space = m_question->getSpaceTrailing();
    painter.save();
    painter.setPen(QPen(QBrush(QColor(0, 0, 255)), 4));
    // With top 0, drawn height 2000, trailing space 300 and a panel 4000 high, the lines fall at
    // -2110, -2760 and -3410.
    const int firstUnder = top - drawn.cy + space - firstLineGap;
    for (int y = firstUnder; y > -panelHeight; y -= lineStep) {
        painter.drawLine(QLineF(0, y, panelWidth, y));
        m_lastWorkLines.append({y, 0, panelWidth});
    }
    // Lines beside the question need enough height and free width. In the example above base is
    // -1700 and they fall at -1460 and -810, continuing the 650 spacing upwards, so
    // m_lastWorkLines is not in order from top to bottom.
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
