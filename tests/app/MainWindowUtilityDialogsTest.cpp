/*
 * Triggers menu actions by their object names and follows the modal dialogs they open.
 * ModalAnswers holds one callback for each expected dialog; the callback receives the dialog while
 * trigger() is still waiting, reads or edits it, and closes it. Checks placed after trigger()
 * therefore see the finished effect on the preferences, the document and its sets.
 */
#include "app/AppTestSupport.h"

#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "preferences/MPreferencesDlg.h"
#include "topics/nets/MNetsOfSolidsUtilityDlg.h"

#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>

namespace {

using UtilityDialogsTest = MainWindowFixture;

// Searches the window's whole object tree and gives null when no action has the name.
QAction* actionNamed(QWidget* window, char const* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST_F(UtilityDialogsTest, PreferencesOpensTheDialogAndOkRedrawsTheChangedHeading)
{
    QAction* preferences = actionNamed(window.get(), "actionPreferences");
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->text(), QStringLiteral("Preferences..."));
    QString seen;
    ModalAnswers answers({[&seen](QWidget* dialog) {
        // Noted before the cast, so that a wrong dialog is named by the comparison after
        // trigger().
        seen = QString::fromLatin1(dialog->metaObject()->className());
        auto* prefs = qobject_cast<MPreferencesDlg*>(dialog);
        ASSERT_NE(prefs, nullptr);
        // The edit goes to the dialog's working record, which reaches the stored preferences on
        // accept(); the cancelled run below shows that reject() drops it.
        prefs->workingRecord().m_title = "Unit Quiz";
        prefs->accept();
    }});
    preferences->trigger();
    EXPECT_EQ(answers.answered, 1);
    EXPECT_EQ(seen, QStringLiteral("MPreferencesDlg"));
    EXPECT_EQ(QString(g.preferences().m_title), QStringLiteral("Unit Quiz"));
    // OK has to reach the open document's heading as well as the stored preferences.
    EXPECT_EQ(QString(g.document()->getHeading().m_title), QStringLiteral("Unit Quiz"));

    // Cancel changes nothing.
    ModalAnswers cancel({[](QWidget* dialog) {
        auto* prefs = qobject_cast<MPreferencesDlg*>(dialog);
        ASSERT_NE(prefs, nullptr);
        prefs->workingRecord().m_title = "Other";
        prefs->reject();
    }});
    preferences->trigger();
    EXPECT_EQ(cancel.answered, 1);
    EXPECT_EQ(QString(g.preferences().m_title), QStringLiteral("Unit Quiz"));
}

TEST_F(UtilityDialogsTest, OkSetsANewNumberOfChoicesOnEverySet)
{
    MGenerator* first = addTestSet(3);
    MGenerator* second = addTestSet(2);
    // Adding the sets may leave a mark, so it is cleared here and the one tested at the end comes
    // from OK.
    document().setModifiedFlag(false);
    const int before = first->getNumChoices();
    ASSERT_GT(before, 0) << "the test topic asks multiple-choice questions";
    // The new number has to differ from the present one or the test would prove nothing: 3 becomes
    // 5, while 4 or 5 becomes 3.
    const int wanted = before == 3 ? 5 : 3;
    ModalAnswers answers({[wanted](QWidget* dialog) {
        auto* prefs = qobject_cast<MPreferencesDlg*>(dialog);
        ASSERT_NE(prefs, nullptr);
        prefs->workingRecord().m_numChoices = wanted;
        prefs->accept();
    }});
    actionNamed(window.get(), "actionPreferences")->trigger();
    EXPECT_EQ(answers.answered, 1);
    // Both sets are read through the pointers taken before the dialog, so the number must change
    // on the existing sets and not on replacements.
    EXPECT_EQ(first->getNumChoices(), wanted);
    EXPECT_EQ(second->getNumChoices(), wanted);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->isWindowModified()) << "the window follows the document after OK";
}

TEST_F(UtilityDialogsTest, NetsOfSolidsOpensThePrintNetsWindow)
{
    QAction* nets = actionNamed(window.get(), "actionNetsOfSolids");
    ASSERT_NE(nets, nullptr);
    EXPECT_EQ(nets->text(), QStringLiteral("Nets of solids..."));
    QString title;
    ModalAnswers answers({[&title](QWidget* dialog) {
        ASSERT_NE(qobject_cast<MNetsOfSolidsUtilityDlg*>(dialog), nullptr)
            << dialog->metaObject()->className();
        // Copied while the dialog exists, because the check comes after trigger() has returned.
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("cube"))->text(), QStringLiteral("0"));
        // Closing ends the modal run, without which trigger() would not return.
        static_cast<QDialog*>(dialog)->close();
    }});
    nets->trigger();
    EXPECT_EQ(answers.answered, 1);
    EXPECT_EQ(title, QStringLiteral("Print Nets of Solids"));
}
