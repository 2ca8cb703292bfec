/*
 * Tests question sets as a whole: numbering, adding and moving questions, summaries over them,
 * stored records, retries during generation and the capitalisation of descriptions. Many tests
 * fill a TestTopicGenerator through setWith, act on it and read the order back with identities,
 * which relies on a test question carrying its number at getID()[1]. GeneratorScriptedTopic takes
 * its place where the exact sequence of generated results matters. Preferences are global, so
 * tests that change them hold a PreferencesScope, and the scrambling and none-of-these tests seed
 * the random numbers first.
 */
#include "document/MGenerator.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MHeading.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include "DocumentTestSupport.h"
#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Keeps the preferences the tests change.
class PreferencesScope
{
public:
    // Copies the whole preferences object; the destructor writes it back even when a failed ASSERT
    // leaves the test early.
    PreferencesScope()
        : m_saved(g.preferences())
    {
    }
    ~PreferencesScope() { g.preferences() = m_saved; }

private:
    MPreferences m_saved;
};

// A topic that runs a script: each call of generate takes the next entry.
class GeneratorScriptedTopic : public MGenerator
{
public:
    // Entries run only when their turn comes, so a question that is not reached is not created and
    // needs no deleting.
    std::vector<std::function<MQuestion*()>> script;
    int calls = 0;

    MQuestion* generate() override
    {
        // The call is counted even past the end of the script, where the result is null, so calls
        // can exceed the number of entries.
        const size_t at = size_t(calls++);
        return at < script.size() ? script[at]() : nullptr;
    }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};

// Choices 1 and 2 are 1/2 and 0.5, two forms of one value, which makes the question erroneous. It
// still carries n as its identity, so a test can tell which attempt came back.
MQuestion* erroneousQuestion(int n)
{
    auto* question = static_cast<MExpQuestion*>(makeTestQuestion(1, n));
    question->setChoice3(1, MMathList(MMathObject(MExpression("1/2"), 0)), 0);
    question->setChoice3(2, MMathList(MMathObject(MExpression("0.5"), 0)), 0);
    return question;
}

CString letters(const MQuestion* question)
{
    char bytes[5];
    question->getChoiceLetters(bytes);
    // The five letters fill the array and leave no terminating zero, so the length has to be
    // passed.
    return CString(bytes, 5);
}

// A set with questions numbered n, n + 1, ... of the given identities.
std::unique_ptr<TestTopicGenerator> setWith(std::initializer_list<int> identities)
{
    // The identities given must differ, since addQuestion refuses a repeat and the expectation
    // below would fail.
    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    for (int n : identities)
        EXPECT_EQ(set->addQuestion(makeTestQuestion(1, n)), 1);
    return set;
}

// Reads the identities in list order, whatever the question numbers say, so it shows the real
// order even when the numbering is off.
std::vector<int> identities(const MGenerator& set)
{
    std::vector<int> result;
    for (int i = 0; i < set.count(); ++i)
        result.push_back(set.getQuestion(i)->getID()[1]);
    return result;
}

TEST(MGenerator, EmptySet)
{
    TestTopicGenerator set;
    EXPECT_EQ(set.getType(), 10);
    EXPECT_EQ(set.getNumChoices(), 0);
    // On an empty set this check holds, while the free-response check on the next line does not,
    // so callers cannot treat the two alike.
    EXPECT_TRUE(set.allQuestionsAreOfType(8));
    EXPECT_FALSE(set.allQuestionsAreFreeResponseOnly());
    EXPECT_EQ(set.isUsingChoiceNoneOfThese(), 0);
    // A set without questions reports 2, not the 0 that a set with conflicting questions gives.
    EXPECT_EQ(set.effectivePreferenceForUnits(), 2);
    EXPECT_EQ(set.effectivePreferenceForVariablePreference(), 0);
    EXPECT_EQ(set.getQuestion(0), nullptr);
    EXPECT_EQ(set.removeAndDeleteLastQuestion(), 0);
    EXPECT_EQ(set.scrambleQuestions(), 0);
}

