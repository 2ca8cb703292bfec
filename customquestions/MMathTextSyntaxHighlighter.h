#pragma once

#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextCharFormat>

class QTextDocument;

// Shows the bracketed math of typed question text in bold blue while the teacher types. A block's state is
// the bracket depth at its end, so an unclosed bracket carries into the next paragraphs.
class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The document owns the highlighter.
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_mathFormat;
};
