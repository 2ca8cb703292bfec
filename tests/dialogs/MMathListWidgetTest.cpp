/*
 * Renders a list widget into an image for several alignment flags and checks where its ink lies.
 * Each row sets list, flags and size before grabbing, and inkOf() turns the picture into the
 * rectangle that the bounds are checked against.
 */
#include "dialogs/MMathListWidget.h"

#include "math/typeset/MMathList.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The bounding box of the non-white pixels.
QRect inkOf(QImage const& image)
{
    // A default QRect is null and united() ignores it, so an image with no ink returns a null
    // rectangle, which the test rejects before measuring.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST(MMathListWidgetTest, AlignmentFlagsPlaceTheList)
{
    MMathList list;
    list = CString("Wide text");
    struct Row
    {
        const char* name;
        int flags;
        bool hCentred;
        bool vCentred;
    };
    const Row rows[] = {
        {"left and top", MMathListWidget::alignLeft | MMathListWidget::alignTop, false, false},
        {"centred across, a later flag wins", MMathListWidget::alignLeft | MMathListWidget::alignHCentre, true, false},
        {"centred both ways", MMathListWidget::alignHCentre | MMathListWidget::alignTop | MMathListWidget::alignVCentre,
         true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathListWidget widget;
        widget.setList(list);
        widget.setAlignment(row.flags);
        widget.resize(400, 200);
        const QRect ink = inkOf(widget.grab().toImage());
        ASSERT_FALSE(ink.isNull());
        // The widget is 400 by 200, so centred ink has its middle near 200 across and 100 down.
        if (row.hCentred)
            EXPECT_NEAR(ink.center().x(), 200, 6);
        else
            EXPECT_LT(ink.left(), 12);
        if (row.vCentred)
            EXPECT_NEAR(ink.center().y(), 100, 10);
        else
            EXPECT_LT(ink.top(), 20);
    }
}
