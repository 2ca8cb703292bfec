#include "document/shell/MColorPickerWidget.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QColorDialog>

namespace {

// Answers the colour dialog that the next click opens: with a colour, or cancelled when it is invalid.
void answerColorDialog(QColor const& answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (!answer.isValid()) {
            dialog->reject();
            return;
        }
        dialog->setCurrentColor(answer);
        dialog->accept();
    });
}

} // namespace

TEST(ColorPicker, OnlyAPickedNewColourCountsAsTheUsers)
{
    MColorPickerWidget picker;
    picker.setColor(QColor(10, 20, 30));
    QList<QColor> picked;
    QObject::connect(&picker, &MColorPickerWidget::changedByUser,
        [&picked](QColor const& color) { picked.append(color); });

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

    picker.resize(picker.sizeHint().expandedTo(QSize(40, 24)));
    const QImage image = picker.grab().toImage();
    saveDialogPicture(&picker, QStringLiteral("MColorPickerWidget"));
    EXPECT_EQ(image.pixelColor(image.rect().center()), QColor(200, 100, 0));
}
