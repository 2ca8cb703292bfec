/*
 * Tests the records that keep a user's graph for a question or for an answer choice: their
 * defaults, reset, storing and loading, and how they put the graph into a question. Elements and
 * settings go into a record, which then builds MRidorevaGraph figures from them. A figure is
 * either stacked with the text in a vertical list or, for a question in mode 0, set as work shape
 * and answer shape.
 */
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "customquestions/MUserChoiceGraph.h"
#include "customquestions/MUserQuestionGraph.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <gtest/gtest.h>

namespace {

template <typename Record>
QByteArray storeRecord(Record& record)
{
    // The archive writes into this array through a pointer, so it is closed before the array is
    // returned.
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    record.Serialize(ar);
    ar.Close();
    return bytes;
}

template <typename Record>
void loadRecord(Record& record, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    record.Serialize(ar);
}

// The vertical list of a stacked choice or question, or null.
MVerticalList* stackedLines(const MMathList& list)
{
    // A stacked result is a single object that holds the lines, so any other count means that
    // nothing was stacked.
    if (list.count() != 1)
        return nullptr;
    return list[0]->getVerticalList();
}

} // namespace

TEST(MUserGraphRecordsTest, NewRecords)
{
    const MUserChoiceGraph choice;
    EXPECT_EQ(choice.graphSettings.width, 1872);
    EXPECT_EQ(choice.graphSettings.height, 1872);
    EXPECT_EQ(choice.placeBelow, 1);
    const MUserQuestionGraph question;
    EXPECT_EQ(question.graphSettings.width, 2880);
    EXPECT_EQ(question.mode, 1);
    EXPECT_EQ(question.alwaysShowWorkShape, 1);
    EXPECT_EQ(question.placeBelow, 1);
}

TEST(MUserGraphRecordsTest, ResetEmptiesRowsAndKeepsTheirNumber)
{
    MUserQuestionGraph record;
    for (int i = 0; i < 3; ++i)
        record.questionElements.add(new MUserGraphElement("y = x", 0x123456, 2.5, "line"));
    record.mode = 0;
    record.graphSettings.setPhysicalSize(100, 200);
    record.graphSettings.xAxisLabel = "t";
    // Reset blanks the rows but keeps at least two: the three question rows stay three, and the
    // empty answer list grows to two. Mode and graph size return to their defaults, while the axis
    // label "t" survives.
    record.reset();
    ASSERT_EQ(record.questionElements.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const MUserGraphElement* row = record.questionElements.getAt(i);
        EXPECT_TRUE(row->m_text.IsEmpty());
        EXPECT_EQ(row->m_colour, 0xAA0000u);
        EXPECT_EQ(row->m_thicknessFactor, 1.0);
    }
    ASSERT_EQ(record.answerElements.count(), 2);
    EXPECT_EQ(record.answerElements.getAt(1)->m_colour, 0x0000FFu);
    EXPECT_EQ(record.mode, 1);
    EXPECT_EQ(record.graphSettings.width, 2880);
    EXPECT_EQ(record.graphSettings.xAxisLabel, CString("t"));

    MUserChoiceGraph choice;
    choice.graphSettings.setLogicalSize(0, 1, 0, 1);
    choice.reset();
    EXPECT_EQ(choice.elements.count(), 2);
    EXPECT_EQ(choice.graphSettings.xMin, -8);
    EXPECT_EQ(choice.graphSettings.width, 1872);
}

