/*
 * Checks how the page setup dialog converts, turns, validates and stores margins. Values go in as
 * twips through setMargins(), are read from the four boxes in inches or centimetres, and come back
 * as twips through getMargins(). The tests change units, orientation and paper through the same
 * combo boxes a user would, and the fixture gives each test empty settings, since the unit choice
 * is stored when a dialog closes.
 */
#include "dialogs/MPageSetupDialog.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMessageBox>

namespace {

const QString unitsKey = QStringLiteral("Defaults/MarginUnits");

struct PageSetup : ::testing::Test
{
    void SetUp() override { useEmptyTemporarySettings(); }

    // Looks the widget up in the form registered for the dialog. The callers use the result
    // unchecked, so the name must exist in the form.
    static VnWidget* node(MPageSetupDialog& dialog, char const* name)
    {
        return vn_formFor(&dialog)->find(QString::fromLatin1(name));
    }

    // What the four boxes show, left, top, right, bottom.
    static std::array<double, 4> shown(MPageSetupDialog& dialog)
    {
        return {node(dialog, "leftMargin")->valueF(), node(dialog, "topMargin")->valueF(),
                node(dialog, "rightMargin")->valueF(), node(dialog, "bottomMargin")->valueF()};
    }

    static void chooseUnits(MPageSetupDialog& dialog, int item)
    {
        dialog.findChild<QComboBox*>(QStringLiteral("unitsCombo"))->setCurrentIndex(item);
    }
};

} // namespace

