// Replays the kept seeds and reproducers of every fuzz target (fuzz/corpus, fuzz/repro) through the same
// entry points as the fuzzers, under this build's sanitizers, so that a fault once fixed stays fixed; and
// checks that the seeds still cover every registered class and every topic.

#include "TestSupport.h"

#include "app/VnStartup.h"
#include "core/CObject.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"
#include "document/MDocument.h"
#include "fuzz/VnFuzzTargets.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

void recordFailure(const char* target, const char* what)
{
    ADD_FAILURE() << target << ": " << what;
}

class FuzzReplay : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        installReadingAndDrawingServices();
        vn::fuzz::setFailureHandler(recordFailure);
    }
    void TearDown() override { vn::fuzz::setFailureHandler(nullptr); }
};

QFileInfoList inputsOf(const QString& folder)
{
    return QDir(vnSourceDir() + QLatin1Char('/') + folder).entryInfoList(QDir::Files, QDir::Name);
}

TEST_P(FuzzReplay, KeptInputsReadSafely)
{
    const vn::fuzz::Target* target = vn::fuzz::findTarget(GetParam().c_str());
    ASSERT_NE(target, nullptr);
    const QString name = QString::fromStdString(GetParam());
    const QFileInfoList seeds = inputsOf(QStringLiteral("fuzz/corpus/") + name);
    // A missing corpus would make the replay pass without replaying anything.
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds for " << GetParam() << " under "
                                  << vnSourceDir().toStdString();
    for (const QFileInfo& input : seeds + inputsOf(QStringLiteral("fuzz/repro/") + name)) {
        SCOPED_TRACE(input.filePath().toStdString());
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QElapsedTimer timer;
        timer.start();
        target->run(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        // Against runaway work only: kept inputs that once took minutes take well under a second now.
        EXPECT_LT(timer.elapsed(), 60000) << "an input ran for over a minute";
    }
}

std::vector<std::string> targetNames()
{
    std::size_t count = 0;
    const vn::fuzz::Target* all = vn::fuzz::targets(&count);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.emplace_back(all[i].name);
    return names;
}

QList<QByteArray> seedsOf(const QString& target)
{
    QList<QByteArray> bytes;
    for (const QFileInfo& input : inputsOf(QStringLiteral("fuzz/corpus/") + target)) {
        QFile file(input.filePath());
        if (file.open(QIODevice::ReadOnly))
            bytes.append(file.readAll());
    }
    return bytes;
}

TEST(FuzzSeeds, ArchiveChoiceReachesEveryClassAndKeepsOneByteChoices)
{
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::size_t choice;
        std::size_t used;
    } rows[] = {
        {"empty", {}, 0, 0},
        {"one byte", {7, 1, 2}, 7, 1},
        {"last one-byte choice", {254}, 254, 1},
        {"one escape", {255, 2, 9}, 257, 2},
        {"escape alone", {255}, 255, 1},
        {"two escapes", {255, 255, 0}, 510, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::size_t used = 99;
        EXPECT_EQ(vn::fuzz::archiveChoice(row.bytes.data(), row.bytes.size(), used), row.choice);
        EXPECT_EQ(used, row.used);
    }
    // The seed of every class, the last ones included, chooses that class again.
    const std::vector<const CRuntimeClass*> classes = vn::fuzz::archiveClassChoices();
    ASSERT_FALSE(classes.empty());
    std::unique_ptr<CObject> last(classes.back()->Create());
    const QByteArray input = vn::fuzz::archiveInput(last.get());
    ASSERT_FALSE(input.isEmpty());
    std::size_t used = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.constData());
    EXPECT_EQ(vn::fuzz::archiveChoice(bytes, std::size_t(input.size()), used), classes.size() - 1);
}

// A new class or topic needs its seeds written again (vn-fuzz-seeds, fuzz/README.md).
TEST(FuzzSeeds, EveryRegisteredClassAndEveryTopicHasSeeds)
{
    installReadingAndDrawingServices();
    const std::vector<const CRuntimeClass*> classes = vn::fuzz::archiveClassChoices();
    std::vector<bool> chosen(classes.size(), false);
    for (const QByteArray& seed : seedsOf(QStringLiteral("archive"))) {
        std::size_t used = 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(seed.constData());
        if (!seed.isEmpty())
            chosen[vn::fuzz::archiveChoice(bytes, std::size_t(seed.size()), used) % classes.size()] = true;
    }
    for (std::size_t i = 0; i < classes.size(); ++i)
        EXPECT_TRUE(chosen[i]) << "no archive seed for " << static_cast<const char*>(classes[i]->className());

    // A topic's assignments are among the document seeds: the payload form holds its class name in clear.
    const QList<QByteArray> documents = seedsOf(QStringLiteral("document"));
    const QList<QByteArray> topics = vn::fuzz::topicClassNames();
    EXPECT_FALSE(topics.isEmpty());
    for (const QByteArray& topic : topics) {
        const bool found = std::any_of(documents.begin(), documents.end(), [&](const QByteArray& seed) {
            return !seed.isEmpty() && (seed[0] & 1) && seed.contains(topic);
        });
        EXPECT_TRUE(found) << "no document seed for the topic " << topic.constData();
    }
}

// The document seeds are assignments the program saved: each must open, or the campaign starts from
// refusals and a reader that refuses the program's own files goes unnoticed.
TEST(FuzzSeeds, EveryDocumentSeedOpens)
{
    installReadingAndDrawingServices();
    const QFileInfoList seeds = inputsOf(QStringLiteral("fuzz/corpus/document"));
    // Without seeds nothing would be opened, and the test would pass.
    ASSERT_FALSE(seeds.isEmpty()) << "no document seeds under " << vnSourceDir().toStdString();
    for (const QFileInfo& input : seeds) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray seed = file.readAll();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(seed.constData());
        MDocument document;
        EXPECT_TRUE(document.open(vn::fuzz::documentFileBytes(bytes, std::size_t(seed.size()))))
            << input.fileName().toStdString() << ": "
            << MDocument::loadProblemText(document.loadProblem()).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
