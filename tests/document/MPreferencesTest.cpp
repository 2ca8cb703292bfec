/*
 * Checks that MPreferences turns whatever the settings store holds into usable values and writes
 * them back in a form it can load. A test typically writes raw keys into group "Defaults", loads a
 * fresh object and compares fields, often through a table of key, stored value, member pointer and
 * expected result. Values that break a rule are replaced by an allowed one, and the tests on
 * logging plug in a file log to count the messages. The store and the merge-method asker outlive a
 * test, so the fixture clears the first before each of its tests and the second after it.
 */
#include "document/MPreferences.h"

#include "core/CString.h"
#include "core/MLogFileTestSupport.h"
#include "document/MHeading.h"
#include "document/shell/MGlobalObject.h"

#include "VnTestSettings.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>

#include <iterator>

namespace {

class MPreferencesTest : public ::testing::Test
{
protected:
    // Keys left by an earlier test would be loaded as if the user had chosen them.
    void SetUp() override { vnClearTestSettings(); }
    // The asker is static, so one that stayed installed would answer in later tests too.
    void TearDown() override { MPreferences::setMergeMethodAsker(nullptr); }

    // Writes the values into group "Defaults" of the default store.
    static void write(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        // The QSettings object ends with the call, and its destructor hands unsaved changes to the
        // store before anything is loaded.
        QSettings settings;
        settings.beginGroup(QStringLiteral("Defaults"));
        for (const auto& [name, value] : values)
            settings.setValue(QLatin1String(name), value);
    }
    static QVariant stored(const char* name)
    {
        QSettings settings;
        // An absent key gives an invalid QVariant, which lets a test tell "not written" from a
        // written 0 or false.
        return settings.value(QStringLiteral("Defaults/") + QLatin1String(name));
    }
    static MPreferences loaded()
    {
        MPreferences preferences;
        preferences.init();
        preferences.load();
        return preferences;
    }
};

TEST_F(MPreferencesTest, EmptyStoreLoadsTheDefaults)
{
    const MPreferences preferences = loaded();
    EXPECT_EQ(preferences.m_numChoices, 4);
    EXPECT_EQ(preferences.getLetters(), "ABCDE");
    EXPECT_EQ(preferences.m_defaultMargins, CRect(972, 576, 720, 432));
    // 2 means that the user is asked at merge time.
    EXPECT_EQ(preferences.m_mergeMethod, 2);
    EXPECT_EQ(preferences.m_defaultPageSize, QPageSize::Letter);
    EXPECT_DOUBLE_EQ(preferences.m_lineThickness, 1.0);
    EXPECT_FALSE(preferences.m_lastUpdateCheck.isValid());
    EXPECT_EQ(preferences.getToolbarIconSize(), QSize(16, 16));

    const MHeading heading = preferences.getHeading();
    EXPECT_EQ(heading.m_title, "Assignment");
    EXPECT_EQ(heading.m_nameLabel, "Name");
    EXPECT_EQ(heading.m_periodLabel, "Period");
    EXPECT_EQ(heading.m_subtitle, CString(g.programInfo().getTranslatedName()));
    EXPECT_EQ(heading.m_version, 1);
    EXPECT_TRUE(heading.m_includeName && heading.m_includeDate && heading.m_includePeriod);
    EXPECT_TRUE(heading.m_includeVersion);
    EXPECT_FALSE(heading.m_includeAdditional);
}

TEST_F(MPreferencesTest, WrongValuesLoadNormalised)
{
    struct Row
    {
        const char* key;
        QVariant value;
        int MPreferences::*field;
        int expected;
    };
    // Each setting has its own fallback, which need not be its default: MergeMethod 5 becomes 1
    // although an empty store gives 2. DefaultPageSize has its own numbers (0 is A4, 2 Letter, 3
    // Legal), while DefaultPageSize2 uses 1001 for Letter, 1002 for Legal and 1003 for A4. A count
    // of choices is moved to the nearer limit.
    const Row rows[] = {
        {"GreatIntStyle", 0, &MPreferences::m_greatIntStyle, 1},
        {"GreatIntStyle", 2, &MPreferences::m_greatIntStyle, 2},
        {"Units", 7, &MPreferences::m_units, 2},
        {"Units", 1, &MPreferences::m_units, 1},
        {"NoneOfThese", -1, &MPreferences::m_noneOfThese, 2},
        {"NoneOfThese", 1, &MPreferences::m_noneOfThese, 1},
        {"ColorScheme", 3, &MPreferences::m_colorScheme, 0},
        {"ColorScheme", 2, &MPreferences::m_colorScheme, 2},
        {"MergeMethod", 5, &MPreferences::m_mergeMethod, 1},
        {"MergeMethod", 0, &MPreferences::m_mergeMethod, 0},
        {"CombinatoricsStyle", 9, &MPreferences::m_combinatoricsStyle, 1},
        {"VectorStyle", -3, &MPreferences::m_vectorNotationStyle, 1},
        {"VariablePreference", 4, &MPreferences::m_variablePreference, 1},
        {"Sort By", 2, &MPreferences::m_sortBy, 1},
        {"UseHttps", 3, &MPreferences::m_useHttps, 0},
        {"UseHttps", 2, &MPreferences::m_useHttps, 2},
        {"TightLayout", true, &MPreferences::m_layoutTechnique, 1},
        {"GreatIntStyle", QStringLiteral("floor"), &MPreferences::m_greatIntStyle, 3},
        {"DefaultPageSize", 0, &MPreferences::m_defaultPageSize, QPageSize::A4},
        {"DefaultPageSize", 3, &MPreferences::m_defaultPageSize, QPageSize::Legal},
        {"DefaultPageSize", 2, &MPreferences::m_defaultPageSize, QPageSize::Letter},
        {"DefaultPageSize2", 1001, &MPreferences::m_defaultPageSize, QPageSize::Letter},
        {"DefaultPageSize2", 1003, &MPreferences::m_defaultPageSize, QPageSize::A4},
        {"NumChoices", 1, &MPreferences::m_numChoices, MPreferences::leastChoices},
        {"NumChoices", 0, &MPreferences::m_numChoices, MPreferences::leastChoices},
        {"NumChoices", -4, &MPreferences::m_numChoices, MPreferences::leastChoices},
        {"NumChoices", 2, &MPreferences::m_numChoices, 2},
        {"NumChoices", 6, &MPreferences::m_numChoices, MPreferences::mostChoices},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.value.toString().toStdString());
        // Rows repeat keys and use both page-size keys, so what one row wrote must be gone before
        // the next.
        vnClearTestSettings();
        write({{row.key, row.value}});
        EXPECT_EQ(loaded().*row.field, row.expected);
    }
    // The newer page-size key wins over the older one.
    vnClearTestSettings();
    // 0 alone would give A4 and 1002 gives Legal, so the result tells which key was read.
    write({{"DefaultPageSize", 0}, {"DefaultPageSize2", 1002}});
    EXPECT_EQ(loaded().m_defaultPageSize, QPageSize::Legal);
}

