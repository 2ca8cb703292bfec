/*
 * Holds the user's preferences between the settings store and the program: init() sets the
 * defaults, load() replaces every stored field with a checked value, and store() writes the record
 * back under the same keys. Values that cannot be used are replaced and reported, so a damaged
 * store still gives a usable record. The two check dates go their own way: they are written and
 * reread one at a time, and store() leaves them out. The remaining methods turn the record into
 * what others need, such as a heading, drawing preferences or names for the enumerated values.
 */
#include "document/MPreferences.h"

#include "core/CString.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "document/MHeading.h"
#include "document/MPageMargins.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/VnStoreSetting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QSize>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const char* const kDefaultsGroup = "Defaults";
const char* const kDefaultLetters = "ABCDE";
const char* const kLastUpdateCheck = "LastUpdateCheck";
const char* const kNextNotificationCheck = "NextNotificationCheck";

// Shared by all preference records. While it is null, getMergeMethod() cannot ask and answers
// cancelled.
MPreferences::MergeMethodAsker s_mergeMethodAsker = nullptr;

// Where the lines of a load go: the log, or the caller's list while it loads before the log is open.
thread_local QList<CString>* t_loadProblems = nullptr;

// The list belongs to the thread that set it, so a load running on another thread at the same time
// still reports to the log.
void reportLoadProblem(const CString& line)
{
    if (t_loadProblems)
        t_loadProblems->append(line);
    else
        vnLog(MLogWarning, "%s", static_cast<const char*>(line));
}

QString key(const char* name)
{
    return QLatin1String(name);
}

// A value that is no whole number (a hand-edited or foreign store) keeps the default rather than 0.
int readInt(QSettings& settings, const char* name, int fallback)
{
    const QVariant value = settings.value(key(name));
    if (!value.isValid())
        return fallback;
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return number;
    reportLoadProblem(formatString("Preferences - \"%s\" holds no whole number; using %i", name, fallback));
    return fallback;
}

CString readText(QSettings& settings, const char* name, const CString& fallback)
{
    // The fallback serves only a missing key; a text stored as empty stays empty, so a label the
    // user cleared does not come back.
    return CString(settings.value(key(name), QString(fallback)).toString());
}

// The line thickness is stored in hundredths.
int roundToHundredths(double value)
{
    // Rounding matters because the product may fall just short: 0.29 * 100 is 28.999999999999996
    // in a double, and cutting it off would store 28.
    return roundToInt(value * 100);
}

// The value when it is one of the kept ones, else the replacement.
int keepOr(int value, std::initializer_list<int> kept, int replacement)
{
    for (int candidate : kept) {
        if (value == candidate)
            return value;
    }
    return replacement;
}

// A whole number brought to what the record accepts; a stored value that had to change is logged, once for
// its key. An altered store may hold anything, and a value out of range reaches drawing and layout.
template <typename Normalise>
int readInRange(QSettings& settings, const char* name, int fallback, Normalise normalise)
{
    // The fallback passes through normalise as well, so it must itself be acceptable; otherwise a
    // missing key would be reported as a stored value out of range.
    const int stored = readInt(settings, name, fallback);
    const int used = normalise(stored);
    if (used != stored)
        reportLoadProblem(formatString("Preferences - \"%s\" holds %i, out of its range; using %i", name, stored, used));
    return used;
}

int readKeepingOr(QSettings& settings, const char* name, int fallback, std::initializer_list<int> kept,
                  int replacement)
{
    // A missing key and an unknown value can end differently: the first gives fallback, the second
    // replacement. With {0} kept and 1 as replacement, every value but 0 reads as 1, and only
    // values other than 0 and 1 are reported.
    return readInRange(settings, name, fallback,
                       [kept, replacement](int value) { return keepOr(value, kept, replacement); });
}

// 0 off, 1 on; anything else reads as the default.
int readSwitch(QSettings& settings, const char* name, int fallback)
{
    return readInRange(settings, name, fallback,
                       [fallback](int value) { return value == 0 || value == 1 ? value : fallback; });
}

// Ties a key of the store to the int field it fills, so that one loop in load() can read all the
// switches.
struct SwitchKey
{
    const char* name;
    int MPreferences::*field;
};