TEST(MGenerator, NumberingAndChoiceLetters)
{
    PreferencesScope preferences;
    g.preferences().m_letters = "ABCDEFGHJK";
    auto set = setWith({1, 2, 3, 4, 5});
    EXPECT_EQ(set->setStartNum(1), 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(set->getQuestion(i)->getQuestionNum(), i + 1);
        // With numbering from 1, odd questions take the first five of the ten letters and even
        // ones the last five: index 1 is question 2 and gets FGHJK.
        EXPECT_EQ(letters(set->getQuestion(i)), i % 2 == 0 ? "ABCDE" : "FGHJK");
    }
    // A start number of 0 is refused, and the earlier numbering stays in place.
    EXPECT_EQ(set->setStartNum(0), 0);
    EXPECT_EQ(set->getStartNum(), 1);
    EXPECT_EQ(set->getQuestion(4)->getQuestionNum(), 5);

    // A shorter text than five letters never reaches the questions.
    g.preferences().m_letters = "AB";
    set->renumberQuestions();
    // Question 2 had FGHJK before, so ABCDE shows that renumbering did write letters, only not
    // from the short text.
    EXPECT_EQ(letters(set->getQuestion(1)), "ABCDE");

    auto unnumbered = setWith({1, 2, 3});
    // An unnumbered question keeps the number it has and uses none up, so starting at 7 gives 7,
    // 40, 8.
    unnumbered->getQuestion(1)->m_numbered = 0;
    unnumbered->getQuestion(1)->setQuestionNum(40);
    unnumbered->setStartNum(7);
    EXPECT_EQ(unnumbered->getQuestion(0)->getQuestionNum(), 7);
    EXPECT_EQ(unnumbered->getQuestion(1)->getQuestionNum(), 40);
    EXPECT_EQ(unnumbered->getQuestion(2)->getQuestionNum(), 8);
    EXPECT_EQ(unnumbered->countNumberedQuestions(), 2);
}

TEST(MGenerator, AddingRefusesErrorsAndRepeats)
{
    TestTopicGenerator set;
    // Written to the field while the list is still empty: the first accepted question becomes 3
    // and the next one 4, with the refused ones in between using up no number.
    set.m_startNum = 3;
    // A refused question stays with the caller, hence the unique_ptr. An accepted one passes to
    // the set, hence the release() further down.
    std::unique_ptr<MQuestion> bad(erroneousQuestion(1));
    EXPECT_EQ(set.addQuestion(bad.get()), 0);
    ASSERT_EQ(set.addQuestion(makeTestQuestion(1, 5)), 1);
    EXPECT_EQ(set.getQuestion(0)->getQuestionNum(), 3);
    std::unique_ptr<MQuestion> repeat(makeTestQuestion(1, 5));
    EXPECT_EQ(set.addQuestion(repeat.get()), 0);
    // These values are the identity of makeTestQuestion(1, 6). Once excluded, it counts as being
    // in the list although the set holds no such question.
    set.addExcludedId(1, 6, 0, 0, 0, 0, 0);
    std::unique_ptr<MQuestion> excluded(makeTestQuestion(1, 6));
    EXPECT_EQ(set.isInList(excluded.get()), 1);
    EXPECT_EQ(set.addQuestion(excluded.get()), 0);
    set.clearExcludedIds();
    EXPECT_EQ(set.addQuestion(excluded.release()), 1);
    EXPECT_EQ(set.getQuestion(1)->getQuestionNum(), 4);
    EXPECT_EQ(set.replaceQuestion(set.getQuestion(0), bad.get()), 0);
    std::unique_ptr<MQuestion> unplaced(makeTestQuestion(1, 9));
    // The first argument has the same identity as a question in the set but is another object, so
    // it is not found: the question to replace is looked up by address.
    EXPECT_EQ(set.replaceQuestion(repeat.get(), unplaced.get()), 0);
}

