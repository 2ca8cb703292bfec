/*
 * Builds sheets from typed custom questions, prints them to an image or a PDF, and checks where
 * the ink and words land. Most of the tests take the same path: fill in the fields of an
 * MCustomQuestionGenerator, pass the result of generate() to addQuestion(), append the generator
 * to the document's list, then render. They share the one document behind g, so those that fill it
 * themselves call init() before and after. Screen checks count or compare pixels, while the last
 * test reads word boxes back out of a PDF through customSheetWords(). Pictures and files are also
 * kept as artefacts for a person to look at.
 */
#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestionSetList.h"
#include "document/VnTestTopics.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/MUserGraphElement.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <cmath>
#include <memory>
#include <string>

// A person looks at these sheets: the question's graph above its text and a graph under every choice.
TEST(MCustomQuestionSheetTest, GraphsOnTheQuestionAndTheChoicesArePrinted)
{
    // Four choices are the typed answer plus the three entries of wrong[] below.
    g.preferences().m_numChoices = 4;
    auto* set = new MCustomQuestionGenerator;
    set->multipleChoice = 1;
    set->questionText = "Which graph shows the line through the two marked points of [y = 2x + 1]?";
    set->hasQuestionGraph = 1;
    set->questionGraph.graphSettings.setPhysicalSize(2160, 2160);
    set->questionGraph.placeBelow = 0;
    // Both marked points satisfy y = 2x + 1: x = 0 gives 1 and x = 1 gives 3.
    set->questionGraph.questionElements.add(new MUserGraphElement("(0, 1)", 0xAA0000, 1.0, ""));
    set->questionGraph.questionElements.add(new MUserGraphElement("(1, 3)", 0xAA0000, 1.0, ""));
    set->answerText = "Graph [A]";
    set->hasAnswerGraph = 1;
    set->answerGraph.graphSettings.setPhysicalSize(1440, 1440);
    set->answerGraph.elements.add(new MUserGraphElement("y = 2x + 1", 0x0000FF, 1.0, ""));
    // Each of these misses at least one marked point, so the question has a single right answer.
    // At x = 1, y = x + 1 gives 2 and y = -2x + 1 gives -1, where 3 is needed; at x = 0, y = 2x -
    // 1 gives -1 instead of 1.
    const char* wrong[] = {"y = x + 1", "y = -2x + 1", "y = 2x - 1"};
    for (int i = 0; i < 3; ++i) {
        // The letters carry on from the answer's A: i = 0 gives "Graph [B]" and i = 2 gives "Graph
        // [D]".
        set->wrongChoiceTexts[std::size_t(i)] = CString("Graph [") + CString(QString(QChar('B' + i))) + "]";
        set->hasWrongChoiceGraph[std::size_t(i)] = 1;
        set->wrongChoiceGraphs[std::size_t(i)].graphSettings.setPhysicalSize(1440, 1440);
        set->wrongChoiceGraphs[std::size_t(i)].elements.add(
            new MUserGraphElement(wrong[i], 0x0000FF, 1.0, ""));
    }
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    // The question has to be in the generator before the sheet is drawn; a failed add ends the
    // test here, before the generator joins the document.
    ASSERT_TRUE(set->addQuestion(set->generate()));
    document.generators().AddTail(set);
    expectDrawnSheet(1, {set}, QStringLiteral("custom-question-graphs"));
    document.init();
}

