/*
 * Puts the custom question set through its record format, the identity derived from its text,
 * question generation and the editing of a finished question. Byte arrays travel through load and
 * store, so a record can be read, saved again and compared byte for byte. Questions come from the
 * editor's copy of the fields, so values set on the set reach a question only after they are
 * transferred to the dialog. The number of choices shown also depends on a global preference,
 * which the tests that count choices set first.
 */
#include "customquestions/MCustomQuestionGenerator.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnDigest.h"
#include "core/VnRandom.h"
#include "customquestions/MCustomQuestionOptions.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A custom record of an older version behind a fresh base record.
QByteArray olderRecord(unsigned int version, unsigned int answerPosition, int pageWrap)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    MCustomQuestionGenerator base;
    // The qualified call writes the base class's part alone; a plain Serialize would add a custom
    // record of the current version as well. What follows is laid out by hand: version,
    // multiple-choice flag, answer position, question text, then five choice texts.
    base.MGenerator::Serialize(ar);
    ar << version << 1u << answerPosition << CString("Pick one.");
    for (const char* text : {"zero", "one", "two", "three", "four"})
        ar << CString(text);
    // Version 1 ends after the choices, so pageWrap has no effect for it and the reader must
    // supply a value itself.
    if (version >= 2)
        ar << unsigned(pageWrap);
    // The return value is built before ar is destroyed, so the archive is closed first; data it
    // still held would otherwise be missing from the result.
    ar.Close();
    return bytes;
}

// Takes its own copy of the bytes, since the archive wants a pointer to a non-const array, and the
// caller can read the same record again. An exception from Serialize passes through to the test.
void load(MCustomQuestionGenerator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    set.Serialize(ar);
}

QByteArray store(MCustomQuestionGenerator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    ar.Close();
    return bytes;
}

// Questions are made from the editor's copy, so the set's fields go there first.
std::unique_ptr<MExpQuestion> generated(MCustomQuestionGenerator& set)
{
    set.transferOptionsToDialog();
    // The caller owns the question. The cast gives null when generate returns null or a question
    // of another class.
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.generate()));
}

MMathList choiceOf(const MExpQuestion& question, int i)
{
    MMathList out;
    question.getChoice(i, out);
    return out;
}

// The typed text of a choice, as the editor would show it.
CString typed(const char* text)
{
    MMathList list;
    // Parsing and formatting back gives the same spelling that a generated choice has, so the
    // expectations do not depend on how the formatter spaces the math.
    list.parseString(text, MCustomQuestionGenerator::choiceWrapWidth, nullptr);
    return list.getManualEditFormat();
}

} // namespace

TEST(MCustomQuestionGeneratorTest, OlderRecords)
{
    MCustomQuestionGenerator version1;
    // Starts at 0 so that the 1 expected after reading must come from the reader.
    version1.pageWrap = 0;
    // Position 3 picks "three" out of zero to four as the answer. The other four close up in
    // order, which puts "four" into wrong choice 3.
    load(version1, olderRecord(1, 3, 0));
    EXPECT_EQ(version1.answerText, CString("three"));
    EXPECT_EQ(version1.wrongChoiceTexts[0], CString("zero"));
    EXPECT_EQ(version1.wrongChoiceTexts[2], CString("two"));
    EXPECT_EQ(version1.wrongChoiceTexts[3], CString("four"));
    EXPECT_EQ(version1.pageWrap, 1);
    EXPECT_EQ(version1.hasQuestionGraph, 0);
    EXPECT_EQ(version1.hasWrongChoiceGraph[3], 0);
    EXPECT_EQ(version1.multipleChoice, 1);

    // Saving puts the answer first and writes position 0.
    const QByteArray saved = store(version1);
    MCustomQuestionGenerator reread;
    load(reread, saved);
    EXPECT_EQ(reread.answerText, CString("three"));
    EXPECT_EQ(reread.wrongChoiceTexts[3], CString("four"));
    EXPECT_EQ(store(reread), saved);
    // Two four-byte values, the version and the multiple-choice flag, come before the answer
    // position, so it occupies bytes 8 to 11.
    EXPECT_EQ(version1.stripDownSerialize().mid(8, 4).toHex(), QByteArray("00000000"));

    MCustomQuestionGenerator version2;
    load(version2, olderRecord(2, 0, 0));
    EXPECT_EQ(version2.pageWrap, 0);
    EXPECT_EQ(version2.answerText, CString("zero"));

    // An unknown position moves nothing: the answer keeps its text and the fifth entry is dropped.
    MCustomQuestionGenerator unknown;
    // A text set beforehand shows whether reading touches the answer at all.
    unknown.answerText = "kept";
    load(unknown, olderRecord(2, 7, 1));
    EXPECT_EQ(unknown.answerText, CString("kept"));
    EXPECT_EQ(unknown.wrongChoiceTexts[0], CString("zero"));
    EXPECT_EQ(unknown.wrongChoiceTexts[3], CString("three"));

    MCustomQuestionGenerator future;
    future.questionText = "mine";
    // The version has to be rejected before the question text is stored, so that a failed load
    // does not replace what the set already held.
    EXPECT_THROW(load(future, olderRecord(4, 0, 1)), MArchiveException);
    EXPECT_EQ(future.questionText, CString("mine"));
}