TEST(MGenerator, ListOperations)
{
    auto set = setWith({1, 2, 3, 4, 5});
    set->setStartNum(1);
    MQuestion* third = set->getQuestion(2);
    // The lookup goes by question number as well as by pointer; number 3 stands at index 2.
    EXPECT_EQ(set->ownsQuestion(3), third);
    EXPECT_TRUE(set->ownsQuestion(third));
    EXPECT_EQ(set->ownsQuestion(9), nullptr);

    std::unique_ptr<MQuestion> stranger(makeTestQuestion(1, 99));
    EXPECT_EQ(set->swapQuestions(third, stranger.get()), 0);
    EXPECT_EQ(set->remove(stranger.get()), 0);
    // The pointer named third keeps pointing at identity 3, which now stands at index 0.
    EXPECT_EQ(set->swapQuestions(set->getQuestion(0), third), 1);
    EXPECT_EQ(identities(*set), std::vector<int>({3, 2, 1, 4, 5}));

    EXPECT_EQ(set->remove(third), 1);
    EXPECT_EQ(identities(*set), std::vector<int>({2, 1, 4, 5}));
    // Removing closes the gap, so the four questions left are numbered 1 to 4 again.
    EXPECT_EQ(set->getQuestion(0)->getQuestionNum(), 1);
    EXPECT_EQ(set->getQuestion(3)->getQuestionNum(), 4);

    MQuestion* replacement = makeTestQuestion(1, 50);
    EXPECT_EQ(set->replaceQuestion(set->getQuestion(1), replacement), 1);
    EXPECT_EQ(set->getQuestion(1), replacement);

    EXPECT_EQ(set->removeAndDeleteLastQuestion(), 1);
    EXPECT_EQ(identities(*set), std::vector<int>({2, 50, 4}));

    CObList stolen;
    // The pointers move to the given list and the set ends up empty. Deleting the questions is now
    // up to the caller, as the loop below does.
    set->stealQuestionList(&stolen);
    EXPECT_EQ(set->count(), 0);
    EXPECT_EQ(stolen.count(), 3);
    for (CPtrList::Position position = stolen.headPosition(); position;)
        delete static_cast<MQuestion*>(stolen.GetNext(position));
}

