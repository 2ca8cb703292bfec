/*
 * Finds the dimensions dialog's widgets by object name, sets them as a user would and reads the
 * results back through the dialog's methods. Field texts become twips in whichever unit is
 * checked, and the first field can also be read as a plain whole number. The checked unit comes
 * from the application settings when the dialog is built and goes back to them through the print
 * button. Each test therefore empties the settings before it builds a dialog, so that a unit
 * stored earlier cannot change the expected numbers.
 */
#include "topics/nets/MDimensionsDlg.h"

#include "ui_MDimensionsDlg.h"

#include "topics/nets/NetsUtilityFormCheck.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

// k must be 1 to 4, as in the object names. findChild gives null for a name it does not find, and
// the callers use the result at once.
QLineEdit* measurement(QDialog& dialog, int k)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("measurement%1").arg(k));
}

bool centimetres(QDialog& dialog)
{
    return dialog.findChild<QRadioButton*>(QStringLiteral("IDC_CENTIMETERS"))->isChecked();
}

} // namespace

TEST(MDimensionsDlgTest, FieldsReadInTwipsInTheCheckedUnit)
{
    useEmptyTemporarySettings();
    MDimensionsDlg dialog(nullptr, false, QStringLiteral("Length"), QStringLiteral("Width"),
                          QStringLiteral("Height"), QStringLiteral("Other"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dimensions"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(measurement(dialog, k)->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(dialog.measurement1Twips(), 0);

    // A twip is 1/1440 inch, so 2.5 inches give 3600. Fields 2 and 3 hold centimetre values and
    // are read only after the unit has changed.
    measurement(dialog, 1)->setText(QStringLiteral("2.5"));
    measurement(dialog, 2)->setText(QStringLiteral("2.54"));
    measurement(dialog, 3)->setText(QStringLiteral("1.27"));
    measurement(dialog, 4)->setText(QString());
    EXPECT_DOUBLE_EQ(dialog.measurement1Twips(), 3600);
    EXPECT_EQ(dialog.measurement1AsIs(), 0) << "a decimal is no whole number";
    // No text is entered again after the switch, so the conversion must happen on reading: 2.54 cm
    // / 2.54 * 1440 = 1440, 1.27 cm gives 720 and the empty fourth field 0.
    dialog.findChild<QRadioButton*>(QStringLiteral("IDC_CENTIMETERS"))->setChecked(true);
    EXPECT_DOUBLE_EQ(dialog.measurement2Twips(), 1440);
    EXPECT_DOUBLE_EQ(dialog.measurement3Twips(), 720);
    EXPECT_DOUBLE_EQ(dialog.measurement4Twips(), 0);
    measurement(dialog, 4)->setText(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(dialog.measurement4Twips(), 566.9291338582677);

    // Text set past the validator: nothing that is no number, negative or endless is used.
    struct Row
    {
        char const* text;
        double inches;
    };
    dialog.findChild<QRadioButton*>(QStringLiteral("IDC_INCHES"))->setChecked(true);
    // Unusable text counts as 0, while a number that is merely too large is cut to 99.99 inches:
    // 1e300 reads as 99.99 * 1440 = 143985.6 twips. Spaces around a number are ignored.
    for (Row const& row : {Row{"abc", 0}, Row{"-2", 0}, Row{"inf", 0}, Row{"nan", 0}, Row{"1e300", 99.99},
                           Row{" 1.5 ", 1.5}}) {
        SCOPED_TRACE(row.text);
        measurement(dialog, 2)->setText(QString::fromLatin1(row.text));
        EXPECT_DOUBLE_EQ(dialog.measurement2Twips(), row.inches * 1440);
    }
}

TEST(MDimensionsDlgTest, AWholeFirstFieldReadsAsIs)
{
    useEmptyTemporarySettings();
    MDimensionsDlg dialog(nullptr, true, QStringLiteral("Number of Sides"),
                          QStringLiteral("Base Edge Length"), QStringLiteral("Height"), QString());
    measurement(dialog, 1)->setText(QStringLiteral("7"));
    EXPECT_EQ(dialog.measurement1AsIs(), 7);
    measurement(dialog, 1)->setText(QString());
    EXPECT_EQ(dialog.measurement1AsIs(), 0);
    // The first field takes whole numbers to 100 only.
    int position = 0;
    // validate takes both arguments by reference, so the text must be a named variable. Comparing
    // with Acceptable alone leaves open whether a refused text is Invalid or Intermediate.
    QString typed = QStringLiteral("2.5");
    EXPECT_NE(measurement(dialog, 1)->validator()->validate(typed, position), QValidator::Acceptable);
    typed = QStringLiteral("101");
    EXPECT_NE(measurement(dialog, 1)->validator()->validate(typed, position), QValidator::Acceptable);
    typed = QStringLiteral("100");
    EXPECT_EQ(measurement(dialog, 1)->validator()->validate(typed, position), QValidator::Acceptable);
    typed = QStringLiteral("2.555");
    EXPECT_NE(measurement(dialog, 2)->validator()->validate(typed, position), QValidator::Acceptable);
}

TEST(MDimensionsDlgTest, EmptyCaptionsRemoveTheirRows)
{
    useEmptyTemporarySettings();
    MDimensionsDlg dialog(nullptr, false, QStringLiteral("Edge Length"), QStringLiteral("Height"), QString(),
                          QString());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("name1"))->text(), QStringLiteral("Edge Length"));
    EXPECT_EQ(measurement(dialog, 2)->accessibleName(), QStringLiteral("Height"));
    EXPECT_FALSE(measurement(dialog, 2)->isHidden());
    // An empty caption hides the label and the field but does not delete them, so they are still
    // found and their measurement reads 0. The row's layout itself is gone.
    for (int k = 3; k <= 4; ++k) {
        EXPECT_TRUE(measurement(dialog, k)->isHidden());
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("name%1").arg(k))->isHidden());
        EXPECT_EQ(dialog.findChild<QLayout*>(QStringLiteral("horizontalLayout_M%1").arg(k)), nullptr);
    }
    EXPECT_DOUBLE_EQ(dialog.measurement3Twips(), 0);
    EXPECT_DOUBLE_EQ(dialog.measurement4Twips(), 0);
    // All four fields share one fixed width.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(measurement(dialog, k)->minimumWidth(), measurement(dialog, 1)->maximumWidth());
        EXPECT_EQ(measurement(dialog, k)->maximumWidth(), measurement(dialog, 1)->maximumWidth());
    }
    saveDialogPicture(&dialog, QStringLiteral("MDimensionsDlg two rows"));

    // The first row is the exception: without a caption it keeps its field on show and just has an
    // empty label.
    MDimensionsDlg unlabelled(nullptr, false, QString(), QString(), QString(), QString());
    EXPECT_FALSE(measurement(unlabelled, 1)->isHidden());
    EXPECT_TRUE(unlabelled.findChild<QLabel*>(QStringLiteral("name1"))->text().isEmpty());
}

