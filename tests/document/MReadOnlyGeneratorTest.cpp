/*
 * Takes sets through copyToReadOnly, an archive and getOriginalGenerator, and checks what survives
 * each stage. A copy carries the questions together with the product name, class name, settings
 * and options of its source, and the original set is later rebuilt from these. Rebuilding moves
 * the questions out, so the order of checks on a copy matters. Where the product or the stored
 * options do not allow a rebuild, the result is null. Further tests cover how a set's problem type
 * maps to question types, and that a failed load leaves the set as it was.
 */
#include "document/MReadOnlyGenerator.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "core/VnDigest.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"

#include "DocumentTestSupport.h"
#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The option, description, question numbers and reveal setting are what the round-trip checks look
// for afterwards. The second argument of makeTestQuestion shows up at getID()[1], so the question
// at index 1 is recognised by the value 2.
std::unique_ptr<TestTopicGenerator> sampleSet()
{
    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 4));
    set->m_option = 9;
    set->m_description = "Adding One";
    for (int n : {1, 2})
        set->addQuestion(makeTestQuestion(1, n));
    set->setStartNum(3);
    set->setRevealAns(1);
    return set;
}

// The set written as an object and read back, as a document file does with its sets.
template <typename T>
std::unique_ptr<T> throughArchive(CObject& object)
{
    std::unique_ptr<CObject> read(CObject::fromBytes(object.toBytes(false, 0), false));
    // An object of another class gives null here and is still owned by `read`, which deletes it.
    // Ownership is released only after the cast succeeds, so callers must check the result for
    // null before using it.
    T* typed = dynamic_cast<T*>(read.get());
    if (typed)
        read.release();
    return std::unique_ptr<T>(typed);
}

TEST(MReadOnlyGenerator, CopyOfAnOwnSetComesBackToItsClass)
{
    auto set = sampleSet();
    std::unique_ptr<MReadOnlyGenerator> copy(set->copyToReadOnly());
    EXPECT_EQ(copy->m_problemType, 1);
    EXPECT_EQ(copy->m_importedFrom, "Solvenna Ridoreva");
    EXPECT_EQ(copy->m_originalClass, "TestTopicGenerator");
    EXPECT_EQ(copy->m_originalSettings, set->getSettingsForOvrelt());
    EXPECT_EQ(copy->count(), 2);
    // Copying leaves the source its own questions, unlike getOriginalGenerator below, which
    // empties the set it is called on.
    EXPECT_EQ(set->count(), 2);
    EXPECT_EQ(copy->getClassNameForOvrelt(), "TestTopicGenerator");
    EXPECT_EQ(copy->getSettingsForOvrelt(), set->getSettingsForOvrelt());
    EXPECT_EQ(copy->getProductIdForOvrelt(), "XR");
    EXPECT_EQ(copy->getDescriptionForOvrelt(), "Adding One");

    auto reread = throughArchive<MReadOnlyGenerator>(*copy);
    ASSERT_NE(reread, nullptr);
    // The member carries a product prefix after reading, while the description checked on the copy
    // above and the one on the rebuilt set below are the bare text.
    EXPECT_EQ(reread->m_description, "[Geo] Adding One");
    EXPECT_EQ(reread->count(), 2);
    EXPECT_EQ(reread->m_answersShown, 1);

    std::unique_ptr<MGenerator> original(reread->getOriginalGenerator());
    ASSERT_NE(original, nullptr);
    auto* topic = dynamic_cast<TestTopicGenerator*>(original.get());
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->m_option, 9);
    EXPECT_EQ(topic->m_behaviour, TestTopicGenerator::fewDistinct);
    EXPECT_EQ(topic->m_description, "Adding One");
    EXPECT_EQ(topic->count(), 2);
    EXPECT_EQ(topic->getQuestion(1)->getID()[1], 2);
    EXPECT_EQ(topic->getQuestion(0)->m_answersShown, 1);
    // The two questions now belong to the rebuilt set, so anything to be checked on the questions
    // of `reread` has to come before the rebuild.
    EXPECT_EQ(reread->count(), 0);

    // A copy of the copy keeps what the first one came from.
    std::unique_ptr<MReadOnlyGenerator> second(copy->copyToReadOnly());
    EXPECT_EQ(second->m_originalClass, "TestTopicGenerator");
    EXPECT_EQ(second->originalOptions(), copy->originalOptions());
}

TEST(MReadOnlyGenerator, SetsOfOtherProducts)
{
    auto set = sampleSet();
    std::unique_ptr<MReadOnlyGenerator> copy(set->copyToReadOnly());
    copy->m_importedFrom = "Some Other Product Of The Family";
    copy->m_originalSettings.clear();
    auto reread = throughArchive<MReadOnlyGenerator>(*copy);
    ASSERT_NE(reread, nullptr);
    // The product name was changed after the copy was made, yet the prefix follows the new name,
    // so it is settled while storing or loading and not when copying.
    EXPECT_EQ(reread->m_description, "[Unknown] Adding One");
    EXPECT_EQ(reread->getOriginalGenerator(), nullptr);
    // An unrecognised product is identified by the first 16 characters of its name; "Some Other
    // Product Of The Family" is cut in the middle of a word.
    EXPECT_EQ(reread->getProductIdForOvrelt(), "Some Other Produ");
    EXPECT_EQ(reread->getClassNameForOvrelt(), "RO-TestTopicGenerator");
    // With the stored settings cleared, the digest of the original options stands in for them,
    // which gives a fixed 32 bytes however long the options are.
    EXPECT_EQ(reread->getSettingsForOvrelt(), vnSha256(reread->originalOptions()));
    EXPECT_EQ(reread->getSettingsForOvrelt().size(), 32);

    // Teacher-written questions come back from any product.
    reread->m_originalClass = "MCustomQuestionGenerator";
    // The product is still the unrecognised one that gave null above; only the class name differs,
    // and that alone lets the rebuild succeed.
    std::unique_ptr<MGenerator> original(reread->getOriginalGenerator());
    EXPECT_NE(original, nullptr);

    MReadOnlyGenerator nameless;
    EXPECT_EQ(nameless.getProductIdForOvrelt(), "?");
}