// Only load() walks this table; store() names each key again in a call of its own. A new switch
// therefore needs an entry here, a write there and a default in init(). The names are those in
// users' stores: with one changed, the value stored under the old name is no longer found.
const SwitchKey kSwitchKeys[] = {
    {"Scramble", &MPreferences::m_scramble},
    {"PageNum", &MPreferences::m_pageNumbers},
    {"ShowTips", &MPreferences::m_showTips},
    {"MultiThreaded", &MPreferences::m_multiThreaded},
    {"ShowNotifications", &MPreferences::m_showNotifications},
    {"Auto check for updates", &MPreferences::m_autoCheckForUpdates},
    {"WarnOnHeadingClick", &MPreferences::m_warnOnHeadingClick},
    {"ShowReadOnlyNotice", &MPreferences::m_showReadOnlyNotice},
    {"ShowPunchHoles", &MPreferences::m_showPunchHoles},
    {"NameLine", &MPreferences::m_nameLine},
    {"DateLine", &MPreferences::m_dateLine},
    {"PeriodLine", &MPreferences::m_periodLine},
    {"Version", &MPreferences::m_version},
    {"AdditionalLine", &MPreferences::m_additionalLine},
    {"LargeToolbarIcons", &MPreferences::m_largeToolbarIcons},
    {"OvreltRememberEmail", &MPreferences::m_ovreltRememberEmail},
    {"OvreltAutoSignOut", &MPreferences::m_ovreltAutoSignOut},
    {"DefaultPageOrientation", &MPreferences::m_defaultPageOrientation},
};

// The key a margin is stored under, so that the report names the entry at fault.
const char* marginKey(MPageMargins::Side side)
{
    switch (side) {
    case MPageMargins::Side::left:
        return "Left";
    case MPageMargins::Side::top:
        return "Top";
    case MPageMargins::Side::right:
        return "Right";
    case MPageMargins::Side::bottom:
        return "Bottom";
    case MPageMargins::Side::none:
        break;
    }
    return "";
}

// Writes one date without touching the rest of the record, so preferences changed in memory but
// not yet stored stay out of the store. The sync hands the date over at once.
void writeDate(const char* name, const QDate& date)
{
    QSettings settings;
    settings.beginGroup(key(kDefaultsGroup));
    settings.setValue(key(name), date);
    settings.endGroup();
    settings.sync();
}

// Takes the reader as a parameter so that the key and the conversion are the same here as in
// load().
QDate reloadDate(QDate (*read)(QSettings&))
{
    QSettings settings;
    settings.beginGroup(key(kDefaultsGroup));
    const QDate date = read(settings);
    settings.endGroup();
    return date;
}

} // namespace

// These values are also what load() falls back on, so each must pass load()'s own checks. The
// texts are translated at the time of the call and do not follow a later change of language. The
// two check dates are not touched.
void MPreferences::init()
{
    m_colorScheme = MColorSchemePreference::followSystem;
    m_greatIntStyle = MGreatestIntStyle::floorBrackets;
    m_combinatoricsStyle = MCombinatoricsStyle::subscriptNotation;
    m_vectorNotationStyle = MVectorNotationStyle::bold;
    m_units = MUnits::either;
    m_variablePreference = MVariablePreference::topicDefault;
    m_lineThickness = 1.0;
    m_letters = kDefaultLetters;
    m_layoutTechnique = MLayoutTechnique::spacious;
    m_scramble = 1;
    m_showReadOnlyNotice = 1;
    m_mergeMethod = MMergeMethod::askEveryTime;
    m_autoCheckForUpdates = 1;
    m_showNotifications = 1;
    m_showTips = 1;
    m_multiThreaded = 1;
    m_warnOnHeadingClick = 1;
    m_sortBy = 0;
    m_useHttps = 0;
    m_largeToolbarIcons = 0;
    m_defaultPageSize = QPageSize::Letter;
    m_defaultPageOrientation = 0;
    // Left, top, right and bottom in twips: 0.675, 0.4, 0.5 and 0.3 inches. load() falls back on
    // them without testing them again, so they must keep the page setup's rules on each paper size
    // and orientation.
    m_defaultMargins = CRect(972, 576, 720, 432);
    m_subtitle = CString(g.programInfo().getTranslatedName());
    m_title = CString(QCoreApplication::translate("MPreferences", "Assignment"));
    m_nameLineLabel = CString(QCoreApplication::translate("MPreferences", "Name", "Name of student"));
    m_dateLineLabel = CString(QCoreApplication::translate("MPreferences", "Date"));
    m_periodLineLabel =
        CString(QCoreApplication::translate("MPreferences", "Period", "Period of school, ie period 2"));
    m_additionalLineLabel = CString();
    m_nameLine = 1;
    m_dateLine = 1;
    m_periodLine = 1;
    m_version = 1;
    m_additionalLine = 0;
    m_numChoices = 4;
    m_noneOfThese = MUseNoneOfThese::never;
    m_showPunchHoles = 0;
    m_pageNumbers = 1;
    m_ovreltRememberEmail = 1;
    m_ovreltAutoSignOut = 0;
    m_lastRunVersion = CString();
}

