/*
 * Drives the heading page against a local MPreferences record and checks what ends up in that
 * record. The page works on the record through a pointer, so an edit shows up there at once, with
 * no accept step in between. A label text switches its line on or off until the user clicks that
 * line's box; from then on the switch no longer follows the text. The title and subtitle have no
 * such effect on the lines. The last test makes the same edits on form nodes instead of Qt widgets
 * and expects the same record.
 */
#include "preferences/MPreferencePageHeading.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/MPreferences.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace {

// Returned by value, so a test can alter its record without touching another one. The tests count
// on the defaults from init(): the name, date and period lines and the version number are on, the
// additional line is off.
MPreferences initialisedRecord()
{
    MPreferences preferences;
    preferences.init();
    return preferences;
}

// What the user's typing does: the text changes and textEdited is raised.
QCheckBox* box(QWidget* page, char const* name)
{
    // The name must belong to an existing check box, because findChild returns null otherwise and
    // the callers use the result directly.
    return page->findChild<QCheckBox*>(QString::fromLatin1(name));
}

} // namespace

TEST(MPreferencePageTest, BasePageAcceptsAndRestoresNothing)
{
    MPreferences preferences = initialisedRecord();
    // Three differs from the default of four, so a base page that reset the record would be
    // noticed.
    preferences.m_numChoices = 3;
    MPreferencePage page(&preferences, nullptr);
    EXPECT_TRUE(page.okToAccept());
    page.restoreDefaults();
    EXPECT_EQ(preferences.m_numChoices, 3);
}

TEST(MPreferencePageHeadingTest, ShowsTheRecordAndTitlesNeverMoveASwitch)
{
    useEmptyTemporarySettings();
    MPreferences preferences = initialisedRecord();
    preferences.m_title = CString("Quiz");
    preferences.m_additionalLineLabel = CString("Class");
    // Both switches are set to the opposite of their defaults, which proves that the page reads
    // the record and not a fixed starting state.
    preferences.m_additionalLine = 1;
    preferences.m_dateLine = 0;
    MPreferencePageHeading page(&preferences, nullptr);
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("titleLineEdit"))->text(), QStringLiteral("Quiz"));
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("additionalLineEdit"))->text(), QStringLiteral("Class"));
    EXPECT_TRUE(box(&page, "showAdditionalLine")->isChecked());
    EXPECT_FALSE(box(&page, "showDateLine")->isChecked());
    EXPECT_TRUE(box(&page, "showVersionNumber")->isChecked());

    // An empty label would switch its own line off, but an empty title must leave all three line
    // switches below as they were. The subtitle's first letter lies outside ASCII and so also
    // checks the conversion to CString and back.
    typeInto(&page, "titleLineEdit", QString());
    typeInto(&page, "subtitleLineEdit", QStringLiteral("Ünit 4"));
    EXPECT_EQ(QString(preferences.m_title), QString());
    EXPECT_EQ(QString(preferences.m_subtitle), QStringLiteral("Ünit 4"));
    EXPECT_EQ(preferences.m_nameLine, 1);
    EXPECT_EQ(preferences.m_dateLine, 0);
    EXPECT_EQ(preferences.m_additionalLine, 1);

    box(&page, "showVersionNumber")->click();
    EXPECT_EQ(preferences.m_version, 0);
}

