/*
 * Checks helpers that act on widgets or the application, such as label refresh, wait cursors,
 * program paths and background work, and two developer aids for comparing images and colouring the
 * user interface. The override cursor belongs to the whole application, so the cursor test starts
 * from none and pops all it pushed.
 */
#include "core/VnWidgetHelpers.h"

#include "core/CString.h"
#include "core/VnDeveloperAids.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace {

// A selection survives only while the label's text is left alone.
QLabel* selectableLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // The flags must come first, since QLabel keeps no selection while its text can't be selected.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSelection(0, 3);
    return label;
}

TEST(VnWidgetHelpers, OnlyLabelsWithLinksAreRefreshed)
{
    QWidget window;
    QLabel* plain = selectableLabel(&window, QStringLiteral("plain text"));
    // The capital A in the tag shows that links are found whatever their case.
    QLabel* link = selectableLabel(&window, QStringLiteral("see <A href=\"x\">here</a>"));
    ASSERT_TRUE(plain->hasSelectedText());
    ASSERT_TRUE(link->hasSelectedText());
    forceQLabelRefreshAllChildren(&window);
    EXPECT_TRUE(plain->hasSelectedText());
    // Losing the selection shows that the text was set anew; the next check shows that it is still
    // the same text.
    EXPECT_FALSE(link->hasSelectedText());
    EXPECT_EQ(link->text(), QStringLiteral("see <A href=\"x\">here</a>"));
    forceQLabelRefreshAllChildren(nullptr);
    forceQLabelRefresh(nullptr);
}

TEST(VnWidgetHelpers, WaitCursorsNest)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    pushWaitCursor();
    pushWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The first pop must leave the cursor in place, because the outer push is still open.
    popWaitCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    popWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(VnWidgetHelpers, PlatformAndProgramPaths)
{
#ifndef Q_OS_MACOS
    EXPECT_FALSE(isMacTahoeOrLater());
#endif
    const QString full = static_cast<QString>(getPathToExecutable(true));
    const QString folder = static_cast<QString>(getPathToExecutable(false));
    EXPECT_EQ(full, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(full.startsWith(folder));
}

TEST(VnWidgetHelpers, TheEventLoopTurnsWhileWorkRunsApart)
{
    // Atomic because the calling thread sets it from its event loop while the work reads it on
    // another thread.
    std::atomic<bool> turned{false};
    QTimer::singleShot(0, [&turned] { turned = true; });
    bool sawTurn = false;
    // The work itself turns no loop: it waits for the calling thread's.
    runWhileRepainting([&] {
        // Without a limit, a loop that never turns would hang the test instead of failing it.
        const QDeadlineTimer deadline(vnWaitLimitMs);
        while (!turned.load() && !deadline.hasExpired())
            QThread::msleep(1);
        sawTurn = turned.load();
    });
    EXPECT_TRUE(sawTurn);
    // Work that ends at once, before the loop has turned, returns all the same.
    int runs = 0;
    runWhileRepainting([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    // An exception thrown by the work has to come out in the calling thread.
    EXPECT_THROW(runWhileRepainting([] { throw std::runtime_error("disk"); }), std::runtime_error);
}

TEST(VnDeveloperAids, AveragePixelDifference)
{
    QImage white(4, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage half = white;
    for (int x = 0; x < 4; ++x)
        half.setPixel(x, 0, qRgb(0, 0, 0));
    EXPECT_EQ(averagePixelDiff(white, white), 0);
    // Black and white differ by 255 in three channels, a distance of about 441.67. Half of the
    // pixels differ, so the average is about 220.84.
    EXPECT_NEAR(averagePixelDiff(white, half), std::sqrt(3.0) * 255 / 2, 1e-9);
    // Images of different size get a value far above that largest distance. With no pixels at all
    // the answer is 0, not a division by zero.
    EXPECT_EQ(averagePixelDiff(white, QImage(4, 3, QImage::Format_RGB32)), 1000000);
    EXPECT_EQ(averagePixelDiff(QImage(), QImage()), 0);
    EXPECT_EQ(averagePixelDiff(QImage(0, 5, QImage::Format_RGB32), QImage(0, 5, QImage::Format_RGB32)), 0);
}

TEST(VnDeveloperAids, CrazyPaletteIsLoud)
{
    const QPalette palette = crazyPalette();
    // Disabled and inactive widgets have colours of their own, so all three groups are checked.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(palette.color(group, QPalette::Window), QColor(Qt::yellow));
        EXPECT_EQ(palette.color(group, QPalette::Base), QColor(Qt::red));
        EXPECT_EQ(palette.color(group, QPalette::Text), QColor(Qt::blue));
        EXPECT_EQ(palette.color(group, QPalette::ToolTipText), QColor(Qt::cyan));
        EXPECT_EQ(palette.color(group, QPalette::Midlight), QColor(Qt::magenta));
        EXPECT_EQ(palette.color(group, QPalette::LinkVisited), QColor(Qt::darkBlue));
    }
}

} // namespace
