#include "app/AppTestSupport.h"
#include "app/BigFixtureTestSupport.h"
#include "core/VnByteArray.h"
#include "document/DocumentFileTestSupport.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QScopeGuard>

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

} // namespace

// Bits flipped in a file's payload under a checksum made again read as damage, not as a file of a newer
// program: only a file that a newer version saved is told so. The same flips in a file that names a newer
// program as its writer do read as newer, where a question's record version came out above ours.
TEST(DamagedAssignmentTest, FlippedBitsReadAsDamageUnlessANewerProgramSavedTheFile)
{
    vnStartAppServicesOnce();
    const QByteArray payload = damagedTestPayload();
    ASSERT_FALSE(payload.isEmpty());
    const QByteArray ours(static_cast<const char*>(g.programInfo().getVersion().print(2)));
    const qsizetype versionAt = payload.indexOf("ProductVersion");
    const qsizetype textAt = payload.indexOf(ours, versionAt);
    ASSERT_GE(versionAt, 0);
    ASSERT_GT(textAt, versionAt);
    ASSERT_LT(ours.at(0), '9');
    QByteArray newerPayload = payload;
    newerPayload[textAt] = '9';

    // A damaged file may still read: its read-only sets would show their notice.
    MDocument::setWarningBoxHook([](const QString&, const QString&) {});
    MDocument::setReadOnlyNoticeHook([] {});
    const auto restoreHooks = qScopeGuard([] {
        MDocument::setWarningBoxHook(nullptr);
        MDocument::setReadOnlyNoticeHook(nullptr);
    });
    int readAsNewer = 0;
    for (const int bits : {1, 4, 12}) {
        for (int trial = 0; trial < 12; ++trial) {
            const int seed = bits * 100 + trial;
            SCOPED_TRACE(testing::Message() << bits << " bits flipped, seed " << seed);
            QRandomGenerator random(seed);
            QByteArray flipped = payload;
            QByteArray flippedNewer = newerPayload;
            for (int flip = 0; flip < bits; ++flip) {
                // Before the record's version text (which its end holds), so that both files tell their
                // writer; past the payload's own version.
                const qsizetype at = 4 + random.bounded(int(versionAt - 4));
                const char mask = char(1 << random.bounded(8));
                flipped[at] = char(flipped[at] ^ mask);
                flippedNewer[at] = char(flippedNewer[at] ^ mask);
            }
            MDocument damaged;
            damaged.open(makeContainer(flipped));
            EXPECT_NE(damaged.loadProblem(), MDocument::LoadProblem::newerVersion)
                << "a damaged file of this version is told as one of a newer version";
            MDocument newer;
            newer.open(makeContainer(flippedNewer));
            if (newer.loadProblem() == MDocument::LoadProblem::newerVersion)
                ++readAsNewer;
        }
    }
    EXPECT_GT(readAsNewer, 0) << "no file of a newer program read as newer";
}
