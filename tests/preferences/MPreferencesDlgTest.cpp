/*
 * Tests the preferences dialog as a whole. Its pages edit a working record, and only accept()
 * carries that over to the live record, the settings and the open document. Accepting first asks
 * each page in turn whether it agrees, and a refusal stops everything. Depending on what changed,
 * the document takes a new heading, is marked modified or only sends its change signal, and the
 * online client is told. The live record and the document are shared by all tests here, so the
 * fixture resets them and counts the signals and notices.
 */
#include "preferences/MPreferencesDlg.h"

#include "preferences/MPreferencePage.h"
#include "preferences/MPreferencePageGeneral.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QMetaMethod>
#include <QtCore/QSettings>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

// Kept outside the fixture because the notifier lambda captures nothing.
int g_onlineNotices = 0;

// As the user types: the text, then the edit signal that setText does not send.
// A clean live record, an empty document that is not modified, and a store that is empty.
class MPreferencesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useEmptyTemporarySettings();
        g.preferences().init();
        // Applies the light scheme and then records the same number, so that the live scheme and
        // the record agree when a dialog opens.
        g.applyColorSchemePreference(1);
        g.preferences().m_colorScheme = 1;
        // The document starts with exactly the default heading. Accepting replaces the document's
        // heading only while the two are equal.
        g.document()->setHeading(g.preferences().getHeading());
        g.document()->setModifiedFlag(false);
        g_onlineNotices = 0;
        MPreferencesDlg::setOnlineNotifier([] { ++g_onlineNotices; });
        // Cleared after the calls above, so a key found later was written by the dialog and not by
        // the setup.
        QSettings().clear();
        // Connected after the heading is set, so that the setup is not counted as a change.
        m_listener = g.document()->docChangedSignal.connect([this] { ++m_changes; });
        m_changes = 0;
    }
    void TearDown() override
    {
        // The listener holds this fixture's address and has to be removed before the fixture is
        // destroyed.
        g.document()->docChangedSignal.disconnect(m_listener);
        MPreferencesDlg::setOnlineNotifier(nullptr);
        g.preferences().init();
        g.applyColorSchemePreference(0);
    }

    std::int64_t m_listener = 0;
    int m_changes = 0;
};

// A page that counts the times it is asked and accepts or refuses, standing in for one with input.
class MAskedPage : public MPreferencePage
{
public:
    // The count lives in an int of the test, so it can be read without reaching into the page; it
    // must exist for as long as the page may be asked. The base class gets neither a record nor a
    // parent.
    MAskedPage(int* asked, bool accepts)
        : MPreferencePage(nullptr, nullptr)
        , m_asked(asked)
        , m_accepts(accepts)
    {
    }
    bool okToAccept() override
    {
        ++*m_asked;
        return m_accepts;
    }
    int* m_asked;
    bool m_accepts;
};

} // namespace

TEST_F(MPreferencesDlgTest, EightTitledPagesAndOnlyValidIndicesTurnThem)
{
    MPreferencesDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    QStringList slots;
    const QMetaObject* meta = dialog.metaObject();
    // Starting at methodOffset() skips the slots inherited from the Qt classes. The list below
    // must therefore name exactly the slots this dialog declares, in their order of declaration.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            slots << QString::fromLatin1(meta->method(i).methodSignature());
    }
    EXPECT_EQ(slots, (QStringList{QStringLiteral("accept()"), QStringLiteral("onRestoreDefaults_clicked()"),
                                  QStringLiteral("wasAccepted()")}));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listWidget"));
    EXPECT_FALSE(list->showDropIndicator());
    EXPECT_EQ(list->spacing(), 2);
    EXPECT_EQ(dialog.vnPageCount(), 8);
    EXPECT_EQ(dialog.vnPageTitles(),
              (QStringList{QStringLiteral("General"), QStringLiteral("Default Heading"),
                           QStringLiteral("Multiple Choice"), QStringLiteral("Default Page Settings"),
                           QStringLiteral("Question Layout"), QStringLiteral("Notation"),
                           QStringLiteral("Units and Variables"), QStringLiteral("Tandrel")}));
    // The stack shows the first page while the list has no row yet.
    EXPECT_EQ(dialog.vnCurrentPage(), 0);
    EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("listWidget"))->currentRow(), -1);
    EXPECT_NE(qobject_cast<MPreferencePageGeneral*>(dialog.vnPageWidget(0)), nullptr);
    EXPECT_EQ(dialog.vnPageWidget(8), nullptr);
    EXPECT_EQ(dialog.vnPageWidget(-1), nullptr);

    dialog.vnSetCurrentPage(3);
    EXPECT_EQ(dialog.vnCurrentPage(), 3);
    EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("listWidget"))->currentRow(), 3);
    // An index outside 0 to 7 is ignored and not clamped: the dialog stays on page 3 for both -1
    // and 8.
    dialog.vnSetCurrentPage(-1);
    EXPECT_EQ(dialog.vnCurrentPage(), 3);
    dialog.vnSetCurrentPage(8);
    EXPECT_EQ(dialog.vnCurrentPage(), 3);
    // Choosing a row shows its page.
    dialog.findChild<QListWidget*>(QStringLiteral("listWidget"))->setCurrentRow(5);
    EXPECT_EQ(dialog.vnCurrentPage(), 5);
    EXPECT_EQ(dialog.vnPageWidget(5)->objectName(), QStringLiteral("MPreferencePageFunctions"));

    dialog.resize(700, 520);
    for (int i = 0; i < 8; ++i) {
        dialog.vnSetCurrentPage(i);
        saveDialogPicture(&dialog, QStringLiteral("MPreferencesDlg page %1").arg(i));
    }
}

