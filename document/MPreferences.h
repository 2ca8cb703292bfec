#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "document/MPreferenceTypes.h"
#include "math/typeset/MDrawingPreferences.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtGui/QPageSize>

class MHeading;
class QSettings;
class QSize;

// The user's preference record, kept in group "Defaults" of the settings store. One instance lives in the
// global object, which loads it at start-up and installs it as the reader of the notations the expression
// drawing uses. It is changed only on the GUI thread; generation threads read it without a lock.
class MPreferences
{
public:
    // The numbers hold their defaults, the texts are empty and the dates invalid until init.
    MPreferences() = default;

    // Every field but the two dates to its default; the heading texts translated.
    void init();
    // Reads group "Defaults" of the application's settings store over the defaults. Every value is brought
    // into its range with one log line naming its key: enumerated values to their nearest meaning, counts
    // and the line thickness to the nearest end, switches and invalid letters to their default, and margins
    // that break the page setup's rules to the default margins.
    void load();
    void load(QSettings& settings);
    // The same, keeping its log lines in the list for a caller that loads before the log is open.
    void load(QList<CString>& problems);
    // Writes only the values the store does not hold yet; store() then syncs the store, the other leaves
    // that to the caller, so that one write of the file can take what several records store.
    void store() const;
    void store(QSettings& settings) const;

    // 0 group similar topics, 1 end to end, 3 cancelled. Asks the user when the record says to ask every
    // time; an "always" answer is kept in the record (stored with the next store).
    int getMergeMethod();
    // Runs the merge dialog: true when accepted, with the method chosen and the choice to remember (the
    // method, or 2 to ask again). Installed by a layer that has the dialog; without one the question
    // counts as cancelled.
    using MergeMethodAsker = bool (*)(int& method, int& rememberedChoice);
    static void setMergeMethodAsker(MergeMethodAsker asker);

    MHeading getHeading() const;
    // The page-size codes of the settings store and the document file.
    static int pageSizeToInt(QPageSize::PageSizeId size);
    static QPageSize::PageSizeId pageSizeFromInt(int code);
    QSize getToolbarIconSize() const;

    // The answer-choice letters in use: the stored ones when they are valid, else "ABCDE".
    CString getLetters() const;
    // Five printable ASCII characters other than a blank, or two such sets of five that an optional blank,
    // an optional hyphen and an optional blank may part ("ABCDE - FGHIJ", "ABCDE-FGHIJ", "ABCDEFGHIJ").
    static bool areValidLetters(const CString& letters);

    static QDate readLastUpdateCheck(QSettings& settings);
    static QDate readNextNotificationCheck(QSettings& settings);
    // Each sets the date and writes that one key at once.
    void setLastUpdateCheck(const QDate& date);
    void setNextNotificationCheck(const QDate& date);
    void reloadLastUpdateCheck();
    void reloadNextNotificationCheck();

    MDrawingPreferences drawingPreferences() const;

    // The ranges the preferences dialog offers, which loading holds stored values to.
    static constexpr int leastChoices = 2;
    static constexpr int mostChoices = 5;
    // "Normal", "Bolder", "Boldest": a stored thickness is held between the first and the last.
    static constexpr double lineThicknessChoices[] = {1.0, 1.4, 2.0};

    // The names sent to the online service and written to logs; "Unknown" for other values.
    static CString toString(MGreatestIntStyle::Type style);
    static CString toString(MCombinatoricsStyle::Type style);
    static CString toString(MVectorNotationStyle::Type style);
    static CString toString(MUnits::Type units);
    static CString toString(MVariablePreference::Type preference);
    static CString toString(MUseNoneOfThese::Type use);

    int m_colorScheme = MColorSchemePreference::followSystem;
    int m_greatIntStyle = MGreatestIntStyle::floorBrackets;
    int m_combinatoricsStyle = MCombinatoricsStyle::subscriptNotation;
    int m_vectorNotationStyle = MVectorNotationStyle::bold;
    int m_units = MUnits::either;
    int m_variablePreference = MVariablePreference::topicDefault;
    // Scales the pens of diagrams and graphs; stored in hundredths.
    double m_lineThickness = 1.0;
    CString m_letters;
    int m_layoutTechnique = MLayoutTechnique::spacious;
    int m_scramble = 1;
    int m_showReadOnlyNotice = 1;
    int m_mergeMethod = MMergeMethod::askEveryTime;
    int m_autoCheckForUpdates = 1;
    int m_showNotifications = 1;
    int m_showTips = 1;
    int m_multiThreaded = 1;
    int m_warnOnHeadingClick = 1;
    // 0 index order, 1 suggested order.
    int m_sortBy = 0;
    // 0 not set, 1 yes, 2 never.
    int m_useHttps = 0;
    int m_largeToolbarIcons = 0;
    int m_defaultPageSize = QPageSize::Letter;
    // 0 portrait, 1 landscape.
    int m_defaultPageOrientation = 0;
    // Twips from each page edge.
    CRect m_defaultMargins{972, 576, 720, 432};
    CString m_subtitle;
    CString m_title;
    CString m_nameLineLabel;
    CString m_dateLineLabel;
    CString m_periodLineLabel;
    CString m_additionalLineLabel;
    int m_nameLine = 1;
    int m_dateLine = 1;
    int m_periodLine = 1;
    int m_version = 1;
    int m_additionalLine = 0;
    int m_numChoices = 4;
    int m_noneOfThese = MUseNoneOfThese::never;
    int m_showPunchHoles = 0;
    int m_pageNumbers = 1;
    int m_ovreltRememberEmail = 1;
    int m_ovreltAutoSignOut = 0;
    CString m_lastRunVersion;
    QDate m_lastUpdateCheck;
    QDate m_nextNotificationCheck;
};