TEST(MCustomQuestionGeneratorTest, RecordRoundTripWithGraphs)
{
    MCustomQuestionGenerator set;
    set.questionText = "Which graph shows [y = x]?";
    set.answerText = "A";
    set.wrongChoiceTexts[1] = "B";
    set.pageWrap = 1;
    // Only some of the graphs are switched on, each with its own changed value, so a graph that is
    // skipped or read into the wrong slot shows up below.
    set.hasQuestionGraph = 1;
    set.questionGraph.mode = 0;
    set.hasAnswerGraph = 1;
    set.answerGraph.graphSettings.setLogicalSize(-2, 2, -3, 3);
    set.hasWrongChoiceGraph[1] = 1;
    set.wrongChoiceGraphs[1].placeBelow = 0;
    const QByteArray bytes = store(set);
    MCustomQuestionGenerator read;
    load(read, bytes);
    EXPECT_EQ(read.questionText, set.questionText);
    EXPECT_EQ(read.questionGraph.mode, 0);
    EXPECT_EQ(read.answerGraph.graphSettings.yMax, 3);
    EXPECT_EQ(read.hasWrongChoiceGraph[1], 1);
    EXPECT_EQ(read.wrongChoiceGraphs[1].placeBelow, 0);
    // Comparing the bytes also covers the fields that are not checked one by one.
    EXPECT_EQ(store(read), bytes);
    // The key is the SHA-256 digest of the stripped record, hence its 32 bytes; two sets with the
    // same stripped record share it.
    EXPECT_EQ(read.getSettingsForOvrelt(), vnSha256(read.stripDownSerialize()));
    EXPECT_EQ(read.getSettingsForOvrelt().size(), 32);
}

// The leading 50 is the same for each text. In "abcdefghijk" the f is the middle one of 11 bytes
// and the a is the first, and the pair fills the six places three times. A one-byte text fills
// only the first place, and an empty one leaves them all 0.
TEST(MCustomQuestionGeneratorTest, Identity)
{
    struct Row
    {
        const char* text;
        // The values are signed bytes, so UTF-8 text gives negative numbers: 0xa9 is 169 - 256 =
        // -87 and 0xc3 is 195 - 256 = -61.
        MGenerator::Identity want;
    } rows[] = {
        {"abcdefghijk", {50, 'f', 'a', 'f', 'a', 'f', 'a'}},
        {"", {50, 0, 0, 0, 0, 0, 0}},
        {"q", {50, 'q', 0, 0, 0, 0, 0}},
        {"\xc3\xa9t", {50, -87, -61, -87, -61, -87, -61}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MCustomQuestionGenerator::identityOf(row.text), row.want);
    }
}

