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
    vnStartTestChild(child, QStringLiteral("CatalogueSeed.WritesItsDigestsForAnotherProcess"),
                     kDigestFileVariable, digestFile);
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
         "66d5ab4be118c499ae02ae0ba70abff87dbc7837e76fbf2a32b9484bd1ce3ae7"},
        {"MTransformationDilationGenerator", 7,
         "db3af2063048261bbeaa720fb4059c242bc1def68cc5e4b94d0c8a58164cac7b"},
        {"MTransformationRotationGenerator", 30,
         "f2c64601d5303db04b4b4689db017e2e6f36c52bd99052216fbe492b792e1fd7"},
        {"MTransformationReflectionGenerator", 30,
         "8dc1b3ea0013cf0289cd807deef6f9c28fb8ca0d164f5284456a890958334a3c"},
        {"MTransformationTranslationGenerator", 30,
         "0121602def736d4580928088c92cea15bdc1cb4aaf61d6048ba30c24e24c8067"},
        {"MNetsPrismsGenerator", 30, "22641234cd2be2968a05ae2566d9c75a8bc04dd6ace0291f052abda49360f5a6"},
        {"MNetsPrismsGenerator", 7, "ee9d0f92456b19598a9590239bb2555c68eec076f14ff9ad2d980365e9ddb9e2"},
        {"MNetsPyramidsGenerator", 30, "857550742fa7499afb8049d87b54057f93e8928f0eca42ccf03c7b1dcef25faa"},
        {"MNetsLabelNetGenerator", 30, "718641e45f9f52f619d86f8d8256cb5f787988a4f7c8293e33d7a3c5b569ac29"},
        {"MNetsOfSolidsGenerator", 30, "1f6a912a5cd020958c34324e91db34b0034726453154da30cb8e044732fd2a3d"},
        {"MNetsDrawSolidGenerator", 30, "b3c5716656dddfc4a1f53da3ffa6e2998108c935604a48f8649d87cbcad5c15e"},
        {"MNetsIdentifyGenerator", 30, "61213956695849acb66ad9b508f4365463dc15b9d2c5e531c469b17b9c645d03"},
        {"MNameArcsCentralAnglesGenerator", 30,
         "65c19b96c7840db0d861137fba9ed7bd887a7d9c894cd6af49a111e9b5d3aaf3"},
        {"MPlottingPointsGenerator", 30, "acdc605b216fba4e4f01b015866357aaa8bb5214f59d3c977089d89967e88195"},
        {"MPlottingPointsGenerator", 7, "6e498fccb81055fc291e71799b0bf8cc23183a2c07017d2ebc5875d5b3be77ad"},
        {"MGraphLineGenerator", 30, "0e406fd27d5663dfed5973efbfc1af48c2a78b37b9f00bad53b4d2b6999c33d7"},
        {"MGraphLineGenerator", 7, "e5603a0d60c87b618b48f4ca98c9fc839159fcd5baa8f216911bf08c518b95fe"},
        {"MTransformationsGenerator", 30, "dbf91bcddcf93a194923791b92b06568e1a220db75d4e7c0ed3a1445e1626c15"},
        {"MPropertiesCircleGenerator", 30,
         "08d61cb734b3182a8bf266c3600811740b8920ed7138a7e682963a42bcdb60c3"},
        {"MRightTriangleSimilarityGenerator", 30,
         "101f1d7b0b067e23db1fd6d4bf7d19c32ed5a6c7f3e827feb230ab4b941d4800"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.className << " seed " << row.seed);
        ASSERT_NE(globalObjectMapLookup(row.className), nullptr);
        EXPECT_EQ(seededSetDigest(row.className, row.seed, 30), row.digest);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
