/*
 * Sizes a plain-text editor to its content: a change of document size or line limits leads to
 * docSizeChanged, which computes the height that sizeHint returns.
 */
#include "customquestions/MResizingPlainTextEdit.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>

#include <cmath>
#include <limits>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineHeight = QFontMetrics(font()).lineSpacing();
    // The height taken by the frame, measured once here and added back in heightForLines.
    m_frameHeight = height() - viewport()->height();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    docSizeChanged();
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    return QSize(QAbstractScrollArea::sizeHint().width(), m_height);
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}

void MResizingPlainTextEdit::setMinNumLines(int lines)
{
    if (lines == m_minLines)
        return;
    m_minLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaxNumLines(int lines)
{
    if (lines == m_maxLines)
        return;
    m_maxLines = lines;
    docSizeChanged();
}

int MResizingPlainTextEdit::heightForLines(int lines) const
{
    // With frame 2, margin 4, line height 16 and 3 lines: 2 + 8 + 48 + 1 = 59.
    return int(m_frameHeight + 2 * document()->documentMargin() + double(m_lineHeight) * lines + 1);
}

void MResizingPlainTextEdit::docSizeChanged()
{
    // The plain-text layout reports its height in laid-out lines.
    const double reported = std::round(document()->size().height());
    const double limit = double(std::numeric_limits<int>::max());
    // Clamped before the cast, since converting a double outside int's range is undefined.
    const int laidOut = std::isfinite(reported) ? int(std::clamp(reported, -limit, limit)) : 0;
    const int capped = std::min(laidOut, m_maxLines);
    // The minimum wins over the maximum: minimum 3 and maximum 2 show 3 lines.
    m_shownLines = m_minLines >= capped ? m_minLines : capped;
    const int wanted = heightForLines(m_shownLines);
    if (wanted == m_height)
        return;
    // Set before updateGeometry, because the layout then asks sizeHint, which reads it.
    m_height = wanted;
    updateGeometry();
}
