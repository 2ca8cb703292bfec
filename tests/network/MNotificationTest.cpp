/*
 * Follows a notification from its XML text to the decision whether it may be shown, and to the
 * picture chosen for the screen. Reading only checks that fields are present and well formed;
 * meetsCriteria() then compares the entry with a target made of product, version, day and last
 * shown ID, and checks codes and hosts. Both report the first problem as text, which the tables
 * compare word for word. The codes and allowed hosts depend on settings that the fixture writes
 * before a test and clears after it.
 */
#include "network/MNotification.h"

#include "NetworkServicesTestSupport.h"

#include <QtCore/QXmlStreamReader>

namespace {

class NotificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        vnWriteNetworkServicesConfig();
    }
    void TearDown() override { vnClearTestSettings(); }

    // Reads the one Notification element of the text.
    static bool read(const QString& inner, MNotification& entry, QString& error)
    {
        // The wrapper supplies the root element, so callers pass just the child elements.
        QXmlStreamReader reader(QStringLiteral("<Notification>") + inner + QStringLiteral("</Notification>"));
        // readXml() expects the reader to stand on the start tag already.
        EXPECT_TRUE(reader.readNextStartElement());
        return entry.readXml(reader, &error);
    }

    // An eligible notification for this program today.
    static MNotification eligible()
    {
        MNotification entry;
        // Above the last shown ID of 0 that the tests use, so the entry counts as new.
        entry.id = 7;
        entry.imageUrl = QUrl(QStringLiteral("https://example.org/n/7.png"));
        // The code is derived from the URL and must be computed after it is set. Tests that change
        // a URL have to recompute it, or the entry fails on its code first.
        entry.imageUrlHash = MNotification::hashFor(entry.imageUrl);
        return entry;
    }
};

// Holds just the required fields. Reading accepts the code 1-X because it is present; whether it
// matches the URL is left to meetsCriteria().
const char* const kNotificationGood = "<ID>7</ID><ImageURL>https://example.org/a.png</ImageURL><hURL>1-X</hURL>";

} // namespace