TEST_F(MPreferencesTest, ValuesOfTheWrongTypeLoadTheDefaultWithALogLine)
{
    struct Row
    {
        const char* key;
        QVariant value;
        int MPreferences::*field;
        int expected;
        bool logged;
    };
    // A text is accepted when it is a whole number, as "5" is; "2.5" is refused although it is a
    // number. MultiThreaded and ShowTips fall back to 1, so a refused text must not end as 0.
    const Row rows[] = {
        {"NumChoices", QStringLiteral("abc"), &MPreferences::m_numChoices, 4, true},
        {"MultiThreaded", QStringLiteral("yes please"), &MPreferences::m_multiThreaded, 1, true},
        {"ShowTips", QStringLiteral("2.5"), &MPreferences::m_showTips, 1, true},
        {"ColorScheme", QStringLiteral("dark"), &MPreferences::m_colorScheme, 0, true},
        {"NumChoices", QStringLiteral("5"), &MPreferences::m_numChoices, 5, false},
        {"MultiThreaded", 0, &MPreferences::m_multiThreaded, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.value.toString().toStdString());
        vnClearTestSettings();
        write({{row.key, row.value}});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("test.log"));
        MLogFile log(CString(path), MLogDebug, 0, 0);
        {
            PluggedLog plugged(log);
            EXPECT_EQ(loaded().*row.field, row.expected);
        }
        // The key stands in quotes in the message, so only the line for this key counts.
        EXPECT_EQ(readLogFile(path).contains(QByteArray("\"") + row.key + "\" holds no whole number"),
                  row.logged);
    }
}

