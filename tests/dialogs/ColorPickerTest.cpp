/*
 * Tests the round colour button: its look and texts, the area that reacts to the mouse, the keys
 * that open its dialog, and when a choice counts as the user's. The colour dialog is modal and
 * holds up the call that opens it, so a test first arms answerColorDialog and then clicks or
 * presses a key. The armed answer runs inside the dialog's own event loop and closes it.
 */
#include "document/shell/MColorPickerWidget.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QColorDialog>

namespace {

// Answers the colour dialog that the next click opens: with a colour, or cancelled when it is invalid.
// Counts the dialogs it found, so that a click that should open none can be checked.
void answerColorDialog(QColor const& answer, int* opened = nullptr)
{
    // If no dialog opens, the timer stays pending until events are processed, and then it finds no
    // colour dialog and leaves the count alone. Where opened is given, it must live until that
    // moment.
    QTimer::singleShot(0, [answer, opened] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (opened)
            ++*opened;
        // A default QColor() is invalid and stands for Cancel.
        if (!answer.isValid()) {
            dialog->reject();
            return;
        }
        // The colour must be set before accept, which ends the dialog with whatever colour is
        // current.
        dialog->setCurrentColor(answer);
        dialog->accept();
    });
}

// Sends the release without a press before it. The call returns after the event is handled, so a
// dialog it opens has been answered by then.
void release(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), button, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(ColorPicker, OnlyAPickedNewColourCountsAsTheUsers)
{
    MColorPickerWidget picker;
    picker.setColor(QColor(10, 20, 30));
    QList<QColor> picked;
    QObject::connect(&picker, &MColorPickerWidget::changedByUser,
                     [&picked](QColor const& color) { picked.append(color); });

    // Neither cancelling nor accepting the colour already shown counts as a change.
    answerColorDialog(QColor());
    picker.click();
    answerColorDialog(QColor(10, 20, 30));
    picker.click();
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_EQ(picker.getColor(), QColor(10, 20, 30));

    answerColorDialog(QColor(200, 100, 0));
    picker.click();
    EXPECT_EQ(picked, QList<QColor>{QColor(200, 100, 0)});
    EXPECT_EQ(picker.getColor(), QColor(200, 100, 0));

    const QImage image = picker.grab().toImage();
    saveDialogPicture(&picker, QStringLiteral("MColorPickerWidget"));
    EXPECT_EQ(image.pixelColor(image.rect().center()), QColor(200, 100, 0));
    // The corners lie outside the circle and stay unpainted.
    EXPECT_NE(image.pixelColor(0, 0), QColor(200, 100, 0));
}

TEST(ColorPicker, IsASmallWhiteCircleWithItsTexts)
{
    MColorPickerWidget picker;
    EXPECT_EQ(picker.getColor(), QColor(Qt::white));
    EXPECT_EQ(picker.minimumSize(), QSize(20, 20));
    EXPECT_EQ(picker.maximumSize(), QSize(20, 20));
    EXPECT_EQ(picker.focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(picker.hasMouseTracking());
    EXPECT_EQ(picker.toolTip(), QStringLiteral("Select color..."));
    EXPECT_EQ(picker.accessibleName(), QStringLiteral("Color picker"));
    EXPECT_EQ(picker.accessibleDescription(), QStringLiteral("Select a different color"));
    EXPECT_EQ(picker.buttonRect(), QRect(2, 2, 16, 16));

    // The zone is a circle of radius 8 around (10, 10), with its edge included. (18, 10) is
    // exactly 8 away and inside, although buttonRect ends at pixel 17. (5, 5) gives 25 + 25 = 50,
    // below 64, and is inside; (3, 3) gives 49 + 49 = 98 and is outside, though it lies in the
    // square.
    const struct
    {
        const char* name;
        QPoint point;
        bool inside;
    } rows[] = {
        {"centre", {10, 10}, true},       {"left end", {2, 10}, true},      {"right end", {18, 10}, true},
        {"top end", {10, 2}, true},       {"just outside", {1, 10}, false}, {"corner", {0, 0}, false},
        {"button corner", {3, 3}, false}, {"far corner", {19, 19}, false},  {"diagonal inside", {5, 5}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(picker.inHitZone(row.point), row.inside);
    }
}

TEST(ColorPicker, OnlyTheCircleAndTheActivationKeysOpenTheDialog)
{
    MColorPickerWidget picker;
    QList<QColor> picked;
    QObject::connect(&picker, &MColorPickerWidget::changedByUser,
                     [&picked](QColor const& color) { picked.append(color); });

    int opened = 0;
    answerColorDialog(QColor(), &opened);
    release(&picker, QPoint(0, 0));
    // Runs the unused timer now; left pending, it would answer the dialog of a later step.
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 0) << "a click on the corner opened the dialog";

    answerColorDialog(QColor(), &opened);
    release(&picker, QPoint(10, 10), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 0) << "the right button opened the dialog";

    answerColorDialog(QColor(0, 0, 255), &opened);
    release(&picker, QPoint(10, 10));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(picked, QList<QColor>{QColor(0, 0, 255)});

    const struct
    {
        const char* name;
        int key;
        int dialogs;
    } keys[] = {
        {"Space", Qt::Key_Space, 1},   {"Return", Qt::Key_Return, 1}, {"Enter", Qt::Key_Enter, 1},
        {"Select", Qt::Key_Select, 1}, {"A", Qt::Key_A, 0},
    };
    for (const auto& row : keys) {
        SCOPED_TRACE(row.name);
        opened = 0;
        answerColorDialog(QColor(), &opened);
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
        QApplication::sendEvent(&picker, &press);
        // Needed for the A key, which opens no dialog: its timer has to fire before the next row
        // or the end of the test, because it writes to opened.
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, row.dialogs);
    }
    // Every dialog above was cancelled.
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(picker.getColor(), QColor(0, 0, 255));
}
