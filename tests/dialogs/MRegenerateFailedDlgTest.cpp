/*
 * Checks the dialog shown when too few unique questions could be generated. One test compares the
 * visible and accessible text for several counts, and the other runs the dialog modally and
 * compares the code returned by exec() for each way of closing it.
 */
#include "dialogs/MRegenerateFailedDlg.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

TEST(RegenerateFailed, MessageNamesTheCountInItsPluralForm)
{
    // The plural forms depend on this translator, so it has to be in place before a dialog builds
    // its text.
    ASSERT_TRUE(installCommonTranslator());
    const QString second = QStringLiteral("This must be near the theoretical maximum for the selected "
                                          "options.  To generate more questions, relax "
                                          "the options or keep trying.");
    const struct
    {
        int n;
        // Only a count of 1 takes the singular; 0 is worded like 7.
        char const* first;
    } rows[] = {{7, "Only 7 unique questions could be generated."},
                {1, "Only 1 unique question could be generated."},
                {0, "Only 0 unique questions could be generated."}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.n);
        MRegenerateFailedDlg dialog;
        dialog.setNumGenerated(row.n);
        const QString first = QString::fromLatin1(row.first);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
                  first + QStringLiteral("\n\n") + second);
        // The accessible name opens with the title and joins the sentences with spaces, where the
        // label puts a blank line between them.
        EXPECT_EQ(dialog.accessibleName(),
                  QStringLiteral("Possibilities exhausted. ") + first + QLatin1Char(' ') + second);
    }
    MRegenerateFailedDlg dialog;
    dialog.setNumGenerated(7);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Possibilities Exhausted"));
    dialog.show();
    saveDialogPicture(&dialog, QStringLiteral("MRegenerateFailedDlg"));
}

TEST(RegenerateFailed, ButtonsAndEscapeGiveTheirResults)
{
    const struct
    {
        char const* name;
        QDialogButtonBox::StandardButton button;
        int result;
    } rows[] = {{"keep trying", QDialogButtonBox::Retry, 56},
                {"OK", QDialogButtonBox::Ok, 1},
                {"Escape", QDialogButtonBox::NoButton, 0}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        MRegenerateFailedDlg dialog;
        dialog.setNumGenerated(7);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (row.button == QDialogButtonBox::Retry) {
            EXPECT_EQ(buttons->button(row.button)->text(), QStringLiteral("Keep trying..."));
        }
        // exec() blocks, so the action is queued first and fires once the dialog's own event loop
        // is running. Capturing by reference works because exec() returns before the locals go out
        // of scope.
        QTimer::singleShot(0, &dialog, [&dialog, buttons, &row] {
            if (row.button == QDialogButtonBox::NoButton) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&dialog, &escape);
            } else {
                buttons->button(row.button)->click();
            }
        });
        EXPECT_EQ(dialog.exec(), row.result);
    }
}