TEST(MGenerator, MovingAQuestion)
{
    // Both numbers are list indexes before the move, and the question ends up at the target's old
    // index: moving index 0 to 3 turns 1 2 3 4 5 into 2 3 4 1 5.
    const struct
    {
        const char* name;
        int moved;
        int target;
        std::vector<int> expected;
    } rows[] = {
        {"forwards", 0, 3, {2, 3, 4, 1, 5}},
        {"backwards", 4, 1, {1, 5, 2, 3, 4}},
        {"onto itself", 2, 2, {1, 2, 3, 4, 5}},
        {"to the end", 0, 4, {2, 3, 4, 5, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto set = setWith({1, 2, 3, 4, 5});
        set->setStartNum(1);
        EXPECT_EQ(set->moveQuestionToNewLocation(set->getQuestion(row.moved), set->getQuestion(row.target)),
                  1);
        EXPECT_EQ(identities(*set), row.expected);
    }
    // Numbers that disagree with the list order: the list positions decide.
    auto set = setWith({1, 2, 3});
    set->setStartNum(1);
    // Judged by numbers, going from 9 to 3 would look like a move backwards and could give 2 1 3.
    // By position it is index 0 to 2, which gives 2 3 1.
    set->getQuestion(0)->setQuestionNum(9);
    EXPECT_EQ(set->moveQuestionToNewLocation(set->getQuestion(0), set->getQuestion(2)), 1);
    EXPECT_EQ(identities(*set), std::vector<int>({2, 3, 1}));
}

TEST(MGenerator, SettersReachEveryQuestion)
{
    auto set = setWith({1, 2, 3});
    set->setSpaceTrailing(600);
    EXPECT_EQ(set->getQuestion(2)->getSpaceTrailing(), 600);
    // 600 - 1000 would be -400; the spacing stops at 0, both in the set and in its questions.
    set->increaseSpaceTrailing(-1000);
    EXPECT_EQ(set->m_spaceTrailing, 0);
    EXPECT_EQ(set->getQuestion(0)->getSpaceTrailing(), 0);
    set->setRevealAns(1);
    EXPECT_EQ(set->getQuestion(1)->m_answersShown, 1);
    set->setNumChoices(3);
    EXPECT_EQ(set->getNumChoices(), 3);

    set->setType(9);
    EXPECT_EQ(set->getType(), 9);
    // Types 9, 8 and 9 side by side make getType answer 11, its value for a mixed set.
    set->getQuestion(1)->setType(8);
    EXPECT_EQ(set->getType(), 11);
    // The set still reports a mixture afterwards, so 7 has not become the type of all its
    // questions.
    set->setType(7);
    EXPECT_EQ(set->getType(), 11);

    set->setDirections("Work carefully.");
    EXPECT_EQ(set->getActiveDirections(), "Work carefully.");
    set->m_directionsLocation.m_page = 2;
    // Passing the set its own standard text switches custom directions off and empties them
    // instead of storing a copy. It also resets the location, which is why the page was set to 2
    // first.
    set->setDirections(set->m_directions);
    EXPECT_EQ(set->m_useCustomDirections, 0);
    EXPECT_TRUE(set->m_customDirections.IsEmpty());
    EXPECT_EQ(set->m_directionsLocation.m_page, 0);
}

TEST(MGenerator, SummariesOverTheQuestions)
{
    struct Row
    {
        const char* name;
        std::vector<int> units;
        int expected;
    };
    // A value shared by the whole set is reported as it is. The rows holding both 1 and 2 give 0,
    // with or without a question that has no preference.
    const Row rows[] = {
        {"any either", {1, 0, 2}, 0}, {"metric", {1, 1}, 1},    {"imperial", {2, 2}, 2},
        {"both kinds", {1, 2}, 0},    {"metric alone", {1}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestTopicGenerator set;
        int n = 1;
        for (int unit : row.units) {
            // The identity moves on with each question, because a repeat would be refused and its
            // unit would be missing from the summary.
            MQuestion* question = makeTestQuestion(1, n++);
            question->m_unitPreference = unit;
            set.addQuestion(question);
        }
        EXPECT_EQ(set.effectivePreferenceForUnits(), row.expected);
    }
    auto set = setWith({1, 2});
    set->getQuestion(0)->m_noneOfTheseIndex = 2;
    EXPECT_EQ(set->isUsingChoiceNoneOfThese(), 1);
    // Index 0 is a real choice and counts as use. The answer thus rises from 1, for some of the
    // questions, to 2, for all of them.
    set->getQuestion(1)->m_noneOfTheseIndex = 0;
    EXPECT_EQ(set->isUsingChoiceNoneOfThese(), 2);
    set->getQuestion(1)->m_variablePreference = 1;
    EXPECT_EQ(set->effectivePreferenceForVariablePreference(), 1);
}

TEST(MGenerator, ScramblingRenumbersOnlyWhenTheOrderChanged)
{
    // One question has only one order, so nothing can change and the result is 0.
    auto single = setWith({1});
    EXPECT_EQ(single->scrambleQuestions(), 0);
    // Four questions have 24 orders, one of them the original, so a shuffle can also leave the
    // list as it was. Several seeds give both cases a chance to occur.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        auto set = setWith({1, 2, 3, 4});
        set->setStartNum(5);
        const int changed = set->scrambleQuestions();
        const std::vector<int> order = identities(*set);
        EXPECT_EQ(changed == 0, order == std::vector<int>({1, 2, 3, 4}));
        // The numbers follow the positions, 5 to 8, whichever question now stands there.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(set->getQuestion(i)->getQuestionNum(), 5 + i);
    }
}

TEST(MGenerator, RecordRoundTripAndOlderVersions)
{
    auto set = setWith({1, 2});
    set->setStartNum(4);
    set->setDirections("Custom.");
    set->m_description = "Described";
    set->setSpaceTrailing(700);
    set->setRevealAns(1);
    set->m_option = 17;
    // The object is created from the bytes alone, so the cast below also checks that its class
    // came back.
    std::unique_ptr<CObject> copy(CObject::fromBytes(set->toBytes(false, 0), false));
    auto* reread = dynamic_cast<TestTopicGenerator*>(copy.get());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(identities(*reread), std::vector<int>({1, 2}));
    EXPECT_EQ(reread->getStartNum(), 4);
    EXPECT_EQ(reread->getActiveDirections(), "Custom.");
    EXPECT_EQ(reread->m_description, "Described");
    EXPECT_EQ(reread->m_spaceTrailing, 700);
    EXPECT_EQ(reread->m_answersShown, 1);
    EXPECT_EQ(reread->m_option, 17);

    for (unsigned int version : {1u, 2u}) {
        SCOPED_TRACE(version);
        const QByteArray older = storeBytes([&](CArchive& ar) {
            // The older layout has no field names, so the order written here is what gives the
            // values their meaning: version, start number 3, directions, spacing 520 and so on.
            // Only version 2 puts a description before the question list.
            ar << version << 3u << CString("Old directions.") << 520u << CString() << 0u;
            if (version == 2)
                ar << CString("Old description");
            CObList list;
            MQuestion* question = makeTestQuestion(1, 8);
            // Set on the question alone, yet the loaded set has m_answersShown 1 as well: with an
            // older record the set takes it from its questions.
            question->m_answersShown = 1;
            list.AddTail(question);
            list.Serialize(ar);
            // The list holds only the pointer, so the question is deleted by hand, and only after
            // it has been written.
            delete question;
        });
        TestTopicGenerator old;
        // Version 1 stores no description, so this text has to survive loading, while version 2
        // replaces it.
        old.m_description = "constructor's";
        loadFields(static_cast<MGenerator&>(old), older);
        EXPECT_EQ(old.getStartNum(), 3);
        EXPECT_EQ(old.m_directions, "Old directions.");
        EXPECT_EQ(old.m_spaceTrailing, 520);
        EXPECT_EQ(old.count(), 1);
        EXPECT_EQ(old.m_answersShown, 1);
        EXPECT_EQ(old.m_description, version == 2 ? "Old description" : "constructor's");
    }

    TestTopicGenerator future;
    // The bytes hold nothing but the version, so it has to be judged before further fields are
    // read; otherwise the load would fail for lack of data instead.
    EXPECT_THROW(loadFields(static_cast<MGenerator&>(future), storeBytes([](CArchive& ar) { ar << 4u; })),
                 MLoadingFutureVersionException);
}

TEST(MGenerator, QuestionListsThatCannotBeOwnedAreRefused)
{
    // These two keep owning their objects throughout; the lists below only borrow the pointers
    // while the records are written.
    std::unique_ptr<MQuestion> question(makeTestQuestion(1, 3));
    std::unique_ptr<MHeading> heading(new MHeading);
    // Version 3 stores its fields by name, here just questionList. The list accepts plain CObject
    // pointers, which is how a heading or a null gets into the record.
    const auto keyedRecord = [](std::initializer_list<CObject*> items) {
        CObList list;
        for (CObject* item : items)
            list.AddTail(item);
        MSerializeHelper record;
        record.addValue("questionList", &list, 0, 0);
        return storeBytes([&](CArchive& ar) {
            ar << 3u;
            record.store(ar);
        });
    };
    // The same question listed twice is written once and referred to again.
    const auto olderRecord = [&question]() {
        return storeBytes([&](CArchive& ar) {
            ar << 1u << 1u << CString() << 480u << CString() << 0u;
            CObList list;
            list.AddTail(question.get());
            list.AddTail(question.get());
            list.Serialize(ar);
        });
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"a heading among the questions", keyedRecord({question.get(), heading.get()})},
        {"one question twice", keyedRecord({question.get(), question.get()})},
        {"a null item", keyedRecord({question.get(), nullptr})},
        {"one question twice in an older record", olderRecord()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestTopicGenerator set;
        EXPECT_THROW(loadFields(static_cast<MGenerator&>(set), row.bytes), MArchiveException);
        // A refused record leaves no questions behind. Had the set kept one question twice, it
        // would own the same object two times over.
        EXPECT_EQ(set.count(), 0);
    }
}

TEST(MGenerator, OptionBytesIgnoreQuestionsNumberingAndTexts)
{
    auto first = setWith({1, 2, 3});
    first->setStartNum(3);
    first->setDirections("Mine.");
    first->setSpaceTrailing(900);
    first->m_option = 5;
    auto second = setWith({7});
    second->m_description = "other";
    second->m_option = 5;
    // Three questions, start number 3, own directions and spacing 900 stand against one question
    // with the defaults, and the bytes still agree because the option is 5 in both.
    EXPECT_EQ(first->stripDownSerialize(), second->stripDownSerialize());
    EXPECT_EQ(first->getSettingsForOvrelt(), second->getSettingsForOvrelt());
    EXPECT_FALSE(first->stripDownSerialize().isEmpty());
    // Nothing of the set was lost on the way.
    EXPECT_EQ(first->count(), 3);
    EXPECT_EQ(first->getStartNum(), 3);
    EXPECT_EQ(first->getActiveDirections(), "Mine.");
    EXPECT_EQ(first->m_spaceTrailing, 900);

    // The counterpart to the equality above: 5 against 6 does change the bytes, so they are not
    // simply constant.
    second->m_option = 6;
    EXPECT_NE(first->stripDownSerialize(), second->stripDownSerialize());

    first->setStartNum(1);
    auto third = setWith({4});
    third->m_option = 5;
    third->setDirections("Mine.");
    third->setSpaceTrailing(900);
    third->setStartNum(8);
    // Option, directions and spacing are equal here. The questions and the start numbers 1 and 8
    // differ and leave these bytes untouched.
    EXPECT_EQ(first->getSerializeGeneratorBytes(), third->getSerializeGeneratorBytes());
    EXPECT_EQ(third->getStartNum(), 8);
    EXPECT_EQ(first->getClassNameForOvrelt(), "TestTopicGenerator");
    EXPECT_TRUE(first->getProductIdForOvrelt().IsEmpty());
}

TEST(MGenerator, CopiesWithoutQuestions)
{
    auto set = setWith({1, 2});
    set->m_behaviour = TestTopicGenerator::fewDistinct;
    set->m_limit = 3;
    // The caller owns the returned sets, so the loop deletes them one by one.
    const QList<MGenerator*> copies = set->copyWithoutQuestions(3);
    ASSERT_EQ(copies.size(), 3);
    for (MGenerator* copy : copies) {
        auto* topic = dynamic_cast<TestTopicGenerator*>(copy);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->count(), 0);
        // The topic's own settings travel with the copy although the questions do not.
        EXPECT_EQ(topic->m_behaviour, TestTopicGenerator::fewDistinct);
        EXPECT_EQ(topic->m_limit, 3);
        delete copy;
    }
    EXPECT_EQ(set->count(), 2);

    TestTopicGenerator target;
    // This question is there to disappear: copyValuesAndQuestions replaces the list and does not
    // add to it.
    target.addQuestion(makeTestQuestion(1, 30));
    set->setRevealAns(1);
    set->getQuestion(0)->m_directions = "Its own.";
    target.copyValuesAndQuestions(*set);
    EXPECT_EQ(identities(target), std::vector<int>({1, 2}));
    // The same identity but a new object, so both sets can own their questions independently.
    EXPECT_NE(target.getQuestion(0), set->getQuestion(0));
    EXPECT_EQ(target.getQuestion(0)->m_directions, "Its own.");
    EXPECT_EQ(target.m_answersShown, 1);
}

TEST(MGenerator, QuestionOptionsAfterRegeneration)
{
    auto previous = setWith({1, 2});
    previous->getQuestion(0)->setSpaceTrailing(111);
    previous->getQuestion(0)->setType(9);
    auto set = setWith({3, 4, 5});
    // Written to the fields and not through the setters, so the questions do not have these values
    // yet.
    set->m_spaceTrailing = 333;
    set->m_answersShown = 1;
    // Options are matched by position. Index 0 takes spacing 111 and type 9 from the old list;
    // index 2 has no counterpart among two old questions and gets the set's own 333 and shown
    // answers.
    set->setQuestionOptions(&previous->m_questionList);
    EXPECT_EQ(set->getQuestion(0)->getSpaceTrailing(), 111);
    EXPECT_EQ(set->getQuestion(0)->getType(), 9);
    EXPECT_EQ(set->getQuestion(2)->getSpaceTrailing(), 333);
    EXPECT_EQ(set->getQuestion(2)->m_answersShown, 1);
}

TEST(MGenerator, SafeGenerateRetriesAnErrorFiveTimes)
{
    PreferencesScope preferences;
    g.preferences().m_noneOfThese = MUseNoneOfThese::never;
    std::unique_ptr<TestTopicGenerator> topic(TestTopicGenerator::make(TestTopicGenerator::alwaysError));
    std::unique_ptr<MQuestion> question(topic->safeGenerate());
    ASSERT_NE(question, nullptr);
    // One first attempt and five retries make 6 calls. The sixth question is returned although it
    // is erroneous, so a result that is not null can still be refused by addQuestion.
    EXPECT_EQ(topic->m_calls, 6);
    EXPECT_EQ(question->getID()[1], 6);
    // The topic starts out with "adding one to numbers"; safeGenerate has put the text through the
    // capitalisation.
    EXPECT_EQ(topic->m_description, "Adding One to Numbers");

    GeneratorScriptedTopic scripted;
    // Errors are retried, but a null ends the attempts at once: 3 calls, and the good question in
    // the fourth entry is not reached.
    scripted.script = {[] { return erroneousQuestion(1); }, [] { return erroneousQuestion(2); },
                       [] { return nullptr; }, [] { return makeTestQuestion(1, 4); }};
    EXPECT_EQ(scripted.safeGenerate(), nullptr);
    EXPECT_EQ(scripted.calls, 3);

    std::unique_ptr<TestTopicGenerator> runsDry(
        TestTopicGenerator::make(TestTopicGenerator::nullAfterLimit, 2));
    for (int i = 0; i < 2; ++i) {
        question.reset(runsDry->safeGenerate());
        EXPECT_NE(question, nullptr);
    }
    EXPECT_EQ(runsDry->safeGenerate(), nullptr);

    GeneratorScriptedTopic good;
    // One error and then a good question: the retries stop at the first question without an error.
    good.script = {[] { return erroneousQuestion(1); }, [] { return makeTestQuestion(1, 4); }};
    question.reset(good.safeGenerate());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getID()[1], 4);
}