void MPreferences::load()
{
    QSettings settings;
    load(settings);
}

void MPreferences::load(QList<CString>& problems)
{
    // The previous target is put back afterwards, so a load inside another one that collects its
    // problems does not redirect the outer one's later lines.
    QList<CString>* const outer = std::exchange(t_loadProblems, &problems);
    load();
    t_loadProblems = outer;
}

void MPreferences::load(QSettings& settings)
{
    // A separate record supplies the fallbacks, so a missing key gives the program's default and
    // not whatever this record held before the call.
    MPreferences defaults;
    defaults.init();
    settings.beginGroup(key(kDefaultsGroup));

    m_letters = readText(settings, "Letters", defaults.m_letters);
    // Tested as a whole: one bad character discards all the letters, since a partly repaired set
    // would number the choices in a way nobody chose.
    if (!areValidLetters(m_letters)) {
        reportLoadProblem(formatString("Preferences - \"Letters\" holds no valid answer letters; using %s",
                          kDefaultLetters));
        m_letters = kDefaultLetters;
    }
    m_subtitle = readText(settings, "Subtitle", defaults.m_subtitle);
    m_title = readText(settings, "Title", defaults.m_title);
    m_nameLineLabel = readText(settings, "NameLineLabel", defaults.m_nameLineLabel);
    m_dateLineLabel = readText(settings, "DateLineLabel", defaults.m_dateLineLabel);
    m_periodLineLabel = readText(settings, "PeriodLineLabel", defaults.m_periodLineLabel);
    m_additionalLineLabel = readText(settings, "AdditionalLineLabel", defaults.m_additionalLineLabel);
    m_lastRunVersion = readText(settings, "LastRunVersion", defaults.m_lastRunVersion);

    m_numChoices = readInRange(settings, "NumChoices", defaults.m_numChoices,
                               [](int count) { return std::clamp(count, leastChoices, mostChoices); });
    // Read as they stand; they can be judged only together with the paper size and orientation,
    // which are read further down.
    m_defaultMargins.left = readInt(settings, "Left", defaults.m_defaultMargins.left);
    m_defaultMargins.right = readInt(settings, "Right", defaults.m_defaultMargins.right);
    m_defaultMargins.top = readInt(settings, "Top", defaults.m_defaultMargins.top);
    m_defaultMargins.bottom = readInt(settings, "Bottom", defaults.m_defaultMargins.bottom);
    // Includes the page orientation, so this loop must run before the margins are tested.
    for (const SwitchKey& entry : kSwitchKeys)
        this->*entry.field = readSwitch(settings, entry.name, defaults.*entry.field);
    // In hundredths; a pen scaled beyond the thickest choice hides what it draws, and beyond Qt's range is
    // not drawn at all.
    const int thinnest = roundToHundredths(lineThicknessChoices[0]);
    const int thickest = roundToHundredths(std::end(lineThicknessChoices)[-1]);
    // Clamped while still a whole number and divided by 100.0 afterwards, so that a stored 125
    // gives 1.25, not 1.
    m_lineThickness =
        readInRange(settings, "LineThickness", roundToHundredths(defaults.m_lineThickness),
                    [=](int hundredths) { return std::clamp(hundredths, thinnest, thickest); }) /
        100.0;

    m_lastUpdateCheck = readLastUpdateCheck(settings);
    m_nextNotificationCheck = readNextNotificationCheck(settings);

    // Converted by QVariant, so true, false, 1 and 0 are all understood whether stored as text or
    // as a number, and nothing is reported for this key.
    m_layoutTechnique =
        settings.value(key("TightLayout"), defaults.m_layoutTechnique == MLayoutTechnique::tight).toBool()
            ? MLayoutTechnique::tight
            : MLayoutTechnique::spacious;
    // An unknown value becomes singleBracket although a missing key gives floorBrackets. A stored
    // singleBracket is not in the list either, but it is replaced by itself and so not reported.
    m_greatIntStyle = readKeepingOr(settings, "GreatIntStyle", defaults.m_greatIntStyle,
                                    {MGreatestIntStyle::hollowBracket, MGreatestIntStyle::floorBrackets},
                                    MGreatestIntStyle::singleBracket);
    m_combinatoricsStyle =
        readKeepingOr(settings, "CombinatoricsStyle", defaults.m_combinatoricsStyle, {0}, 1);
    m_vectorNotationStyle = readKeepingOr(settings, "VectorStyle", defaults.m_vectorNotationStyle, {0}, 1);
    m_variablePreference =
        readKeepingOr(settings, "VariablePreference", defaults.m_variablePreference, {0}, 1);
    m_sortBy = readKeepingOr(settings, "Sort By", defaults.m_sortBy, {0}, 1);
    m_units = readKeepingOr(settings, "Units", defaults.m_units, {MUnits::either, MUnits::metric},
                            MUnits::imperial);
    m_useHttps = readKeepingOr(settings, "UseHttps", 0, {0, 1, 2}, 0);
    // The value for cancelled is an answer of getMergeMethod() and not a preference; found in the
    // store, it is reported and read as endToEnd.
    m_mergeMethod =
        readKeepingOr(settings, "MergeMethod", defaults.m_mergeMethod,
                      {MMergeMethod::groupSimilarTopics, MMergeMethod::askEveryTime}, MMergeMethod::endToEnd);
    // The newer key wins when both exist, as store() writes only that one and leaves the older in
    // place.
    const char* sizeKey = settings.contains(key("DefaultPageSize2")) ? "DefaultPageSize2" : "DefaultPageSize";
    // With neither key present the code is 2, which reads as Letter.
    const int sizeCode = readInt(settings, sizeKey, 2);
    m_defaultPageSize = pageSizeFromInt(sizeCode);
    // pageSizeFromInt() turns unknown codes into Letter without a word, so they are looked for
    // here. The -1 can mark them because no valid code is negative. Without the test for the key,
    // the message could speak of a value that is not stored.
    if (settings.contains(key(sizeKey)) && keepOr(sizeCode, {0, 2, 3, 1001, 1002, 1003}, -1) < 0)
        reportLoadProblem(formatString("Preferences - \"%s\" holds %i, no paper size; using Letter", sizeKey, sizeCode));
    // The margins of every new document. Margins that break the page setup's rules were never chosen in
    // the dialog, so no part of them is trusted.
    const CSize paper =
        MPageMargins::paperTwips(QPageSize::PageSizeId(m_defaultPageSize), m_defaultPageOrientation == 1);
    // Needs the paper size and orientation set above. On upright Letter paper, 12240 wide, margins
    // of 7000 and 3000 leave 2240 of the 2880 required, and the wider, "Left", is named.
    const MPageMargins::Side offending = MPageMargins::offendingSide(paper, m_defaultMargins);
    if (offending != MPageMargins::Side::none) {
        // A reference, not a copy: the report must be composed before the defaults overwrite the
        // margins, or it would show the new values.
        const CRect& stored = m_defaultMargins;
        reportLoadProblem(formatString(
            "Preferences - margins (%i, %i, %i, %i) break the page setup's rules at \"%s\"; using "
            "the default margins",
            stored.left, stored.top, stored.right, stored.bottom, marginKey(offending)));
        m_defaultMargins = defaults.m_defaultMargins;
    }
    m_colorScheme = readKeepingOr(
        settings, "ColorScheme", defaults.m_colorScheme,
        {MColorSchemePreference::followSystem, MColorSchemePreference::light, MColorSchemePreference::dark},
        MColorSchemePreference::followSystem);
    m_noneOfThese =
        readKeepingOr(settings, "NoneOfThese", defaults.m_noneOfThese,
                      {MUseNoneOfThese::never, MUseNoneOfThese::sometimes, MUseNoneOfThese::always},
                      MUseNoneOfThese::always);
    settings.endGroup();
}