TEST(MDimensionsDlgTest, TheUnitIsReadOnOpeningAndStoredOnlyByPrint)
{
    useEmptyTemporarySettings();
    const QString key = QStringLiteral("Defaults/Nets Utility Units");
    struct Row
    {
        char const* name;
        QVariant stored;
        bool centimetres;
    };
    // A stored 1 opens the dialog in centimetres. The other numbers, a missing key and text that
    // is no number fall back to inches.
    const Row rows[] = {{"1", 1, true},
                        {"0", 0, false},
                        {"2", 2, false},
                        {"-1", -1, false},
                        {"none", QVariant(), false},
                        {"text", QStringLiteral("cm"), false}};
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // The key is cleared first so that the row with an invalid QVariant tests a missing key
        // and not the value left by the row before.
        QSettings().remove(key);
        if (row.stored.isValid())
            QSettings().setValue(key, row.stored);
        MDimensionsDlg dialog(nullptr, false, QStringLiteral("Radius"), QString(), QString(), QString());
        EXPECT_EQ(centimetres(dialog), row.centimetres);
    }

    // Cancelling after the switch to centimetres must leave the stored 0, and printing must
    // replace it with 1. The third dialog must then open with that 1 and store 0 again.
    QSettings().setValue(key, 0);
    {
        MDimensionsDlg dialog(nullptr, false, QStringLiteral("Radius"), QString(), QString(), QString());
        dialog.findChild<QRadioButton*>(QStringLiteral("IDC_CENTIMETERS"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(QSettings().value(key).toInt(), 0);
    {
        MDimensionsDlg dialog(nullptr, false, QStringLiteral("Radius"), QString(), QString(), QString());
        dialog.findChild<QRadioButton*>(QStringLiteral("IDC_CENTIMETERS"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(QSettings().value(key).toInt(), 1);
    {
        MDimensionsDlg dialog(nullptr, false, QStringLiteral("Radius"), QString(), QString(), QString());
        EXPECT_TRUE(centimetres(dialog));
        dialog.findChild<QRadioButton*>(QStringLiteral("IDC_INCHES"))->setChecked(true);
        dialog.on_printButton_clicked();
    }
    EXPECT_EQ(QSettings().value(key).toInt(), 0);
}

TEST(MDimensionsDlgTest, BothRenderingsHoldTheSameNodes)
{
    useEmptyTemporarySettings();
    const QStringList nodes = {"groupBoxNote",    "label",       "groupBoxUnits", "IDC_INCHES",
                               "IDC_CENTIMETERS", "name1",       "measurement1",  "name2",
                               "measurement2",    "name3",       "measurement3",  "name4",
                               "measurement4",    "printButton", "cancelButton"};
    // The names are compared as an ordered list, so a node added, dropped or moved fails the test
    // even where both renderings agree.
    const QStringList described = expectBothRenderingsAgree(
        [] {
            return new MDimensionsDlg(nullptr, false, QStringLiteral("Base Length"),
                                      QStringLiteral("Base Width"), QStringLiteral("Height"), QString());
        },
        QStringLiteral("Dimensions"));
    EXPECT_EQ(described, nodes);
    // Setting up the form on a bare dialog shows what comes from the form itself: inches checked,
    // a stand-by caption and an empty field. The 0 texts and the real captions are put in by
    // MDimensionsDlg.
    QDialog plain;
    Ui_MDimensionsDlg ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Dimensions"));
    EXPECT_TRUE(ui.IDC_INCHES->isChecked());
    EXPECT_EQ(ui.name3->text(), QStringLiteral("Measurement 3:"));
    EXPECT_EQ(ui.measurement1->text(), QString());
}
