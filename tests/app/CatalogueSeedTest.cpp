// A teacher's bug report, a failing population test and a regenerated set are reproducible only if a seed
// decides everything a set holds: for every generator class the catalogue names, sets made after the same
// seed store the same bytes, later in the same process, on another thread and in a second process.
#include "AppTestSupport.h"
#include "app/MTopicCatalogue.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnDigest.h"
#include "core/VnRandom.h"
#include "document/MQuestion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <map>
#include <string>

namespace {

// Few questions keep the whole catalogue affordable under the sanitizers; every class still draws its
// shuffles and weighted choices several times.
constexpr int kSeedSetQuestions = 4;
constexpr int kSeedSetAttempts = kSeedSetQuestions * 20;
constexpr unsigned kCatalogueSeed = 93;
const char* const kDigestFileVariable = "VN_SEED_DIGEST_FILE";

std::vector<std::string> catalogueClassesWithRecords()
{
    std::vector<std::string> out;
    for (const std::string& name : catalogueClassNames()) {
        if (globalObjectMapLookup(name.c_str()))
            out.push_back(name);
    }
    return out;
}

// The SHA-256 of a set's stored bytes in hexadecimal, made after the seed on the calling thread; empty
// when the class makes no question set.
std::string seededSetDigest(const std::string& className)
{
    vnSrand(kCatalogueSeed);
    std::unique_ptr<CObject> made(globalObjectMapLookup(className.c_str())->Create());
    auto* set = dynamic_cast<MGenerator*>(made.get());
    if (!set)
        return {};
    for (int attempt = 0; set->count() < kSeedSetQuestions && attempt < kSeedSetAttempts; ++attempt) {
        std::unique_ptr<MQuestion> question(set->safeGenerate());
        if (question && set->addQuestion(question.get()))
            question.release();
    }
    return vnSha256(set->toBytes(false, 0)).toHex().toStdString();
}

std::map<std::string, std::string> catalogueDigests(bool onWorker)
{
    std::map<std::string, std::string> out;
    const auto run = [&out] {
        for (const std::string& name : catalogueClassesWithRecords())
            out[name] = seededSetDigest(name);
    };
    if (onWorker) {
        std::unique_ptr<QThread> worker(QThread::create(run));
        worker->start();
        worker->wait();
    } else {
        run();
    }
    // Dialogs that sets made for their options go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

} // namespace

TEST(CatalogueSeed, EveryClassMakesTheSameSetFromTheSameSeed)
{
    vnStartAppServicesOnce();
    const std::map<std::string, std::string> first = catalogueDigests(false);
    ASSERT_GT(first.size(), 100u);
    // Made after every other class has drawn, and on a thread of its own.
    const std::map<std::string, std::string> again = catalogueDigests(true);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString digestFile = folder.filePath(QStringLiteral("digests.txt"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kDigestFileVariable), digestFile);
    // A shard's settings would make the child run nothing.
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CatalogueSeed.WritesItsDigestsForAnotherProcess"),
                 QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(child.waitForFinished(540000));
    ASSERT_EQ(child.exitCode(), 0);
    QFile file(digestFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<std::string, std::string> other;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            other[fields[0].toStdString()] = fields[1].toStdString();
    }

    for (const auto& [className, digest] : first) {
        SCOPED_TRACE(className);
        EXPECT_FALSE(digest.empty()) << "not a question set";
        EXPECT_EQ(again.at(className), digest) << "later, on another thread";
        ASSERT_EQ(other.count(className), 1u);
        EXPECT_EQ(other.at(className), digest) << "in a second process";
    }
}

// The second process of the test above; does nothing unless that test starts it.
TEST(CatalogueSeed, WritesItsDigestsForAnotherProcess)
{
    const QString path = qEnvironmentVariable(kDigestFileVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by CatalogueSeed.EveryClassMakesTheSameSetFromTheSameSeed";
    vnStartAppServicesOnce();
    QByteArray text;
    for (const auto& [className, digest] : catalogueDigests(false))
        text += QByteArray::fromStdString(className + ' ' + digest + '\n');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}