void MPreferences::store() const
{
    QSettings settings;
    store(settings);
    settings.sync();
}

// Each value is written in the form load() expects, such as hundredths for the line thickness and
// a truth value for the layout. A change of form on one side needs the same change on the other.
void MPreferences::store(QSettings& settings) const
{
    settings.beginGroup(key(kDefaultsGroup));
    const auto write = [&settings](const char* name, const QVariant& value) {
        storeSetting(settings, key(name), value);
    };
    write("NumChoices", m_numChoices);
    write("Letters", QString(m_letters));
    write("NoneOfThese", m_noneOfThese);
    write("Subtitle", QString(m_subtitle));
    write("Title", QString(m_title));
    write("Left", m_defaultMargins.left);
    write("Right", m_defaultMargins.right);
    write("Top", m_defaultMargins.top);
    write("Bottom", m_defaultMargins.bottom);
    write("Scramble", m_scramble);
    write("PageNum", m_pageNumbers);
    write("LineThickness", roundToHundredths(m_lineThickness));
    write("ShowTips", m_showTips);
    write("MultiThreaded", m_multiThreaded);
    write("ShowNotifications", m_showNotifications);
    write("TightLayout", m_layoutTechnique == MLayoutTechnique::tight);
    write("GreatIntStyle", m_greatIntStyle);
    write("CombinatoricsStyle", m_combinatoricsStyle);
    write("VectorStyle", m_vectorNotationStyle);
    write("Units", m_units);
    write("VariablePreference", m_variablePreference);
    write("Auto check for updates", m_autoCheckForUpdates);
    write("WarnOnHeadingClick", m_warnOnHeadingClick);
    write("ShowReadOnlyNotice", m_showReadOnlyNotice);
    write("Sort By", m_sortBy);
    write("NameLine", m_nameLine);
    write("DateLine", m_dateLine);
    write("PeriodLine", m_periodLine);
    write("Version", m_version);
    write("AdditionalLine", m_additionalLine);
    write("NameLineLabel", QString(m_nameLineLabel));
    write("DateLineLabel", QString(m_dateLineLabel));
    write("PeriodLineLabel", QString(m_periodLineLabel));
    write("AdditionalLineLabel", QString(m_additionalLineLabel));
    // The program that wrote the record, whatever the field holds.
    write("LastRunVersion", QString(g.programInfo().getVersion().print(2)));
    write("MergeMethod", m_mergeMethod);
    write("ShowPunchHoles", m_showPunchHoles);
    // The orientation is stored apart from the size, so this code stands for the upright paper.
    write("DefaultPageSize2", pageSizeToInt(QPageSize::PageSizeId(m_defaultPageSize)));
    write("DefaultPageOrientation", m_defaultPageOrientation);
    write("LargeToolbarIcons", m_largeToolbarIcons);
    write("OvreltRememberEmail", m_ovreltRememberEmail);
    write("OvreltAutoSignOut", m_ovreltAutoSignOut);
    // Left alone while unset, so that a choice written earlier survives; a value that is no choice goes.
    if (m_useHttps != 0)
        write("UseHttps", m_useHttps);
    else if (settings.contains(key("UseHttps")) && keepOr(readInt(settings, "UseHttps", 0), {1, 2}, 0) == 0)
        settings.remove(key("UseHttps"));
    write("ColorScheme", m_colorScheme);
    settings.endGroup();
}

