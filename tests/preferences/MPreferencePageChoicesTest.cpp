/*
 * Drives the multiple-choice preference page through its own widgets and checks what reaches the
 * MPreferences record. The page edits the record through the pointer it is given, so a test sets
 * fields first, builds the page, changes a control and then reads the record back. One piece of
 * state lives outside the record: the Defaults/CustomLetters flag in QSettings, which is why the
 * tests switch to empty temporary settings before building a page. The last test builds no page
 * and checks the record's own letter rules and its loading from settings.
 */
#include "preferences/MPreferencePageChoices.h"

#include "document/MPreferences.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>

#include <memory>
#include <utility>

namespace {

// Gives each test its own record with the init() defaults. Several expectations lean on these,
// such as four choices and the letters "ABCDE".
MPreferences choicesRecord()
{
    MPreferences preferences;
    preferences.init();
    return preferences;
}

template <typename Widget>
Widget* control(QWidget* page, char const* name)
{
    // The search covers the whole subtree and matches both class and object name, so a control
    // that is renamed or changed to another widget class comes back null and is reported by name.
    auto* widget = page->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// What the user's typing does: the text changes and textEdited is raised.
void typeLetters(QWidget* page, QString const& text)
{
    auto* edit = control<QLineEdit>(page, "customLetters");
    // setText() raises only textChanged and does not consult the validator. That lets tests put in
    // text a user could not type, and it is why textEdited has to be raised by hand.
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

// Runs okToAccept and reports the warning box it showed, if any, closing it.
bool acceptAndCatchWarning(MPreferencePageChoices& page, QString* warningTitle,
                           QString* warningText = nullptr)
{
    // The timer's lambda shares ownership of the pair, so the strings stay valid whenever the
    // lambda runs.
    auto caught = std::make_shared<std::pair<QString, QString>>();
    // The timer must be queued before okToAccept(), because a modal box blocks that call in its
    // own event loop. The timer fires inside that loop, reads the box and closes it; queued
    // afterwards, it would never get the chance.
    QTimer::singleShot(0, [caught] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *caught = {box->windowTitle(), box->text()};
            box->accept();
        }
    });
    const bool ok = page.okToAccept();
    // If no box opened, the timer is still pending. Running it here finds no modal box and leaves
    // both strings unset, and it keeps the timer from firing during a later test.
    QCoreApplication::processEvents();
    *warningTitle = caught->first;
    if (warningText)
        *warningText = caught->second;
    return ok;
}

} // namespace

// The number of choices governs the "none of these" setting. Two choices force it to "Never" and
// disable it; going back to three enables it again but does not bring back the earlier "Always".
TEST(MPreferencePageChoicesTest, NumberOfChoicesRulesNoneOfThese)
{
    useEmptyTemporarySettings();
    MPreferences preferences = choicesRecord();
    // 5 is stored directly, without passing through the combo box, and the page is expected to
    // show it as "Always".
    preferences.m_noneOfThese = 5;
    MPreferencePageChoices page(&preferences, nullptr);
    auto* number = control<QComboBox>(&page, "numChoices");
    auto* none = control<QComboBox>(&page, "noneOfThese");
    EXPECT_EQ(number->currentText(), QStringLiteral("Four"));
    EXPECT_EQ(none->currentText(), QStringLiteral("Always"));

    // The list starts at two choices, so the count is the index plus 2: index 0 stores 2 and index
    // 1 stores 3.
    number->setCurrentIndex(0);
    EXPECT_EQ(preferences.m_numChoices, 2);
    EXPECT_FALSE(none->isEnabled());
    EXPECT_EQ(none->currentText(), QStringLiteral("Never"));
    EXPECT_EQ(preferences.m_noneOfThese, 0);

    number->setCurrentIndex(1);
    EXPECT_EQ(preferences.m_numChoices, 3);
    EXPECT_TRUE(none->isEnabled());
    EXPECT_EQ(none->currentText(), QStringLiteral("Never"));
    none->setCurrentIndex(1);
    EXPECT_EQ(preferences.m_noneOfThese, 1);

    control<QCheckBox>(&page, "alwaysChangeAnswers")->click();
    EXPECT_EQ(preferences.m_scramble, 0);
}