// Save, New and Open: the assignment prints as it printed, its scale numbers off the line that runs through
// their places, though its planes come back from the file as plain shapes.
TEST(MCustomQuestionSheetTest, GraphsPrintAsTheyDidOnceTheAssignmentIsSavedAndOpened)
{
    installRidorevaMathFigures();
    const struct
    {
        const char* name;
        bool answerGraph;
        // Copied to questionGraph.mode when the graph belongs to the question; -1 marks the row
        // that leaves the mode untouched. Mode 1 also moves the line and the point into the
        // question's own elements.
        int questionGraphMode;
    } rows[] = {{"the answer's graph", true, -1},
                {"the answer over the question's graph", false, 0},
                {"the question's graph", false, 1}};
    MDocument& document = *g.document();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* set = new MCustomQuestionGenerator;
        set->m_answersShown = 1;
        set->questionText = "Graph [y = 2x - 3].";
        set->answerText = "[y = 2x - 3]";
        // A reference into the generator, so whatever is added through it lands in the set itself.
        // It names the answer's list in the first two rows; the third row bypasses it below.
        MUserGraphElementList& elements =
            row.answerGraph ? set->answerGraph.elements : set->questionGraph.answerElements;
        set->hasAnswerGraph = row.answerGraph ? 1 : 0;
        set->hasQuestionGraph = row.answerGraph ? 0 : 1;
        if (!row.answerGraph)
            set->questionGraph.mode = row.questionGraphMode;
        MUserGraphElementList& lineAndPoint =
            row.questionGraphMode == 1 ? set->questionGraph.questionElements : elements;
        // The line meets the y axis at -3, exactly at the point added next, so the ink passes
        // through the places of scale numbers there.
        lineAndPoint.add(new MUserGraphElement("y = 2x - 3", 0x0000FF, 1.0, ""));
        lineAndPoint.add(new MUserGraphElement("(0, -3)", 0x0000FF, 1.0, ""));
        set->transferOptionsToDialog();
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        ASSERT_TRUE(set->addQuestion(set->generate()));
        document.generators().AddTail(set);
        // As printed first: the line runs through numbers, which stand off it.
        const auto* question = dynamic_cast<const MExpQuestion*>(set->getQuestion(0));
        ASSERT_NE(question, nullptr);
        // Counts the numbers that lie under ink before drawing moves them, summed over every plane
        // checked in this row. Without it the row would also pass if the line met no number at
        // all.
        int under = 0;
        // Takes a plane and the shape drawn over it, which may be the plane itself. The first
        // count uses the plane as stored, where numbers are expected under the ink. The check
        // proper uses the drawn form, where none may be.
        const auto expectNoneStruck = [&under](const MRidorevaGraph& plane, const MShape& over) {
            under += int(tickNumbersUnderInk(plane, over).size());
            MRidorevaGraph laid(plane);
            // A separate overlay has to be part of the copy before drawnCopy() is called, so that
            // the numbers are placed with the overlay's ink present. When both arguments are the
            // same object, its figures are in the copy already.
            if (&over != &plane)
                laid.addFigure(over.cloneFigure());
            const std::unique_ptr<MRidorevaGraph> drawn = laid.drawnCopy();
            // A null result from drawnCopy() means the laid-out plane itself is what gets
            // examined.
            const MRidorevaGraph& shown = drawn ? *drawn : laid;
            for (const MLabel* number : tickNumbersUnderInk(shown, shown))
                ADD_FAILURE() << "the scale number " << std::string(number->getName()) << " is struck";
        };
        // Covers planes held in the question's lists. An answer drawn over a work plane is a pair
        // of shapes, so it is checked separately below.
        forEachFigureInTheLists(*question, [&](const std::string&, const MShape* shape) {
            if (const auto* plane = dynamic_cast<const MRidorevaGraph*>(shape))
                expectNoneStruck(*plane, *plane);
        });
        const auto* work = dynamic_cast<const MRidorevaGraph*>(question->getWorkShape());
        const auto* answer = dynamic_cast<const MShape*>(question->getAnswerShape());
        if (work && answer)
            expectNoneStruck(*work, *answer);
        EXPECT_GE(under, 1) << "the line runs through no number";
        // Taken before saving, with the same page and border as the second rendering, because the
        // two images are compared pixel for pixel.
        const QImage printed = renderScreenPageOnCanvas(1, 40);
        QByteArray bytes;
        ASSERT_TRUE(document.saveToBuffer(bytes));
        // Clearing the document first makes the second picture depend on the saved bytes alone.
        document.init();
        ASSERT_TRUE(document.load(bytes));
        const QImage reprinted = renderScreenPageOnCanvas(1, 40);
        // Saved ahead of the comparison, so the picture exists when the comparison fails. Spaces
        // in the row name become hyphens in the file name.
        reprinted.save(artefactPath(QStringLiteral("custom-question-reopened-%1.png")
                                        .arg(QString(row.name).replace(' ', '-'))));
        EXPECT_TRUE(printed == reprinted) << "printed otherwise";
    }
    document.init();
}

TEST(MCustomQuestionSheetTest, TextOnly)
{
    auto* set = new MCustomQuestionGenerator;
    set->questionText = "What is [2 + 3]?";
    set->answerText = "[5]";
    // A trial run: the typed text must yield a question that the set accepts. The probe is then
    // taken out again, so the set goes to the sample sheet without it.
    MQuestion* probe = set->generate();
    ASSERT_TRUE(set->addQuestion(probe));
    set->remove(probe);
    const QImage page = renderTopicSampleSheet(set, 1, 7, 1, QStringLiteral("custom-question-text"));
    EXPECT_FALSE(page.isNull());
}

