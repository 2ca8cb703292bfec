/*
 * Checks the colour that checked tool buttons get in the light and dark schemes, and when the
 * patch keeps its hands off. Expected colours are worked out from the application's palette and
 * the scheme that g reports, so the tests hold under either scheme.
 */
#include "document/shell/MDarkModePatch.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"

#include <gtest/gtest.h>

#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

namespace {

const QPalette::ColorRole kToggled = toolButtonToggledRole();

TEST(MDarkModePatch, ToolButtonsGetAToggledColourOfTheScheme)
{
    QWidget window;
    auto* button = new QToolButton(&window);
    const QColor base = QApplication::palette("QPushButton").color(QPalette::Button);
    // In Qt, darker(114) divides the brightness by 1.14, so a value of 228 becomes about 200;
    // lighter(150) multiplies it by 1.5.
    const QColor expected = g.useDarkTheme() ? base.lighter(150) : base.darker(114);
    updateToolButtonToggledColor(&window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(button->palette().color(group, kToggled), expected);

    QWidget plain;
    plain.setPalette(QPalette(Qt::darkGreen));
    const QColor before = plain.palette().color(kToggled);
    // A window without tool buttons keeps its own palette, and a null window is accepted.
    updateToolButtonToggledColor(&plain);
    updateToolButtonToggledColor(nullptr);
    EXPECT_EQ(plain.palette().color(kToggled), before);
}

TEST(MDarkModePatch, WatcherReportsPaletteChanges)
{
    QWidget widget;
    MSystemWatcher watcher(&widget, nullptr);
    int reports = 0;
    QObject::connect(&watcher, &MSystemWatcher::paletteChanged, [&reports] { ++reports; });
    widget.setPalette(QPalette(Qt::red));
    // One palette change may be reported more than once, so only the minimum is checked.
    EXPECT_GE(reports, 1);
}

TEST(MDarkModePatch, PatchLeavesToolButtonsAloneWithoutTheWindows11Look)
{
    // The test says nothing under the Windows 11 look, so it stops here if that is on.
    ASSERT_FALSE(g.isWin11Style());
    QWidget window;
    auto* button = new QToolButton(&window);
    button->setPalette(QPalette(Qt::darkRed));
    const QColor before = button->palette().color(kToggled);
    darkModePatch(&window);
    darkModePatch(nullptr);
    EXPECT_EQ(button->palette().color(kToggled), before);
}

} // namespace
