/*
 * Sends made-up wheel and mouse events to a printable widget and checks its zoom, offset, signals
 * and pixels, then does the same for the controls and windows built around it. Most expected
 * numbers come from one conversion: at 100% a pixel is 15 twips, so a box 1440 wide and 600 + 120
 * high covers 96 x 48 pixels. The last tests cover who owns the shown object and how an SVG file
 * is replaced.
 */
#include "views/MPrintableWidget.h"

#include "core/FileFailureTestSupport.h"
#include "math/engine/MNumber.h"
#include "math/typeset/MMathList.h"
#include "output/PaintTestSupport.h"
#include "ridoreva/elements/MPolygon.h"
#include "views/MPrintableWidgetGroup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Keeps every value a signal carried.
template <class Value>
struct SignalLog
{
    // Recording starts here, so earlier signals are not in the list. The connection captures this
    // and names no receiver, so the log must stay where it is and outlive the sender's last
    // signal.
    template <class Sender, class Signal>
    SignalLog(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, [this](Value const& value) { values.append(value); });
    }
    QList<Value> values;
};

// One notch of a usual mouse wheel is a delta of 120, and a positive delta turns away from the
// user.
void wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPointF position)
{
    // In Qt the set of held buttons no longer includes the one just released, so it is empty for a
    // release. For a move it tells a drag from mere hovering.
    QMouseEvent event(type, position, position, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(MPrintableWidget, MeasuresTheObjectForItsSizeHint)
{
    MPrintableWidget widget;
    EXPECT_EQ(widget.sizeHint(), QSize(100, 100)); // nothing shown: 0 x 0 plus the padding
    BoxPrintable object(1440, 600, 120);
    SignalLog<QString> sizes(&widget, &MPrintableWidget::sizeChanged);
    widget.setObject(&object);
    // 1440 / 15 = 96 and 720 / 15 = 48, each with 100 pixels of padding.
    EXPECT_EQ(widget.sizeHint(), QSize(96 + 100, 48 + 100));
    ASSERT_EQ(sizes.values.size(), 1);
    EXPECT_EQ(sizes.values[0], QStringLiteral("H:720 (600/120)  W:1440"));
    widget.setObject(&object); // same size: no signal
    EXPECT_EQ(sizes.values.size(), 1);
    widget.setZoom(200);
    // Zoom doubles the object's part only; the padding stays at 100.
    EXPECT_EQ(widget.sizeHint(), QSize(192 + 100, 96 + 100));
}

TEST(MPrintableWidget, DrawsTheObjectCentred)
{
    MPrintableWidget widget;
    BoxPrintable object(1440, 600, 120);
    widget.setObject(&object);
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QSize pixels;
    {
        VnPainter painter(&image);
        QString text;
        pixels = widget.drawTo(&painter, false, &text);
        EXPECT_EQ(text, QStringLiteral("H:720 (600/120)  W:1440"));
    }
    EXPECT_EQ(pixels, QSize(96, 48));
    // In a 200 x 100 image the box starts at (200 - 96) / 2 = 52 and (100 - 48) / 2 = 26, and its
    // last pixel is 52 + 95 = 147 and 26 + 47 = 73. The neighbours just outside must still be
    // white.
    EXPECT_EQ(image.pixelColor(52, 26), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(147, 73), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(51, 26), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(52, 25), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(148, 73), QColor(Qt::white));
}

TEST(MPrintableWidget, WheelZoomsWithinLimits)
{
    MPrintableWidget widget;
    SignalLog<int> zooms(&widget, &MPrintableWidget::zoomChanged);
    wheel(&widget, 120);
    EXPECT_EQ(widget.zoom(), 100); // user zoom off
    EXPECT_EQ(zooms.values.size(), 0);

    widget.enableUserZoom();
    // Two notches at 25% each take 100 to 150; with Ctrl a notch counts 100%, so the next one
    // gives 250.
    wheel(&widget, 240);
    EXPECT_EQ(widget.zoom(), 150);
    wheel(&widget, 120, Qt::ControlModifier);
    EXPECT_EQ(widget.zoom(), 250);
    wheel(&widget, 60); // under one step: no change, nothing reported
    EXPECT_EQ(widget.zoom(), 250);
    EXPECT_EQ(zooms.values, QList<int>({150, 250}));
    widget.setZoom(25);
    wheel(&widget, -120);
    EXPECT_EQ(widget.zoom(), 25);
    widget.setZoom(1000);
    // Counted after setZoom, which may report a change of its own; the wheel at the upper limit
    // must add nothing.
    const int reported = zooms.values.size();
    wheel(&widget, 120 * 5, Qt::ControlModifier);
    EXPECT_EQ(widget.zoom(), 1000);
    EXPECT_EQ(zooms.values.size(), reported);
}

TEST(MPrintableWidget, RightClickTogglesTheBoundingBox)
{
    MPrintableWidget widget;
    SignalLog<bool> toggles(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    // Before the user option is switched on, the click is ignored and sends no signal, so the log
    // ends with a single true.
    mouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, QPointF(3, 3));
    EXPECT_FALSE(widget.drawBoundingBox());
    widget.enableUserBoundingBox();
    mouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, QPointF(3, 3));
    EXPECT_TRUE(widget.drawBoundingBox());
    EXPECT_EQ(toggles.values, QList<bool>({true}));
}

TEST(MPrintableWidget, DraggingPans)
{
    MPrintableWidget widget;
    widget.enableUserDrag();
    widget.setZoom(200);
    widget.show();
    mouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 10));
    mouse(&widget, QEvent::MouseMove, Qt::LeftButton, QPointF(14, 20));
    // 7.5 twips per pixel at 200 % and 96 dots per inch; dragging down moves the object down.
    EXPECT_EQ(widget.offset(), CPoint(30, -75));
    mouse(&widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(11, 11));
    // The offset is counted from the press point, not from the last move: one pixel right and down
    // is 7.5 twips, cut to 7 and -7. The release also ends the drag, so the next move changes
    // nothing.
    EXPECT_EQ(widget.offset(), CPoint(7, -7));
    mouse(&widget, QEvent::MouseMove, Qt::NoButton, QPointF(50, 50));
    EXPECT_EQ(widget.offset(), CPoint(7, -7));
}

