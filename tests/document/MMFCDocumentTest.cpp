/*
 * Checks how assignment files of the two older formats become an MDocument, and how the older and
 * the current reader share the work. MDocument::load offers the bytes to the older reader first;
 * when that fails, the current reader starts again from the first byte. LoadObserver is created
 * before a load and gathers the log, message boxes and notices that the tests compare. Some tests
 * use MMFCDocument directly to see its quiet and loud failures and its choice of paper.
 */
#include "document/MMFCDocument.h"

#include "document/DocumentFileTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

TEST(MMFCDocumentTest, Version1FileIsTakenOverWithItsFieldsAndLegacyPaper)
{
    LoadObserver observer;
    // Must be set before the load to reach the heading, and goes back to 0 afterwards because g
    // outlives this test.
    g.preferences().m_additionalLine = 1;
    QByteArray bytes = makeVersion1File(LegacyFields());
    MDocument document;
    ASSERT_TRUE(document.load(bytes));
    g.preferences().m_additionalLine = 0;
    EXPECT_EQ(document.getStartNum(), 4);
    EXPECT_EQ(document.getPageSizeId(), QPageSize::A4);
    EXPECT_EQ(document.getPageOrientation(), QPageLayout::Landscape);
    EXPECT_EQ(document.getMargins(), CRect(800, 700, 600, 500));
    EXPECT_EQ(document.getNumColumns(), 2);
    const MHeading& heading = document.getHeading();
    EXPECT_EQ(heading.m_subtitle, CString("Algebra 1"));
    EXPECT_EQ(heading.m_title, CString("Quiz 3"));
    EXPECT_EQ(heading.m_version, 5);
    EXPECT_FALSE(heading.m_includeName);
    EXPECT_TRUE(heading.m_includeDate);
    EXPECT_FALSE(heading.m_includePeriod);
    EXPECT_TRUE(heading.m_includeVersion);
    // Not in this format: the preference's switch stays.
    EXPECT_TRUE(heading.m_includeAdditional);
    EXPECT_TRUE(observer.boxes.empty());
    EXPECT_TRUE(observer.log().contains("Loading from memory - Using v1 logic"));
}

TEST(MMFCDocumentTest, Version2FileIsReadByKeyWhateverItsOrder)
{
    LoadObserver observer;
    QByteArray bytes = makeVersion2File(1, [](MSerializeHelper& record) {
        // 11905 by 16950 is close to A4 in width only: A4 is about 16838 twips high, 112 less, so
        // the document falls back to Letter.
        record.addValue("PhysicalPageSize", CSize(11905, 16950));
        record.addValue("Title", CString("Review"));
        record.addValue("StartNum", 9);
        // In this format 1 is portrait, as the check below shows.
        record.addValue("Orientation", 1);
        record.addValue("IncludeAdditionalField", 1);
        record.addValue("AdditionalLabel", CString("Score"));
        record.addValue("DesiredMargins", CRect(720, 720, 720, 720));
    });
    MDocument document;
    ASSERT_TRUE(document.load(bytes));
    EXPECT_EQ(document.getStartNum(), 9);
    EXPECT_EQ(document.getPageSizeId(), QPageSize::Letter);
    EXPECT_EQ(document.getPageOrientation(), QPageLayout::Portrait);
    EXPECT_EQ(document.getMargins(), CRect(720, 720, 720, 720));
    EXPECT_EQ(document.getHeading().m_title, CString("Review"));
    EXPECT_TRUE(document.getHeading().m_includeAdditional);
    EXPECT_EQ(document.getHeading().m_additionalLabel, CString("Score"));
    EXPECT_TRUE(observer.log().contains("Loading from memory - Using v2 logic"));
    // Once the older reader has succeeded, the current one must not be started.
    EXPECT_FALSE(observer.log().contains("Using v3 logic"));
    EXPECT_EQ(observer.notices, 0);
}

