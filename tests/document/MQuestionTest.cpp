/*
 * Builds questions in memory, changes them through their setters and checks what they accept,
 * refuse, store and draw. MQuestion holds the base part, such as type, counts, ids and spacing,
 * and MExpQuestion adds the question text, choices and figures; a stored question is the base
 * record followed by a content record with a version of its own. Loading is tested by storing a
 * question, or by writing or patching bytes by hand, and reading them into another one. The figure
 * factory, the random seed and the preferences are shared by the whole process, so tests that
 * depend on them set them first.
 */
#include "document/MExpQuestion.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MathListTestSupport.h"

#include "DocumentTestSupport.h"

#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "TestSupport.h"
#include "core/VnRandom.h"
#include <cstring>
#include <utility>

namespace {

// The text is parsed as an expression, so "1/2" and "x+1" work as well as plain digits. The list
// holds that one object, which is why tests can look at element 0.
MMathList number(const char* text)
{
    return MMathList(MMathObject(MExpression(text), 0));
}

// The base record of a question in the layout of a given version, with a keyed record for version 4.
QByteArray baseRecord(unsigned int version, const MSerializeHelper* record = nullptr)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    // The 600 comes back as the space after the question. The order and the unsigned width of
    // these values are the format itself, so neither can change without breaking the reading.
    ar << version << 600u << 3u << 8u << 3u;
    for (char letter : {'V', 'W', 'X', 'Y', 'Z'})
        ar << static_cast<unsigned char>(letter);
    ar << CString(")");
    ar << 1u << 1u;
    // Seven ids, 11 to 17, so the last one, at index 6, reads back as 17.
    for (unsigned int id = 11; id <= 17; ++id)
        ar << id;
    // The largest number of choices is in the record from version 2 on. A version 1 record leaves
    // it at the default of 5, so 4 here tells the two apart.
    if (version >= 2)
        ar << 4u;
    if (version >= 3)
        ar << 0u;
    // The cast is there because store is called on a record taken as const. Only the version 4
    // callers pass one.
    if (record)
        const_cast<MSerializeHelper*>(record)->store(ar);
    ar.Close();
    return bytes;
}

// Scope of a figure factory for the planes and figures a question reads.
struct FakeFigures
{
    // The factory is one setting for the whole process. The destructor clears it instead of
    // putting back an earlier one, so two of these scopes must not be nested: the end of the inner
    // one would leave the outer without a factory.
    FakeFigures() { MMathFigure::setFactory(&makeFakeFigure); }
    ~FakeFigures() { MMathFigure::setFactory(nullptr); }
};

TEST(MQuestion, NewQuestionDefaults)
{
    MExpQuestion question;
    EXPECT_EQ(question.getType(), 10);
    EXPECT_EQ(question.getNumChoices(), 4);
    EXPECT_EQ(question.getMaxNumChoices(), 5);
    // The five letters come without a terminating zero, so they are compared with memcmp and not
    // as a string.
    char letters[5];
    question.getChoiceLetters(letters);
    EXPECT_EQ(std::memcmp(letters, "ABCDE", 5), 0);
    EXPECT_EQ(question.getSpaceTrailing(), 480);
    EXPECT_EQ(question.m_numbered, 1);
    EXPECT_EQ(question.m_noneOfTheseIndex, -1);
    EXPECT_EQ(question.m_modificationStatus, 1);
    EXPECT_TRUE(question.m_lastModified.isNull());
    MMathList choice;
    // Places never filled hold "0", and index 5 is past the last of the five places.
    ASSERT_EQ(question.getChoice(3, choice), 1);
    EXPECT_TRUE(choice == number("0"));
    EXPECT_EQ(question.getChoice(5, choice), 0);
}

