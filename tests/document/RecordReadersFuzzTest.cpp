/*
 * Checks that the record readers cope with damaged bytes and that intact records survive a round
 * trip. One table of sample records feeds both tests: the first feeds each sample, whole and then
 * damaged, to every reader in the list and lets only MArchiveException pass, the second reads a
 * sample, writes it and compares the bytes. Both tests install the fake figure factory before they
 * build the samples and remove it at the end, because the factory is shared state.
 */
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "document/MExpQuestion.h"
#include "document/MHeading.h"
#include "document/MReadOnlyGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MathListTestSupport.h"

#include "DocumentTestSupport.h"
#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

struct Sample
{
    const char* name;
    QByteArray bytes;
};

std::vector<Sample> samples()
{
    MHeading heading;
    heading.m_title = "Angles";
    heading.m_version = 3;

    MExpQuestion question;
    question.setQuestion(MMathList(MMathObject(MExpression("2x+1"), 0)));
    question.setChoice(0, MMathList(MMathObject(MExpression("3"), 0)), 1);
    question.setWorkShape(new FakeFigure(1208, 30, 40));
    question.setWorkGraph(FakeFigure(608, 50, 50));
    question.setSpecialFreeResponseAnswer(MMathList(MMathObject("x")));
    question.setLastModifiedDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));

    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    set->addQuestion(makeTestQuestion(1, 4));
    set->addQuestion(makeTestQuestion(1, 5));
    set->setDirections("Mine.");
    std::unique_ptr<MReadOnlyGenerator> readOnly(set->copyToReadOnly());

    const QByteArray olderSet = storeBytes([](CArchive& ar) {
        // Written field by field, without a class header, so this sample can only be read as the
        // fields of a set, not as a whole object.
        ar << 2u << 3u << CString("Old.") << 520u << CString() << 0u << CString("Old description");
        CObList list;
        std::unique_ptr<MQuestion> old(makeTestQuestion(1, 8));
        // The list borrows the question for the write; the unique_ptr frees it.
        list.AddTail(old.get());
        list.Serialize(ar);
    });

    return {
        {"heading", heading.toBytes(false, 0)},   {"question", question.toBytes(false, 0)},
        {"question set", set->toBytes(false, 0)}, {"read-only set", readOnly->toBytes(false, 0)},
        {"older set record", olderSet},
    };
}

// Reads bytes as an object and as the fields of each reader; only archive exceptions may come out.
void readEveryWay(const QByteArray& bytes)
{
    // Functions rather than objects, so that each read starts from a fresh target and no
    // half-filled one is used again after an exception.
    const std::function<CObject*()> readers[] = {
        [] { return new MHeading; },
        [] { return new MExpQuestion; },
        [] { return new TestTopicGenerator; },
        [] { return new MReadOnlyGenerator; },
    };
    try {
        std::unique_ptr<CObject> object(CObject::fromBytes(bytes, false));
        // The original generator is a separate object that has to be freed here. For another type,
        // or a null object, the cast gives null and nothing is deleted.
        if (auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(object.get()))
            delete readOnly->getOriginalGenerator();
    } catch (const MArchiveException&) {
    }
    for (const auto& make : readers) {
        std::unique_ptr<CObject> target(make());
        try {
            loadFields(*target, bytes);
        } catch (const MArchiveException&) {
        }
    }
}

TEST(RecordReadersFuzz, DamagedRecordsGiveArchiveErrorsOnly)
{
    MMathFigure::setFactory(&makeFakeFigure);
    const std::vector<Sample> valid = samples();
    // The fixed seed repeats the same random sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(20261216);
    for (const Sample& sample : valid) {
        SCOPED_TRACE(sample.name);
        // Even undamaged bytes are a hard case here, as a heading's record is also read as a
        // question and as a set.
        readEveryWay(sample.bytes);
        for (int round = 0; round < 300; ++round)
            readEveryWay(damagedCopy(sample.bytes, random));
    }
    MMathFigure::setFactory(nullptr);
}

TEST(RecordReadersFuzz, ValidSamplesReadBackWhole)
{
    MMathFigure::setFactory(&makeFakeFigure);
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        if (QByteArray(sample.name) == "older set record") {
            TestTopicGenerator set;
            // The base reader is named outright: the override would go on to read version,
            // behaviour, limit and option, which this record does not hold.
            EXPECT_EQ(loadBytes(sample.bytes, [&](CArchive& ar) { set.MGenerator::Serialize(ar); }), 0);
            EXPECT_EQ(set.count(), 1);
            continue;
        }
        std::unique_ptr<CObject> object(CObject::fromBytes(sample.bytes, false));
        ASSERT_NE(object, nullptr);
        // A read-only set shows its source product in its description from then on; the next round is stable.
        const QByteArray again = object->toBytes(false, 0);
        if (QByteArray(sample.name) != "read-only set")
            EXPECT_EQ(again, sample.bytes);
        std::unique_ptr<CObject> second(CObject::fromBytes(again, false));
        ASSERT_NE(second, nullptr);
        // The second round must match the first byte for byte, the read-only set included.
        EXPECT_EQ(second->toBytes(false, 0), again);
    }
    MMathFigure::setFactory(nullptr);
}

} // namespace
