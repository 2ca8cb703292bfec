/*
 * Tests two aids for typing questions: a highlighter that sets bracketed math in bold, and a plain
 * text box whose height follows its line count between two limits. The highlighter is judged by
 * the formats in the paragraphs' layouts and the state it stores for the next paragraph, the box
 * by size hints compared with its own five-line height.
 */
#include "customquestions/MMathTextSyntaxHighlighter.h"
#include "customquestions/MResizingPlainTextEdit.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Spans = std::vector<std::pair<int, int>>;

// The highlighted spans (start, length) of each paragraph, all in bold.
std::vector<Spans> highlightedSpans(QTextDocument& document)
{
    std::vector<Spans> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Spans spans;
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            EXPECT_EQ(range.format.fontWeight(), 700);
            spans.emplace_back(range.start, range.length);
        }
        // A paragraph without highlighting adds an empty entry, so that entry n stays paragraph n.
        result.push_back(spans);
    }
    return result;
}

} // namespace

TEST(MTextEntryAidsTest, HighlighterFormatsBracketedMath)
{
    // Spans count from the start of their paragraph and include the brackets: the first one in
    // "two spans" covers 6 to 12, so {6, 7}. A bracket left open gives state 1, and the next
    // paragraph goes on in bold from 0 to the bracket at 3, so {0, 4}.
    struct Row
    {
        const char* name;
        QString text;
        std::vector<Spans> spans;
        std::vector<int> states;
    } rows[] = {
        {"two spans", "Solve [x+1=2] and [y]", {{{6, 7}, {18, 3}}}, {0}},
        {"nested", "[a [b] c] d", {{{0, 9}}}, {0}},
        {"escaped opening", "\\[x]", {{}}, {0}},
        {"stray closing", "a] [b]", {{{3, 3}}}, {0}},
        {"carried over", "Let [x\n= 2] more", {{{4, 2}}, {{0, 4}}}, {1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument document;
        auto* highlighter = new MMathTextSyntaxHighlighter(&document);
        document.setPlainText(row.text);
        highlighter->rehighlight();
        EXPECT_EQ(highlightedSpans(document), row.spans);
        std::vector<int> states;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            states.push_back(block.userState());
        EXPECT_EQ(states, row.states);
    }
}

TEST(MTextEntryAidsTest, QuestionBoxGrowsBetweenItsLimits)
{
    MResizingPlainTextEdit box;
    box.setMaxNumLines(8);
    box.setMinNumLines(5);
    box.resize(400, box.sizeHint().height());
    const int lineHeight = QFontMetrics(box.font()).lineSpacing();
    // This height includes the box's frame and margins, so the later check only adds line heights
    // to it: 8 - 5 = 3.
    const int fiveLines = box.sizeHint().height();
    EXPECT_EQ(box.shownLines(), 5);

    box.setPlainText("one\ntwo");
    EXPECT_EQ(box.shownLines(), 5);
    EXPECT_EQ(box.sizeHint().height(), fiveLines);

    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString::number(i);
    box.setPlainText(twelve.join('\n'));
    EXPECT_EQ(box.shownLines(), 8);
    EXPECT_EQ(box.sizeHint().height(), fiveLines + 3 * lineHeight);
    box.setFixedHeight(box.sizeHint().height());
    box.show();
    QApplication::processEvents();
    // Twelve lines in a box held at eight must leave something to scroll.
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);

    MResizingPlainTextEdit choice;
    EXPECT_EQ(choice.shownLines(), 1);
}
