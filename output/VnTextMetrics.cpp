/*
 * Answers each text measurement from one of two sources, Qt's metrics or the built-in ones, as
 * fixed by the constructor used.
 */
#include "output/VnTextMetrics.h"

VnTextMetrics::VnTextMetrics(QFontMetrics const& qt)
    : m_qt(qt)
    , m_vn(QString(), false, false, 0)
    , m_builtIn(false)
{
}

VnTextMetrics::VnTextMetrics(QFontMetrics const& qt, VnFontMetrics const& builtIn)
    : m_qt(qt)
    , m_vn(builtIn)
    , m_builtIn(true)
{
}

int VnTextMetrics::horizontalAdvance(QString const& text) const
{
    return m_builtIn ? m_vn.horizontalAdvance(text) : m_qt.horizontalAdvance(text);
}

int VnTextMetrics::ascent() const
{
    return m_builtIn ? m_vn.ascent() : m_qt.ascent();
}

int VnTextMetrics::descent() const
{
    return m_builtIn ? m_vn.descent() : m_qt.descent();
}

int VnTextMetrics::height() const
{
    // An ascent of 10 and a descent of 3 give 14. Vertical centring in alignedBaseline depends on
    // this sum.
    return m_builtIn ? m_vn.ascent() + m_vn.descent() + 1 : m_qt.height();
}

QRect VnTextMetrics::boundingRect(QString const& text) const
{
    return m_builtIn ? m_vn.boundingRect(text) : m_qt.boundingRect(text);
}

QRect VnTextMetrics::boundingRect(QChar c) const
{
    return m_builtIn ? m_vn.boundingRect(c) : m_qt.boundingRect(c);
}

QRect VnTextMetrics::tightBoundingRect(QString const& text) const
{
    // The built-in rectangle is already the union of the glyph boxes.
    return m_builtIn ? m_vn.boundingRect(text) : m_qt.tightBoundingRect(text);
}