TEST(MUserGraphRecordsTest, RecordsRoundTripAndRefuseNewerVersions)
{
    MUserQuestionGraph question;
    question.mode = 0;
    question.placeBelow = 0;
    question.graphSettings.setLogicalSize(-3, 3, -1, 9);
    question.questionElements.add(new MUserGraphElement("y = 2x + 1", 0x00FF00, 1.5, "a"));
    question.answerElements.add(new MUserGraphElement("(1, 3)", 0x0000FF, 1.0, "b"));
    const QByteArray bytes = storeRecord(question);
    // Pins the stored layout of the first 16 bytes. A round trip alone would not notice a
    // reordered field, since writing and reading would still agree with each other.
    EXPECT_EQ(bytes.left(16).toHex(), QByteArray("01000000000000000100000000000000"));
    MUserQuestionGraph read;
    loadRecord(read, bytes);
    EXPECT_EQ(read.mode, 0);
    EXPECT_EQ(read.placeBelow, 0);
    EXPECT_EQ(read.graphSettings, question.graphSettings);
    ASSERT_EQ(read.questionElements.count(), 1);
    EXPECT_EQ(read.questionElements.getAt(0)->m_text, CString("y = 2x + 1"));
    // Storing the loaded record again also covers the stored fields that are not compared one by
    // one above.
    EXPECT_EQ(storeRecord(read), bytes);

    MUserChoiceGraph choice;
    choice.placeBelow = 0;
    choice.elements.add(new MUserGraphElement("x^2 + y^2 = 4", 0xAA0000, 1.0, ""));
    const QByteArray choiceBytes = storeRecord(choice);
    MUserChoiceGraph readChoice;
    loadRecord(readChoice, choiceBytes);
    EXPECT_EQ(storeRecord(readChoice), choiceBytes);

    QByteArray future = choiceBytes;
    // The record starts with its version, lowest byte first, so this makes it version 2, which is
    // newer than the code accepts.
    future[0] = 2;
    MUserChoiceGraph untouched;
    EXPECT_THROW(loadRecord(untouched, future), MArchiveException);
    // The stored value is 0 and the default is 1: the version is refused before this field is
    // read.
    EXPECT_EQ(untouched.placeBelow, 1);
}

TEST(MUserGraphRecordsTest, ChoiceGraphStacksTextAndGraph)
{
    MMathList text(MMathObject("a line"));
    for (int below : {1, 0}) {
        SCOPED_TRACE(below);
        MUserChoiceGraph choice;
        choice.placeBelow = below;
        choice.elements.add(new MUserGraphElement("y = x", 0xAA0000, 1.0, ""));
        const MMathList stacked = choice.addGraphToChoice(text);
        MVerticalList* lines = stackedLines(stacked);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->count(), 2);
        const MMathList& graphLine = *(*lines)[below ? 1 : 0];
        const MMathList& textLine = *(*lines)[below ? 0 : 1];
        EXPECT_EQ(textLine, text);
        ASSERT_EQ(graphLine.count(), 1);
        EXPECT_NE(dynamic_cast<MRidorevaGraph*>(graphLine[0]->getFigure()), nullptr);
        // Building the graph writes a command's error into its element, so an empty text means
        // that "y = x" was understood.
        EXPECT_TRUE(choice.elements.getAt(0)->m_errorText.IsEmpty());
    }
}

TEST(MUserGraphRecordsTest, QuestionGraphModes)
{
    MUserQuestionGraph record;
    record.questionElements.add(new MUserGraphElement("y = x", 0xAA0000, 1.0, ""));
    record.answerElements.add(new MUserGraphElement("y = -x", 0x0000FF, 1.0, ""));

    MExpQuestion partOfText;
    partOfText.setQuestion(MMathList(MMathObject("Which line?")));
    // A new record is in mode 1, where the graph joins the question's text and no work shape is
    // set.
    record.addToQuestion(&partOfText);
    const MMathList stacked = partOfText.getQuestion();
    MVerticalList* lines = stackedLines(stacked);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->count(), 2);
    EXPECT_EQ(partOfText.getWorkShape(), nullptr);

    record.mode = 0;
    record.alwaysShowWorkShape = 0;
    MExpQuestion work;
    const MMathList text(MMathObject("Draw it."));
    work.setQuestion(text);
    record.addToQuestion(&work);
    // In mode 0 the text stays untouched and the graphs go to the work and answer shapes instead.
    EXPECT_EQ(work.getQuestion(), text);
    auto* workGraph = dynamic_cast<MRidorevaGraph*>(work.getWorkShape());
    auto* answerGraph = dynamic_cast<MRidorevaGraph*>(work.getAnswerShape());
    ASSERT_NE(workGraph, nullptr);
    ASSERT_NE(answerGraph, nullptr);
    // The answer carries only its own command, in the work graph's window and size.
    EXPECT_EQ(answerGraph->count(), 1);
    EXPECT_GT(workGraph->count(), 1);
    EXPECT_EQ(MGraphSettings(*answerGraph), MGraphSettings(*workGraph));
}