TEST(MQuestion, SettersRefuseWhatTheQuestionCannotHold)
{
    MExpQuestion question;
    question.setMaxNumChoices(3);
    // The qualified call runs the base setter alone, without the moving of choices that
    // MExpQuestion's own setter does. With a maximum of 3, asking for 5 gives 3, while 6 and 1 are
    // refused outright and leave the count as it was.
    EXPECT_EQ(question.MQuestion::setNumChoices(5), 3);
    EXPECT_EQ(question.MQuestion::setNumChoices(6), 0);
    EXPECT_EQ(question.MQuestion::setNumChoices(1), 0);
    EXPECT_EQ(question.getNumChoices(), 3);
    EXPECT_EQ(question.setMaxNumChoices(6), 0);
    EXPECT_EQ(question.getMaxNumChoices(), 3);

    EXPECT_EQ(question.increaseSpaceTrailing(-1000), 0);
    EXPECT_EQ(question.increaseSpaceTrailing(200), 200);
    EXPECT_EQ(question.setQuestionNum(0), 0);
    EXPECT_EQ(question.setQuestionNum(4), 1);
    EXPECT_EQ(question.getQuestionNum(), 4);
    // 7 and 11 lie just outside the types 8 to 10 that a question accepts.
    EXPECT_EQ(question.setType(11), 0);
    EXPECT_EQ(question.setType(7), 0);
    EXPECT_EQ(question.setType(9), 1);

    // Five letters are needed: three are refused, and of seven the first five are used.
    EXPECT_FALSE(question.setChoiceLetters("XYZ"));
    EXPECT_TRUE(question.setChoiceLetters("FGHJKLM"));
    char letters[5];
    question.getChoiceLetters(letters);
    EXPECT_EQ(std::memcmp(letters, "FGHJK", 5), 0);

    // Giving a time of change also marks the question as edited, status 0 instead of the 1 it
    // starts with.
    question.setLastModifiedDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    EXPECT_EQ(question.m_modificationStatus, 0);
}

TEST(MQuestion, TypeChangesFollowWhatTheQuestionSupports)
{
    // With the answer as its only filled choice, the question has no wrong choices to offer. So
    // type 8 is refused and the type stays 10, while type 9 is accepted.
    MExpQuestion onlyAnswer;
    onlyAnswer.setChoice(0, number("7"), 1);
    ASSERT_EQ(onlyAnswer.seemsToOnlySupportFreeResponse(), 1);
    EXPECT_EQ(onlyAnswer.safeSetType(8), 0);
    EXPECT_EQ(onlyAnswer.getType(), 10);
    EXPECT_EQ(onlyAnswer.safeSetType(9), 1);
    EXPECT_EQ(onlyAnswer.canChangeToMultipleChoice(), 0);
    EXPECT_EQ(onlyAnswer.safeSetType(12), 0);

    MExpQuestion full;
    full.setChoice(0, number("7"), 1);
    // One wrong choice is enough to lift the restriction, and the question can go to type 9 and
    // back to 8.
    full.setChoice(1, number("8"), 0);
    EXPECT_EQ(full.seemsToOnlySupportFreeResponse(), 0);
    full.safeSetType(9);
    EXPECT_EQ(full.canChangeToMultipleChoice(), 1);
    EXPECT_EQ(full.safeSetType(8), 1);

    // Fewer than three possible choices are never taken as free response only.
    MExpQuestion two;
    two.setMaxNumChoices(2);
    EXPECT_EQ(two.seemsToOnlySupportFreeResponse(), 0);
}

// Equality looks at the seven ids and not at the content: different texts with the same ids are
// equal, and a difference in the last id alone is enough to make two questions unequal.
TEST(MQuestion, IdentityDecidesEquality)
{
    MExpQuestion a;
    MExpQuestion b;
    a.setID(1, 2, 3, 4, 5, 6, 7);
    b.setID(1, 2, 3, 4, 5, 6, 7);
    a.setQuestion(number("1"));
    b.setQuestion(number("2"));
    EXPECT_TRUE(a == b);
    b.setID(1, 2, 3, 4, 5, 6, 8);
    EXPECT_TRUE(a != b);
}