TEST(MPrintableWidgetGroup, ControlsFollowTheWidget)
{
    MPrintableWidgetGroup group;
    MPrintableWidget* widget = group.getPrintableWidget();
    // The controls are found by object name, so renaming one makes the lookup return null and
    // stops the test at the check below.
    auto* zoom = group.findChild<QSpinBox*>(QStringLiteral("zoom"));
    auto* boundingBox = group.findChild<QCheckBox*>(QStringLiteral("boundingBox"));
    auto* grid = group.findChild<QCheckBox*>(QStringLiteral("grid"));
    auto* size = group.findChild<QLabel*>(QStringLiteral("size"));
    ASSERT_TRUE(zoom && boundingBox && grid && size);
    EXPECT_EQ(zoom->value(), 100);
    EXPECT_EQ(zoom->minimum(), 25);
    EXPECT_EQ(zoom->maximum(), 1000);

    // The link runs both ways: the control changes the widget, and a change made on the widget
    // shows in the control.
    zoom->setValue(250);
    EXPECT_EQ(widget->zoom(), 250);
    widget->setZoom(300);
    EXPECT_EQ(zoom->value(), 300);
    boundingBox->setChecked(true);
    EXPECT_TRUE(widget->drawBoundingBox());
    widget->setDrawGrid(true);
    EXPECT_TRUE(grid->isChecked());
    BoxPrintable object(1440, 600, 120);
    widget->setObject(&object);
    EXPECT_EQ(size->text(), QStringLiteral("H:720 (600/120)  W:1440"));
}