TEST_F(MPreferencesDlgTest, CancelAfterDarkShowsTheLiveSchemeAndChangesNothing)
{
    MColorSchemeService& schemes = MColorSchemeService::instance();
    MPreferencesDlg dialog(nullptr);
    auto* combo = dialog.vnPageWidget(0)->findChild<QComboBox*>(QStringLiteral("colorSchemeCombo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 1);
    // Choosing dark takes effect at once, while the dialog is still open. That is why cancelling
    // has to do more than drop the working record.
    combo->setCurrentIndex(2);
    EXPECT_EQ(schemes.colorScheme(), VnColorScheme::Dark);
    saveDialogPicture(&dialog, QStringLiteral("MPreferencesDlg dark"));
    typeInto(dialog.vnPageWidget(1), "titleLineEdit", QStringLiteral("Quiz"));
    // Has to bring the light scheme back from the live record, which still says 1, and must leave
    // the settings without any of the edits.
    dialog.reject();

    EXPECT_EQ(schemes.colorScheme(), VnColorScheme::Light);
    EXPECT_EQ(g.preferences().m_colorScheme, 1);
    EXPECT_EQ(QString(g.preferences().m_title), QString(MPreferences(g.preferences()).m_title));
    QSettings settings;
    EXPECT_FALSE(settings.contains(QStringLiteral("Defaults/ColorScheme")));
    EXPECT_FALSE(settings.contains(QStringLiteral("Defaults/Title")));
    EXPECT_FALSE(g.document()->isModified());
    EXPECT_EQ(m_changes, 0);
}

TEST_F(MPreferencesDlgTest, OkWithoutChangeStoresAndSetsTheLayoutWithoutModifying)
{
    // The document differs from the default layout, which is spacious. Accepting applies the
    // record's layout even when no page was touched, but as nothing changed in the record it
    // neither marks the document nor sends the signal.
    g.document()->setLayoutTechnique(MLayoutTechnique::tight);
    {
        MPreferencesDlg dialog(nullptr);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QSettings settings;
    EXPECT_TRUE(settings.contains(QStringLiteral("Defaults/NumChoices")));
    EXPECT_EQ(g.document()->getLayoutTechnique(), MLayoutTechnique::spacious);
    EXPECT_FALSE(g.document()->isModified());
    EXPECT_EQ(m_changes, 0);
    EXPECT_EQ(g_onlineNotices, 0);
}

TEST_F(MPreferencesDlgTest, TheDocumentsHeadingFollowsTheDefaultOnlyWhileItIsTheOldDefault)
{
    struct Row
    {
        char const* name;
        bool customised;
    };
    for (Row const& row : {Row{"still the default", false}, Row{"customised", true}}) {
        SCOPED_TRACE(row.name);
        // The previous row left "Unit 9" as the live default title, so each row starts from the
        // defaults again.
        g.preferences().init();
        // Left as it is, this heading equals the old default and follows to "Unit 9". With the
        // title "Chapter 4" it counts as the user's own and stays.
        MHeading heading = g.preferences().getHeading();
        if (row.customised)
            heading.m_title = CString("Chapter 4");
        g.document()->setHeading(heading);
        MPreferencesDlg dialog(nullptr);
        typeInto(dialog.vnPageWidget(1), "titleLineEdit", QStringLiteral("Unit 9"));
        dialog.accept();
        EXPECT_EQ(QString(g.preferences().m_title), QStringLiteral("Unit 9"));
        EXPECT_EQ(QString(g.document()->getHeading().m_title),
                  row.customised ? QStringLiteral("Chapter 4") : QStringLiteral("Unit 9"));
    }
}

TEST_F(MPreferencesDlgTest, LettersAndChoicesMarkModifiedLayoutOnlyNotifies)
{
    {
        MPreferencesDlg dialog(nullptr);
        // Writes to the working record directly, without the page that edits the letters; accept()
        // has to notice the difference by comparing records.
        dialog.workingRecord().m_letters = "VWXYZ";
        dialog.accept();
    }
    EXPECT_TRUE(g.document()->isModified());
    EXPECT_EQ(g.preferences().m_letters, "VWXYZ");
    // The document outlives each dialog, so the flag and the count are cleared before the next
    // case.
    g.document()->setModifiedFlag(false);
    m_changes = 0;

    {
        MPreferencesDlg dialog(nullptr);
        auto* numChoices = dialog.vnPageWidget(2)->findChild<QComboBox*>(QStringLiteral("numChoices"));
        // Row 1 of this box means three choices, down from the default of four.
        numChoices->setCurrentIndex(1);
        dialog.accept();
    }
    EXPECT_EQ(g.preferences().m_numChoices, 3);
    EXPECT_TRUE(g.document()->isModified());
    g.document()->setModifiedFlag(false);
    m_changes = 0;

    {
        MPreferencesDlg dialog(nullptr);
        dialog.vnPageWidget(4)->findChild<QRadioButton*>(QStringLiteral("tight"))->click();
        dialog.accept();
    }
    // A changed layout sends the signal exactly once, and the document still counts as unmodified.
    EXPECT_EQ(m_changes, 1);
    EXPECT_FALSE(g.document()->isModified());
    EXPECT_EQ(g.document()->getLayoutTechnique(), MLayoutTechnique::tight);

    // A blocked change signal stays silent.
    m_changes = 0;
    // The flag belongs to the shared document's signal, so it is lifted again below; otherwise
    // later tests would count no changes.
    g.document()->docChangedSignal.blocked = true;
    {
        MPreferencesDlg dialog(nullptr);
        // The block before left the layout at tight, so this is a real change that would send one
        // signal if it were not blocked.
        dialog.vnPageWidget(4)->findChild<QRadioButton*>(QStringLiteral("spacious"))->click();
        dialog.accept();
    }
    g.document()->docChangedSignal.blocked = false;
    EXPECT_EQ(m_changes, 0);
    EXPECT_EQ(g_onlineNotices, 0);
}

TEST_F(MPreferencesDlgTest, EachOnlineSwitchNotifiesTheClientOnce)
{
    struct Row
    {
        char const* name;
        int rememberEmail;
        int autoSignOut;
        int notices;
    };
    // Every row starts from 1 and 0. The switches are compared as on or off, so going from 1 to 7
    // is no change, and when both switches change the client still gets a single notice.
    const Row rows[] = {
        {"remember e-mail off", 0, 0, 1},
        {"automatic sign-out on", 1, 1, 1},
        {"another true value", 7, 0, 0},
        {"both", 0, 1, 1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Accepting the previous row overwrote the live record, so the starting values are set
        // again.
        g.preferences().m_ovreltRememberEmail = 1;
        g.preferences().m_ovreltAutoSignOut = 0;
        g_onlineNotices = 0;
        MPreferencesDlg dialog(nullptr);
        dialog.workingRecord().m_ovreltRememberEmail = row.rememberEmail;
        dialog.workingRecord().m_ovreltAutoSignOut = row.autoSignOut;
        dialog.accept();
        EXPECT_EQ(g_onlineNotices, row.notices);
    }
}

TEST_F(MPreferencesDlgTest, ARefusingPageIsShownAfterTheEarlierPagesWereAsked)
{
    MPreferencesDlg dialog(nullptr);
    int askedFirst = 0;
    int asked = 0;
    auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    // Goes in front of the eight real pages and moves each of them up by one index. The stack
    // takes ownership of both added pages.
    stack->insertWidget(0, new MAskedPage(&askedFirst, true));
    stack->addWidget(new MAskedPage(&asked, false));
    // The pages before the last one accept; the last one refuses and is shown.
    EXPECT_EQ(dialog.vnPageCount(), 10);
    // Starts away from the last page, so that ending on index 9 can only come from the refusal.
    dialog.vnSetCurrentPage(1);
    dialog.accept();
    EXPECT_EQ(askedFirst, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.vnCurrentPage(), 9);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // A page that refuses first keeps the later ones from being asked.
    dialog.vnSetCurrentPage(3);
    // With the extra page in front, index 3 is now Multiple Choice, which is index 2 in an
    // unchanged dialog.
    auto* custom = dialog.vnPageWidget(3)->findChild<QRadioButton*>(QStringLiteral("customLettersRadio"));
    typeInto(dialog.vnPageWidget(3), "customLetters", QStringLiteral("ABCD"));
    custom->click();
    dialog.vnSetCurrentPage(0);
    // Has to be arranged before accept(), because a message opened by the refusing page would
    // otherwise hold up the test.
    closeNextModalDialog(true);
    dialog.accept();
    QCoreApplication::processEvents();
    EXPECT_EQ(askedFirst, 2);
    // The first page was asked a second time, but the last one was not: the round ended at page 3.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.vnCurrentPage(), 3);
    // Neither refused attempt may have stored anything, not even the values of pages that agreed.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Defaults/NumChoices")));
}

TEST_F(MPreferencesDlgTest, RestoreDefaultsResetsOnlyTheCurrentPage)
{
    // Set before the dialog is built, because its working record starts with the live values. The
    // defaults are 2 and 4, so both can be seen to change.
    g.preferences().m_mergeMethod = 0;
    g.preferences().m_numChoices = 3;
    MPreferencesDlg dialog(nullptr);
    dialog.vnSetCurrentPage(0);
    dialog.vnRestoreDefaults();
    EXPECT_EQ(dialog.workingRecord().m_mergeMethod, 2);
    // The number of choices belongs to page 2 and must keep its 3 while page 0 is being reset.
    EXPECT_EQ(dialog.workingRecord().m_numChoices, 3);
    dialog.vnSetCurrentPage(2);
    dialog.vnRestoreDefaults();
    EXPECT_EQ(dialog.workingRecord().m_numChoices, 4);
    // The live record is untouched until OK.
    EXPECT_EQ(g.preferences().m_mergeMethod, 0);
}

TEST_F(MPreferencesDlgTest, TheDescriptionAloneHoldsTheSamePagesAndButtons)
{
    // The dialog and its pages are built without Qt widgets in this mode, so the page functions
    // have to work from the form alone.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MPreferencesDlg dialog(nullptr);
        VnForm* form = vn_formFor(&dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_className, QStringLiteral("MPreferencesDlg"));
        EXPECT_EQ(form->m_title, QStringLiteral("Preferences"));
        EXPECT_EQ(dialog.vnPageCount(), 8);
        // value() gives an empty string when the list is too short, so a missing page shows as a
        // failed comparison and not as a bad access.
        EXPECT_EQ(dialog.vnPageTitles().value(7), QStringLiteral("Tandrel"));
        EXPECT_EQ(dialog.vnCurrentPage(), 0);
        dialog.vnSetCurrentPage(6);
        EXPECT_EQ(dialog.vnCurrentPage(), 6);
        // Invalid indices are ignored here as well, as they are with widgets.
        dialog.vnSetCurrentPage(8);
        EXPECT_EQ(dialog.vnCurrentPage(), 6);
        // Each page has a form of its own next to the dialog's form, and it is looked up by the
        // page.
        EXPECT_EQ(vn_formFor(dialog.vnPageWidget(5))->m_className,
                  QStringLiteral("MPreferencePageFunctions"));
    }
    vn_setUiMode(VnUiQtWidgets);
}