// Returns the fixed preference, or asks when it is askEveryTime. The asker fills in two answers:
// the method for this merge, and the preference to keep for later ones, which stays askEveryTime
// unless the asker changes it. Only the field is updated; the new preference reaches the store
// when the caller calls store().
int MPreferences::getMergeMethod()
{
    if (m_mergeMethod != MMergeMethod::askEveryTime)
        return m_mergeMethod;
    int method = MMergeMethod::groupSimilarTopics;
    int remembered = MMergeMethod::askEveryTime;
    // Without an asker, or when it returns false, the preference is left alone, so the next merge
    // asks again.
    if (!s_mergeMethodAsker || !s_mergeMethodAsker(method, remembered))
        return MMergeMethod::cancelled;
    m_mergeMethod = remembered;
    return method;
}

void MPreferences::setMergeMethodAsker(MergeMethodAsker asker)
{
    // Replaces the asker for the whole program; null takes it away.
    s_mergeMethodAsker = asker;
}

// Builds a fresh heading from the defaults, so later changes to it do not reach the preferences.
MHeading MPreferences::getHeading() const
{
    MHeading heading;
    heading.m_subtitle = m_subtitle;
    heading.m_title = m_title;
    heading.m_nameLabel = m_nameLineLabel;
    heading.m_dateLabel = m_dateLineLabel;
    heading.m_periodLabel = m_periodLineLabel;
    heading.m_additionalLabel = m_additionalLineLabel;
    // The heading's version number starts at 1; m_version of the preferences is only the switch
    // that decides whether it is included.
    heading.m_version = 1;
    heading.m_includeName = m_nameLine != 0;
    heading.m_includeDate = m_dateLine != 0;
    heading.m_includePeriod = m_periodLine != 0;
    heading.m_includeAdditional = m_additionalLine != 0;
    heading.m_includeVersion = m_version != 0;
    return heading;
}