TEST_F(MPreferencesTest, StoredMarginsThatBreakThePageSetupRulesLoadAsTheDefaultsWithOneLogLine)
{
    struct Row
    {
        const char* name;
        std::initializer_list<std::pair<const char*, QVariant>> stored;
        CRect loaded;
        bool logged;
    };
    const CRect defaults(972, 576, 720, 432);
    // Sides that are not stored take their defaults before the rule is applied. Left 11520 with
    // right 720 and 2880 kept free needs 15120 twips: landscape Letter has 15840, portrait only
    // 12240. One bad side brings back all four defaults.
    const Row rows[] = {
        {"top of 99999999 twips and left of -99999", {{"Top", 99999999}, {"Left", -99999}}, defaults, true},
        {"top of 99999999 twips", {{"Top", 99999999}}, defaults, true},
        {"left 8 in, room enough across landscape letter",
         {{"Left", 11520}, {"DefaultPageOrientation", 1}},
         CRect(11520, 576, 720, 432),
         false},
        {"left 8 in on portrait letter", {{"Left", 11520}}, defaults, true},
        {"negative right", {{"Right", -40}}, defaults, true},
        {"inside the rules", {{"Left", 1440}, {"Bottom", 0}}, CRect(1440, 576, 720, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnClearTestSettings();
        write(row.stored);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("test.log"));
        MLogFile log(CString(path), MLogDebug, 0, 0);
        {
            PluggedLog plugged(log);
            EXPECT_EQ(loaded().m_defaultMargins, row.loaded);
        }
        const QByteArray lines = readLogFile(path);
        EXPECT_EQ(lines.count("Preferences - margins"), row.logged ? 1 : 0) << lines.constData();
        // Counts every preferences line, so the margins line must be the only one and two bad
        // sides must not be reported separately.
        EXPECT_EQ(lines.count("Preferences -"), row.logged ? 1 : 0) << lines.constData();
    }
}

TEST_F(MPreferencesTest, HostileValuesLoadInRangeWithOneLogLineForEachKeyAndStoreBackQuietly)
{
    struct Row
    {
        const char* key;
        QVariant stored;
        int MPreferences::*field;
        int expected;
    };
    const Row rows[] = {
        {"NumChoices", 99999, &MPreferences::m_numChoices, MPreferences::mostChoices},
        {"Scramble", 7, &MPreferences::m_scramble, 1},
        {"PageNum", -1, &MPreferences::m_pageNumbers, 1},
        {"ShowPunchHoles", 5, &MPreferences::m_showPunchHoles, 0},
        {"NameLine", 2, &MPreferences::m_nameLine, 1},
        {"AdditionalLine", -9, &MPreferences::m_additionalLine, 0},
        {"DefaultPageOrientation", 3, &MPreferences::m_defaultPageOrientation, 0},
        {"LargeToolbarIcons", 99, &MPreferences::m_largeToolbarIcons, 0},
        {"MultiThreaded", -1, &MPreferences::m_multiThreaded, 1},
        {"OvreltAutoSignOut", 4, &MPreferences::m_ovreltAutoSignOut, 0},
        {"GreatIntStyle", 99, &MPreferences::m_greatIntStyle, MGreatestIntStyle::singleBracket},
        {"Units", -2, &MPreferences::m_units, MUnits::imperial},
        {"MergeMethod", 77, &MPreferences::m_mergeMethod, MMergeMethod::endToEnd},
        {"ColorScheme", 9, &MPreferences::m_colorScheme, MColorSchemePreference::followSystem},
        {"NoneOfThese", -1, &MPreferences::m_noneOfThese, MUseNoneOfThese::always},
        {"UseHttps", 5, &MPreferences::m_useHttps, 0},
        {"DefaultPageSize2", 5000, &MPreferences::m_defaultPageSize, QPageSize::Letter},
    };
    // No clearing between the writes: all bad keys are in the store together and one load has to
    // deal with them.
    for (const Row& row : rows)
        write({{row.key, row.stored}});
    // These are kept out of the table because the fields they fill are not ints.
    write({{"LineThickness", 99999999},
           {"Letters", QStringLiteral("AB")},
           {"Top", 99999999},
           {"Left", -99999}});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.log"));
    MLogFile log(CString(path), MLogDebug, 0, 0);
    MPreferences preferences;
    {
        PluggedLog plugged(log);
        preferences = loaded();
    }
    const QByteArray lines = readLogFile(path);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(preferences.*row.field, row.expected);
        // With its quotes a key is not found inside a longer one.
        EXPECT_EQ(lines.count(QByteArray("\"") + row.key + "\""), 1) << lines.constData();
    }
    // Index -1 from the end is the last entry, the thickest choice.
    EXPECT_DOUBLE_EQ(preferences.m_lineThickness, std::end(MPreferences::lineThicknessChoices)[-1]);
    EXPECT_EQ(lines.count("\"LineThickness\""), 1);
    EXPECT_EQ(preferences.m_letters, "ABCDE");
    EXPECT_EQ(lines.count("\"Letters\""), 1);
    EXPECT_EQ(preferences.m_defaultMargins, CRect(972, 576, 720, 432));
    EXPECT_EQ(lines.count("Preferences - margins"), 1);
    // One line for each of the 17 rows, one for the thickness, one for the letters and a single
    // one for the margins although both Top and Left are wrong: 20 in all.
    EXPECT_EQ(lines.count("Preferences -"), qsizetype(std::size(rows)) + 3) << lines.constData();

    // What is written back loads as it is, without a word.
    preferences.store();
    const QString quietPath = dir.filePath(QStringLiteral("quiet.log"));
    MLogFile quietLog(CString(quietPath), MLogDebug, 0, 0);
    {
        PluggedLog plugged(quietLog);
        const MPreferences reread = loaded();
        EXPECT_DOUBLE_EQ(reread.m_lineThickness, preferences.m_lineThickness);
        EXPECT_EQ(reread.m_defaultMargins, preferences.m_defaultMargins);
        for (const Row& row : rows)
            EXPECT_EQ(reread.*row.field, row.expected) << row.key;
    }
    EXPECT_FALSE(readLogFile(quietPath).contains("Preferences -")) << readLogFile(quietPath).constData();
}