TEST(MCustomQuestionGeneratorTest, EmptyTextsGiveOneFreeResponseQuestion)
{
    MCustomQuestionGenerator set;
    // Asking for multiple choice is not enough: without a wrong choice the question still comes
    // out as type 9.
    set.multipleChoice = 1;
    const auto question = generated(set);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->getType(), 9);
    // An empty answer becomes a list holding one blank object, not an empty list.
    EXPECT_EQ(choiceOf(*question, question->getAnswerIndex()), MMathList(MMathObject(" ")));
}

TEST(MCustomQuestionGeneratorTest, ChoicesCountedAndRepeatsDropped)
{
    g.preferences().m_numChoices = 4;
    MCustomQuestionGenerator set;
    set.multipleChoice = 1;
    set.questionText = "What is [2 + 3]?";
    set.answerText = "[5]";
    set.wrongChoiceTexts = {"[6]", "[4]", "[23]", "[1]"};
    const auto all = generated(set);
    EXPECT_EQ(all->getType(), 8);
    // The maximum counts the answer and the four different wrong choices, 1 + 4 = 5, while the
    // number shown stops at the preference of 4.
    EXPECT_EQ(all->getMaxNumChoices(), 5);
    EXPECT_EQ(all->getNumChoices(), 4);
    EXPECT_EQ(choiceOf(*all, all->getAnswerIndex()).getManualEditFormat(), typed("[5]"));

    // A wrong choice equal to the answer or to an earlier one never shows as a placeholder.
    set.wrongChoiceTexts = {"[6]", "[5]", "[6]", ""};
    const auto repeats = generated(set);
    // The "[5]" repeats the answer, the second "[6]" repeats the first and the empty text is no
    // choice, so only two remain although the preference allows 4.
    EXPECT_EQ(repeats->getNumChoices(), 2);
    EXPECT_EQ(repeats->getMaxNumChoices(), 2);
    // No order is assumed between the two choices, so either text is accepted at either index.
    for (int i = 0; i < 2; ++i) {
        const CString shown = choiceOf(*repeats, i).getManualEditFormat();
        EXPECT_TRUE(shown == typed("[5]") || shown == typed("[6]")) << static_cast<const char*>(shown);
    }

    // Only an answer: free response, and type 8 is refused.
    set.wrongChoiceTexts = {"", "", "", ""};
    const auto single = generated(set);
    EXPECT_EQ(single->getType(), 9);
    set.multipleChoice = 0;
    set.setType(8);
    EXPECT_EQ(set.multipleChoice, 0);
    // One wrong choice is enough for type 8, and it need not be in the first slot.
    set.wrongChoiceTexts[2] = "[7]";
    set.setType(8);
    EXPECT_EQ(set.multipleChoice, 1);
    set.setType(9);
    EXPECT_EQ(set.multipleChoice, 0);
}

TEST(MCustomQuestionGeneratorTest, GraphsGoIntoTheQuestion)
{
    MCustomQuestionGenerator set;
    set.questionText = "Sketch the line.";
    set.hasQuestionGraph = 1;
    set.questionGraph.mode = 0;
    const auto question = generated(set);
    // A question graph in mode 0 ends up as the question's work shape.
    EXPECT_NE(dynamic_cast<MRidorevaGraph*>(question->getWorkShape()), nullptr);
    // A question with a graph cannot be edited this way. canEdit also accepts null, and
    // createEditGenerator returns null for a question that canEdit refuses here.
    EXPECT_FALSE(MCustomQuestionGenerator::canEdit(question.get()));
    EXPECT_FALSE(MCustomQuestionGenerator::canEdit(nullptr));
    EXPECT_EQ(MCustomQuestionGenerator::createEditGenerator(question.get()), nullptr);
}