// Typed math wider than its column is broken at its plus signs: the printed page holds every term inside
// the margins.
TEST(MCustomQuestionSheetTest, ALongTypedSumIsBrokenInsideTheMargins)
{
    // One x and 499 more make 500; with the +1 added below, the sum equals the typed answer, 500x
    // + 1.
    QString sum = QStringLiteral("x");
    for (int i = 0; i < 499; ++i)
        sum += QStringLiteral("+x");
    auto* set = new MCustomQuestionGenerator;
    set->questionText = CString(QStringLiteral("Simplify [%1+1].").arg(sum).toUtf8().constData());
    set->answerText = "[500x + 1]";
    set->pageWrap = 1;
    set->transferOptionsToDialog();
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    ASSERT_TRUE(set->addQuestion(set->generate()));
    document.generators().AddTail(set);
    document.renumberGenerators();
    // Blank pixels around the paper on the canvas. Page positions must be shifted by this amount
    // to become canvas positions.
    constexpr int border = 40;
    const QImage canvas = renderScreenPageOnCanvas(1, border);
    canvas.save(artefactPath(QStringLiteral("custom-question-long-sum.png")));
    const CRect usable = document.getUsablePageRect();
    // Left and right come from the margins, converted from twips to pixels and widened by one
    // pixel for rounding. Top and bottom are the paper's edges, so ink in the top and bottom
    // margins is allowed.
    const QRect inside(QPoint(usable.left / kScreenTwipsPerPixel + border - 1, border),
                       QPoint(usable.right / kScreenTwipsPerPixel + border + 1, canvas.height() - border));
    // A blank page would satisfy the next check, so some ink has to be found first.
    EXPECT_GT(inkInside(canvas, inside), 0);
    EXPECT_EQ(inkInside(canvas, canvas.rect()) - inkInside(canvas, inside), 0) << "ink outside the margins";
    // Every term is printed: the question's lines read back as the typed sum.
    MMathList text = static_cast<MExpQuestion*>(set->getQuestion(0))->getQuestion();
    // More than three lines shows that the sum really was broken, not left as one long line.
    ASSERT_GT(text.getNumLines(), 3);
    QString printed;
    for (int i = 0; i < text.getNumLines(); ++i)
        printed += QString(text.getLine(i)->print());
    // An exact count catches a term lost at a line break as well as one repeated on both sides of
    // it. "Simplify" has no x to disturb it.
    EXPECT_EQ(printed.count(QLatin1Char('x')), 500);
    document.init();
}

// A person looks at this worksheet of the longest inputs a teacher types: a long heading, directions longer
// than a page over 99 questions, a long typed sum, with 0.75-inch margins. It is kept as a file and a PDF.
TEST(MCustomQuestionSheetTest, AWorksheetOfLongInputsKeepsItsInkOnThePaper)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    // Margins are in twips, 1440 to the inch: 0.75 * 1440 = 1080.
    document.setMargins(CRect(1080, 1080, 1080, 1080));
    // This is a copy; the changes reach the document through setHeading() below.
    MHeading heading = document.getHeading();
    heading.m_title = "Unit 8 Test: Right Triangles and Trigonometry (Form A) Chapter 8";
    heading.m_subtitle = "Geometry";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_includeName = heading.m_includeDate = heading.m_includePeriod = true;
    document.setHeading(heading);

    QString directions;
    // The numbered words differ from one another, so a lost or repeated piece can be spotted on
    // the sheet. The loop stops once the text has 10,000 characters: "Read1235 " is the last word
    // and brings it to 10,008.
    for (int word = 1; directions.size() < 10000; ++word)
        directions += QStringLiteral("Read%1 ").arg(word);
    TestTopicGenerator* questions = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    questions->setDirections(CString(directions.toUtf8().constData()));
    for (int i = 0; i < 99; ++i) {
        questions->addQuestion(makeTestQuestion(1, i + 1));
        // Uneven spacing makes page breaks fall at varied places: even indexes get 200, odd ones
        // grow from 1737 at i = 1 to 5289 at i = 97. The index works because question i has just
        // been added.
        questions->getQuestion(i)->setSpaceTrailing(i % 2 ? 1700 + 37 * i : 200);
    }
    document.generators().AddTail(questions);

    QString sum = QStringLiteral("x");
    for (int i = 0; i < 499; ++i)
        sum += QStringLiteral("+x");
    auto* typed = new MCustomQuestionGenerator;
    typed->questionText = CString(QStringLiteral("Simplify [%1+1].").arg(sum).toUtf8().constData());
    typed->answerText = "[500x + 1]";
    typed->pageWrap = 1;
    typed->transferOptionsToDialog();
    ASSERT_TRUE(typed->addQuestion(typed->generate()));
    document.generators().AddTail(typed);
    document.renumberGenerators();

    // The length is a fractional number of pages, so a part-filled last page is rounded up: 4.2
    // would give 5. It is taken after both generators are in the document and renumbered.
    const int pages = int(std::ceil(document.computeLength(false, false)));
    ASSERT_GE(pages, 4);
    constexpr int border = 40;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage canvas = renderScreenPageOnCanvas(page, border);
        // The canvas without its border is the paper. Ink that runs off an edge shows up in the
        // border, where the subtraction below finds it.
        const QRect paper(border, border, canvas.width() - 2 * border, canvas.height() - 2 * border);
        EXPECT_EQ(inkInside(canvas, canvas.rect()) - inkInside(canvas, paper), 0) << "ink off the paper";
    }
    EXPECT_TRUE(document.saveToFile(artefactPath(QStringLiteral("long-inputs.vn-qv"))));
    writeDocumentPdf(artefactPath(QStringLiteral("long-inputs.pdf")), 1, pages);
    document.init();
}