TEST(MMFCDocumentTest, LegacyPaperSizesMapToTheNearestKnownPaper)
{
    struct Row
    {
        const char* name;
        CSize paper;
        QPageSize::PageSizeId expected;
    };
    // Both sides must lie within 72 twips of a known paper. A4 is about 11906 by 16838, so 11950
    // by 16800 is off by 44 and 38 and counts as A4, while a height of 16950 is off by 112 and
    // gives Letter.
    const Row rows[] = {
        {"letter", CSize(12240, 15840), QPageSize::Letter},
        {"legal", CSize(12240, 20160), QPageSize::Legal},
        {"a4 rounded down", CSize(11900, 16830), QPageSize::A4},
        {"a4 within 72 both ways", CSize(11950, 16800), QPageSize::A4},
        {"height off by more than 72", CSize(11905, 16950), QPageSize::Letter},
        {"anything else", CSize(10000, 10000), QPageSize::Letter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMFCDocument legacy;
        legacy.m_physicalPageSize = row.paper;
        MDocument document;
        document.init();
        // Calls the conversion alone, without a file, so that only the paper size can decide the
        // result.
        document.fromMFCDocument(legacy);
        EXPECT_EQ(document.getPageSizeId(), row.expected);
    }
}

TEST(MMFCDocumentTest, DataThatIsNotAnOlderFileFailsQuietlyAndIsReadAgainFromTheStart)
{
    MDocument source;
    source.init();
    source.setStartNum(21);
    QByteArray current;
    ASSERT_TRUE(source.saveToBuffer(current));

    struct Row
    {
        const char* name;
        QByteArray bytes;
        const char* log;
        const char* loudTitle;
    };
    // Format 0 is too old and format 2 too new for the version 1 reader; both must end in its
    // exception.
    LegacyFields version0;
    version0.formatVersion = 0;
    LegacyFields version2;
    version2.formatVersion = 2;
    const Row rows[] = {
        {"current file", current, "Loading from memory - Version 3 is unknown. Failing.",
         "Loading From a Newer Version"},
        {"version 1 record of format 0", makeVersion1File(version0),
         "Loading from memory v1 - EXCEPTION: ", "Unexpected Error"},
        {"version 1 record of format 2", makeVersion1File(version2),
         "Loading from memory v1 - EXCEPTION: ", "Unexpected Error"},
        {"sixteen magic bytes only", current.left(16), "Using v1 logic", "Unexpected Error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool quiet : {true, false}) {
            // Each pass gets a new observer and its own copy of the bytes, so a box or a read of
            // one pass cannot count in the next.
            LoadObserver observer;
            QByteArray bytes = row.bytes;
            CArchive ar(&bytes, CArchive::load);
            MMFCDocument legacy;
            EXPECT_FALSE(legacy.Serialize(ar, quiet, false));
            ar.Close();
            EXPECT_TRUE(observer.log().contains(row.log)) << observer.log().toStdString();
            // A quiet failure still writes its log line; only the message box is left out.
            if (quiet) {
                EXPECT_TRUE(observer.boxes.empty());
            } else {
                ASSERT_EQ(observer.boxes.size(), 1u);
                EXPECT_EQ(observer.boxes[0].title, QString::fromLatin1(row.loudTitle));
            }
        }
    }

    MDocument document;
    // The older reader has already consumed the start of these bytes when it gives up, so load
    // must go back to the beginning to find start number 21.
    ASSERT_TRUE(document.load(current));
    EXPECT_EQ(document.getStartNum(), 21);
}

// Every file of this program is first offered to the older reader, which cannot read it: its complaint is
// logged only when no reader can read the file, so a normal open leaves no warning in the log.
TEST(MMFCDocumentTest, TheOlderReaderComplainsOnlyWhenNoReaderReadsTheFile)
{
    MDocument source;
    source.init();
    source.setStartNum(7);
    QByteArray current;
    ASSERT_TRUE(source.saveToBuffer(current));
    QByteArray newer = current;
    // Four magic numbers of four bytes fill offsets 0 to 15, so the version's low byte is at 16.
    // Raising it from 3 to 4 leaves the rest of the file as it was.
    ASSERT_GT(newer.size(), 20);
    ASSERT_EQ(newer.at(16), '\x03') << "the format version follows the four magic numbers";
    newer[16] = '\x04';

    struct Row
    {
        const char* name;
        QByteArray bytes;
        bool reads;
        // Null stands for a file that is read; the log must then hold no warning or error at all.
        const char* olderComplaint;
    };
    const Row rows[] = {
        {"a file of this program", current, true, nullptr},
        {"a file of a newer program", newer, false, "Loading from memory - Version 4 is unknown. Failing."},
        {"not an assignment", QByteArray("plain text, not an assignment at all"), false, "v1 - EXCEPTION: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadObserver observer;
        QByteArray bytes = row.bytes;
        MDocument document;
        EXPECT_EQ(document.load(bytes), row.reads);
        const QByteArray log = observer.log();
        if (row.olderComplaint) {
            EXPECT_TRUE(log.contains(row.olderComplaint)) << log.toStdString();
        } else {
            EXPECT_FALSE(log.contains("is unknown")) << log.toStdString();
            EXPECT_FALSE(log.contains("(W)")) << log.toStdString();
            EXPECT_FALSE(log.contains("(E)")) << log.toStdString();
            EXPECT_EQ(document.getStartNum(), 7);
        }
    }
}

// A damaged file of the current format is told by the current reader alone: the older reader's "version is
// unknown" would name the wrong cause.
TEST(MMFCDocumentTest, ADamagedFileOfTheCurrentFormatIsToldByTheCurrentReader)
{
    MDocument source;
    source.init();
    QByteArray current;
    ASSERT_TRUE(source.saveToBuffer(current));
    QByteArray damaged = current;
    // Exclusive or with a nonzero value changes the byte whatever it was. The damage is at the
    // end, so the header still names the current format.
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5a);
    LoadObserver observer;
    MDocument document;
    EXPECT_FALSE(document.load(damaged));
    const QByteArray log = observer.log();
    EXPECT_TRUE(log.contains("(W) Loading error")) << log.toStdString();
    EXPECT_FALSE(log.contains("is unknown")) << log.toStdString();
}
