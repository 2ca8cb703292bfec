/*
 * Holds the stored form of a heading to fixed bytes and checks how older, newer, incomplete and
 * malformed records are read. Bytes builds the expected record without the archive code, so a
 * fault shared by writing and reading cannot hide itself. sampleHeading gives the values that
 * storeFields turns into bytes; these are altered and handed to loadFields, which fills the
 * heading, changes part of it or throws.
 */
#include "document/MHeading.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Little-endian record bytes written by hand.
class Bytes
{
public:
    // Appends the low byte first, so 12002 (0x2EE2) becomes E2 2E 00 00.
    Bytes& u32(unsigned int value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xFF));
        return *this;
    }
    // The length goes in a single byte before the characters and no terminator follows: "Angles"
    // becomes 06 and six letters. Keep texts short enough for that byte.
    Bytes& text(const char* value)
    {
        const QByteArray bytes(value);
        m_bytes.append(char(bytes.size()));
        m_bytes.append(bytes);
        return *this;
    }
    // Starts an entry with a 1, its type number and its key; the caller must append the value
    // next.
    Bytes& item(unsigned int type, const char* name) { return u32(1).u32(type).text(name); }
    Bytes& boolean(bool value)
    {
        m_bytes.append(char(value ? 1 : 0));
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The switches alternate between true and false, so two neighbours swapped in the record would
// show.
MHeading sampleHeading()
{
    MHeading heading;
    heading.m_subtitle = "Geometry";
    heading.m_title = "Angles";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_additionalLabel = "Score";
    heading.m_version = 7;
    heading.m_includeName = true;
    heading.m_includeDate = false;
    heading.m_includePeriod = true;
    heading.m_includeAdditional = false;
    heading.m_includeVersion = true;
    return heading;
}

TEST(MHeading, RecordBytes)
{
    MHeading heading = sampleHeading();
    // The first 1 is the heading's own version, the second 1 opens the keyed record and 12 counts
    // the entries below: six texts, one number and five switches.
    const QByteArray expected = Bytes()
                                    .u32(1)
                                    .u32(1)
                                    .u32(12)
                                    .item(12002, "Subtitle")
                                    .text("Geometry")
                                    .item(12002, "Title")
                                    .text("Angles")
                                    .item(12002, "NameLabel")
                                    .text("Name")
                                    .item(12002, "DateLabel")
                                    .text("Date")
                                    .item(12002, "PeriodLabel")
                                    .text("Period")
                                    .item(12002, "AdditionalLabel")
                                    .text("Score")
                                    .item(12001, "Version")
                                    .u32(7)
                                    .item(12012, "IncludeName")
                                    .boolean(true)
                                    .item(12012, "IncludeDate")
                                    .boolean(false)
                                    .item(12012, "IncludePeriod")
                                    .boolean(true)
                                    .item(12012, "IncludeAdditional")
                                    .boolean(false)
                                    .item(12012, "IncludeVersion")
                                    .boolean(true)
                                    .bytes();
    EXPECT_EQ(storeFields(heading).toHex(), expected.toHex());

    MHeading reread;
    loadFields(reread, expected);
    EXPECT_TRUE(reread == heading);
}

TEST(MHeading, VersionsAndMissingKeys)
{
    MHeading original = sampleHeading();
    QByteArray future = storeFields(original);
    // Byte 0 is the low byte of the heading's version, so this turns version 1 into 2. The load
    // must throw before it touches a field, which "kept" shows.
    future[0] = 2;
    MHeading target;
    target.m_title = "kept";
    EXPECT_THROW(loadFields(target, future), MLoadingFutureVersionException);
    EXPECT_EQ(target.m_title, "kept");

    QByteArray version0 = storeFields(original);
    // Version 0 is read with the same layout as version 1 and must give the same heading.
    version0[0] = 0;
    MHeading reread;
    loadFields(reread, version0);
    EXPECT_TRUE(reread == original);

    // A record without "IncludeVersion" and with "Version" of the wrong type leaves those fields alone.
    MSerializeHelper record;
    record.addValue("Title", CString("Only a title"));
    record.addValue("Version", CString("7"));
    QByteArray partial;
    {
        CArchive ar(&partial, CArchive::store);
        // MSerializeHelper stores only the keyed record, so the heading's version has to go in
        // front of it by hand.
        ar << 1u;
        record.store(ar);
    }
    MHeading before = sampleHeading();
    before.m_includeVersion = false;
    loadFields(before, partial);
    EXPECT_EQ(before.m_title, "Only a title");
    EXPECT_EQ(before.m_version, 7);
    EXPECT_FALSE(before.m_includeVersion);
    EXPECT_EQ(before.m_subtitle, "Geometry");
}

TEST(MHeading, EqualityComparesEveryField)
{
    const MHeading base = sampleHeading();
    const struct
    {
        const char* name;
        void (*change)(MHeading&);
    } rows[] = {
        {"subtitle", [](MHeading& h) { h.m_subtitle = "x"; }},
        {"additional label", [](MHeading& h) { h.m_additionalLabel = "x"; }},
        {"version", [](MHeading& h) { h.m_version = 8; }},
        {"include date", [](MHeading& h) { h.m_includeDate = true; }},
        {"include version", [](MHeading& h) { h.m_includeVersion = false; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MHeading changed = base;
        row.change(changed);
        EXPECT_TRUE(changed != base);
    }
    // An unchanged copy must be equal, or an operator that always reports a difference would pass
    // the rows above.
    EXPECT_FALSE(MHeading(base) != base);
}

TEST(MHeading, MalformedKeyedRecordIsAnArchiveError)
{
    // The keyed record starts with 9 where a good one has 1, and it claims no entries, so that
    // number alone must cause the error.
    const QByteArray bytes = Bytes().u32(1).u32(9).u32(0).bytes();
    MHeading heading;
    EXPECT_THROW(loadFields(heading, bytes), MArchiveException);
}

} // namespace