namespace {

// One word and its box, in points from the top left. Pages count from 1.
struct CustomSheetWord
{
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

// The words of all pages in one list, in the order read. Width and height are those of the last
// page tag, which suits a document whose pages share one size.
struct CustomSheetPdf
{
    double width = 0, height = 0;
    int pages = 0;
    QList<CustomSheetWord> words;
};

// The words of a PDF file with their boxes in points, y downwards, as pdftotext -bbox reads them.
CustomSheetPdf customSheetWords(const QString& path)
{
    CustomSheetPdf pdf;
    const QString html = pdfTextOf(path, {QStringLiteral("-bbox")});
    const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    // The coordinates may carry a minus sign, so a word that starts off the left or top edge is
    // still read and can fail the paper check, instead of being skipped as no match.
    const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" "
                       "yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch page = pageTag.match(line);
        if (page.hasMatch()) {
            // Words carry no page of their own in the output; each takes the count of page tags
            // met so far.
            ++pdf.pages;
            pdf.width = page.captured(1).toDouble();
            pdf.height = page.captured(2).toDouble();
            continue;
        }
        const QRegularExpressionMatch word = wordTag.match(line);
        if (!word.hasMatch())
            continue;
        CustomSheetWord w;
        w.page = pdf.pages;
        w.xMin = word.captured(1).toDouble();
        w.yMin = word.captured(2).toDouble();
        w.xMax = word.captured(3).toDouble();
        w.yMax = word.captured(4).toDouble();
        w.text = word.captured(5);
        pdf.words.append(w);
    }
    return pdf;
}

} // namespace

