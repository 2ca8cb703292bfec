/*
 * Stacks question widgets in a vertical layout and keeps them in a list of the same order, which
 * gives setQuestion its indices and sizeQuestions its heights.
 */
#include "dialogs/MPreviewWidget.h"

#include "dialogs/MQuestionWidget.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

MPreviewWidget::MPreviewWidget(QWidget* parent)
    : MLightBackgroundFrame(parent, MLightBackgroundFrame::StayLight)
    , m_layout(new QVBoxLayout(this))
{
    setFrameShape(QFrame::StyledPanel);
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(10, 8, 10, 10);
}

void MPreviewWidget::addWidget(MQuestionWidget* pWidget)
{
    if (!pWidget || m_widgets.contains(pWidget))
        return;
    m_widgets.append(pWidget);
    m_layout->addWidget(pWidget);
}

void MPreviewWidget::setQuestion(int index, MQuestion* pQuestion)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    m_widgets.at(index)->setQuestion(pQuestion);
}

QSize MPreviewWidget::sizeQuestions(int n) const
{
    const QMargins margins = m_layout->contentsMargins();
    if (n <= 0)
        return QSize(0, margins.top());
    // More widgets than the strip holds count as all of them.
    const int shown = std::min<int>(n, m_widgets.size());
    int width = 0;
    int height = margins.top();
    for (int i = 0; i < shown; ++i) {
        const QSize hint = m_widgets.at(i)->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height();
        if (i > 0)
            height += m_layout->spacing();
    }
    width += margins.left() + margins.right();
    // With widgets 100 high, two of three need 8 + 100 + 8 + 100 = 216. Asking for all three gives
    // 334, including the bottom margin of 10.
    if (n == m_widgets.size())
        height += margins.bottom();
    return QSize(width, height);
}
