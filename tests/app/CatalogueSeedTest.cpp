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
std::string seededSetDigest(const std::string& className, unsigned seed = kCatalogueSeed,
                            int questions = kSeedSetQuestions)
{
    vnSrand(seed);
    std::unique_ptr<CObject> made(globalObjectMapLookup(className.c_str())->Create());
    auto* set = dynamic_cast<MGenerator*>(made.get());
    if (!set)
        return {};
    for (int attempt = 0; set->count() < questions && attempt < questions * 20; ++attempt) {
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

// The slowest classes were made faster by caching and sharing inside generation; the sets a seed makes
// must not change with such work. Digests recorded from the code before it, for whole sets as a
// teacher makes them. A deliberate change to what one of these classes makes records its digests anew.
TEST(CatalogueSeed, FastenedClassesMakeTheSetsTheyMadeBefore)
{
    vnStartAppServicesOnce();
    struct Row
    {
        const char* className;
        unsigned seed;
        const char* digest;
    };
    const Row rows[] = {
        {"MTransformationDilationGenerator", 30,
         "3c744e7349b5448862e63001f783f02e4a99b46b4dcc8d034db1caf9e94a3df3"},
        {"MTransformationDilationGenerator", 7,
         "8a33e913ab5c8502d88f69be0ab03a04d336ba14eb52505891f8dd3ae5447a6e"},
        {"MTransformationRotationGenerator", 30,
         "8dfa18d4f6c54d2bc2939c12335295b70c43a09e009175fa1943f3419ed2df07"},
        {"MTransformationReflectionGenerator", 30,
         "ded321cc209ca5749836851c874ca2e658029f1ba0fbed4dea6a278a506cc0e6"},
        {"MTransformationTranslationGenerator", 30,
         "951c80e95b9f3323c72c32263ac942ea165a4460351e4126909251227a3da966"},
        {"MNetsPrismsGenerator", 30, "07f5896ec90444c07b5ce2b3619f8788c54c7765f6f3d907e75866aad5234d20"},
        {"MNetsPrismsGenerator", 7, "f49e29d7b05464c73a39ea5d58d13feabedd50dfb5a4e98183151d6631a440ac"},
        {"MNetsPyramidsGenerator", 30, "313ab917741285ad2b1e564b254132fd7f8db25901220432813f2bcbc67773f1"},
        {"MNetsLabelNetGenerator", 30, "118173e0ac9de324d4cd197cadf505a247f3f7004e25051858ce1bcc23792f74"},
        {"MNetsOfSolidsGenerator", 30, "7f1db8f778689edea856f2f628c2f92aa76bb8579628fbff0a73648a384be78c"},
        {"MNetsDrawSolidGenerator", 30, "f4800431c1c5b31d48f0716f934b62b2e4c2965b4033ae3093a6dfc3b8f0d9fb"},
        {"MNetsIdentifyGenerator", 30, "b7f77eb97c6c80966c1576a151f53638098afefc5d8a52d77a3f2e74c331251d"},
        {"MNameArcsCentralAnglesGenerator", 30,
         "2506ddc41bffeec27f80025e01e25b3681bb65fa71005e6bc9421a2f47cd8b9a"},
        {"MPlottingPointsGenerator", 30, "3a613b9a77032c9ee3fffb09be413307e9a6375a5e979671c4930bc25d9248c8"},
        {"MPlottingPointsGenerator", 7, "a7580cc0f99fd1aad7dcd2a28ba9d8f03e5639fb182e0fdd26037df82e20a9b3"},
        {"MGraphLineGenerator", 30, "99c81405ebb750fdffd1739a1d5e7524241d5823db61de95284909a676fcc01f"},
        {"MGraphLineGenerator", 7, "3d62e7e78a8dabc50ab7c05bcfc270a89922253fee804a015cdba3d20c8a548d"},
        {"MTransformationsGenerator", 30, "1480d4f06507ed64f0a3b742c5299a1804f478d5894d13b99697bb93324c0530"},
        {"MPropertiesCircleGenerator", 30, "94ac62161e122bf995d4b112fc06bb8a61a21c41c654c80f592f7fff9cb3aaaf"},
        {"MRightTriangleSimilarityGenerator", 30,
         "b354f734dc696a22815ec5d0bcdbd1bb03edc50f433c5413946ce846b5293fb7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.className << " seed " << row.seed);
        ASSERT_NE(globalObjectMapLookup(row.className), nullptr);
        EXPECT_EQ(seededSetDigest(row.className, row.seed, 30), row.digest);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