TEST(MReadOnlyGenerator, UnreadableSourceStaysReadOnly)
{
    auto set = sampleSet();
    std::unique_ptr<MReadOnlyGenerator> copy(set->copyToReadOnly());
    // Options naming a class nobody registered.
    QByteArray options = copy->originalOptions();
    // The class name lies in the options as plain text. Replacing its first letter keeps the
    // length, so the data around it stays in place. The index must be above 0 because byte 0 is
    // altered separately further down.
    const int at = options.indexOf("TestTopicGenerator");
    ASSERT_GT(at, 0);
    options[at] = 'X';
    MReadOnlyGenerator damaged;
    damaged.m_importedFrom = "Solvenna Ridoreva";
    MSerializeHelper record;
    record.addValue("ImportedFrom", CString("Solvenna Ridoreva"));
    record.addValue("OriginalOptions", options);
    // Rebuilds the stored layout by hand: the MGenerator fields, then an unsigned record version,
    // then the named values. Loading reads them in this order, so a change to the format has to be
    // repeated here.
    const QByteArray bytes = storeBytes([&](CArchive& ar) {
        TestTopicGenerator().MGenerator::Serialize(ar);
        ar << 1u;
        record.store(ar);
    });
    loadFields(damaged, bytes);
    // Options that cannot be turned into a set are still kept byte for byte.
    EXPECT_EQ(damaged.originalOptions(), options);
    EXPECT_EQ(damaged.getOriginalGenerator(), nullptr);

    // Another product's options version is not read at all.
    options[0] = 2;
    MSerializeHelper versioned;
    versioned.addValue("ImportedFrom", CString("Solvenna Ridoreva"));
    versioned.addValue("OriginalOptions", options);
    loadFields(damaged, storeBytes([&](CArchive& ar) {
                   TestTopicGenerator().MGenerator::Serialize(ar);
                   ar << 1u;
                   versioned.store(ar);
               }));
    EXPECT_EQ(damaged.getOriginalGenerator(), nullptr);
}

TEST(MReadOnlyGenerator, ProblemTypeAndQuestions)
{
    TestTopicGenerator empty;
    std::unique_ptr<MReadOnlyGenerator> copy(empty.copyToReadOnly());
    EXPECT_EQ(copy->m_problemType, 0);
    std::unique_ptr<MExpQuestion> made(copy->generate());
    EXPECT_EQ(made->getType(), 9);

    // Problem type 1 goes with question type 8, and 0 with type 9; setType translates from the
    // question type to the set's own value.
    copy->setType(8);
    EXPECT_EQ(copy->m_problemType, 1);
    copy->setType(9);
    EXPECT_EQ(copy->m_problemType, 0);

    // A question that supports free response only keeps the set's problem type.
    auto* onlyAnswer = new MExpQuestion;
    onlyAnswer->setChoice(0, MMathList(MMathObject("7")), 1);
    onlyAnswer->setType(9);
    ASSERT_EQ(copy->addQuestion(onlyAnswer), 1);
    // The same call switched the set to 1 earlier, before this question was in it. Now one
    // question that cannot take type 8 is enough to leave both the set and the question unchanged.
    copy->setType(8);
    EXPECT_EQ(copy->m_problemType, 0);
    EXPECT_EQ(onlyAnswer->getType(), 9);

    // Writes the field directly, since setType has just refused the change. The next generated
    // question takes both its type and its reveal setting from the set.
    copy->m_problemType = 1;
    copy->m_answersShown = 1;
    made.reset(copy->generate());
    EXPECT_EQ(made->getType(), 8);
    EXPECT_EQ(made->m_answersShown, 1);
}

TEST(MReadOnlyGenerator, NewerRecordThrows)
{
    const QByteArray bytes = storeBytes([](CArchive& ar) {
        // The base fields are valid and come before the version, so a load that applied them on
        // the way would already have overwritten the description, start number and questions when
        // the version 2 is met.
        TestTopicGenerator().MGenerator::Serialize(ar);
        ar << 2u;
    });
    MReadOnlyGenerator set;
    set.m_importedFrom = "kept";
    set.m_description = "[Geo] kept";
    set.setStartNum(4);
    MQuestion* question = makeTestQuestion(1, 5);
    ASSERT_EQ(set.addQuestion(question), 1);
    set.setRevealAns(1);
    EXPECT_THROW(loadFields(set, bytes), MLoadingFutureVersionException);
    EXPECT_EQ(set.m_importedFrom, "kept");
    EXPECT_EQ(set.m_description, "[Geo] kept");
    EXPECT_EQ(set.getStartNum(), 4);
    EXPECT_EQ(set.m_answersShown, 1);
    ASSERT_EQ(set.count(), 1);
    // Compares the pointer, so a question replaced by an equal one would also fail.
    EXPECT_EQ(set.getQuestion(0), question);
}

} // namespace