TEST_F(PageSetup, UnitsConvertFromTheStoredTwips)
{
    MPageSetupDialog dialog;
    // At 1440 twips to the inch, 720 shows as 0.5 and 1000 as 0.694.
    dialog.setMargins(720, 1000, 7200, 0);
    EXPECT_EQ(shown(dialog), (std::array<double, 4>{0.5, 0.694, 5.0, 0}));
    chooseUnits(dialog, 1);
    // Converted from the twips and not from the rounded inches: 1000 / 1440 * 2.54 rounds to
    // 1.764, whereas 0.694 * 2.54 would give 1.763.
    EXPECT_EQ(shown(dialog), (std::array<double, 4>{1.27, 1.764, 12.7, 0}));
    chooseUnits(dialog, 0);
    EXPECT_EQ(shown(dialog), (std::array<double, 4>{0.5, 0.694, 5.0, 0}));
    // Margins nobody edited come back to the twip, through any number of unit switches.
    EXPECT_EQ(dialog.getMargins(), (MPageSetupDialog::Margins{720, 1000, 7200, 0}));
    chooseUnits(dialog, 1);
    // Exact equality is meant: reading the rounded 0.694 inches back would give 999.36 instead of
    // 1000.
    EXPECT_EQ(dialog.getMargins(), (MPageSetupDialog::Margins{720, 1000, 7200, 0}));
    // The upper limit changes with the unit too: 25.4 cm is 10 inches.
    EXPECT_DOUBLE_EQ(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"))->maximum(), 25.4);
}

TEST_F(PageSetup, EditedMarginsTakeTheShownValue)
{
    MPageSetupDialog dialog;
    dialog.setMargins(1000, 1000, 1000, 1000);
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"))->setValue(1.25);
    chooseUnits(dialog, 1);
    // 1.25 inches times 2.54; the edited value is carried over when the unit changes.
    EXPECT_DOUBLE_EQ(shown(dialog)[1], 3.175);
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"))->setValue(2.0);
    const MPageSetupDialog::Margins margins = dialog.getMargins();
    // Only the top and right boxes were edited, so left and bottom keep their exact twips.
    EXPECT_EQ(margins[0], 1000);
    EXPECT_DOUBLE_EQ(margins[1], 1.25 * 1440);
    // This box was edited while centimetres were shown, so the factor is 1440 / 2.54 twips per
    // centimetre.
    EXPECT_NEAR(margins[2], 2.0 * 566.9291338582677, 1e-9);
    EXPECT_EQ(margins[3], 1000);
}

TEST_F(PageSetup, OrientationTurnsTheMarginsWithThePage)
{
    MPageSetupDialog dialog;
    dialog.setMargins(0.5 * 1440, 1440, 0.75 * 1440, 1.25 * 1440);
    auto* orientation = dialog.findChild<QComboBox*>(QStringLiteral("pageOrientation"));
    orientation->setCurrentIndex(1);
    // In the order left, top, right, bottom, each margin moves on one side: the old bottom of 1.25
    // becomes the left, the old left of 0.5 the top. Choosing portrait again reverses this.
    EXPECT_EQ(shown(dialog), (std::array<double, 4>{1.25, 0.5, 1, 0.75}));
    EXPECT_EQ(dialog.getOrientation(), 1);
    orientation->setCurrentIndex(0);
    EXPECT_EQ(shown(dialog), (std::array<double, 4>{0.5, 1, 0.75, 1.25}));

    // Opening for a landscape document shows its margins unturned.
    dialog.setOrientation(QPageLayout::Landscape);
    EXPECT_EQ(orientation->currentIndex(), 1);
    EXPECT_EQ(shown(dialog), (std::array<double, 4>{0.5, 1, 0.75, 1.25}));
}

TEST_F(PageSetup, PaperSizesMapToPageSizeIds)
{
    struct Row
    {
        QPageSize::PageSizeId given;
        int item;
        int returned;
    };
    MPageSetupDialog dialog;
    // A3 is not offered and falls back to Letter. It comes after Legal, so a dialog that merely
    // kept its last choice would fail the row.
    for (Row const& row : {Row{QPageSize::Letter, 0, 0}, Row{QPageSize::A4, 1, 7},
                           Row{QPageSize::Legal, 2, 1}, Row{QPageSize::A3, 0, 0}}) {
        SCOPED_TRACE(row.given);
        dialog.setPageSizeId(row.given);
        EXPECT_EQ(node(dialog, "paperSize")->currentIndex(), row.item);
        EXPECT_EQ(dialog.getPageSizeId(), row.returned);
    }
}

TEST_F(PageSetup, UnitsChoiceIsStoredOnCloseAndReadBackSafely)
{
    struct Row
    {
        char const* name;
        QVariant stored;
        int shownItem;
    };
    // Anything other than a valid item index opens the dialog in inches, item 0.
    const Row rows[] = {
        {"missing", QVariant(), 0},
        {"centimetres", 1, 1},
        {"out of range", 7, 0},
        {"negative", -1, 0},
        {"not a number", QStringLiteral("cm"), 0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        useEmptyTemporarySettings();
        if (row.stored.isValid())
            QSettings().setValue(unitsKey, row.stored);
        {
            MPageSetupDialog dialog;
            dialog.setMargins(720, 720, 720, 720);
            EXPECT_EQ(node(dialog, "unitsCombo")->currentIndex(), row.shownItem);
            EXPECT_EQ(dialog.getMargins(), (MPageSetupDialog::Margins{720, 720, 720, 720}));
            // Cancelling stores the units as well; they count as a view preference and not as part
            // of the margins.
            dialog.reject();
        }
        // A stored 7 or -1 has been replaced by the item actually shown.
        EXPECT_EQ(QSettings().value(unitsKey).toInt(), row.shownItem);
    }
}

TEST_F(PageSetup, OkIsRefusedWhileTheMarginsLeaveTooLittleOfThePaper)
{
    struct Row
    {
        const char* name;
        int paperItem;
        int orientationItem;
        MPageSetupDialog::Margins margins;
        const char* named;
    };
    // At least 2 inches of paper must remain, and the larger margin of the failing pair is named.
    // Legal is 14 inches high, so 3.5 and 9 leave 1.5 and name the bottom; on letter, 4 and 2.5
    // leave exactly 2 of 8.5 and pass. If both directions fail, the left margin is named.
    const Row rows[] = {
        {"left 8 in on letter", 0, 0, {8 * 1440, 720, 720, 720}, "left margin"},
        {"right 7 in on letter", 0, 0, {720, 720, 7 * 1440, 720}, "right margin"},
        {"left and top 9 in", 0, 0, {9 * 1440, 9 * 1440, 720, 720}, "left margin"},
        {"top 9 in on landscape letter", 0, 1, {720, 9 * 1440, 720, 720}, "top margin"},
        {"bottom 9 in on legal", 2, 0, {720, 3.5 * 1440, 720, 9 * 1440}, "bottom margin"},
        {"left 8 in across landscape letter", 0, 1, {8 * 1440, 720, 720, 720}, nullptr},
        {"two inches left across letter", 0, 0, {4 * 1440, 720, 2.5 * 1440, 720}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MPageSetupDialog dialog;
        dialog.findChild<QComboBox*>(QStringLiteral("paperSize"))->setCurrentIndex(row.paperItem);
        // Set before the margins and through setOrientation(), which does not turn them as the
        // combo box would, so the row's values apply to the page as it stands.
        dialog.setOrientation(row.orientationItem == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        dialog.setMargins(row.margins[0], row.margins[1], row.margins[2], row.margins[3]);
        QString message;
        // The warning blocks inside accept(), so a repeating timer reads and closes it from the
        // nested event loop. The message string is declared before the timer and outlives it.
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        watcher.start(10);
        // Shown first, so that staying visible afterwards proves that OK was refused.
        dialog.show();
        dialog.accept();
        watcher.stop();
        if (row.named) {
            EXPECT_TRUE(message.contains(QLatin1String(row.named))) << message.toStdString();
            EXPECT_TRUE(message.contains(QLatin1String("2 inches"))) << message.toStdString();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        dialog.reject();
    }
}