TEST(MQuestion, CopyLeavesThePageBehind)
{
    MExpQuestion laidOut;
    laidOut.m_outputLocation = MOutputLocation(3, CPoint(720, -720));
    laidOut.m_outputLocation.m_size = CSize(500, 400);
    laidOut.m_directions = "Own directions.";
    MExpQuestion copy(laidOut);
    EXPECT_EQ(copy.m_outputLocation.m_page, 0);
    EXPECT_EQ(copy.m_outputLocation.m_size, CSize(0, 0));
    EXPECT_EQ(copy.m_directions, "Own directions.");

    // Marked valid, the measured size comes along in the assignment, but the page number is still
    // dropped, since the copy has not been placed anywhere.
    laidOut.m_sizeValid = 1;
    MExpQuestion assigned;
    assigned = laidOut;
    EXPECT_EQ(assigned.m_outputLocation.m_size, CSize(500, 400));
    EXPECT_EQ(assigned.m_outputLocation.m_page, 0);
}

TEST(MQuestion, OlderRecordsAndNormalisedStatus)
{
    MExpQuestion version2;
    // Values other than the expected ones are set first, so the checks show that loading resets
    // what a version 2 record does not hold. The status becomes 2, unknown, rather than keeping
    // the 1.
    version2.m_noneOfTheseIndex = 2;
    version2.m_modificationStatus = 1;
    loadFields(version2, baseRecord(2));
    EXPECT_EQ(version2.m_numbered, 1);
    EXPECT_EQ(version2.m_noneOfTheseIndex, -1);
    EXPECT_EQ(version2.m_allowNoneOfThese, 1);
    EXPECT_EQ(version2.m_modificationStatus, 2);
    EXPECT_EQ(version2.getMaxNumChoices(), 4);
    EXPECT_EQ(version2.getSpaceTrailing(), 600);
    EXPECT_EQ(version2.getID()[6], 17);

    MExpQuestion version1;
    loadFields(version1, baseRecord(1));
    EXPECT_EQ(version1.getMaxNumChoices(), 5);

    struct Row
    {
        const char* name;
        int status;
        bool withTime;
        int expected;
    };
    // A time of change outweighs the stored status, so 1 with a time reads as 0. A status outside
    // 0 to 2, such as 9, becomes 2.
    const Row rows[] = {
        {"generated, edited at a time", 1, true, 0},
        {"edited", 0, false, 0},
        {"generated", 1, false, 1},
        {"unknown", 2, false, 2},
        {"nonsense", 9, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSerializeHelper record;
        record.addValue("modificationStatus", row.status);
        if (row.withTime)
            record.addValue("lastModifiedDateTime", QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        MExpQuestion question;
        // The record has no entry for this preference, so loading must bring it back to 0 instead
        // of leaving the old 2.
        question.m_unitPreference = 2;
        loadFields(question, baseRecord(4, &record));
        EXPECT_EQ(question.m_modificationStatus, row.expected);
        EXPECT_EQ(question.m_unitPreference, 0);
        EXPECT_EQ(question.m_numbered, 0);
    }

    // The version is refused before any member is touched: the number stays 9, and the space stays
    // at 480 instead of the record's 600.
    MExpQuestion future;
    future.setQuestionNum(9);
    EXPECT_THROW(loadFields(future, baseRecord(5)), MLoadingFutureVersionException);
    EXPECT_EQ(future.getQuestionNum(), 9);
    EXPECT_EQ(future.getSpaceTrailing(), 480);
}

// The members are written directly because the setters would refuse such values. Storing keeps
// them as they are, and it is the loading that corrects them: counts go to the nearer end of 2 to
// 5, an unusable type becomes 10, and an index outside 0 to 4 becomes -1, for none.
TEST(MQuestion, ValuesThatWouldIndexPastTheChoicesAreBroughtIntoRange)
{
    const struct
    {
        const char* name;
        int numChoices;
        int maxChoices;
        int type;
        int noneOfThese;
        int expectedNumChoices;
        int expectedMaxChoices;
        int expectedType;
        int expectedNoneOfThese;
    } rows[] = {
        {"in range", 3, 4, 8, 2, 3, 4, 8, 2},
        {"too many", 9, 77, 8, 5, 5, 5, 8, -1},
        {"negative", -4, 0, -1, -7, 2, 2, 10, -1},
        {"type past the codes", 4, 5, 11, -1, 4, 5, 10, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MExpQuestion damaged;
        damaged.m_numChoices = row.numChoices;
        damaged.m_maxNumChoices = row.maxChoices;
        damaged.m_type = row.type;
        damaged.m_noneOfTheseIndex = row.noneOfThese;
        MExpQuestion reread;
        loadFields(reread, storeFields(damaged));
        EXPECT_EQ(reread.getNumChoices(), row.expectedNumChoices);
        EXPECT_EQ(reread.getMaxNumChoices(), row.expectedMaxChoices);
        EXPECT_EQ(reread.getType(), row.expectedType);
        EXPECT_EQ(reread.m_noneOfTheseIndex, row.expectedNoneOfThese);
    }
    MExpQuestion damaged;
    // The answer index has no value for none, so 9 falls back to the first choice.
    damaged.m_answerIndex = 9;
    MExpQuestion reread;
    loadFields(reread, storeFields(damaged));
    EXPECT_EQ(reread.getAnswerIndex(), 0);
}

TEST(MExpQuestion, RepeatedChoicesAreRefused)
{
    MExpQuestion question;
    ASSERT_EQ(question.setChoice(0, number("5"), 1), 1);
    // A refused repeat leaves its place at the default "0" and the answer where it was. Of the
    // four setters, setChoice3 is the one that lets a repeat through.
    EXPECT_EQ(question.setChoice(2, number("5"), 0), 0);
    MMathList choice;
    question.getChoice(2, choice);
    EXPECT_TRUE(choice == number("0"));
    EXPECT_EQ(question.getAnswerIndex(), 0);
    EXPECT_EQ(question.setChoice3(2, number("5"), 0), 1);
    question.getChoice(2, choice);
    EXPECT_TRUE(choice == number("5"));
    EXPECT_EQ(question.setChoice4(3, number("5"), 0), 0);
    EXPECT_EQ(question.setChoice2(3, number("5"), 0), 0);
    // The answer flag is set in these calls too, so a refused index must not move the answer.
    // Index 4 is accepted although only 4 choices are shown, because the limit is the five places
    // and not the count shown.
    EXPECT_EQ(question.setChoice(5, number("9"), 1), 0);
    EXPECT_EQ(question.setChoice(-1, number("9"), 1), 0);
    EXPECT_EQ(question.setChoice(4, MMathObject(MExpression("9"), 0), 1), 1);
    EXPECT_EQ(question.getAnswerIndex(), 4);

    // A figure choice needs figures before it.
    MExpQuestion figures;
    MMathList shape;
    shape.append(new FakeFigure(1208, 10, 10));
    // Figure choices are filled from the front: place 1 is refused while place 0 has no figure.
    // After that the same figure is refused as a repeat, one of another width is taken, and a
    // plain number is refused.
    EXPECT_EQ(figures.setChoiceWithShape(1, shape, 0), 0);
    EXPECT_EQ(figures.setChoiceWithShape(0, shape, 1), 1);
    EXPECT_EQ(figures.setChoiceWithShape(1, shape, 0), 0);
    MMathList other;
    other.append(new FakeFigure(1208, 20, 10));
    EXPECT_EQ(figures.setChoiceWithShape(1, other, 0), 1);
    EXPECT_EQ(figures.setChoiceWithShape(2, number("3"), 0), 0);
}

TEST(MExpQuestion, HandedOverChoiceIsTakenWholeAndARefusedOneStaysWithItsOwner)
{
    MExpQuestion question;
    MMathList answer = number("5");
    // The address of the object is kept only for comparing. Finding the same address inside the
    // question proves that the object was moved in and not copied.
    const MMathObject* held = answer[0];
    ASSERT_EQ(question.setChoice(0, std::move(answer), 1), 1);
    EXPECT_EQ(question.m_choices[0][0], held);
    EXPECT_EQ(question.getAnswerIndex(), 0);

    MMathList repeat = number("5");
    // std::move by itself takes nothing, so the setter must decide on refusal before it empties
    // the list. The caller's list still holds 5 afterwards.
    EXPECT_EQ(question.setChoice(1, std::move(repeat), 0), 0);
    EXPECT_TRUE(repeat == number("5"));
    MMathList wrong = number("6");
    held = wrong[0];
    ASSERT_EQ(question.setChoice(1, std::move(wrong), 0), 1);
    EXPECT_EQ(question.m_choices[1][0], held);

    MMathList text = number("7");
    held = text[0];
    question.setQuestion(std::move(text));
    EXPECT_EQ(question.m_question[0], held);
}

// The answer starts at index 4, and cutting the count to 3 would hide it, so it has to move to one
// of the places 0 to 2. Forty fixed seeds try different random draws and keep a failure
// repeatable.
TEST(MExpQuestion, ChangingTheChoiceCountKeepsTheAnswerShown)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MExpQuestion question;
        for (int i = 0; i < 5; ++i)
            question.setChoice(i, number(std::to_string(i + 1).c_str()), i == 4);
        ASSERT_EQ(question.setNumChoices(3), 1);
        EXPECT_LE(question.getAnswerIndex(), 2);
        MMathList answer;
        question.getAnswer(answer);
        EXPECT_TRUE(answer == number("5"));
    }
}

TEST(MExpQuestion, ScrambleMovesTheAnswerWhenAsked)
{
    // The preference is global and is put back in the last line. The checks here are EXPECT ones,
    // which let the test run on to that line, where a failing ASSERT would return early.
    const int previous = g.preferences().m_scramble;
    g.preferences().m_scramble = 1;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MExpQuestion question;
        question.setChoice(0, number("1"), 1);
        question.setChoice(1, number("2"), 0);
        question.setNumChoices(2);
        // Read only after the count is set, since setNumChoices may itself move choices. With two
        // shown, moving the answer means swapping them, and its content must move with it.
        const int before = question.getAnswerIndex();
        question.scrambleChoices(0);
        EXPECT_NE(question.getAnswerIndex(), before);
        MMathList answer;
        question.getAnswer(answer);
        EXPECT_TRUE(answer == number("1"));
    }
    // An answer beyond the choices shown stays where it is instead of being chased for ever.
    MExpQuestion outside;
    for (int i = 0; i < 5; ++i)
        outside.setChoice(i, number(std::to_string(i + 1).c_str()), i == 4);
    // Set directly, because setNumChoices would bring the answer back among the choices shown.
    outside.m_numChoices = 2;
    outside.scrambleChoices(0);
    EXPECT_EQ(outside.getAnswerIndex(), 4);
    g.preferences().m_scramble = previous;
}