TEST(MPreferencePageHeadingTest, ALabelLineFollowsItsTextUntilItsSwitchIsClicked)
{
    useEmptyTemporarySettings();
    struct Row
    {
        char const* name;
        // An empty function tests as false, so a row without clicks goes straight to the typing.
        std::function<void(QWidget*)> clicks;  // before the typing
        char const* edit;
        QString text;
        // A pointer to member lets each row name the switch it expects to move; it is read with
        // preferences.*row.line.
        int MPreferences::*line;
        int expected;
    };
    const Row rows[] = {
        {"a word turns the additional line on", {}, "additionalLineEdit", QStringLiteral("Class"),
         &MPreferences::m_additionalLine, 1},
        {"clearing the period label turns it off", {}, "periodLineEdit", QString(), &MPreferences::m_periodLine, 0},
        {"blanks count as text", {}, "additionalLineEdit", QStringLiteral("   "), &MPreferences::m_additionalLine, 1},
        {"a clicked switch stays off", [](QWidget* page) { box(page, "showNameLine")->click(); }, "nameLineEdit",
         QStringLiteral("Student"), &MPreferences::m_nameLine, 0},
        {"a switch clicked twice stays on", [](QWidget* page) {
             // The first click turns the date line off and the second turns it on again. The value
             // is back at 1, but the switch now counts as clicked, so clearing the label no longer
             // turns the line off.
             box(page, "showDateLine")->click();
             box(page, "showDateLine")->click();
         },
         "dateLineEdit", QString(), &MPreferences::m_dateLine, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A clicked switch stays clicked for as long as its page is used, so each row needs its
        // own page and record.
        MPreferences preferences = initialisedRecord();
        MPreferencePageHeading page(&preferences, nullptr);
        if (row.clicks)
            row.clicks(&page);
        typeInto(&page, row.edit, row.text);
        EXPECT_EQ(preferences.*row.line, row.expected);
        // Maps the edited field to the box of the same line. The last branch takes whatever is
        // left, which is the date line here, so a row with a new field needs a branch of its own.
        const char* boxName = std::string(row.edit) == "additionalLineEdit" ? "showAdditionalLine"
                              : std::string(row.edit) == "periodLineEdit"   ? "showPeriodLine"
                              : std::string(row.edit) == "nameLineEdit"     ? "showNameLine"
                                                                            : "showDateLine";
        // The box and the record must agree; checking only the record would miss a box that was
        // not redrawn.
        EXPECT_EQ(box(&page, boxName)->isChecked(), row.expected == 1);
    }

    // Deleting the word again turns the line back off.
    MPreferences preferences = initialisedRecord();
    MPreferencePageHeading page(&preferences, nullptr);
    typeInto(&page, "additionalLineEdit", QStringLiteral("Class"));
    typeInto(&page, "additionalLineEdit", QString());
    EXPECT_EQ(preferences.m_additionalLine, 0);
    EXPECT_EQ(QString(preferences.m_additionalLineLabel), QString());
}

TEST(MPreferencePageHeadingTest, RestoreDefaultsResetsOnlyTheHeadingAndKeepsTheClickedSwitches)
{
    useEmptyTemporarySettings();
    MPreferences preferences = initialisedRecord();
    // These two values belong to other pages and differ from their defaults of 4 and 0. A restore
    // that simply ran init() on the whole record would change them.
    preferences.m_numChoices = 2;
    preferences.m_units = 1;
    MPreferencePageHeading page(&preferences, nullptr);
    // Turns the name line off and marks its switch as clicked. The restore has to undo the first
    // and keep the second.
    box(&page, "showNameLine")->click();
    typeInto(&page, "titleLineEdit", QStringLiteral("Quiz"));
    typeInto(&page, "additionalLineEdit", QStringLiteral("Class"));
    box(&page, "showVersionNumber")->click();

    page.restoreDefaults();
    // Compared with a fresh record, so the default title need not be spelled out here.
    const MPreferences defaults = initialisedRecord();
    EXPECT_EQ(QString(preferences.m_title), QString(defaults.m_title));
    EXPECT_EQ(QString(preferences.m_additionalLineLabel), QString());
    EXPECT_EQ(preferences.m_nameLine, 1);
    EXPECT_EQ(preferences.m_additionalLine, 0);
    EXPECT_EQ(preferences.m_version, 1);
    EXPECT_TRUE(box(&page, "showNameLine")->isChecked());
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("titleLineEdit"))->text(), QString(defaults.m_title));
    EXPECT_EQ(preferences.m_numChoices, 2);
    EXPECT_EQ(preferences.m_units, 1);

    // The name switch was clicked before: its line no longer follows the label.
    typeInto(&page, "nameLineEdit", QString());
    EXPECT_EQ(preferences.m_nameLine, 1);
    saveDialogPicture(&page, QStringLiteral("MPreferencePageHeading"));
}

TEST(MPreferencePageHeadingTest, NodeNotificationsStoreWhatTheQtSlotsStore)
{
    useEmptyTemporarySettings();
    // Two records receive the same three edits, one through Qt widgets and one through nodes, and
    // are compared at the end.
    MPreferences viaQt = initialisedRecord();
    {
        MPreferencePageHeading page(&viaQt, nullptr);
        typeInto(&page, "periodLineEdit", QString());
        typeInto(&page, "subtitleLineEdit", QStringLiteral("Unit 5"));
        box(&page, "showVersionNumber")->click();
    }

    MPreferences viaNodes = initialisedRecord();
    // The mode is global and has to be set before the page is built, since it decides whether the
    // page gets Qt widgets. It goes back only after the page's block has ended, so later tests get
    // widgets again.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MPreferencePageHeading page(&viaNodes, nullptr);
        EXPECT_EQ(page.findChild<QLineEdit*>(), nullptr);
        VnForm* form = vn_formFor(&page);
        ASSERT_NE(form, nullptr);
        VnWidget* period = form->root()->findByName(QStringLiteral("periodLineEdit"));
        VnWidget* subtitle = form->root()->findByName(QStringLiteral("subtitleLineEdit"));
        VnWidget* version = form->root()->findByName(QStringLiteral("showVersionNumber"));
        ASSERT_TRUE(period && subtitle && version);
        period->setText(QString());
        // Here the test changes the node first and then reports the change itself. The page reads
        // the node's state when told, so the order matters.
        page.vnWidgetChanged(period, false);
        subtitle->setText(QStringLiteral("Unit 5"));
        page.vnWidgetChanged(subtitle, false);
        version->setChecked(false);
        page.vnWidgetChanged(version, true);
        // Clearing the label through its node also has to clear the node of the line's box, as the
        // widgets do.
        EXPECT_FALSE(form->root()->findByName(QStringLiteral("showPeriodLine"))->isChecked());
    }
    vn_setUiMode(VnUiQtWidgets);

    EXPECT_EQ(viaNodes.m_periodLine, viaQt.m_periodLine);
    // Equal records alone would also result if neither route stored anything; the fixed 0 rules
    // that out.
    EXPECT_EQ(viaNodes.m_periodLine, 0);
    EXPECT_EQ(QString(viaNodes.m_periodLineLabel), QString(viaQt.m_periodLineLabel));
    EXPECT_EQ(QString(viaNodes.m_subtitle), QString(viaQt.m_subtitle));
    EXPECT_EQ(viaNodes.m_version, viaQt.m_version);
    EXPECT_EQ(viaNodes.m_version, 0);
}
