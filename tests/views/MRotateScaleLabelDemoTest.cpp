/*
 * Exercises the rotate-and-scale dialog by setting its sliders, calling its slider handlers
 * directly and measuring the two copies held as elements 0 and 1 of its figure. The direct calls
 * are needed because QSlider::setValue changes the value without emitting sliderMoved. The checks
 * compare widths, heights and part counts with those measured earlier or on the other copy, so
 * they hold whatever the label's real size is.
 */
#include "views/MRotateScaleLabelDemo.h"

#include "core/CRect.h"
#include "ridoreva/elements/MRhombus.h"
#include "views/MPrintableWidgetGroup.h"
#include "views/ViewTestSupport.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int width(const CRect& box)
{
    // The absolute value makes the result independent of which way the axis runs.
    return std::abs(box.right - box.left);
}

int height(const CRect& box)
{
    // Where y falls going down the page, top 0 and bottom -240 still give 240.
    return std::abs(box.bottom - box.top);
}

CRect boxOf(const MShape& figure, int index)
{
    return figure.getElement(index)->getOutputRect(CPoint(0, 0));
}

// The left and right copies' boxes: equal sizes mean the same picture up to where it stands.
void expectCopiesAlike(const MRotateScaleLabelDemo& demo)
{
    const CRect left = boxOf(demo.figure(), 0);
    const CRect right = boxOf(demo.figure(), 1);
    // Two units of slack allow for edges that round to whole numbers differently on the two
    // routes.
    EXPECT_NEAR(width(left), width(right), 2);
    EXPECT_NEAR(height(left), height(right), 2);
}

} // namespace

TEST(MRotateScaleLabelDemoTest, FormSlidersAndTheTwoCopies)
{
    MRotateScaleLabelDemo demo;
    const Ui_MRotateScaleLabelDemo& form = demo.form();
    EXPECT_EQ(demo.objectName(), QStringLiteral("MRotateScaleLabelDemo"));
    EXPECT_EQ(demo.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(form.scaleSlider->minimum(), 1);
    EXPECT_EQ(form.scaleSlider->maximum(), 1000);
    EXPECT_EQ(form.scaleSlider->value(), 100);
    EXPECT_EQ(form.rotationSlider->minimum(), -360);
    EXPECT_EQ(form.rotationSlider->maximum(), 360);
    EXPECT_EQ(form.rotationSlider->value(), 0);
    EXPECT_EQ(demo.letters().GetLength(), 4);

    // Identity: labelling before or after gives the same picture, the right copy 180 twips to the right.
    ASSERT_EQ(demo.figure().count(), 2);
    expectCopiesAlike(demo);
    EXPECT_NEAR(boxOf(demo.figure(), 1).left - boxOf(demo.figure(), 0).right, 180, 1);

    // A full turn either way is the unrotated picture.
    const CRect start = boxOf(demo.figure(), 1);
    for (const int degrees : {360, -360}) {
        SCOPED_TRACE(degrees);
        // Set the slider before calling the handler, so that its value and the argument agree
        // whichever of them is read.
        form.rotationSlider->setValue(degrees);
        demo.on_rotationSlider_sliderMoved(degrees);
        EXPECT_NEAR(width(boxOf(demo.figure(), 1)), width(start), 2);
        EXPECT_NEAR(height(boxOf(demo.figure(), 1)), height(start), 2);
    }
}

TEST(MRotateScaleLabelDemoTest, RebuildsStartFromTheModelSoNothingAccumulates)
{
    MRotateScaleLabelDemo demo;
    const Ui_MRotateScaleLabelDemo& form = demo.form();
    form.rotationSlider->setValue(45);
    form.scaleSlider->setValue(150);
    demo.on_scaleSlider_sliderMoved(150);
    const CRect left = boxOf(demo.figure(), 0);
    const CRect right = boxOf(demo.figure(), 1);
    // If a rebuild added to the last result instead of replacing it, this count would grow with
    // each of the five rounds below.
    const int parts = static_cast<const MShape*>(demo.figure().getElement(1))->count();
    for (int round = 0; round < 5; ++round)
        demo.on_rotationSlider_sliderMoved(45);
    EXPECT_EQ(demo.figure().count(), 2);
    EXPECT_EQ(static_cast<const MShape*>(demo.figure().getElement(1))->count(), parts);
    EXPECT_EQ(width(boxOf(demo.figure(), 0)), width(left));
    EXPECT_EQ(width(boxOf(demo.figure(), 1)), width(right));

    // Only dragging rebuilds: a value set from the keyboard leaves the copies.
    form.scaleSlider->setValue(300);
    EXPECT_EQ(width(boxOf(demo.figure(), 1)), width(right));

    demo.resize(668, 462);
    demo.show();
    QCoreApplication::processEvents();
    demo.grab().save(viewPicturePath(QStringLiteral("rotate-scale-label-demo.png")));
}
