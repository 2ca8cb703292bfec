#include "dialogs/MQuestionWidget.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnNumeric.h"
#include "document/MQuestion.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int MQuestionWidget::topPadding() const
{
    return MulDiv(2, m_zoom, 100);
}

void MQuestionWidget::updateTrueRect()
{
    if (!m_question) {
        m_trueRect = QRect();
        return;
    }
    const CRect ink = m_question->getTrueOutputRect(m_zoom, false);
    m_trueRect = QRect(QPoint(ink.left, ink.top), QPoint(ink.right, ink.bottom + topPadding()));
}

void MQuestionWidget::setQuestion(MQuestion* pQuestion)
{
    if (pQuestion == m_question)
        return;
    m_question = pQuestion;
    updateTrueRect();
    updateGeometry();
    update();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateTrueRect();
    updateGeometry();
    update();
}

QSize MQuestionWidget::sizeHint() const
{
    return QSize(m_trueRect.right() - m_trueRect.left() + 1, m_trueRect.bottom() - m_trueRect.top() + 1);
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_question)
        return;
    VnPainter painter(this);
    prepareOutputPD(&painter, 0, m_zoom / 100.0);
    CPoint origin(-m_trueRect.left(), topPadding() - m_trueRect.top());
    DPtoLP(&painter, origin);
    m_question->DCOutputQuestion(&painter, origin, 0, 1, 0);
}