TEST(MExpQuestion, EquivalentChoicesAreAnError)
{
    MExpQuestion question;
    // 1/2 and 0.5 are different expressions, so setChoice takes both. Their values are equal,
    // though, and a student could not tell which is right.
    question.setChoice(0, number("1/2"), 1);
    question.setChoice(1, number("0.5"), 0);
    question.setChoice(2, number("3"), 0);
    EXPECT_EQ(question.hasEquivalentChoices(-1), 1);
    EXPECT_EQ(question.containsError(0), 1);
    EXPECT_EQ(question.containsError(1), 0);
    EXPECT_EQ(question.hasEquivalentChoices(1), 0);

    // Places 1 to 4 still hold the same "0", but a question that only supports free response is
    // not faulted for that.
    MExpQuestion onlyAnswer;
    onlyAnswer.setChoice(0, number("1/2"), 1);
    EXPECT_EQ(onlyAnswer.seemsToOnlySupportFreeResponse(), 1);
    EXPECT_EQ(onlyAnswer.containsError(0), 0);

    // Choices without a value are not compared.
    MExpQuestion algebra;
    algebra.setMaxNumChoices(3);
    algebra.setChoice(0, number("x+1"), 1);
    // setChoice would refuse the repeated x+1, so setChoice3 puts it in.
    algebra.setChoice3(1, number("x+1"), 0);
    algebra.setChoice(2, number("3"), 0);
    EXPECT_EQ(algebra.hasEquivalentChoices(-1), 0);
}