// Typed math too wide for its column, inside a fraction, a root or parentheses, or a sum longer than a page:
// printed, every letter of it is inside the paper and none is over a page number.
TEST(MCustomQuestionSheetTest, WideMathInsideFractionsRootsAndBracketsStaysOnThePaper)
{
    // Joins count copies of term with plus signs and appends last: ("x", 3, "+1") gives "x+x+x+1".
    const auto repeated = [](const char* term, int count, const char* last) {
        QString sum = QString::fromLatin1(term);
        for (int i = 1; i < count; ++i)
            sum += QLatin1Char('+') + QString::fromLatin1(term);
        return sum + QString::fromLatin1(last);
    };
    struct Row
    {
        const char* name;
        QString typed;
        // How many x's and y's the typed math holds, and so how many the printed pages must show.
        int xs;
        int ys;
        int pageWrap;
        int multipleChoice = 0;
    };
    const Row rows[] = {
        {"fraction",
         QStringLiteral("Simplify [(%1)/(%2)]").arg(repeated("x", 300, "+1"), repeated("y", 200, "")), 300,
         200, 0},
        {"root", QStringLiteral("Simplify [sqrt(%1)]").arg(repeated("x", 300, "+1")), 300, 0, 0},
        {"brackets", QStringLiteral("Simplify [2(%1) - 3]").arg(repeated("x", 300, "+1")), 300, 0, 0},
        {"3,000 terms across the page", QStringLiteral("Simplify [%1]").arg(repeated("x", 3000, "+1")), 3000,
         0, 1},
        {"3,000 terms with choices", QStringLiteral("Simplify [%1]").arg(repeated("x", 3000, "+1")), 3000, 0,
         1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MDocument& document = *g.document();
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        auto* set = new MCustomQuestionGenerator;
        set->questionText = CString(row.typed.toUtf8().constData());
        set->answerText = "[1]";
        set->pageWrap = row.pageWrap;
        set->multipleChoice = row.multipleChoice;
        set->wrongChoiceTexts[0] = "[2]";
        set->wrongChoiceTexts[1] = "[3]";
        set->transferOptionsToDialog();
        ASSERT_TRUE(set->addQuestion(set->generate()));
        document.generators().AddTail(set);
        document.renumberGenerators();
        const int pages = int(std::ceil(document.computeLength(false, false)));
        // The row name becomes a file name: "3,000 terms with choices" gives
        // "custom-wide-3000-terms-with-choices".
        const QString name = QStringLiteral("custom-wide-%1")
                                 .arg(QString::fromLatin1(row.name)
                                          .replace(QLatin1Char(' '), QLatin1Char('-'))
                                          .remove(QLatin1Char(',')));
        const QString path = writeDocumentPdf(artefactPath(name + QStringLiteral(".pdf")), 1, pages);
        const CustomSheetPdf pdf = customSheetWords(path);
        ASSERT_GT(pdf.words.size(), 0);
        int xs = 0;
        int ys = 0;
        QList<CustomSheetWord> pageNumbers;
        for (const CustomSheetWord& word : pdf.words) {
            const QString number = QString::number(word.page);
            // A page number is the page's own number, bare or as "-3-", in the bottom tenth of the
            // page. The height test keeps an equal number in the math or the heading from being
            // taken for one.
            if ((word.text == number || word.text == QLatin1Char('-') + number + QLatin1Char('-')) &&
                word.yMin > pdf.height * 0.9)
                pageNumbers.append(word);
        }
        // A sheet of one page goes without its number.
        EXPECT_EQ(pageNumbers.size(), pdf.pages > 1 ? pdf.pages : 0);
        // The heading and the printed notice stand above the question; the notice's hidden letters are
        // random, and may make a word of digits and x's.
        double questionTop = 0;
        for (const CustomSheetWord& word : pdf.words) {
            if (word.page == 1 && word.text == QLatin1String("Simplify")) {
                questionTop = word.yMin;
                break;
            }
        }
        // Zero means that "Simplify" was not found on page 1; the letter counts below could not
        // tell the heading from the question without it.
        ASSERT_GT(questionTop, 0);
        for (const CustomSheetWord& word : pdf.words) {
            // The letters of the typed math; words of other letters are the question's.
            static const QRegularExpression otherLetters(QStringLiteral("[A-Za-wz]"));
            const bool aboveTheQuestion = word.page == 1 && word.yMax <= questionTop;
            // Words made of x, y, digits and signs pass, such as "x+x+1". "Simplify" is left out
            // by its other letters, which matters because its y would spoil the count.
            if (!aboveTheQuestion && !word.text.contains(otherLetters)) {
                xs += int(word.text.count(QLatin1Char('x')));
                ys += int(word.text.count(QLatin1Char('y')));
            }
            EXPECT_TRUE(word.xMin >= 0 && word.xMax <= pdf.width && word.yMin >= 0 && word.yMax <= pdf.height)
                << word.text.toStdString() << " at " << word.xMin << ", " << word.yMin << " - " << word.xMax
                << ", " << word.yMax << " on page " << word.page;
            // Nothing stands at the height of the page number or below it.
            for (const CustomSheetWord& number : pageNumbers) {
                // pageNumbers holds copies, so a page number recognises itself in the word list by
                // its page and position.
                const bool itself =
                    number.page == word.page && number.xMin == word.xMin && number.yMin == word.yMin;
                if (number.page == word.page && !itself)
                    EXPECT_LE(word.yMax, number.yMin)
                        << word.text.toStdString() << " beside or over the page number of page " << word.page;
            }
        }
        // Equality works both ways: a term dropped at a break and a term printed twice both change
        // the count.
        EXPECT_EQ(xs, row.xs);
        EXPECT_EQ(ys, row.ys);
        if (row.multipleChoice) {
            // The choices follow the question's last line, under it.
            static const QRegularExpression label(QStringLiteral("^[A-Ea-e]\\)$"));
            double lastTerm = 0;
            int labels = 0;
            for (const CustomSheetWord& word : pdf.words) {
                // With y running downwards, the largest yMax is the bottom of the lowest term on
                // the last page.
                if (word.page == pdf.pages && word.text.contains(QLatin1Char('x')))
                    lastTerm = std::max(lastTerm, word.yMax);
            }
            for (const CustomSheetWord& word : pdf.words) {
                if (!word.text.contains(label))
                    continue;
                ++labels;
                // The question ends on the last page, so a label on an earlier page would stand in
                // the middle of the sum.
                EXPECT_EQ(word.page, pdf.pages);
                EXPECT_GE(word.yMin, lastTerm) << word.text.toStdString();
            }
            // One label for the answer and one for each of the two wrong choices typed above.
            EXPECT_GE(labels, 3);
        }
        document.init();
    }
}
