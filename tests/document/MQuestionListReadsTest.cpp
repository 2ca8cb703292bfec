#include "document/MQuestionListReads.h"

#include "core/CArchive.h"
#include "document/MReadOnlyGenerator.h"

#include "DocumentTestSupport.h"
#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

// The fields of a read-only set with two questions, as a file holds them.
QByteArray keptReadsSetFields()
{
    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    for (int n : {1, 2})
        set->addQuestion(makeTestQuestion(1, n));
    std::unique_ptr<MReadOnlyGenerator> readOnly(set->copyToReadOnly());
    return storeFields(*readOnly);
}

} // namespace

// A set that read its questions as kept bytes and went away before they were handed out leaves nothing for
// a set made later in the same place: that one never read them.
TEST(MQuestionListReadsTest, ASetGoneBeforeTheReadLeavesNothingForTheNextInItsPlace)
{
    QByteArray bytes = keptReadsSetFields();
    alignas(MReadOnlyGenerator) unsigned char place[sizeof(MReadOnlyGenerator)];
    MQuestionListReads reads;
    {
        auto* gone = new (place) MReadOnlyGenerator(MReadOnlyGenerator::WithoutDialog::tag);
        CArchive ar(&bytes, CArchive::load);
        gone->Serialize(ar);
        ar.Close();
        EXPECT_EQ(gone->count(), 0) << "the questions wait as bytes";
        gone->~MReadOnlyGenerator();
    }
    auto* later = new (place) MReadOnlyGenerator(MReadOnlyGenerator::WithoutDialog::tag);
    reads.readAll({later});
    EXPECT_EQ(later->count(), 0);
    later->~MReadOnlyGenerator();
}

// The same reading with the set still there hands it its questions.
TEST(MQuestionListReadsTest, ASetThatStaysGetsItsKeptQuestions)
{
    QByteArray bytes = keptReadsSetFields();
    MQuestionListReads reads;
    MReadOnlyGenerator set(MReadOnlyGenerator::WithoutDialog::tag);
    CArchive ar(&bytes, CArchive::load);
    set.Serialize(ar);
    ar.Close();
    EXPECT_EQ(set.count(), 0);
    reads.readAll({&set});
    EXPECT_EQ(set.count(), 2);
}