TEST(MExpQuestion, TypedEditingTexts)
{
    MExpQuestion question;
    question.setMaxNumChoices(3);
    // An index far outside the five places gives the error text, while index 3, a real place
    // beyond the maximum of 3, gives an empty one.
    EXPECT_EQ(question.getManualEditFormatChoice(7), "Internal error 75");
    EXPECT_EQ(question.getManualEditFormatChoice(-1), "Internal error 75");
    EXPECT_EQ(question.getManualEditFormatChoice(3), "");
    EXPECT_FALSE(question.getManualEditFormatChoice(0).IsEmpty());
    EXPECT_EQ(question.canManualEdit(), 1);
    question.setWorkShape(new FakeFigure(1208, 10, 10));
    EXPECT_EQ(question.canManualEdit(), 0);
}

TEST(MExpQuestion, FiguresAreOwnedAndKeptToTheirKind)
{
    FakeFigures factory;
    MExpQuestion question;
    question.setWorkGraph(FakeFigure(608, 100, 100));
    ASSERT_NE(question.getWorkGraph(), nullptr);
    // The work graph and the line graph exclude each other: setting the second drops the first. A
    // figure of the wrong kind is refused and changes neither, as the 708 passed to setWorkGraph
    // shows.
    question.setWorkLineGraph(FakeFigure(708, 50, 10));
    EXPECT_EQ(question.getWorkGraph(), nullptr);
    ASSERT_NE(question.getWorkLineGraph(), nullptr);
    question.setWorkGraph(FakeFigure(708, 1, 1));
    EXPECT_EQ(question.getWorkGraph(), nullptr);
    EXPECT_NE(question.getWorkLineGraph(), nullptr);

    question.setWorkShape(new FakeFigure(608, 1, 1));
    EXPECT_EQ(question.getWorkShape(), nullptr);
    // The figures get different widths, 30 to 33, so that one read back into another's place would
    // be noticed.
    question.setWorkShape(new FakeFigure(1208, 30, 40));
    question.doAlwaysShowWorkShape(1);
    question.setAnswerShape(FakeFigure(1208, 31, 40));
    question.setMultipleChoiceShape(new FakeFigure(1208, 32, 40));
    question.setSupplementaryGraph(FakeFigure(608, 33, 40));
    question.doShowAnswerWithWorkShape(1);
    question.setSpecialFreeResponseAnswer(number("12"));
    question.setQuestion(number("2+3"));
    question.setChoice(0, number("5"), 1);

    MExpQuestion reread;
    loadFields(reread, storeFields(question));
    EXPECT_EQ(reread.getWorkGraph(), nullptr);
    ASSERT_NE(reread.getWorkLineGraph(), nullptr);
    EXPECT_TRUE(reread.getWorkLineGraph()->equalsFigure(FakeFigure(708, 50, 10)));
    ASSERT_NE(reread.getWorkShape(), nullptr);
    EXPECT_TRUE(reread.getWorkShape()->equalsFigure(FakeFigure(1208, 30, 40)));
    EXPECT_TRUE(reread.getAnswerShape()->equalsFigure(FakeFigure(1208, 31, 40)));
    EXPECT_TRUE(reread.getMultipleChoiceShape()->equalsFigure(FakeFigure(1208, 32, 40)));
    EXPECT_TRUE(reread.getSupplementaryGraph()->equalsFigure(FakeFigure(608, 33, 40)));
    EXPECT_EQ(reread.m_alwaysShowWorkShape, 1);
    EXPECT_EQ(reread.m_showAnswerWithWorkShape, 1);
    EXPECT_TRUE(reread.m_specialFreeResponseAnswer == number("12"));
    EXPECT_TRUE(reread.getQuestion() == number("2+3"));

    MExpQuestion copy(question);
    ASSERT_NE(copy.getWorkShape(), nullptr);
    // The copy must have a figure of its own, or both questions would delete the same one.
    EXPECT_NE(copy.getWorkShape(), question.getWorkShape());
    // Self-assignment must not free the figures before copying them.
    copy = copy;
    EXPECT_NE(copy.getWorkShape(), nullptr);
}