TEST_F(NotificationTest, ReadsTheFieldsAndTheFirstProblem)
{
    MNotification entry;
    QString error;
    ASSERT_TRUE(read(QLatin1String(kNotificationGood), entry, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(entry.id, 7);
    // From here on these are defaults, since the text gives none of these fields: wide dates and
    // versions, and every platform.
    EXPECT_EQ(entry.startDate, QDate(2000, 1, 1));
    EXPECT_EQ(entry.endDate, QDate(2050, 1, 1));
    // 2047 is 1 + 2 + 4 and so on up to 1024, that is, the lowest eleven bits set.
    EXPECT_EQ(entry.productMask, 2047);
    EXPECT_TRUE(entry.minVersion == MVersion(1, 0, 0, 0));
    EXPECT_TRUE(entry.maxVersion == MVersion(10, 0, 0, 0));
    EXPECT_EQ(entry.platform, MNotification::All);
    EXPECT_TRUE(entry.clickUrl.isEmpty());

    struct Row
    {
        const char* name;
        const char* inner;
        // Empty when the row must be read without a problem.
        const char* error;
        // The ID expected after reading, also after a failure: -3 is stored although it is
        // refused, while a word leaves 0.
        int id;
    };
    // Rows with two problems fix which one is reported: a bad StartDate wins over a missing hURL.
    // Values are trimmed before they are checked and quoted, so " 0 " is reported as "0". In the
    // last row an unknown element is skipped with its children, and the fields after it are still
    // read.
    const Row rows[] = {
        {"no id", "<ImageURL>https://example.org/a.png</ImageURL><hURL>1-X</hURL>", "ID is missing", 0},
        {"negative id", "<ID>-3</ID><ImageURL>https://example.org/a.png</ImageURL><hURL>1-X</hURL>",
         "ID must be a positive integer, not \"-3\"", -3},
        {"zero id", "<ID> 0 </ID><ImageURL>https://example.org/a.png</ImageURL><hURL>1-X</hURL>",
         "ID must be a positive integer, not \"0\"", 0},
        {"word id", "<ID>seven</ID><ImageURL>https://example.org/a.png</ImageURL><hURL>1-X</hURL>",
         "ID must be a positive integer, not \"seven\"", 0},
        {"date before missing code", "<ID>7</ID><StartDate>soon</StartDate><ImageURL>https://example.org/a.png</ImageURL>",
         "StartDate is not a recognized date: \"soon\"", 7},
        {"missing code", "<ID>7</ID><ImageURL>https://example.org/a.png</ImageURL>", "hURL is missing", 7},
        {"ftp picture", "<ID>7</ID><ImageURL>ftp://example.org/a.png</ImageURL><hURL>1-X</hURL>",
         "ImageURL is missing or is not an absolute http(s) URL", 7},
        {"relative picture", "<ID>7</ID><ImageURL>a.png</ImageURL><hURL>1-X</hURL>",
         "ImageURL is missing or is not an absolute http(s) URL", 7},
        {"linux", "<ID>7</ID><Platform>linux</Platform><ImageURL>https://e.org/a</ImageURL><hURL>1</hURL>",
         "Platform is not recognized: \"linux\"", 7},
        {"five groups", "<ID>7</ID><MinVersion>1.2.3.4.5</MinVersion><ImageURL>https://e.org/a</ImageURL><hURL>1</hURL>",
         "MinVersion is not a version number: \"1.2.3.4.5\"", 7},
        {"two stops", "<ID>7</ID><MaxVersion>3..7</MaxVersion><ImageURL>https://e.org/a</ImageURL><hURL>1</hURL>",
         "MaxVersion is not a version number: \"3..7\"", 7},
        {"products", "<ID>7</ID><ForProducts>all</ForProducts><ImageURL>https://e.org/a</ImageURL><hURL>1</hURL>",
         "ForProducts must be an integer, not \"all\"", 7},
        {"unknown element with children",
         "<ID>7</ID><Extra><A>1</A><B/></Extra><ImageURL>https://e.org/a</ImageURL><hURL>1</hURL>", "", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new entry for each row, so no field carries over from the row before.
        MNotification other;
        EXPECT_EQ(read(QLatin1String(row.inner), other, error), *row.error == '\0');
        // The error string is shared by the rows, so the last row, which succeeds after failures,
        // also shows that readXml() empties it.
        EXPECT_EQ(error, QLatin1String(row.error));
        EXPECT_EQ(other.id, row.id);
    }
}

TEST_F(NotificationTest, ParsesDatesVersionsAndPlatforms)
{
    // With dashes and the year last, the month comes first: 3-5-2024 is March 5, not May 3.
    EXPECT_EQ(MNotification::parseDate(QStringLiteral("3-5-2024")), QDate(2024, 3, 5));
    EXPECT_EQ(MNotification::parseDate(QStringLiteral(" 2024-03-05 ")), QDate(2024, 3, 5));
    EXPECT_EQ(MNotification::parseDate(QStringLiteral("Tue Mar 5 2024")), QDate(2024, 3, 5));
    // A dotted date is refused, not guessed at, and gives an invalid QDate.
    EXPECT_FALSE(MNotification::parseDate(QStringLiteral("5.3.2024")).isValid());

    MVersion version(0, 0, 0, 0);
    // Groups left out count as zero, so 3.7 becomes 3.7.0.0.
    EXPECT_TRUE(MNotification::parseVersion(QStringLiteral("3.7"), version));
    EXPECT_TRUE(version == MVersion(3, 7, 0, 0));
    for (const char* bad : {"1.2.3.4.5", "v3.7", "3..7", "", "3.7."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(MNotification::parseVersion(QLatin1String(bad), version));
        EXPECT_TRUE(version == MVersion(3, 7, 0, 0)) << "a failed parse leaves the version alone";
    }

    MNotification entry;
    QString error;
    // The platform is matched without regard to case or outer spaces, and an empty StartDate keeps
    // the default instead of being an error.
    ASSERT_TRUE(read(QStringLiteral("%1<Platform> MAC </Platform><StartDate></StartDate>").arg(QLatin1String(kNotificationGood)),
                     entry, error));
    EXPECT_EQ(entry.platform, MNotification::Mac);
    EXPECT_EQ(entry.startDate, QDate(2000, 1, 1));
    // Three slashes leave the host empty, so the https scheme alone is not enough.
    EXPECT_FALSE(MNotification::isAcceptableUrl(QUrl(QStringLiteral("https:///a.png"))));
    EXPECT_FALSE(MNotification::isAcceptableUrl(QUrl(QStringLiteral("file:///a.png"))));
}

TEST_F(NotificationTest, EligibilityStepsAndReasons)
{
    // The argument is the last shown ID; product, version and day come from the running program.
    MNotification::Target target = MNotification::Target::current(0);
    EXPECT_EQ(target.product, 4);
    EXPECT_TRUE(target.version == MVersion(3, 7, 0, 0));
    QString reason;
    ASSERT_TRUE(eligible().meetsCriteria(target, &reason)) << reason.toStdString();

    // Taken from the target and not from the clock again, so the date rows still agree if midnight
    // passes during the test.
    const QDate today = target.today;
    struct Row
    {
        const char* name;
        // Changes the entry or the target so that one condition is put to the test.
        std::function<void(MNotification&, MNotification::Target&)> change;
        QString reason; // empty: eligible
    };
    // The refusal text names the expected code, so it has to be computed here and cannot be a
    // literal.
    const QString wrongCode = QStringLiteral("Wrong hash for image URL.  Should be ") + eligible().imageUrlHash;
    // IDs must be strictly above the last one shown, so 7 after 7 fails, while the end date itself
    // still counts. Product 4 is bit 1 << 3 = 8 of the mask: 8 admits it, and 7 = 1 + 2 + 4 does
    // not. Codes are compared with regard to case. Versions are printed with a two-digit second
    // group, so 3.8 reads 3.08.
    const Row rows[] = {
        {"shown already", [](MNotification&, MNotification::Target& t) { t.lastShownId = 7; },
         QStringLiteral("ID 7 is not above the last shown ID 7")},
        {"ends today", [&](MNotification& n, MNotification::Target&) { n.endDate = today; }, QString()},
        {"starts tomorrow", [&](MNotification& n, MNotification::Target&) { n.startDate = today.addDays(1); },
         QStringLiteral("Today is outside %1 to 2050-01-01").arg(today.addDays(1).toString(Qt::ISODate))},
        {"products 8", [](MNotification& n, MNotification::Target&) { n.productMask = 8; }, QString()},
        {"products 7", [](MNotification& n, MNotification::Target&) { n.productMask = 7; },
         QStringLiteral("Not for this product (ForProducts = 7)")},
        {"versions", [](MNotification& n, MNotification::Target&) { n.minVersion.set(3, 8, 0, 0); },
         QStringLiteral("For versions 3.08 to 10.00 only")},
        {"windows", [](MNotification& n, MNotification::Target&) { n.platform = MNotification::Win; },
         QStringLiteral("For Win only")},
        {"code in other case", [](MNotification& n, MNotification::Target&) { n.imageUrlHash = n.imageUrlHash.toLower(); },
         wrongCode},
        {"picture elsewhere",
         [](MNotification& n, MNotification::Target&) {
             n.imageUrl = QUrl(QStringLiteral("https://elsewhere.net/7.png"));
             // Recomputed to match the new URL, so the host is the only thing left to refuse.
             n.imageUrlHash = MNotification::hashFor(n.imageUrl);
         },
         QStringLiteral("Image URL is not from an allowed host")},
        {"file link",
         [](MNotification& n, MNotification::Target&) {
             // The code set below is right for this link, so the refusal is due to the link
             // itself.
             n.clickUrl = QUrl(QStringLiteral("file:///etc/passwd"));
             n.clickUrlHash = MNotification::hashFor(n.clickUrl);
         },
         QStringLiteral("Click URL is not an allowed https link")},
        {"http link",
         [](MNotification& n, MNotification::Target&) {
             // Same host as the accepted link further down; only the scheme differs, so http is
             // what gets refused.
             n.clickUrl = QUrl(QStringLiteral("http://example.org/offer"));
             n.clickUrlHash = MNotification::hashFor(n.clickUrl);
         },
         QStringLiteral("Click URL is not an allowed https link")},
        {"good link",
         [](MNotification& n, MNotification::Target&) {
             n.clickUrl = QUrl(QStringLiteral("https://example.org/offer"));
             n.clickUrlHash = MNotification::hashFor(n.clickUrl);
         },
         QString()},
        {"link without code",
         [](MNotification& n, MNotification::Target&) { n.clickUrl = QUrl(QStringLiteral("https://example.org/o")); },
         QStringLiteral("Wrong hash for click URL.  Should be ")
             + MNotification::hashFor(QUrl(QStringLiteral("https://example.org/o")))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Entry and target are both fresh for each row, so changes do not add up.
        MNotification entry = eligible();
        MNotification::Target changed = target;
        row.change(entry, changed);
        EXPECT_EQ(entry.meetsCriteria(changed, &reason), row.reason.isEmpty());
        // An eligible row expects an empty text although the string may still hold an earlier
        // refusal, so meetsCriteria() has to clear it.
        EXPECT_EQ(reason, row.reason);
    }

    // Without the shared check-code setup nothing passes.
    vnWriteServiceConfig(QStringLiteral("CheckCodeAlphabet"), QString());
    // The reason pointer is optional; null asks for the decision alone.
    EXPECT_FALSE(eligible().meetsCriteria(target, nullptr));
}

TEST_F(NotificationTest, PicksThePictureForTheScreen)
{
    MNotification entry = eligible();
    EXPECT_EQ(entry.bestImageUrl(2.0), entry.imageUrl) << "no double-resolution picture";
    entry.image2xUrl = QUrl(QStringLiteral("https://example.org/n/7@2x.png"));
    EXPECT_EQ(entry.bestImageUrl(2.0), entry.image2xUrl);
    EXPECT_EQ(entry.bestImageUrl(3.0), entry.image2xUrl);
    // 1.5 still takes the normal picture and 2.0 the larger one, so the switch lies above 1.5 and
    // at 2.0 at the latest.
    EXPECT_EQ(entry.bestImageUrl(1.5), entry.imageUrl);
    // Any ordered comparison with NaN is false, so a ratio that is not a number must end at the
    // normal picture.
    EXPECT_EQ(entry.bestImageUrl(std::nan("")), entry.imageUrl);
}