TEST(MPrintableViewer, OpensAWindowOnTheObject)
{
    BoxPrintable object(1440, 600, 120);
    object.showInNewWindow(150, false, CString("ignored"));
    MPrintableWidgetGroup* group = nullptr;
    // The call returns no window, so it is searched for among the top-level widgets. The last
    // match wins, which needs every other group window to be gone.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<MPrintableWidgetGroup*>(widget))
            group = candidate;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isVisible());
    MPrintableWidget* widget = group->getPrintableWidget();
    EXPECT_EQ(widget->object(), &object);
    EXPECT_EQ(widget->zoom(), 150);
    EXPECT_TRUE(widget->isUserDragEnabled());
    EXPECT_TRUE(widget->isUserDragZoom());
    EXPECT_TRUE(widget->isUserBoundingBox());
    EXPECT_TRUE(group->testAttribute(Qt::WA_DeleteOnClose));
    // The window points to the local object, so it must go first. It would delete itself on
    // closing, but it is never closed here.
    delete group;
}

TEST(MPrintableViewer, ModalWindowRunsAsADialog)
{
    BoxPrintable object(100, 100, 0);
    QString title;
    bool hadHelpButton = true;
    // Queued before the modal call, this runs inside the dialog's own event loop. It has to accept
    // the dialog, or showInNewWindow would not return. hadHelpButton starts as true so that the
    // test fails if this never runs.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        title = modal->windowTitle();
        hadHelpButton = modal->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        EXPECT_NE(modal->findChild<MPrintableWidgetGroup*>(), nullptr);
        static_cast<QDialog*>(modal)->accept();
    });
    object.showInNewWindow(100, true, CString("A look"));
    EXPECT_EQ(title, QStringLiteral("A look"));
    EXPECT_FALSE(hadHelpButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

TEST(MPrintableWidget, ShowsCopiesAndOwnsElements)
{
    MPrintableWidget widget;
    SignalLog<QString> sizes(&widget, &MPrintableWidget::sizeChanged);
    {
        MMathList list;
        list = CString("Copied");
        widget.setMathList(list);
    }
    // The caller's list is gone; the widget draws its own copy.
    EXPECT_FALSE(widget.grab().isNull());
    const int afterList = sizes.values.size();
    EXPECT_GE(afterList, 1);
    widget.setNumber(MNumber(7, 0));
    widget.setNumber(MNumber(7, 0));
    // Setting the same number twice may report a size once at most.
    EXPECT_LE(sizes.values.size(), afterList + 1);

    // The widget takes over the polygons, so nothing here deletes them. Passing null does not
    // leave it without an object: object() stays non-null.
    widget.setRidorevaElement(new MPolygon(5, 1440, CString("P")));
    widget.setRidorevaElement(new MPolygon(3, 1440, CString("T")));
    widget.setRidorevaElement(nullptr);
    EXPECT_NE(widget.object(), nullptr);
    widget.setObject(nullptr);
    EXPECT_NE(widget.object(), nullptr);
}

// An SVG is written whole or not at all: a full disk or a missing folder keeps the old file, says why and
// leaves no temporary file.
TEST(MPrintableWidget, SavesSvgWholeOrKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.svg"));
    // A file that cannot be opened reads as empty, the same as an empty file.
    auto bytesOf = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    MPrintableWidget widget;
    QString reason;
    BoxPrintable object(1440, 600, 120);
    widget.setObject(&object);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("<svg>old</svg>");
    }
    {
        // The disk counts as full only while this object lives. holds() is checked first, since
        // otherwise the write could succeed and prove nothing.
        FullDisk disk;
        ASSERT_TRUE(disk.holds());
        EXPECT_FALSE(widget.writeSVG(path, &reason));
    }
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(bytesOf(path), QByteArray("<svg>old</svg>"));
    // Hidden files are listed too, so a leftover temporary file cannot escape notice.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("figure.svg")});

    EXPECT_FALSE(widget.writeSVG(folder.filePath(QStringLiteral("gone/figure.svg")), &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("does not exist"))) << reason.toStdString();

    ASSERT_TRUE(widget.writeSVG(path, &reason)) << reason.toStdString();
    // A successful write replaces the old content with exactly the bytes the object produces.
    EXPECT_EQ(bytesOf(path), object.svgBytes());
    EXPECT_TRUE(bytesOf(path).contains("<svg"));
}
