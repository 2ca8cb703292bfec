#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MPreferences.h"
#include "ridoreva/graphs/MUserGraphElement.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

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