TEST_F(MPreferencesTest, LettersAreValidatedWhenLoadedAndBeforeUse)
{
    // Five or ten characters are accepted; three and six are not, nor a space, a tab or a letter
    // outside ASCII. Digits pass. A refused text is replaced as a whole by ABCDE, not cut or
    // filled up.
    const struct
    {
        const char* stored;
        const char* expected;
    } rows[] = {
        {"VWXYZ", "VWXYZ"},  {"ABCDEFGHJK", "ABCDEFGHJK"}, {"ABC", "ABCDE"},
        {"", "ABCDE"},       {"AB DE", "ABCDE"},           {"ABCDEF", "ABCDE"},
        {"ABCD\t", "ABCDE"}, {"ABCD\xc3\xa9", "ABCDE"},    {"12345", "12345"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        vnClearTestSettings();
        // fromUtf8 turns the two bytes c3 a9 into one letter, so that row has five characters and
        // fails for the letter, not for the length.
        write({{"Letters", QString::fromUtf8(row.stored)}});
        EXPECT_EQ(loaded().getLetters(), row.expected);
    }
    MPreferences preferences = loaded();
    // Set directly, so the check in load is bypassed and getLetters has to make its own.
    preferences.m_letters = "XY";
    EXPECT_EQ(preferences.getLetters(), "ABCDE");
}

TEST_F(MPreferencesTest, StoreWritesWhatLoadReads)
{
    MPreferences preferences = loaded();
    // Stored in hundredths as a whole number: 1.234 becomes 123 and is read back as 1.23, so the
    // third decimal is lost.
    preferences.m_lineThickness = 1.234;
    preferences.m_letters = "ABCDEFGHJK";
    // Four different values, so two sides swapped between storing and loading would show.
    preferences.m_defaultMargins = CRect(1, 2, 3, 4);
    preferences.m_layoutTechnique = MLayoutTechnique::tight;
    preferences.m_defaultPageSize = QPageSize::A4;
    preferences.m_title = "Título";
    preferences.m_additionalLine = 1;
    preferences.store();

    EXPECT_EQ(stored("LineThickness").toInt(), 123);
    EXPECT_EQ(stored("DefaultPageSize2").toInt(), 1003);
    EXPECT_EQ(stored("TightLayout").toBool(), true);
    EXPECT_EQ(stored("LastRunVersion").toString(), QString(g.programInfo().getVersion().print(2)));

    const MPreferences reread = loaded();
    EXPECT_DOUBLE_EQ(reread.m_lineThickness, 1.23);
    EXPECT_EQ(reread.m_letters, "ABCDEFGHJK");
    EXPECT_EQ(reread.m_defaultMargins, CRect(1, 2, 3, 4));
    EXPECT_EQ(reread.m_layoutTechnique, 1);
    EXPECT_EQ(reread.m_defaultPageSize, QPageSize::A4);
    EXPECT_EQ(reread.m_title, "Título");
    EXPECT_EQ(reread.m_additionalLine, 1);

    write({{"LineThickness", 150}});
    EXPECT_DOUBLE_EQ(loaded().m_lineThickness, 1.5);
    // A thickness of nothing would make every pen vanish, one beyond the thickest hides what it draws.
    write({{"LineThickness", 0}});
    EXPECT_DOUBLE_EQ(loaded().m_lineThickness, 1.0);
    write({{"LineThickness", 201}});
    EXPECT_DOUBLE_EQ(loaded().m_lineThickness, 2.0);
}

TEST_F(MPreferencesTest, UseHttpsIsWrittenOnlyWhenSet)
{
    write({{"UseHttps", 2}});
    MPreferences preferences = loaded();
    // 0 is not written, so the stored 2 stays even though the object now holds 0.
    preferences.m_useHttps = 0;
    preferences.store();
    EXPECT_EQ(stored("UseHttps").toInt(), 2);

    vnClearTestSettings();
    // The object keeps its 0 while the store is emptied; storing must not create the key.
    preferences.store();
    EXPECT_FALSE(stored("UseHttps").isValid());
    preferences.m_useHttps = 1;
    preferences.store();
    EXPECT_EQ(stored("UseHttps").toInt(), 1);
}

TEST_F(MPreferencesTest, DatesAreWrittenOnTheirOwn)
{
    MPreferences preferences = loaded();
    // Each setter writes its own key at once, without a call to store. The missing NumChoices
    // below shows that the other preferences were not written along with it.
    preferences.setNextNotificationCheck(QDate(2026, 12, 24));
    preferences.setLastUpdateCheck(QDate(2026, 12, 1));
    EXPECT_FALSE(stored("NumChoices").isValid());

    MPreferences other = loaded();
    EXPECT_EQ(other.m_nextNotificationCheck, QDate(2026, 12, 24));
    // Changes the store behind the object that is already loaded; only the reload brings the new
    // date in.
    write({{"NextNotificationCheck", QDate(2027, 1, 2)}});
    other.reloadNextNotificationCheck();
    other.reloadLastUpdateCheck();
    EXPECT_EQ(other.m_nextNotificationCheck, QDate(2027, 1, 2));
    EXPECT_EQ(other.m_lastUpdateCheck, QDate(2026, 12, 1));
}

TEST_F(MPreferencesTest, MergeMethodAsksOnlyWhenToldTo)
{
    // The asker is a plain function: its answers live in statics, set here for a run repeated in one process.
    static int s_asked;
    static bool s_accept;
    static int s_method;
    static int s_remembered;
    s_asked = 0;
    s_accept = true;
    s_method = 1;
    s_remembered = 1;
    // A lambda without captures converts to a plain function pointer; it can use the statics
    // because they need no capture.
    MPreferences::setMergeMethodAsker([](int& method, int& remembered) {
        ++s_asked;
        method = s_method;
        remembered = s_remembered;
        return s_accept;
    });
    MPreferences preferences = loaded();

    // 1 is a settled method, so it is returned and the asker is not called.
    preferences.m_mergeMethod = 1;
    EXPECT_EQ(preferences.getMergeMethod(), 1);
    EXPECT_EQ(s_asked, 0);

    // With 2 the asker is called. Its method is used now and its remembered value goes into the
    // preference; with 1 remembered, the next call would not ask again.
    preferences.m_mergeMethod = 2;
    EXPECT_EQ(preferences.getMergeMethod(), 1);
    EXPECT_EQ(s_asked, 1);
    EXPECT_EQ(preferences.m_mergeMethod, 1);

    preferences.m_mergeMethod = 2;
    s_method = 0;
    // Remembering 2 keeps the question for the next time: method 0 holds for this call only.
    s_remembered = 2;
    EXPECT_EQ(preferences.getMergeMethod(), 0);
    EXPECT_EQ(preferences.m_mergeMethod, 2);

    // When the question is refused the result is 3, and the method the asker wrote is ignored:
    // s_method is still 0 here.
    s_accept = false;
    EXPECT_EQ(preferences.getMergeMethod(), 3);
    EXPECT_EQ(preferences.m_mergeMethod, 2);

    // Without an asker the result is the same as for a refusal.
    MPreferences::setMergeMethodAsker(nullptr);
    EXPECT_EQ(preferences.getMergeMethod(), 3);
}

TEST(MPreferences, DrawingNotationsLoadNormalisedAndStoreBack)
{
    // Works on a settings file of its own through load(settings) and store(settings), so the
    // default store is not involved.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    struct Row
    {
        const char* name;
        QVariant greatInt;
        QVariant combinatorics;
        int expectedGreatInt;
        int expectedCombinatorics;
    };
    // An invalid QVariant means that the key is not written. A number out of range gives 1 for
    // both settings, which differs from the defaults 3 and 0 given for absent keys and wrong
    // types.
    const Row rows[] = {
        {"absent keys give the defaults", QVariant(), QVariant(), 3, 0},
        {"hollow and function", 2, 1, 2, 1},
        {"floor and subscript", 3, 0, 3, 0},
        {"0 reads as single bracket", 0, 7, 1, 1},
        {"out of range", 99, -4, 1, 1},
        // A value of the wrong type keeps the default rather than reading as 0.
        {"not a number", QStringLiteral("floor"), QStringLiteral("x"), 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(path);
        {
            // This object ends with its block, so the values are written before the second one
            // reads them.
            QSettings settings(path, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Defaults"));
            if (row.greatInt.isValid())
                settings.setValue(QStringLiteral("GreatIntStyle"), row.greatInt);
            if (row.combinatorics.isValid())
                settings.setValue(QStringLiteral("CombinatoricsStyle"), row.combinatorics);
        }
        QSettings settings(path, QSettings::IniFormat);
        MPreferences preferences;
        // 2 is not the default, so a 3 for an absent key must come from load and not from what the
        // object held.
        preferences.m_greatIntStyle = 2;
        preferences.load(settings);
        EXPECT_EQ(preferences.m_greatIntStyle, row.expectedGreatInt);
        EXPECT_EQ(preferences.m_combinatoricsStyle, row.expectedCombinatorics);
        EXPECT_EQ(int(preferences.drawingPreferences().greatIntStyle), row.expectedGreatInt);
        EXPECT_EQ(int(preferences.drawingPreferences().combinatoricsStyle), row.expectedCombinatorics);

        preferences.store(settings);
        MPreferences reread;
        reread.load(settings);
        EXPECT_EQ(reread.m_greatIntStyle, row.expectedGreatInt);
        EXPECT_EQ(reread.m_combinatoricsStyle, row.expectedCombinatorics);
    }
}

TEST(MPreferences, NamesOfTheSettings)
{
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::singleBracket), "SingleBracket");
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::hollowBracket), "HollowBracket");
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::floorBrackets), "Floor");
    // The casts make values outside the enumeration, above and below it; they must give "Unknown"
    // rather than the name of another value.
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::Type(7)), "Unknown");
    EXPECT_EQ(MPreferences::toString(MCombinatoricsStyle::subscriptNotation), "Subscript");
    EXPECT_EQ(MPreferences::toString(MCombinatoricsStyle::functionNotation), "Function");
    EXPECT_EQ(MPreferences::toString(MCombinatoricsStyle::Type(-1)), "Unknown");
    EXPECT_EQ(MPreferences::toString(MVectorNotationStyle::arrow), "Arrow");
    EXPECT_EQ(MPreferences::toString(MUnits::imperial), "Imperial");
    EXPECT_EQ(MPreferences::toString(MUnits::Type(3)), "Unknown");
    EXPECT_EQ(MPreferences::toString(MVariablePreference::preferX), "PreferX");
    EXPECT_EQ(MPreferences::toString(MUseNoneOfThese::sometimes), "Sometimes");
    EXPECT_EQ(MPreferences::toString(MUseNoneOfThese::Type(9)), "Unknown");
}

} // namespace