TEST(MGenerator, SafeGenerateAppliesNoneOfThese)
{
    PreferencesScope preferences;
    // The bounds count uses among 40 questions. Preference 0 allows none and 2 requires all 40,
    // while 1 leaves it to chance, so 5 to 35 only shows that both outcomes occur.
    const struct
    {
        int preference;
        int lowestUses;
        int highestUses;
    } rows[] = {{0, 0, 0}, {2, 40, 40}, {1, 5, 35}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preference);
        g.preferences().m_noneOfThese = row.preference;
        // A fixed seed for each row, so the count for preference 1 does not vary from run to run.
        vnSrand(7);
        std::unique_ptr<TestTopicGenerator> topic(
            TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        int uses = 0;
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MQuestion> question(topic->safeGenerate());
            ASSERT_NE(question, nullptr);
            // A negative index means the choice is not used, so 0 already counts.
            if (question->m_noneOfTheseIndex >= 0) {
                ++uses;
                EXPECT_LT(question->m_noneOfTheseIndex, question->getNumChoices());
            }
        }
        EXPECT_GE(uses, row.lowestUses);
        EXPECT_LE(uses, row.highestUses);
    }
}

TEST(MGenerator, RegenerateFindsANewQuestionOrKeepsTheOld)
{
    // This topic knows a single question, which the set will already hold, so regenerating cannot
    // find a new one.
    std::unique_ptr<TestTopicGenerator> stuck(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 1));
    std::unique_ptr<MQuestion> first(stuck->safeGenerate());
    MQuestion* old = first.get();
    ASSERT_EQ(stuck->addQuestion(first.release()), 1);
    EXPECT_EQ(stuck->regenerate(old), old);
    // One call made the first question and five more only repeated it. After that the old question
    // is handed back and stays in the set.
    EXPECT_EQ(stuck->m_calls, 6);
    EXPECT_EQ(stuck->m_toDialogCalls, 1);
    std::unique_ptr<MQuestion> stranger(makeTestQuestion(1, 5));
    // A question the set does not hold is returned as it came. Getting the argument back therefore
    // means that nothing was replaced.
    EXPECT_EQ(stuck->regenerate(stranger.get()), stranger.get());

    PreferencesScope preferences;
    g.preferences().m_letters = "ABCDEFGHJK";
    auto set = setWith({1, 2});
    set->setStartNum(1);
    MQuestion* second = set->getQuestion(1);
    second->setSpaceTrailing(777);
    second->setType(9);
    second->m_answersShown = 1;
    second->m_outputLocation = MOutputLocation(2, CPoint(720, -3000));
    // After this call second serves only as an address to compare with, because the set no longer
    // holds that question.
    MQuestion* fresh = set->regenerate(second);
    ASSERT_NE(fresh, second);
    EXPECT_EQ(set->getQuestion(1), fresh);
    EXPECT_EQ(fresh->getQuestionNum(), 2);
    EXPECT_EQ(fresh->getSpaceTrailing(), 777);
    EXPECT_EQ(fresh->getType(), 9);
    EXPECT_EQ(fresh->m_answersShown, 1);
    EXPECT_EQ(fresh->m_outputLocation.m_page, 2);
    EXPECT_EQ(fresh->m_outputLocation.m_topLeft, CPoint(720, -3000));
    // The replacement is question 2 again and so gets the second five of the ten letters.
    EXPECT_EQ(letters(fresh), "FGHJK");
}