// Building the page corrects the record as well as the display. Stored counts of -3 and 0 become 2
// (index 0), and 9 becomes 5 (index 3).
TEST(MPreferencePageChoicesTest, ACountOutsideTheRangeShowsAsTheNearest)
{
    useEmptyTemporarySettings();
    for (int stored : {-3, 0, 9}) {
        SCOPED_TRACE(stored);
        MPreferences preferences = choicesRecord();
        preferences.m_numChoices = stored;
        MPreferencePageChoices page(&preferences, nullptr);
        EXPECT_EQ(preferences.m_numChoices, stored < 2 ? 2 : 5);
        EXPECT_EQ(control<QComboBox>(&page, "numChoices")->currentIndex(), preferences.m_numChoices - 2);
    }
}

// Follows letters from the page to the record, through QSettings and into a second record, then
// checks what typing stores for several forms of text.
TEST(MPreferencePageChoicesTest, PresetAndTypedLettersReachTheRecordAndSurviveTheStore)
{
    useEmptyTemporarySettings();
    MPreferences preferences = choicesRecord();
    {
        MPreferencePageChoices page(&preferences, nullptr);
        control<QComboBox>(&page, "letterChoices")->setCurrentText(QStringLiteral("FGHJK - ABCDE"));
        EXPECT_TRUE(control<QRadioButton>(&page, "presetLettersRadio")->isChecked());
        EXPECT_EQ(QString(preferences.m_letters), QStringLiteral("FGHJK - ABCDE"));
    }
    QSettings settings;
    preferences.store(settings);
    MPreferences loaded;
    loaded.load(settings);
    EXPECT_EQ(QString(loaded.m_letters), QStringLiteral("FGHJK - ABCDE"));
    EXPECT_EQ(QString(loaded.getLetters()), QStringLiteral("FGHJK - ABCDE"));

    struct Row
    {
        char const* typed;
        char const* stored;
    };
    // Typing stores text without requiring a full set: "ABC" is kept as it is, and refusing it is
    // left to okToAccept(). Case is kept too. A separator with nothing after it is dropped, so
    // "abcde -" stores "abcde", while "abcde - f" stays whole.
    const Row rows[] = {
        {"abcde -", "abcde"},
        {"abcde - f", "abcde - f"},
        {"ABC", "ABC"},
        {"ABCDE-FGHIJ", "ABCDE-FGHIJ"},
        {"ABCDEFGHIJ", "ABCDEFGHIJ"},
    };
    MPreferencePageChoices page(&preferences, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // Going back to the preset button before each row means that typing alone has to select
        // the custom button every time.
        control<QRadioButton>(&page, "presetLettersRadio")->click();
        typeLetters(&page, QString::fromLatin1(row.typed));
        EXPECT_TRUE(control<QRadioButton>(&page, "customLettersRadio")->isChecked());
        EXPECT_EQ(QString(preferences.m_letters), QString::fromLatin1(row.stored));
    }
}

