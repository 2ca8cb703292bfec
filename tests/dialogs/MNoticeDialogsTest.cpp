/*
 * Drives three small dialogs through their real buttons and keys: the length question, the
 * read-only notice and the about box. Modal runs are ended by a zero timer queued before exec(),
 * since the call does not return until the dialog closes. The notice tests also work on global
 * state, namely the settings, the preferences in g and a static document hook, so they reset and
 * reload these in a fixed order.
 */
#include "dialogs/MAboutBox.h"
#include "dialogs/MQueryLengthDlg.h"
#include "dialogs/MQueryOptions.h"
#include "dialogs/MReadOnlyGeneratorWarningDlg.h"

#include "dialogs/DialogTestSupport.h"

#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtCore/QSysInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The dialog must own a button box holding this standard button, because neither lookup is checked
// for null.
QString buttonText(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which)->text();
}

} // namespace

TEST(LengthQuestion, TextsNameTheShortestLengthAndTheOfferedPages)
{
    // The rows compare finished wording, singular "1 page" and plural "3 pages" included, so the
    // test stops here if the translator cannot be installed.
    ASSERT_TRUE(installCommonTranslator());
    struct Row
    {
        char const* name;
        double shortest;
        int offered;
        char const* label;
        char const* yes;
        char const* no;
    };
    const Row rows[] = {
        {"half a page short of three", 2.5, 3,
         "The shortest the assignment can be is 2.50 pages.\nWould you like to make it that length or round "
         "up "
         "to 3 pages?",
         "3 pages", "2.50 pages"},
        {"one page offered", 0.43, 1,
         "The shortest the assignment can be is 0.43 pages.\nWould you like to make it that length or round "
         "up "
         "to 1 page?",
         "1 page", "0.43 pages"},
        {"a whole number keeps two decimals", 3.0, 4,
         "The shortest the assignment can be is 3.00 pages.\nWould you like to make it that length or round "
         "up "
         "to 4 pages?",
         "4 pages", "3.00 pages"},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        MQueryLengthDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assignment Length"));
        dialog.setLengths(row.shortest, row.offered);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QString::fromUtf8(row.label));
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Yes), QString::fromUtf8(row.yes));
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::No), QString::fromUtf8(row.no));
    }
}

TEST(LengthQuestion, ButtonsAndEscapeGiveTheirResults)
{
    ASSERT_TRUE(installCommonTranslator());
    struct Row
    {
        char const* name;
        QDialogButtonBox::StandardButton button;
        int result;
    };
    // The results are the dialog's own codes, apart from 0, which is QDialog::Rejected. NoButton
    // marks the row that presses Escape instead of clicking.
    const Row rows[] = {
        {"yes makes the offered pages", QDialogButtonBox::Yes, 911},
        {"no keeps the shortest", QDialogButtonBox::No, 910},
        {"cancel", QDialogButtonBox::Cancel, 0},
        {"escape", QDialogButtonBox::NoButton, 0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        MQueryLengthDlg dialog;
        dialog.setLengths(2.5, 3);
        // Queued before exec() and delivered by its event loop. With the dialog as context object,
        // the timer cannot fire after that row's dialog is gone.
        QTimer::singleShot(0, &dialog, [&dialog, &row] {
            if (row.button == QDialogButtonBox::NoButton)
                pressKey(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QDialogButtonBox*>()->button(row.button)->click();
        });
        EXPECT_EQ(dialog.exec(), row.result);
    }
    MQueryLengthDlg dialog;
    dialog.setLengths(2.5, 3);
    dialog.show();
    saveDialogPicture(&dialog, QStringLiteral("MQueryLengthDlg"));
}

TEST(ReadOnlyNotice, OkWritesThePreferenceOnlyWhenItChanges)
{
    const QString key = QStringLiteral("Defaults/ShowReadOnlyNotice");
    struct Row
    {
        char const* name;
        QVariant before;
        bool boxOn;
        bool accept;
        QVariant after;
    };
    // An invalid variant means the key is absent. A ticked box stores 0 and an unticked one 1, but
    // only if that differs from the current preference: absent counts as on, so unticked with
    // nothing stored writes nothing.
    const Row rows[] = {
        {"ok with the box on switches it off", QVariant(), true, true, 0},
        {"ok with the box off while on writes nothing", QVariant(), false, true, QVariant()},
        {"escape never writes", QVariant(), true, false, QVariant()},
        {"already off stays as stored", 0, true, true, 0},
        {"ok with the box off while off switches it on", 0, false, true, 1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from empty settings, or the value written by one row would become the
        // next row's starting value.
        useEmptyTemporarySettings();
        if (row.before.isValid())
            QSettings().setValue(key, row.before);
        // Loading must follow the write above, so that the preferences in memory start from this
        // row's value and not from the previous one.
        g.preferences().load();
        MReadOnlyGeneratorWarningDlg notice;
        EXPECT_EQ(notice.windowTitle(), QStringLiteral("Read-Only Questions"));
        auto* box = notice.findChild<QCheckBox*>(QStringLiteral("dontShowAgain"));
        // The box opens ticked even in the rows where the notice is already switched off.
        EXPECT_TRUE(box->isChecked());
        box->setChecked(row.boxOn);
        QTimer::singleShot(0, &notice, [&notice, &row] {
            if (row.accept)
                notice.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            else
                pressKey(&notice, Qt::Key_Escape);
        });
        notice.exec();
        const QVariant after = QSettings().value(key);
        // Validity is compared first because toInt() gives 0 for a missing key as well as for a
        // stored 0.
        EXPECT_EQ(after.isValid(), row.after.isValid());
        if (row.after.isValid())
            EXPECT_EQ(after.toInt(), row.after.toInt());
    }
    // The document reaches the notice through the hook the dialogs install.
    useEmptyTemporarySettings();
    g.preferences().load();
    installQueryOptionsHooks();
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        // The cast lets only this kind of dialog set the flag, so another modal window would not
        // pass for the notice.
        if (auto* notice = qobject_cast<MReadOnlyGeneratorWarningDlg*>(QApplication::activeModalWidget())) {
            shown = true;
            notice->accept();
        }
    });
    MDocument::showReadOnlyNotice();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QSettings().value(key).toInt(), 0);
    // The hook is static and would outlive this test, so it is taken out again.
    MDocument::setReadOnlyNoticeHook(nullptr);

    // The box left on: the second document's notice is not shown at all.
    EXPECT_EQ(g.preferences().m_showReadOnlyNotice, 0);
    // Armed beforehand so that a notice that did appear would be closed and could not block the
    // run.
    closeNextModalDialog(false);
    showReadOnlyNoticeIfWanted();
    // Had the notice shown, the closer would have ended it; unused, it must not close a later dialog.
    QCoreApplication::processEvents();
    g.preferences().load();
}

