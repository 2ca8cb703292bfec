/*
 * Renders the frame to an image and compares its centre pixel with the background expected under a
 * light and a dark application scheme. Scheme changes go through the shared object g while the
 * frame exists, so the frame has to pick them up itself. In both tests the ColorSchemeScope is
 * declared before the frame, so the frame is destroyed first.
 */
#include "document/shell/MLightBackgroundFrame.h"

#include "TestSupport.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

namespace {

// What the frame shows, drawn as the screen would; kept in the run's own folder for a look.
QColor shownBackground(MLightBackgroundFrame& frame, const QString& name)
{
    frame.resize(40, 30);
    // grab() renders the widget without it having to be shown.
    const QImage picture = frame.grab().toImage();
    const QString folder = vnArtefactFolder();
    picture.save(folder + QStringLiteral("/light-frame-%1.png").arg(name));
    // The centre is taken from the picture's own size, since a grab is scaled by the device pixel
    // ratio: pixel (20, 15) at ratio 1, (40, 30) at ratio 2.
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

TEST(MLightBackgroundFrame, BackgroundFollowsTheSchemeAsItChanges)
{
    struct Row
    {
        const char* name;
        MLightBackgroundFrame::ColorScheme scheme;
        QColor light;
        QColor dark; // invalid: the application's window colour
    };
    const Row rows[] = {
        {"stay-light", MLightBackgroundFrame::StayLight, QColor(255, 255, 255), QColor(240, 240, 240)},
        {"follow", MLightBackgroundFrame::FollowApplication, QColor(255, 255, 255), QColor()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ColorSchemeScope scheme(1);
        MLightBackgroundFrame frame(nullptr, row.scheme);
        EXPECT_TRUE(frame.autoFillBackground());
        EXPECT_EQ(shownBackground(frame, QStringLiteral("%1-light").arg(row.name)), row.light);

        // The existing frame hears of the switch through its watcher; nobody calls it.
        g.applyColorSchemePreference(2);
        // The "follow" row holds a default QColor, which is invalid, so its expected colour comes
        // from the dark palette; "stay-light" expects its own 240 grey.
        const QColor dark =
            row.dark.isValid() ? row.dark : MColorSchemeService::darkPalette().color(QPalette::Window);
        EXPECT_EQ(shownBackground(frame, QStringLiteral("%1-dark").arg(row.name)), dark);

        // Switching back shows that the dark colour does not stick to a frame that has been
        // through it.
        g.applyColorSchemePreference(1);
        EXPECT_EQ(shownBackground(frame, QStringLiteral("%1-light-again").arg(row.name)), row.light);
    }
}

TEST(MLightBackgroundFrame, ChangingTheDesiredSchemeRepaintsUnderADarkScheme)
{
    ColorSchemeScope scheme(2);
    MLightBackgroundFrame frame(nullptr, MLightBackgroundFrame::StayLight);
    // The scheme was already dark when the frame was built, so the grey must come from
    // construction, not from a change.
    EXPECT_EQ(shownBackground(frame, QStringLiteral("preview-light")), QColor(240, 240, 240));
    // No application scheme change follows, so the setter itself has to bring about the new
    // colour.
    frame.setDesiredColorScheme(MLightBackgroundFrame::FollowApplication);
    EXPECT_EQ(frame.desiredColorScheme(), MLightBackgroundFrame::FollowApplication);
    EXPECT_EQ(shownBackground(frame, QStringLiteral("preview-follow")),
              MColorSchemeService::darkPalette().color(QPalette::Window));
}

} // namespace
