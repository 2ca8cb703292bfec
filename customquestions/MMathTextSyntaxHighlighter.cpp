/*
 * Marks bracketed math line by line, passing the open depth from one block to the next through the
 * block state.
 */
#include "customquestions/MMathTextSyntaxHighlighter.h"

#include "document/shell/MGlobalObject.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    const QColor colour = g.useDarkTheme() ? QColor(0, 172, 236) : QColor(0, 105, 180);
    m_mathFormat.setForeground(QBrush(colour, Qt::SolidPattern));
}

void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    // The state is -1 before a block has been given one, which counts as depth 0.
    int depth = std::max(previousBlockState(), 0);
    // Stays 0 when a bracket is open from the block before, so that span begins at the line's
    // start.
    int start = 0;
    // Spans run from an outermost opening bracket to its closing one; a closing bracket never opens one
    // and a stray one is ignored.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(']')) {
            --depth;
            if (depth == 0)
                setFormat(start, i + 1 - start, m_mathFormat);
            if (depth < 0)
                depth = 0;
        } else if (c == QLatin1Char('[') && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
            // Inner brackets leave start alone: "a[b[c]]" is one span from index 1 to 6.
            if (depth == 0)
                start = i;
            ++depth;
        }
    }
    if (depth > 0)
        setFormat(start, int(text.size()) - start, m_mathFormat);
    setCurrentBlockState(depth);
}
