/*
 * Checks how the print options dialog derives its results from its controls and which of them it
 * remembers. Tests set controls by form node or by Qt widget, then read the getters, the enabled
 * states or the settings. Choices pass from one dialog to the next through the PrintOptions
 * settings group, which accept() writes and a new dialog reads; the fixture empties the settings
 * before each test.
 */
#include "dialogs/MPrintOptionsDlg.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace {

struct PrintOptions : ::testing::Test
{
    void SetUp() override { useEmptyTemporarySettings(); }

    static VnWidget* node(MPrintOptionsDlg& dialog, char const* name)
    {
        return vn_formFor(&dialog)->find(QString::fromLatin1(name));
    }

    // Enabled in itself, whatever its group box says.
    static bool ownEnabled(MPrintOptionsDlg& dialog, char const* name)
    {
        // Qt sets WA_ForceDisabled only on a widget disabled explicitly, while isEnabled() is also
        // false when just a parent is disabled. That matters for scrambleType, whose group is
        // disabled at one version.
        return !dialog.findChild<QWidget*>(QString::fromLatin1(name))->testAttribute(Qt::WA_ForceDisabled);
    }

    // Settings path of one stored choice; the stored names are not always the widget names, as
    // with WhatToPrint and toPrint.
    static QString key(char const* name)
    {
        return QStringLiteral("PrintOptions/") + QString::fromLatin1(name);
    }
};

} // namespace

TEST_F(PrintOptions, FirstUseShowsTheDefaults)
{
    MPrintOptionsDlg dialog;
    EXPECT_EQ(node(dialog, "toPrint")->currentText(), QStringLiteral("Print assignment and answers"));
    EXPECT_EQ(node(dialog, "ansFormat")->currentText(), QStringLiteral("Answers in context"));
    EXPECT_EQ(node(dialog, "numVersions")->text(), QStringLiteral("1"));
    // With a single version there is nothing to vary, so the whole group starts disabled while its
    // boxes keep their default ticks.
    EXPECT_FALSE(node(dialog, "variationBox")->isEnabled());
    EXPECT_TRUE(node(dialog, "regenQuestions")->isChecked());
    EXPECT_FALSE(node(dialog, "scrambleChoices")->isChecked());
    EXPECT_FALSE(node(dialog, "saveVersions")->isChecked());
    EXPECT_EQ(node(dialog, "scrambleType")->currentIndex(), 0);
    EXPECT_FALSE(ownEnabled(dialog, "scrambleType"));
    EXPECT_EQ(dialog.getNumVersions(), 1);
    EXPECT_EQ(dialog.getAnswerFormat(), 2);
    EXPECT_TRUE(dialog.doPrintAssignment());
}

TEST_F(PrintOptions, VersionsFieldEnablesTheVariation)
{
    MPrintOptionsDlg dialog;
    auto* versions = dialog.findChild<QLineEdit*>(QStringLiteral("numVersions"));
    versions->setText(QStringLiteral("2"));
    EXPECT_TRUE(node(dialog, "variationBox")->isEnabled());
    // An empty field counts as one version, so the group is disabled again and the getter gives 1
    // and not 0.
    versions->setText(QString());
    EXPECT_FALSE(node(dialog, "variationBox")->isEnabled());
    EXPECT_EQ(dialog.getNumVersions(), 1);
    versions->setText(QStringLiteral("99"));
    EXPECT_EQ(dialog.getNumVersions(), 99);

    // A single digit may stand while typing; a leading 0, a third digit or a letter never gets in.
    struct Row
    {
        char const* text;
        bool allowed;
    };
    for (Row const& row : {Row{"7", true}, Row{"99", true}, Row{"0", false}, Row{"05", false},
                           Row{"100", false}, Row{"x", false}}) {
        SCOPED_TRACE(row.text);
        QString text = QString::fromLatin1(row.text);
        int position = 0;
        // Only Invalid keeps a keystroke out of the field; an Intermediate state counts as allowed
        // here.
        EXPECT_EQ(versions->validator()->validate(text, position) != QValidator::Invalid, row.allowed);
    }
}

TEST_F(PrintOptions, AnswerFormatAndVariation)
{
    MPrintOptionsDlg dialog;
    auto* toPrint = dialog.findChild<QComboBox*>(QStringLiteral("toPrint"));
    toPrint->setCurrentIndex(1);
    // Printing item 1 overrides the answer format with 3 and disables its box. The box keeps its
    // own choice, so format 2 returns with item 2 below.
    EXPECT_EQ(dialog.getAnswerFormat(), 3);
    EXPECT_FALSE(node(dialog, "ansFormat")->isEnabled());
    toPrint->setCurrentIndex(2);
    EXPECT_FALSE(dialog.doPrintAssignment());
    EXPECT_TRUE(node(dialog, "ansFormat")->isEnabled());
    EXPECT_EQ(dialog.getAnswerFormat(), 2);

    node(dialog, "scrambleChoices")->setChecked(true);
    node(dialog, "scrambleQuestions")->setChecked(true);
    EXPECT_TRUE(ownEnabled(dialog, "scrambleType"));
    node(dialog, "scrambleType")->setCurrentIndex(1);
    // The method is a sum of flags: 1 for regenerating, 2 for scrambling choices, and 8 or 16 for
    // scrambling questions by type 1 or 2. Here 1 + 2 + 8 gives 11.
    EXPECT_EQ(dialog.getVariationMethod(), 11);
    node(dialog, "scrambleQuestions")->setChecked(false);
    // The scramble type counts only while questions are scrambled, which leaves 1 + 2.
    EXPECT_EQ(dialog.getVariationMethod(), 3);
    node(dialog, "scrambleQuestions")->setChecked(true);
    node(dialog, "scrambleType")->setCurrentIndex(2);
    node(dialog, "regenQuestions")->setChecked(false);
    // Without regeneration, 2 for the choices and 16 for type 2 remain.
    EXPECT_EQ(dialog.getVariationMethod(), 18);
}