TEST(MGenerator, DescriptionCapitalisation)
{
    // Small words such as and, of and a stay lower case except at the start, yet the before
    // pythagorean is capitalised inside the text too. Both parts of x-intercepts get a capital but
    // x-coordinates stays as it is after the first word. Function notation and the bracketed (in
    // cm) are kept, sss becomes SSS, and ABC becomes Abc.
    const struct
    {
        const char* input;
        const char* expected;
    } rows[] = {
        {"adding and subtracting radicals", "Adding and Subtracting Radicals"},
        {"the pythagorean theorem", "The Pythagorean Theorem"},
        {"using the pythagorean theorem", "Using The Pythagorean Theorem"},
        {"finding x-intercepts", "Finding X-Intercepts"},
        {"graphing f(x) and g(x)", "Graphing f(x) and g(x)"},
        {"a review of sss and sas", "A Review of SSS and SAS"},
        {"solving ABC problems", "Solving Abc Problems"},
        {"area (in cm)", "Area (in cm)"},
        {"sa + v of prisms", "SA + V of Prisms"},
        {"SA of cylinders", "SA of Cylinders"},
        {"the x-coordinates of points", "The x-coordinates of Points"},
        {"l'h\xC3\xB4pital's rule", "L'H\xC3\xB4pital's Rule"},
        {"the area of a circle", "The Area of a Circle"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        // The accented letter in one row is two UTF-8 bytes that must come through unchanged. That
        // row also shows a capital after the first apostrophe but not for the final s.
        EXPECT_EQ(MGenerator::enforceDescriptionCapitalization(row.input), row.expected);
    }
}

} // namespace