// The validator limits what can be typed, not what is finally accepted. "ABCDE" is only
// Intermediate, since a second set may follow, yet okToAccept() takes it as one complete set. A
// separator before the fifth letter, a digit or an eleventh letter is Invalid.
TEST(MPreferencePageChoicesTest, TheFieldTakesOnlyLetterSets)
{
    useEmptyTemporarySettings();
    MPreferences preferences = choicesRecord();
    MPreferencePageChoices page(&preferences, nullptr);
    const QValidator* validator = control<QLineEdit>(&page, "customLetters")->validator();
    ASSERT_NE(validator, nullptr);
    struct Row
    {
        char const* text;
        QValidator::State state;
    };
    const Row rows[] = {
        {"ABCDE", QValidator::Intermediate},     {"ABCDE - FGHIJ", QValidator::Acceptable},
        {"ABCDE-FGHIJ", QValidator::Acceptable}, {"AB -", QValidator::Invalid},
        {"AB1", QValidator::Invalid},            {"ABCDE - FGHIJK", QValidator::Invalid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // validate() takes the text and the position by non-const reference and may change them,
        // so each row gets fresh variables.
        QString text = QString::fromLatin1(row.text);
        int position = 0;
        EXPECT_EQ(validator->validate(text, position), row.state);
    }
}

// okToAccept() checks the typed field only while the custom button is selected. A short or
// repeating field is ignored when a preset is chosen.
TEST(MPreferencePageChoicesTest, CustomLettersMustBeASetToBeAccepted)
{
    useEmptyTemporarySettings();
    struct Row
    {
        char const* name;
        bool custom;
        char const* field;
        bool accepted;
        // What the refusal says, in part.
        char const* told = "";
    };
    const char* const tooFew = "You must enter\nfive characters (like \"ABCDE\") or ten characters";
    // Repeats are judged within each set of five. "ABCDE - FGHIF" is refused for its second F,
    // while "ABCDE - ABCDE" passes because neither set repeats a letter.
    const Row rows[] = {
        {"four custom letters", true, "ABCD", false, tooFew},
        {"two custom sets", true, "ABCDE-FGHIJ", true},
        {"one custom set", true, "VWXYZ", true},
        {"a preset with a short field", false, "AB", true},
        // A repeated letter would label two choices alike, so the key could not name one; the refusal says
        // so, not that the count is wrong.
        {"one letter five times", true, "AAAAA", false, "The letter \"A\" is used twice"},
        {"a letter twice in the second set", true, "ABCDE - FGHIF", false, "The letter \"F\" is used twice"},
        {"the same set twice", true, "ABCDE - ABCDE", true},
        {"a preset with repeated letters in the field", false, "AAAAA", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MPreferences preferences = choicesRecord();
        MPreferencePageChoices page(&preferences, nullptr);
        typeLetters(&page, QString::fromLatin1(row.field));
        // Typing selects the custom button, so a preset row has to click the preset button after
        // the typing. In the opposite order the row would test the custom case.
        if (!row.custom)
            control<QRadioButton>(&page, "presetLettersRadio")->click();
        QString warning;
        QString told;
        EXPECT_EQ(acceptAndCatchWarning(page, &warning, &told), row.accepted);
        EXPECT_EQ(warning, row.accepted ? QString() : QStringLiteral("Multiple Choice Custom Letters"));
        EXPECT_TRUE(told.contains(QString::fromUtf8(row.told))) << told.toStdString();
        if (!row.accepted)
            EXPECT_TRUE(told.startsWith(
                QStringLiteral("The multiple-choice letters you entered will not be used.  ")));
    }
}

// Selecting the custom button copies the field into the record only if the field holds a complete
// set. With "ABC" in the field, the record keeps the preset "ABCDE".
TEST(MPreferencePageChoicesTest, SelectingCustomTakesOverACompleteField)
{
    useEmptyTemporarySettings();
    MPreferences preferences = choicesRecord();
    MPreferencePageChoices page(&preferences, nullptr);
    typeLetters(&page, QStringLiteral("ABC"));
    control<QRadioButton>(&page, "presetLettersRadio")->click();
    EXPECT_EQ(QString(preferences.m_letters), QStringLiteral("ABCDE"));
    control<QRadioButton>(&page, "customLettersRadio")->click();
    EXPECT_EQ(QString(preferences.m_letters), QStringLiteral("ABCDE"));

    control<QRadioButton>(&page, "presetLettersRadio")->click();
    // No textEdited is raised here, so the letters can reach the record only through the click on
    // the custom button.
    control<QLineEdit>(&page, "customLetters")->setText(QStringLiteral("PQRST - VWXYZ"));
    control<QRadioButton>(&page, "customLettersRadio")->click();
    EXPECT_EQ(QString(preferences.m_letters), QStringLiteral("PQRST - VWXYZ"));
}

// The choice of custom over preset is kept in QSettings rather than in the record, so a page built
// later on the same record still opens with the custom button selected.
TEST(MPreferencePageChoicesTest, TheCustomChoiceOutlivesTheDialogAndRestoreDefaultsResetsThePage)
{
    useEmptyTemporarySettings();
    MPreferences preferences = choicesRecord();
    preferences.m_units = 1;
    {
        MPreferencePageChoices page(&preferences, nullptr);
        control<QRadioButton>(&page, "customLettersRadio")->click();
    }
    EXPECT_TRUE(QSettings().value(QStringLiteral("Defaults/CustomLetters")).toBool());

    // The letters change while no page exists. The next page has to pick up "PQRST" from the
    // record when it is built and show it in the custom field.
    preferences.m_letters = CString("PQRST");
    MPreferencePageChoices page(&preferences, nullptr);
    EXPECT_TRUE(control<QRadioButton>(&page, "customLettersRadio")->isChecked());
    EXPECT_EQ(control<QLineEdit>(&page, "customLetters")->text(), QStringLiteral("PQRST"));
    // Index 3 means five choices, so the 4 expected after restoreDefaults() can only come from the
    // reset.
    control<QComboBox>(&page, "numChoices")->setCurrentIndex(3);
    page.restoreDefaults();
    EXPECT_EQ(preferences.m_numChoices, 4);
    EXPECT_EQ(preferences.m_noneOfThese, 0);
    EXPECT_EQ(preferences.m_scramble, 1);
    EXPECT_EQ(QString(preferences.m_letters), QStringLiteral("ABCDE"));
    EXPECT_TRUE(control<QRadioButton>(&page, "presetLettersRadio")->isChecked());
    EXPECT_EQ(control<QLineEdit>(&page, "customLetters")->text(), QString());
    EXPECT_TRUE(control<QCheckBox>(&page, "alwaysChangeAnswers")->isChecked());
    // This page has no business with m_units, so the 1 set at the start must survive the reset.
    EXPECT_EQ(preferences.m_units, 1);
    saveDialogPicture(&page, QStringLiteral("MPreferencePageChoices"));
}

// QVariant turns the string "perhaps" into true, so a plain toBool() would select the custom
// button. The page is expected to treat a value that is no proper flag as preset.
TEST(MPreferencePageChoicesTest, AStoredFlagOfAnotherKindReadsAsPreset)
{
    useEmptyTemporarySettings();
    QSettings().setValue(QStringLiteral("Defaults/CustomLetters"), QStringLiteral("perhaps"));
    MPreferences preferences = choicesRecord();
    MPreferencePageChoices page(&preferences, nullptr);
    EXPECT_TRUE(control<QRadioButton>(&page, "presetLettersRadio")->isChecked());
}

TEST(MPreferencesLettersTest, TheFormsOfTheTypedFieldAreValidLetters)
{
    struct Row
    {
        char const* letters;
        bool valid;
    };
    // The separator between two sets is loose but limited: nothing, a hyphen with or without
    // spaces, or two spaces pass, while three spaces or two hyphens fail. A separator needs a full
    // set on both sides, and a space inside a set is refused.
    const Row rows[] = {
        {"ABCDE", true},         {"ABCDE - FGHIJ", true}, {"ABCDE-FGHIJ", true}, {"ABCDE -FGHIJ", true},
        {"ABCDEFGHIJ", true},    {"ABCD", false},         {"ABCDE -", false},    {"ABCDE  FGHIJ", true}, {"ABCDE   FGHIJ", false},
        {"ABCDE--FGHIJ", false}, {"ABCDE - FGHIJK", false}, {"ABC E", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.letters);
        EXPECT_EQ(MPreferences::areValidLetters(CString(row.letters)), row.valid);
    }

    useEmptyTemporarySettings();
    QSettings settings;
    // load() limits the count itself, so 12 arrives as 5 without any page being built.
    settings.setValue(QStringLiteral("Defaults/NumChoices"), 12);
    MPreferences loaded;
    loaded.load(settings);
    EXPECT_EQ(loaded.m_numChoices, 5);
}
