/*
 * Exercises three small dialogs: one asks for a number within limits, one asks how to merge, and
 * one is a notice that can be silenced. Each is driven through its Qt widgets or through the form
 * nodes behind them, and the results are read from getters, hint text or stored settings. Some
 * tests build a dialog in description-only mode to show that the same logic works without Qt
 * widgets. The UI mode, colour scheme and settings are shared by the whole process, so the order
 * of the steps around them matters.
 */
#include "dialogs/MJustAHeadingDlg.h"
#include "dialogs/MQueryMergeBehaviorDlg.h"
#include "dialogs/MQueryNumQuestionsDlg.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"

#include "dialogs/DialogTestSupport.h"

#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QValidator>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Looks a node up by name in the dialog's form, which works in both UI modes, unlike findChild,
// which needs real widgets.
VnWidget* node(QDialog& dialog, char const* name)
{
    return vn_formFor(&dialog)->find(QString::fromLatin1(name));
}

} // namespace

TEST(AssignmentLength, OkFollowsTheValidatorAndTheMinimumHintStays)
{
    MQueryNumQuestionsDlg dialog;
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("numQuestions"));
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* hint = dialog.findChild<QLabel*>(QStringLiteral("errorMsg"));
    EXPECT_EQ(hint->text(), QString());
    // validate() takes both arguments by non-const reference, so they must be named variables.
    QString text = QStringLiteral("100");
    int position = 0;
    EXPECT_EQ(field->validator()->validate(text, position), QValidator::Acceptable);

    // The order is minimum, maximum last, with the current value between them: 5, 12, 40.
    dialog.setMinMaxCur(5, 12, 40);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("12"));
    EXPECT_TRUE(ok->isEnabled());

    // An empty field blocks OK but breaks no limit, so no hint appears.
    field->setText(QString());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QString());

    field->setText(QStringLiteral("3"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QStringLiteral("Minimum is 5"));
    EXPECT_EQ(hint->styleSheet(), QStringLiteral("QLabel { color:blue; }"));
    dialog.updateColors(VnColorScheme::Dark);
    EXPECT_EQ(hint->styleSheet(), QStringLiteral("QLabel { color:lightblue; }"));
    saveDialogPicture(&dialog, QStringLiteral("MQueryNumQuestionsDlg-minimum"));

    // A valid number enables OK again while the earlier hint stays on show.
    field->setText(QStringLiteral("20"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QStringLiteral("Minimum is 5"));
    EXPECT_EQ(dialog.getNumDesired(), 20);
    // setText() does not apply the validator, so out-of-range and non-numeric text can reach the
    // field; 41 is one above the maximum.
    field->setText(QStringLiteral("41"));
    EXPECT_FALSE(ok->isEnabled());
    field->setText(QStringLiteral("x"));
    EXPECT_EQ(dialog.getNumDesired(), 0);
}

TEST(AssignmentLength, TheHintNamesTheLimitTheNumberBreaks)
{
    MQueryNumQuestionsDlg dialog;
    dialog.setMinMaxCur(1, 12, 300);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("numQuestions"));
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* hint = dialog.findChild<QLabel*>(QStringLiteral("errorMsg"));
    const struct
    {
        const char* typed;
        bool okEnabled;
        // The steps share one dialog and depend on their order, because the hint carries over. The
        // first 20 follows only a broken maximum and keeps that hint; the second 20 follows both
        // limits being broken, so the hint names both. Then 301 narrows it to the maximum again.
        const char* hint;
    } steps[] = {
        {"400", false, "Maximum is 300"},
        {"999", false, "Maximum is 300"},
        {"20", true, "Maximum is 300"},
        {"0", false, "Minimum is 1"},
        {"20", true, "Minimum is 1, maximum is 300"},
        {"301", false, "Maximum is 300"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        field->setText(QString::fromLatin1(step.typed));
        EXPECT_EQ(ok->isEnabled(), step.okEnabled);
        EXPECT_EQ(hint->text(), QString::fromLatin1(step.hint));
    }
}

TEST(AssignmentLength, HintColourFollowsASchemeChange)
{
    MColorSchemeService& schemes = MColorSchemeService::instance();
    schemes.applyPreference(1);
    MQueryNumQuestionsDlg dialog;
    auto* hint = dialog.findChild<QLabel*>(QStringLiteral("errorMsg"));
    EXPECT_EQ(hint->styleSheet(), QStringLiteral("QLabel { color:blue; }"));
    schemes.applyPreference(2);
    // Lets pending events run first, so a change that arrives through the event loop has reached
    // the dialog before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(hint->styleSheet(), QStringLiteral("QLabel { color:lightblue; }"));
    // Besides testing the way back, this leaves the shared service on preference 1 for whatever
    // runs next.
    schemes.applyPreference(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(hint->styleSheet(), QStringLiteral("QLabel { color:blue; }"));
}

TEST(AssignmentLength, NodeNotificationWithoutQtWidgets)
{
    vn_setUiMode(VnUiDescriptionOnly);
    MQueryNumQuestionsDlg dialog;
    // The mode is needed only while the dialog is being constructed, and is switched back at once
    // so that later dialogs get Qt widgets.
    vn_setUiMode(VnUiQtWidgets);
    dialog.setMinMaxCur(5, 12, 40);
    VnWidget* field = node(dialog, "numQuestions");
    EXPECT_EQ(field->m_intRangeBottom, 5);
    EXPECT_EQ(field->m_intRangeTop, 40);
    field->setText(QStringLiteral("2"));
    // The test reports the edit itself, standing in for a widget signal; 2 is below the minimum of
    // 5, so the hint must appear.
    dialog.vnWidgetChanged(field, false);
    EXPECT_EQ(node(dialog, "errorMsg")->text(), QStringLiteral("Minimum is 5"));
}

TEST(MergeMethod, PreferenceIsTwoUnlessRemembered)
{
    struct Row
    {
        char const* name;
        bool append;
        bool remember;
        int method;
        // Without "remember" the preference is 2 whatever the method; with it, the preference
        // equals the method, 0 for group and 1 for append.
        int preference;
    };
    const Row rows[] = {
        {"group, ask again", false, false, 0, 2},
        {"append, ask again", true, false, 1, 2},
        {"group for good", false, true, 0, 0},
        {"append for good", true, true, 1, 1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        MQueryMergeBehaviorDlg dialog;
        EXPECT_TRUE(node(dialog, "organize")->isChecked());
        EXPECT_FALSE(node(dialog, "remember")->isChecked());
        if (row.append)
            node(dialog, "append")->setChecked(true);
        node(dialog, "remember")->setChecked(row.remember);
        // Choosing append must clear organize, so both can never be true together.
        EXPECT_FALSE(node(dialog, "organize")->isChecked() && row.append);
        EXPECT_EQ(dialog.getMergeMethod(), row.method);
        EXPECT_EQ(dialog.getMergePreference(), row.preference);
    }
}

TEST(MergeMethod, RadiosWithoutQtAreOneGroup)
{
    vn_setUiMode(VnUiDescriptionOnly);
    MQueryMergeBehaviorDlg dialog;
    vn_setUiMode(VnUiQtWidgets);
    EXPECT_EQ(vn_formFor(&dialog)->radioGroup(QStringLiteral("buttonGroup")).size(), 2);
    node(dialog, "append")->setChecked(true);
    // With no Qt buttons to enforce exclusivity, the form's own radio group has to clear the other
    // node.
    EXPECT_FALSE(node(dialog, "organize")->isChecked());
    EXPECT_EQ(dialog.getMergeMethod(), 1);
}

TEST(MergeMethod, AskingAnswersOnlyOnOk)
{
    // 7 is neither a method nor a preference, so an unchanged 7 proves that cancelling wrote
    // nothing.
    int method = 7;
    int remembered = 7;
    // Arranged beforehand, since the call that asks does not return until its dialog is closed.
    closeNextModalDialog(false);
    EXPECT_FALSE(vnAskMergeMethod(method, remembered));
    EXPECT_EQ(method, 7);
    EXPECT_EQ(remembered, 7);
    closeNextModalDialog(true);
    EXPECT_TRUE(vnAskMergeMethod(method, remembered));
    EXPECT_EQ(method, 0);
    EXPECT_EQ(remembered, 2);
}

TEST(NotATopic, AcceptingWithTheBoxOnTurnsTheWarningOff)
{
    const QString key = QStringLiteral("Defaults/WarnOnHeadingClick");
    struct Row
    {
        char const* name;
        QVariant before;
        bool boxOn;
        bool accept;
        // An invalid QVariant means the key must still be absent. Accepting with the box on stores
        // 0; with it off, a stored 2 stays 2 and a stored 0 becomes 1, while rejecting leaves the
        // value alone.
        QVariant after;
    };
    const Row rows[] = {
        {"default, box on", QVariant(), true, true, 0},
        {"default, box off", QVariant(), false, true, QVariant()},
        {"rejected", 1, true, false, 1},
        {"two, box off", 2, false, true, 2},
        {"two, box on", 2, true, true, 0},
        {"off, box off", 0, false, true, 1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        useEmptyTemporarySettings();
        if (row.before.isValid())
            QSettings().setValue(key, row.before);
        // Settings are emptied, seeded and only then loaded, so the preferences in memory match
        // the row before the dialog is created.
        g.preferences().load();
        MJustAHeadingDlg dialog;
        EXPECT_EQ(node(dialog, "label")->text(),
                  QStringLiteral(
                      "What you selected is just a heading.  Please select a topic below this heading to "
                      "generate questions."));
        EXPECT_FALSE(node(dialog, "dontShowAgain")->isChecked())
            << "one OK must not silence the notice unasked";
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Not a Topic"));
        node(dialog, "dontShowAgain")->setChecked(row.boxOn);
        row.accept ? dialog.accept() : dialog.reject();
        const QVariant after = QSettings().value(key);
        // Validity is compared first because toInt() on a missing value gives 0, which would look
        // like a stored "off".
        EXPECT_EQ(after.isValid(), row.after.isValid());
        if (row.after.isValid())
            EXPECT_EQ(after.toInt(), row.after.toInt());
    }
}