TEST_F(PrintOptions, OkStoresSixChoicesCancelNothing)
{
    {
        MPrintOptionsDlg dialog;
        node(dialog, "toPrint")->setCurrentIndex(2);
        node(dialog, "scrambleQuestions")->setChecked(true);
        node(dialog, "scrambleType")->setCurrentIndex(2);
        node(dialog, "numVersions")->setText(QStringLiteral("4"));
        node(dialog, "saveVersions")->setChecked(true);
        dialog.reject();
    }
    // Every kind of control was changed before the cancel, yet no key may exist, not even one
    // holding a default.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    {
        MPrintOptionsDlg dialog;
        node(dialog, "toPrint")->setCurrentIndex(2);
        node(dialog, "ansFormat")->setCurrentIndex(1);
        node(dialog, "scrambleQuestions")->setChecked(true);
        node(dialog, "scrambleType")->setCurrentIndex(2);
        node(dialog, "regenQuestions")->setChecked(false);
        node(dialog, "numVersions")->setText(QStringLiteral("4"));
        node(dialog, "saveVersions")->setChecked(true);
        dialog.accept();
    }
    QSettings settings;
    // Six keys and no more: the number of versions and the save box are deliberately left out,
    // which the next dialog confirms by opening with 1 and unticked.
    EXPECT_EQ(settings.allKeys().size(), 6);
    EXPECT_EQ(settings.value(key("WhatToPrint")).toInt(), 2);
    EXPECT_EQ(settings.value(key("ansFormat")).toInt(), 1);
    EXPECT_EQ(settings.value(key("scrambleChoices")).toBool(), false);
    EXPECT_EQ(settings.value(key("scrambleQuestions")).toBool(), true);
    EXPECT_EQ(settings.value(key("regenQuestions")).toBool(), false);
    EXPECT_EQ(settings.value(key("scrambleType")).toInt(), 2);

    MPrintOptionsDlg next;
    EXPECT_EQ(next.getAnswerFormat(), 1);
    EXPECT_FALSE(next.doPrintAssignment());
    // Only type 2 question scrambling was stored, so the sum is 16.
    EXPECT_EQ(next.getVariationMethod(), 16);
    EXPECT_TRUE(ownEnabled(next, "scrambleType"));
    EXPECT_EQ(next.getNumVersions(), 1);
    EXPECT_FALSE(next.doSaveNewVersions());
}

TEST_F(PrintOptions, StoredIndexesOutsideTheBoxesTakeTheDefaults)
{
    {
        QSettings settings;
        settings.setValue(key("WhatToPrint"), -4);
        settings.setValue(key("ansFormat"), 9);
        settings.setValue(key("scrambleType"), QStringLiteral("garbage"));
    }
    MPrintOptionsDlg dialog;
    EXPECT_EQ(node(dialog, "toPrint")->currentIndex(), 0);
    // The fallback is each box's own default, which for the answer format is item 2 and not the
    // first item.
    EXPECT_EQ(node(dialog, "ansFormat")->currentIndex(), 2);
    EXPECT_EQ(node(dialog, "scrambleType")->currentIndex(), 0);
    dialog.accept();
    QSettings settings;
    // OK writes the corrected index over the bad one.
    EXPECT_EQ(settings.value(key("WhatToPrint")).toInt(), 0);
    EXPECT_EQ(settings.value(key("ansFormat")).toInt(), 2);
    EXPECT_EQ(settings.value(key("scrambleType")).toInt(), 0);
}

TEST_F(PrintOptions, NodeNotificationsActAsTheQtHandlers)
{
    // The mode is global and is read while the dialog is built, so it is switched for the
    // constructor only and put back before anything else can create widgets.
    vn_setUiMode(VnUiDescriptionOnly);
    MPrintOptionsDlg dialog;
    vn_setUiMode(VnUiQtWidgets);
    VnWidget* versions = node(dialog, "numVersions");
    versions->setText(QStringLiteral("3"));
    // The test reports the change itself, standing in for the signal a Qt widget would send.
    dialog.vnWidgetChanged(versions, false);
    EXPECT_TRUE(node(dialog, "variationBox")->isEnabled());
    node(dialog, "toPrint")->setCurrentIndex(1);
    dialog.vnWidgetChanged(node(dialog, "toPrint"), false);
    EXPECT_FALSE(node(dialog, "ansFormat")->isEnabled());
    // The form has no menu action to handle for this node, so the call reports it as not handled.
    EXPECT_FALSE(dialog.vnMenuTriggered(versions, 0));
}