TEST(MCustomQuestionGeneratorTest, EditSetCarriesTheTextsBack)
{
    g.preferences().m_numChoices = 4;
    MCustomQuestionGenerator set;
    set.multipleChoice = 1;
    set.questionText = "Solve [x + 1 = 3].";
    set.answerText = "[x = 2]";
    set.wrongChoiceTexts = {"[x = 4]", "[x = -2]", "", ""};
    const auto question = generated(set);
    ASSERT_TRUE(MCustomQuestionGenerator::canEdit(question.get()));

    std::unique_ptr<MCustomQuestionGenerator> editSet(
        MCustomQuestionGenerator::createEditGenerator(question.get()));
    ASSERT_TRUE(editSet);
    EXPECT_EQ(editSet->editQuestionMode, 1);
    EXPECT_EQ(editSet->multipleChoice, 1);
    // The texts are recovered from the typeset question, so they come back in the formatter's
    // spelling and not as they were first typed.
    EXPECT_EQ(editSet->answerText, typed("[x = 2]"));
    EXPECT_TRUE(editSet->wrongChoiceIsPresent(0));
    EXPECT_TRUE(editSet->wrongChoiceIsPresent(1));

    // Without an edited question nothing changes.
    EXPECT_FALSE(MCustomQuestionGenerator::applyEditedQuestion(question.get(), editSet.get()));

    editSet->questionText = "Solve [x + 2 = 3].";
    editSet->answerText = "[x = 1]";
    // The order matters: the fields go to the editor, generate builds from the editor, addQuestion
    // hands the result to the set, and only then does applyEditedQuestion have something to copy.
    editSet->transferOptionsToDialog();
    editSet->addQuestion(editSet->generate());
    ASSERT_TRUE(MCustomQuestionGenerator::applyEditedQuestion(question.get(), editSet.get()));
    // The original question object is changed in place, so pointers to it remain usable.
    EXPECT_EQ(question->getQuestion().getManualEditFormat(), typed("Solve [x + 2 = 3]."));
    EXPECT_EQ(choiceOf(*question, question->getAnswerIndex()).getManualEditFormat(), typed("[x = 1]"));
}

TEST(MCustomQuestionGeneratorTest, SetReadFromAFileMakesItsEditorWhenFirstWanted)
{
    MCustomQuestionGenerator written;
    written.questionText = "Which is [x^2] at [x = 3]?";
    written.answerText = "9";
    written.wrongChoiceTexts[0] = "6";
    written.multipleChoice = 1;
    const QByteArray bytes = store(written);

    // The reference case: made and read outside the deferral, this set has its editor straight
    // away.
    MCustomQuestionGenerator atOnce;
    load(atOnce, bytes);
    ASSERT_NE(atOnce.getDialog(), nullptr);
    std::unique_ptr<MCustomQuestionGenerator> deferred;
    {
        // Sets made while this object lives get no editor, so both the construction and the
        // reading stay inside its scope.
        const MGenerator::DeferredDialogs reading;
        deferred = std::make_unique<MCustomQuestionGenerator>();
        load(*deferred, bytes);
    }
    // The end of the scope does not create the editor either; the first queryBox does. This check
    // therefore has to come before that call.
    EXPECT_EQ(deferred->getDialog(), nullptr) << "reading makes no editor";
    ASSERT_NE(deferred->queryBox(), nullptr);
    ASSERT_EQ(deferred->queryBox(), deferred->getDialog());
    EXPECT_EQ(deferred->getDialog()->questionText, written.questionText) << "the editor gets the texts read";
    EXPECT_EQ(deferred->getDialog()->answerText, written.answerText);
    // Generating may draw random numbers, so both calls start from the same seed; otherwise equal
    // sets could give different bytes.
    vnSrand(5);
    const std::unique_ptr<MExpQuestion> fromDeferred(dynamic_cast<MExpQuestion*>(deferred->generate()));
    vnSrand(5);
    const std::unique_ptr<MExpQuestion> fromAtOnce(dynamic_cast<MExpQuestion*>(atOnce.generate()));
    ASSERT_TRUE(fromDeferred && fromAtOnce);
    EXPECT_TRUE(fromDeferred->toBytes(false, 0) == fromAtOnce->toBytes(false, 0));
}