TEST(AboutBox, TitleVersionAndBanner)
{
    g.programInfo().appSpecificInit();
    g.programInfo().setProduct(g.programInfo().getBaseProduct());
    MAboutBox about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Solvenna Ridoreva"));
    const QString version = about.findChild<QLabel*>(QStringLiteral("version"))->text();
    // The exact suffix is checked for x86_64 alone; elsewhere only the version number at the start
    // must match.
    if (QSysInfo::buildCpuArchitecture() == QLatin1String("x86_64"))
        EXPECT_EQ(version, QStringLiteral("Version 3.07 (Intel)"));
    else
        EXPECT_TRUE(version.startsWith(QStringLiteral("Version 3.07")));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("name"))->text(), QStringLiteral("Solvenna Ridoreva"));
    auto* qtLabel = about.findChild<QLabel*>(QStringLiteral("qtLabel"));
    EXPECT_EQ(qtLabel->accessibleName(), QStringLiteral("About Qt"));
    EXPECT_EQ(qtLabel->focusPolicy(), Qt::StrongFocus);

    auto* banner = about.findChild<QLabel*>(QStringLiteral("banner"));
    const QPixmap natural = banner->pixmap();
    ASSERT_FALSE(natural.isNull());
    // Device-independent size divides out the pixel ratio, so the expected 535 by 115 holds on
    // high-density screens too.
    EXPECT_EQ(natural.deviceIndependentSize().toSize(), QSize(535, 115));
    // The picture itself, not a blank: the top-left of the band is the dark blue of the banner.
    const QColor corner = natural.toImage().pixelColor(2, 2);
    EXPECT_LT(corner.red(), 80);
    EXPECT_GT(corner.blue(), 120);
    about.show();
    saveDialogPicture(&about, QStringLiteral("MAboutBox"));

    struct Row
    {
        char const* name;
        int width;
        QSize banner;
    };
    // Above the natural width the height follows the ratio: 700 * 115 / 535 is about 150.47, which
    // gives 150, while 1070 is twice 535 and gives 230.
    const Row rows[] = {
        {"narrower keeps the natural size", 400, QSize(535, 115)},
        {"wider widens in proportion", 1070, QSize(1070, 230)},
        {"rounded half away from zero", 700, QSize(700, 150)},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MAboutBox::bannerSizeFor(row.width), row.banner);
    }
    about.setFixedWidth(700);
    about.updateBanner();
    // The picture keeps its aspect ratio within the size asked for.
    const QSize wide = banner->pixmap().deviceIndependentSize().toSize();
    // Fitting 535 by 115 into 700 by 150 is limited by the height: 150 * 535 / 115 is about 697.8,
    // hence a width slightly under 700.
    EXPECT_EQ(wide.height(), 150);
    EXPECT_GE(wide.width(), 697);
    EXPECT_LE(wide.width(), 700);
}

TEST(AboutBox, SpaceOnTheQtLineOpensQtsAboutBox)
{
    MAboutBox about;
    about.show();
    // A widget reports focus only in the active window, so the dialog is activated before the
    // label takes the focus.
    QApplication::setActiveWindow(&about);
    auto* qtLabel = about.findChild<QLabel*>(QStringLiteral("qtLabel"));
    qtLabel->setFocus();
    ASSERT_TRUE(qtLabel->hasFocus());
    QString shownTitle;
    // Queued before the key press, because the title is compared as soon as pressKey() returns;
    // the box has to be read and closed from within its own event loop.
    QTimer::singleShot(0, [&shownTitle] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shownTitle = box->windowTitle();
            box->close();
        }
    });
    pressKey(qtLabel, Qt::Key_Space);
    EXPECT_EQ(shownTitle, QStringLiteral("About Qt"));
}
