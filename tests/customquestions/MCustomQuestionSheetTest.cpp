#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MPreferences.h"
#include "document/VnTestTopics.h"
#include "ridoreva/graphs/MUserGraphElement.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

// A person looks at these sheets: the question's graph above its text and a graph under every choice.
TEST(MCustomQuestionSheetTest, GraphsOnTheQuestionAndTheChoicesArePrinted)
{
    g.preferences().m_numChoices = 4;
    auto* set = new MCustomQuestionGenerator;
    set->multipleChoice = 1;
    set->questionText = "Which graph shows the line through the two marked points of [y = 2x + 1]?";
    set->hasQuestionGraph = 1;
    set->questionGraph.graphSettings.setPhysicalSize(2160, 2160);
    set->questionGraph.placeBelow = 0;
    set->questionGraph.questionElements.add(new MUserGraphElement("(0, 1)", 0xAA0000, 1.0, ""));
    set->questionGraph.questionElements.add(new MUserGraphElement("(1, 3)", 0xAA0000, 1.0, ""));
    set->answerText = "Graph [A]";
    set->hasAnswerGraph = 1;
    set->answerGraph.graphSettings.setPhysicalSize(1440, 1440);
    set->answerGraph.elements.add(new MUserGraphElement("y = 2x + 1", 0x0000FF, 1.0, ""));
    const char* wrong[] = {"y = x + 1", "y = -2x + 1", "y = 2x - 1"};
    for (int i = 0; i < 3; ++i) {
        set->wrongChoiceTexts[std::size_t(i)] = CString("Graph [") + CString(QString(QChar('B' + i))) + "]";
        set->hasWrongChoiceGraph[std::size_t(i)] = 1;
        set->wrongChoiceGraphs[std::size_t(i)].graphSettings.setPhysicalSize(1440, 1440);
        set->wrongChoiceGraphs[std::size_t(i)].elements.add(
            new MUserGraphElement(wrong[i], 0x0000FF, 1.0, ""));
    }
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    ASSERT_TRUE(set->addQuestion(set->generate()));
    document.generators().AddTail(set);
    expectDrawnSheet(1, {set}, QStringLiteral("custom-question-graphs"));
    document.init();
}

TEST(MCustomQuestionSheetTest, TextOnly)
{
    auto* set = new MCustomQuestionGenerator;
    set->questionText = "What is [2 + 3]?";
    set->answerText = "[5]";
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
    constexpr int border = 40;
    const QImage canvas = renderScreenPageOnCanvas(1, border);
    canvas.save(artefactPath(QStringLiteral("custom-question-long-sum.png")));
    const CRect usable = document.getUsablePageRect();
    const QRect inside(QPoint(usable.left / kScreenTwipsPerPixel + border - 1, border),
                       QPoint(usable.right / kScreenTwipsPerPixel + border + 1, canvas.height() - border));
    EXPECT_GT(inkInside(canvas, inside), 0);
    EXPECT_EQ(inkInside(canvas, canvas.rect()) - inkInside(canvas, inside), 0) << "ink outside the margins";
    // Every term is printed: the question's lines read back as the typed sum.
    MMathList text = static_cast<MExpQuestion*>(set->getQuestion(0))->getQuestion();
    ASSERT_GT(text.getNumLines(), 3);
    QString printed;
    for (int i = 0; i < text.getNumLines(); ++i)
        printed += QString(text.getLine(i)->print());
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
    document.setMargins(CRect(1080, 1080, 1080, 1080));
    MHeading heading = document.getHeading();
    heading.m_title = "Unit 8 Test: Right Triangles and Trigonometry (Form A) Chapter 8";
    heading.m_subtitle = "Geometry";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_includeName = heading.m_includeDate = heading.m_includePeriod = true;
    document.setHeading(heading);

    QString directions;
    for (int word = 1; directions.size() < 10000; ++word)
        directions += QStringLiteral("Read%1 ").arg(word);
    TestTopicGenerator* questions = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    questions->setDirections(CString(directions.toUtf8().constData()));
    for (int i = 0; i < 99; ++i) {
        questions->addQuestion(makeTestQuestion(1, i + 1));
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

    const int pages = int(std::ceil(document.computeLength(false, false)));
    ASSERT_GE(pages, 4);
    constexpr int border = 40;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage canvas = renderScreenPageOnCanvas(page, border);
        const QRect paper(border, border, canvas.width() - 2 * border, canvas.height() - 2 * border);
        EXPECT_EQ(inkInside(canvas, canvas.rect()) - inkInside(canvas, paper), 0) << "ink off the paper";
    }
    EXPECT_TRUE(document.saveToFile(artefactPath(QStringLiteral("long-inputs.vn-qv"))));
    writeDocumentPdf(artefactPath(QStringLiteral("long-inputs.pdf")), 1, pages);
    document.init();
}