TEST(MExpQuestion, OlderContentRecordsLeaveLaterMembersAtDefaults)
{
    FakeFigures factory;
    MExpQuestion source;
    source.setWorkShape(new FakeFigure(1208, 30, 40));
    source.setSpecialFreeResponseAnswer(number("4"));
    source.doShowAnswerWithWorkShape(1);
    const QByteArray full = storeFields(source);
    // The content record's version is the four bytes after the base record.
    MExpQuestion base;
    // Only the base part is taken over and written, so the length of these bytes is where the
    // content record starts in the full ones.
    base.MQuestion::operator=(source);
    QByteArray baseBytes;
    {
        CArchive ar(&baseBytes, CArchive::store);
        base.MQuestion::Serialize(ar);
    }
    ASSERT_TRUE(full.startsWith(baseBytes));

    QByteArray version1 = full;
    // The version is stored low byte first, so for these small numbers changing one byte is
    // enough. The bytes of later members stay in place unread.
    version1[baseBytes.size()] = 1;
    MExpQuestion reread;
    loadFields(reread, version1);
    EXPECT_EQ(reread.getWorkShape(), nullptr);
    EXPECT_EQ(reread.m_specialFreeResponseAnswer.count(), 0);

    // Version 3 already has the work shape and the free response answer but not the flag of
    // showing them together, so that reads as 0 although the source had 1.
    QByteArray version3 = full;
    version3[baseBytes.size()] = 3;
    loadFields(reread, version3);
    EXPECT_NE(reread.getWorkShape(), nullptr);
    EXPECT_EQ(reread.m_showAnswerWithWorkShape, 0);
    EXPECT_TRUE(reread.m_specialFreeResponseAnswer == number("4"));

    QByteArray version5 = full;
    version5[baseBytes.size()] = 5;
    // The base record comes before the content version, so it has been passed by the time version
    // 5 is refused. The 77 and 123 show that nothing of it stays in the question after the
    // failure.
    reread.setQuestionNum(77);
    reread.setSpaceTrailing(123);
    EXPECT_THROW(loadFields(reread, version5), MLoadingFutureVersionException);
    EXPECT_EQ(reread.getQuestionNum(), 77);
    EXPECT_EQ(reread.getSpaceTrailing(), 123);
    EXPECT_TRUE(reread.m_specialFreeResponseAnswer == number("4"));
}

