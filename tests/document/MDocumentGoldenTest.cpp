/*
 * Checks that documents are saved in a stable current format and that files of the two older
 * formats still load. Each test gets its bytes from goldenBytes, which reads the stored reference
 * or, in write mode, stores and returns the freshly built bytes. The current-format test also
 * compares a new save with the reference; the older ones are only loaded and their fields checked.
 * In write mode the comparison is of the save with itself, so only a run without the variable
 * tests against the stored file.
 */
#include "document/MDocument.h"

#include "TestSupport.h"
#include "document/DocumentFileTestSupport.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

// Reference files of the three formats. The current one is compared byte for byte up to the zlib stream
// (header, then the expanded payload); the two older ones follow their byte layouts field by field. With
// VN_WRITE_GOLDEN set the files are written again from the builders below.

namespace {

QString goldenPath(const char* name)
{
    return vnSourceDir() + QStringLiteral("/tests/document/data/") + QLatin1String(name);
}

// A reference that cannot be opened for reading comes back as an empty array, which callers can
// test for.
QByteArray goldenBytes(const char* name, const QByteArray& current)
{
    QFile file(goldenPath(name));
    if (qEnvironmentVariableIsSet("VN_WRITE_GOLDEN")) {
        if (file.open(QIODevice::WriteOnly))
            file.write(current);
        return current;
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixed document of the current-format reference.
void makeReferenceDocument(MDocument& document)
{
    // This sets the program info of the global g, which outlives the document passed in.
    g.programInfo().appSpecificInit();
    g.programInfo().setProduct(g.programInfo().getBaseProduct());
    changeEverything(document);
    MHeading heading;
    heading.m_subtitle = "Algebra 1";
    heading.m_title = "Unit 4 review";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_version = 3;
    document.setHeading(heading);
}

// Expands what follows the first 30 bytes. Comparing expanded data keeps the test independent of
// the zlib build, as different builds may compress the same input to different bytes.
QByteArray expandedPayload(const QByteArray& file)
{
    return vn::ByteArray::uncompress(vn::ByteArray(file.mid(30))).bytes();
}

} // namespace

TEST(MDocumentGoldenTest, CurrentFormatMatchesTheReferenceUpToTheZlibStream)
{
    MDocument document;
    makeReferenceDocument(document);
    const QByteArray saved = document.saveForOvrelt();
    const QByteArray golden = goldenBytes("current-v3.vn-qv", saved);
    // Stops here when the reference is absent or empty, before the comparisons and the load.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(saved.left(24), golden.left(24));
    EXPECT_EQ(expandedPayload(saved), expandedPayload(golden));

    LoadObserver observer;
    QByteArray bytes = golden;
    MDocument reread;
    ASSERT_TRUE(reread.load(bytes));
    EXPECT_EQ(reread.getHeading(), document.getHeading());
    // makeReferenceDocument itself sets only the heading, so these literals must agree with what
    // changeEverything puts into the stored file.
    EXPECT_EQ(reread.getPageSizeId(), QPageSize::A4);
    EXPECT_EQ(reread.getPageOrientation(), QPageLayout::Landscape);
    EXPECT_EQ(reread.getMargins(), CRect(1000, 900, 800, 700));
    EXPECT_EQ(reread.getStartNum(), 7);
    EXPECT_EQ(reread.getNumColumns(), 1);
    EXPECT_FALSE(reread.getRevealAnswers());
    EXPECT_TRUE(observer.boxes.empty());
}

TEST(MDocumentGoldenTest, OlderReferenceFilesOpen)
{
    // One observer spans both loads, so the check at the end covers the two formats together.
    LoadObserver observer;
    QByteArray version1 = goldenBytes("legacy-v1.qv", makeVersion1File(LegacyFields()));
    MDocument first;
    ASSERT_TRUE(first.load(version1));
    EXPECT_EQ(first.getStartNum(), 4);
    EXPECT_EQ(first.getPageSizeId(), QPageSize::A4);
    EXPECT_EQ(first.getHeading().m_title, CString("Quiz 3"));

    QByteArray version2 = goldenBytes("legacy-v2.qv", makeVersion2File(1, [](MSerializeHelper& record) {
                                          record.addValue("ProductName", CString("Solvenna Ridoreva"));
                                          record.addValue("ProductVersion", CString("2.10"));
                                          record.addValue("StartNum", 3);
                                          record.addValue("DocVersion", 2);
                                          record.addValue("PaperSizeCode", 9);
                                          record.addValue("Orientation", 2);
                                          record.addValue("Title", CString("Practice"));
                                          // In twips, 1440 to the inch, this is 8.5 by 14 inches:
                                          // the Legal page expected below.
                                          record.addValue("PhysicalPageSize", CSize(12240, 20160));
                                          record.addValue("DesiredMargins", CRect(720, 720, 720, 720));
                                      }));
    MDocument second;
    ASSERT_TRUE(second.load(version2));
    EXPECT_EQ(second.getStartNum(), 3);
    // The record's DocVersion arrives as the heading's version.
    EXPECT_EQ(second.getHeading().m_version, 2);
    EXPECT_EQ(second.getPageSizeId(), QPageSize::Legal);
    EXPECT_EQ(second.getPageOrientation(), QPageLayout::Landscape);
    EXPECT_EQ(second.getHeading().m_title, CString("Practice"));
    EXPECT_TRUE(observer.boxes.empty());
}
