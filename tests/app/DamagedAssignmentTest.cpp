#include "app/AppTestSupport.h"
#include "app/BigFixtureTestSupport.h"
#include "core/CArchive.h"
#include "core/VnByteArray.h"
#include "document/DocumentFileTestSupport.h"
#include "document/MDocument.h"
#include "document/MHeading.h"

#include <QtCore/QRandomGenerator>

namespace {

// The start of the long fixture, saved again: questions of many topics, small enough to read many times.
QByteArray damagedTestPayload()
{
    MDocument document;
    if (!document.open(vnBigFixture()))
        return {};
    vnKeepFirstQuestions(document, 60);
    QByteArray saved;
    if (!document.saveToBuffer(saved))
        return {};
    return vn::ByteArray::uncompress(vn::ByteArray(saved.mid(30))).bytes();
}

// The test payload, a copy of it that names a newer program as its writer, and where the record's version
// text stands; the damaged files opened read as they can, without a box or a notice.
class DamagedAssignmentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        vnStartAppServicesOnce();
        payload = damagedTestPayload();
        ASSERT_FALSE(payload.isEmpty());
        const QByteArray ours(static_cast<const char*>(g.programInfo().getVersion().print(2)));
        versionAt = payload.indexOf("ProductVersion");
        const qsizetype textAt = payload.indexOf(ours, versionAt);
        ASSERT_GE(versionAt, 0);
        ASSERT_GT(textAt, versionAt);
        ASSERT_LT(ours.at(0), '9');
        newerPayload = payload;
        newerPayload[textAt] = '9';
        // A damaged file may still read: its read-only sets would show their notice.
        MDocument::setWarningBoxHook([](const QString&, const QString&) {});
        MDocument::setReadOnlyNoticeHook([] {});
    }
    void TearDown() override
    {
        MDocument::setWarningBoxHook(nullptr);
        MDocument::setReadOnlyNoticeHook(nullptr);
    }

    static MDocument::LoadProblem problemOpening(const QByteArray& flippedPayload)
    {
        MDocument document;
        document.open(makeContainer(flippedPayload));
        return document.loadProblem();
    }

    // Flips bits at random in [from, to) of both payloads, as the seed says; how many of the files of a
    // newer program read as newer. A file of this version never does.
    int flipAtRandom(qsizetype from, qsizetype to)
    {
        int readAsNewer = 0;
        for (const int bits : {1, 4, 12}) {
            for (int trial = 0; trial < 12; ++trial) {
                const int seed = bits * 100 + trial;
                SCOPED_TRACE(testing::Message() << bits << " bits flipped, seed " << seed);
                QRandomGenerator random(seed);
                QByteArray flipped = payload;
                QByteArray flippedNewer = newerPayload;
                for (int flip = 0; flip < bits; ++flip) {
                    const qsizetype at = from + random.bounded(int(to - from));
                    const char mask = char(1 << random.bounded(8));
                    flipped[at] = char(flipped[at] ^ mask);
                    flippedNewer[at] = char(flippedNewer[at] ^ mask);
                }
                EXPECT_NE(problemOpening(flipped), MDocument::LoadProblem::newerVersion)
                    << "a damaged file of this version is told as one of a newer version";
                if (problemOpening(flippedNewer) == MDocument::LoadProblem::newerVersion)
                    ++readAsNewer;
            }
        }
        return readAsNewer;
    }

    QByteArray payload;
    QByteArray newerPayload;
    qsizetype versionAt = -1;
};

} // namespace

// Bits flipped in a file's payload under a checksum made again read as damage, not as a file of a newer
// program: only a file that a newer version saved is told so. The same flips in a file that names a newer
// program as its writer do read as newer, where a question's record version came out above ours.
TEST_F(DamagedAssignmentTest, FlippedBitsReadAsDamageUnlessANewerProgramSavedTheFile)
{
    // Before the record's version text (which its end holds), so that both files tell their writer; past
    // the payload's own version.
    EXPECT_GT(flipAtRandom(4, versionAt), 0) << "no file of a newer program read as newer";
}

// The versions read before the record's writer is (the payload's, the heading's, the record's own), flipped
// to one a release past ours under a checksum made again, read as damage, and as newer only in a file that
// names a newer program; bits flipped at random in that early part never read as newer in a file of ours.
TEST_F(DamagedAssignmentTest, VersionsReadBeforeTheWriterReadAsDamageUnlessANewerProgramSavedTheFile)
{
    qsizetype recordAt = -1;
    {
        QByteArray copy = payload;
        CArchive ar(&copy, CArchive::load);
        unsigned int version = 0;
        ar >> version;
        MHeading heading;
        heading.Serialize(ar);
        recordAt = qsizetype(ar.Tell());
        ASSERT_FALSE(ar.HasRunOut());
    }
    ASSERT_LT(recordAt + 64, versionAt);
    struct Row
    {
        const char* name;
        qsizetype at;
    };
    const Row rows[] = {{"payload version", 0}, {"heading version", 4}, {"record version", recordAt}};
    for (const Row& row : rows) {
        for (const char mask : {char(0x02), char(0x04), char(0x08)}) {
            SCOPED_TRACE(testing::Message() << row.name << ", mask " << int(mask));
            QByteArray flipped = payload;
            QByteArray flippedNewer = newerPayload;
            flipped[row.at] = char(flipped[row.at] ^ mask);
            flippedNewer[row.at] = char(flippedNewer[row.at] ^ mask);
            EXPECT_EQ(problemOpening(flipped), MDocument::LoadProblem::damaged);
            EXPECT_EQ(problemOpening(flippedNewer), MDocument::LoadProblem::newerVersion);
        }
    }
    flipAtRandom(0, recordAt + 64);
}