TEST(MExpQuestion, SpacingChangesOnlyTheQuestionsOwnBox)
{
    MExpQuestion question;
    question.setQuestion(number("2+3"));
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    // Each measurement starts from a new origin at 0, 0, so one cannot shift the next.
    const auto measure = [&] {
        CPoint origin(0, 0);
        return question.DCOutputQuestion(&painter, origin, 1, 1, 0);
    };
    const CSize before = measure();
    ASSERT_TRUE(question.m_question.sizeIsCached());

    question.increaseSpaceTrailing(300);
    EXPECT_FALSE(question.m_sizeValid);
    // The typeset text is kept: a fitting that moves every question's space need not typeset it again.
    EXPECT_TRUE(question.m_question.sizeIsCached());
    const CSize after = measure();
    EXPECT_EQ(after.cx, before.cx);
    EXPECT_EQ(after.cy, before.cy + 300);

    // Setting the space it already has keeps the measured size valid.
    question.setSpaceTrailing(question.getSpaceTrailing());
    EXPECT_TRUE(question.m_sizeValid);
    question.setSpaceTrailing(0);
    // The first height included the default space of 480, so with no space the box is lower by
    // exactly that.
    EXPECT_EQ(measure().cy, before.cy - 480);

    // A question not measured as a whole yet is typeset anew, as before any change.
    question.resetSizeData();
    CPoint origin(0, 0);
    // Typesetting the text alone fills its cache while the question as a whole is still
    // unmeasured. In that state a change of space drops the text's cache too.
    question.m_question.PDOutput(&painter, origin, 1);
    ASSERT_TRUE(question.m_question.sizeIsCached());
    question.increaseSpaceTrailing(100);
    EXPECT_FALSE(question.m_question.sizeIsCached());
}