// Codes for the newer key only. A size other than A4 and Legal is written as Letter and so comes
// back as Letter.
int MPreferences::pageSizeToInt(QPageSize::PageSizeId size)
{
    switch (size) {
    case QPageSize::A4:
        return 1003;
    case QPageSize::Legal:
        return 1002;
    default:
        return 1001;
    }
}

QPageSize::PageSizeId MPreferences::pageSizeFromInt(int code)
{
    // 0 and 3 are the A4 and Legal codes of the older key.
    if (code == 1003 || code == 0)
        return QPageSize::A4;
    if (code == 1002 || code == 3)
        return QPageSize::Legal;
    return QPageSize::Letter;
}

QSize MPreferences::getToolbarIconSize() const
{
    return m_largeToolbarIcons ? QSize(32, 32) : QSize(16, 16);
}

CString MPreferences::getLetters() const
{
    // Tested at each call, because the field can be set without passing through load(). The field
    // itself is not corrected.
    return areValidLetters(m_letters) ? m_letters : CString(kDefaultLetters);
}

bool MPreferences::areValidLetters(const CString& letters)
{
    // One set of five, or two sets of five that may be parted by a blank, a hyphen and a blank as the
    // letters are typed ("ABCDE - FGHIJ"); numbering takes the first and the last five characters.
    const int length = letters.GetLength();
    // 10 is two sets with nothing between them, 13 two sets with the full separator of three
    // characters; 6 to 9 cannot hold two sets.
    if (length != 5 && (length < 10 || length > 13))
        return false;
    // Printable ASCII without the blank, so digits and signs count as letters too. The unsigned
    // type keeps bytes above 127 from turning negative.
    auto isLetter = [](unsigned char c) { return c > ' ' && c <= '~'; };
    // Checks five characters from each end in one pass. With length 5 both ends are the same set;
    // with 10 they cover the whole text.
    for (int i = 0; i < 5; ++i) {
        if (!isLetter(static_cast<unsigned char>(letters[i]))
            || !isLetter(static_cast<unsigned char>(letters[length - 1 - i])))
            return false;
    }
    if (length == 5 || length == 10)
        return true;
    // The separator between the sets: an optional blank, an optional hyphen, an optional blank.
    int i = 5;
    const int end = length - 5;
    if (i < end && letters[i] == ' ')
        ++i;
    if (i < end && letters[i] == '-')
        ++i;
    if (i < end && letters[i] == ' ')
        ++i;
    // The separator must be used up exactly. In "ABCDE - FGHIJ" i runs from 5 to 8, which is end;
    // in "ABCDE--FGHIJ" it stops at 6 while end is 7, and the letters are refused.
    return i == end;
}

