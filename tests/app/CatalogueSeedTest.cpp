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
         "3df3e54acca5201a54fd03ed0c72b2e9c82686b9c15ad831d6cf98851a965419"},
        {"MTransformationDilationGenerator", 7,
         "d19d2e676f6742cf41f4486b150bffd9e92506ee7b9e2b31eb00844cc6c288c7"},
        {"MTransformationRotationGenerator", 30,
         "9cc9407f1b26af2ad70a638af1047a0c74495169a8e413f1c4e0fa35dbf3b97a"},
        {"MTransformationReflectionGenerator", 30,
         "44ca8eedc56bcecfa7ef94d96a0ffa1ab384cd8390b0c7b5e2089583539f870b"},
        {"MTransformationTranslationGenerator", 30,
         "dc3e2f041802f6761cb8d95278957d4908d9aa15f5190fd8772e88bcca05d989"},
        {"MNetsPrismsGenerator", 30, "267b9f51b84b20910cc5d2249e3925cc2c30f00d45acfde43cbd887bb581310f"},
        {"MNetsPrismsGenerator", 7, "eadce649390d1f2c73f52f7c461a13891b7f1d62caea86cbd95f897ecb6e2b7f"},
        {"MNetsPyramidsGenerator", 30, "fe4c6f564d2d5fa490171399c2c41f67c26dd021cf579c64f07495d43eaeddaf"},
        {"MNetsLabelNetGenerator", 30, "4d5387ef9a6948c444f49f75a48b6e6f5a630a5da8d3b0ffea64bfe063d4f831"},
        {"MNetsOfSolidsGenerator", 30, "3094c8d1d2ce66f7a54b0af284cbd2ce1cef04e4d1190872180620e9290fe4c6"},
        {"MNetsDrawSolidGenerator", 30, "d2ac0d6daba93a65446854931858c865f00584c713decb0c06b541f2dc1d5f17"},
        {"MNetsIdentifyGenerator", 30, "b7f77eb97c6c80966c1576a151f53638098afefc5d8a52d77a3f2e74c331251d"},
        {"MNameArcsCentralAnglesGenerator", 30,
         "2506ddc41bffeec27f80025e01e25b3681bb65fa71005e6bc9421a2f47cd8b9a"},
        {"MPlottingPointsGenerator", 30, "895c9077288810588ebd2d61408415e2a61997d2f9c444810c1c9325ce02ff7c"},
        {"MPlottingPointsGenerator", 7, "c07624a329dc0ab4cc0efe0e4fc67edc1256b6abb7227e19cd66f97b23902667"},
        {"MGraphLineGenerator", 30, "99c81405ebb750fdffd1739a1d5e7524241d5823db61de95284909a676fcc01f"},
        {"MGraphLineGenerator", 7, "3d62e7e78a8dabc50ab7c05bcfc270a89922253fee804a015cdba3d20c8a548d"},
        {"MTransformationsGenerator", 30, "e57689d901cbf8176febadb2c5a50ddc5ca00f1eb2197341587575ef7c4fc10e"},
        {"MPropertiesCircleGenerator", 30,
         "94ac62161e122bf995d4b112fc06bb8a61a21c41c654c80f592f7fff9cb3aaaf"},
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