TEST(MExpQuestion, FigureWithoutAFactoryIsAnArchiveError)
{
    QByteArray bytes;
    {
        // The factory ends with this block, so the bytes are written with one and read without.
        // The reading must end in an archive error and not in a call through a null factory.
        FakeFigures factory;
        MExpQuestion question;
        question.setWorkShape(new FakeFigure(1208, 30, 40));
        bytes = storeFields(question);
    }
    MExpQuestion reread;
    EXPECT_THROW(loadFields(reread, bytes), MArchiveException);
}

} // namespace

namespace {

TEST(MQuestion, InkRectangleAndPicture)
{
    MExpQuestion question;
    question.setQuestion(number("2+3"));
    const CRect rect = question.getTrueOutputRect(100, false);
    EXPECT_GT(rect.right - rect.left, 10);
    EXPECT_GT(rect.bottom - rect.top, 5);
    // The question's size counts the space after it (480 twips, 32 pixels at zoom 100).
    EXPECT_LT(rect.bottom - rect.top, 40 + 32);
    // Ink may reach a little past the origin, so the bounds allow 50 pixels.
    EXPECT_GE(rect.left, -50);
    EXPECT_GE(rect.top, -50);
    const CRect twice = question.getTrueOutputRect(200, false);
    EXPECT_GT(twice.right - twice.left, rect.right - rect.left);

    const QByteArray svg = question.vnSvgBytesNumbered(20);
    EXPECT_TRUE(svg.contains("<svg"));

    // The question drawn with its top-left corner one inch in, and the ink rectangle found at zoom 100
    // around it, kept in the run's own folder for a look by eye.
    QImage page(300, 120, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the image is saved and searched.
        VnPainter painter(&page);
        prepareOutputPD(&painter, 0, 1.0);
        // At 96 pixels to the inch, 1440 twips are 96 pixels and 720 are 48, the offsets added to
        // the rectangle below.
        CPoint topLeft(1440, -720);
        question.DCOutputQuestion(&painter, topLeft, 0, 1, 0);
        // The rectangle is in pixels, so the twip scaling has to be taken off before it is drawn.
        painter.qtPainter()->resetTransform();
        painter.qtPainter()->setPen(Qt::red);
        painter.qtPainter()->drawRect(
            QRect(96 + rect.left, 48 + rect.top, rect.right - rect.left, rect.bottom - rect.top));
    }
    page.save(
        QDir(vnArtefactFolder(QStringLiteral("document"))).filePath(QStringLiteral("question-ink.png")));
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    // White counts as empty. The first marks should be near 96 from the left and 48 from the top,
    // and the limits of 90 and 40 leave room for ink and the red frame.
    getGapsInBitmap(&page, top, bottom, left, right, 0xFFFFFFFFu);
    EXPECT_GE(left, 90);
    EXPECT_GE(top, 40);
}

} // namespace