// Expects the group to be open already, as load() and reloadDate() do. A missing or unreadable
// entry gives a null date.
QDate MPreferences::readLastUpdateCheck(QSettings& settings)
{
    return settings.value(key(kLastUpdateCheck)).toDate();
}

QDate MPreferences::readNextNotificationCheck(QSettings& settings)
{
    return settings.value(key(kNextNotificationCheck)).toDate();
}

// Field and store change together, because store() does not write this date.
void MPreferences::setLastUpdateCheck(const QDate& date)
{
    m_lastUpdateCheck = date;
    writeDate(kLastUpdateCheck, date);
}

void MPreferences::setNextNotificationCheck(const QDate& date)
{
    m_nextNotificationCheck = date;
    writeDate(kNextNotificationCheck, date);
}

// Fetches a date that another record or a second running program may have written since load(),
// leaving all other fields as they are.
void MPreferences::reloadLastUpdateCheck()
{
    m_lastUpdateCheck = reloadDate(&MPreferences::readLastUpdateCheck);
}

void MPreferences::reloadNextNotificationCheck()
{
    m_nextNotificationCheck = reloadDate(&MPreferences::readNextNotificationCheck);
}

// A copy for the drawing code; later changes to the preferences need a new call. The casts check
// nothing and rely on the fields holding values of their enumerations, as they do after init() or
// load().
MDrawingPreferences MPreferences::drawingPreferences() const
{
    MDrawingPreferences preferences;
    preferences.greatIntStyle = MGreatestIntStyle::Type(m_greatIntStyle);
    preferences.combinatoricsStyle = MCombinatoricsStyle::Type(m_combinatoricsStyle);
    // Every value but 0 counts as arrow, the same reading load() gives it.
    preferences.vectorStyle = m_vectorNotationStyle ? MVectorStyle::arrow : MVectorStyle::bold;
    preferences.lineThickness = m_lineThickness;
    return preferences;
}

// The overloads are told apart by the enumeration, so an int field must be cast before the call.
// The cast can carry a number outside the enumeration, which is why a return follows the switch.
CString MPreferences::toString(MGreatestIntStyle::Type style)
{
    switch (style) {
    case MGreatestIntStyle::singleBracket:
        return "SingleBracket";
    case MGreatestIntStyle::hollowBracket:
        return "HollowBracket";
    case MGreatestIntStyle::floorBrackets:
        return "Floor";
    }
    return "Unknown";
}

CString MPreferences::toString(MCombinatoricsStyle::Type style)
{
    switch (style) {
    case MCombinatoricsStyle::subscriptNotation:
        return "Subscript";
    case MCombinatoricsStyle::functionNotation:
        return "Function";
    }
    return "Unknown";
}

CString MPreferences::toString(MVectorNotationStyle::Type style)
{
    switch (style) {
    case MVectorNotationStyle::bold:
        return "Bold";
    case MVectorNotationStyle::arrow:
        return "Arrow";
    }
    return "Unknown";
}

CString MPreferences::toString(MUnits::Type units)
{
    switch (units) {
    case MUnits::either:
        return "Either";
    case MUnits::metric:
        return "Metric";
    case MUnits::imperial:
        return "Imperial";
    }
    return "Unknown";
}

CString MPreferences::toString(MVariablePreference::Type preference)
{
    switch (preference) {
    case MVariablePreference::topicDefault:
        return "TopicDefault";
    case MVariablePreference::preferX:
        return "PreferX";
    }
    return "Unknown";
}

// Fixed English words, not translated, unlike the labels set in init().
CString MPreferences::toString(MUseNoneOfThese::Type use)
{
    switch (use) {
    case MUseNoneOfThese::never:
        return "Never";
    case MUseNoneOfThese::sometimes:
        return "Sometimes";
    case MUseNoneOfThese::always:
        return "Always";
    }
    return "Unknown";
}
