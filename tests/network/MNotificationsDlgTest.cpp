/*
 * Shows the notification dialog with painted pictures and checks which links a click opens, what
 * size the picture takes and how the dialog closes. Clicks are events sent straight to the picture
 * label, and a replaced URL opener collects the links, so no browser starts. exec() blocks, so the
 * steps for an open dialog are queued on a timer beforehand.
 */
#include "network/MClickableLabel.h"
#include "network/MNotificationsDlg.h"

#include "TestSupport.h"
#include "document/shell/VnOpenUrl.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

namespace {

// Captures what would go to the browser.
struct NotificationsDlgLinkCatcher
{
    NotificationsDlgLinkCatcher()
    {
        // The opener is global and keeps this pointer, so the catcher must stay in place and
        // outlive the clicks.
        vnSetUrlOpener([this](const QUrl& url) { opened.append(url); });
    }
    // Passing null removes the callback before the object it points to is gone.
    ~NotificationsDlgLinkCatcher() { vnSetUrlOpener(nullptr); }

    QList<QUrl> opened;
};

// Width and height are in device pixels.
QPixmap notificationsDlgPicture(int width, int height, double ratio)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(30, 110, 160));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), height / 10));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("New worksheets are here"));
    painter.end();
    // Set after painting, so the drawing above uses plain pixel coordinates whatever the ratio.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Sends a press without a release; the link is therefore expected to open on the press.
// sendEvent() returns after delivery, so callers can check the result at once.
void notificationsDlgPress(QWidget* widget, Qt::MouseButton button)
{
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

} // namespace

TEST(NotificationsDlg, AClickOnThePictureOpensTheLink)
{
    NotificationsDlgLinkCatcher catcher;
    const QUrl link(QStringLiteral("https://example.org/offer"));
    MNotificationsDlg dialog(notificationsDlgPicture(300, 120, 1.0), link, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vorn Software Notification"));
    EXPECT_EQ(dialog.imageLabel()->cursor().shape(), Qt::PointingHandCursor);
    notificationsDlgPress(dialog.imageLabel(), Qt::LeftButton);
    // The right button opens the link too, hence two entries below.
    notificationsDlgPress(dialog.imageLabel(), Qt::RightButton);
    EXPECT_EQ(catcher.opened, (QList<QUrl>{link, link}));

    // An empty link, a local file and plain http must all open nothing; the cursor is checked for
    // the empty link only.
    for (const char* bad : {"", "file:///etc/passwd", "http://example.org/x"}) {
        SCOPED_TRACE(bad);
        catcher.opened.clear();
        MNotificationsDlg other(notificationsDlgPicture(300, 120, 1.0), QUrl(QLatin1String(bad)), nullptr);
        notificationsDlgPress(other.imageLabel(), Qt::LeftButton);
        EXPECT_TRUE(catcher.opened.isEmpty());
        if (*bad == '\0') {
            EXPECT_EQ(other.imageLabel()->cursor().shape(), Qt::ArrowCursor);
        }
    }
}

TEST(NotificationsDlg, TakesThePicturesSizeAndClosesRejected)
{
    MNotificationsDlg dialog(notificationsDlgPicture(600, 400, 2.0), QUrl(), nullptr);
    // Runs once exec() has shown the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        // 600 x 400 device pixels at ratio 2.0 make 300 x 200 on screen.
        EXPECT_EQ(dialog.imageLabel()->size(), QSize(300, 200));
        const QString dir = vnArtefactFolder();
        dialog.grab().save(dir + QStringLiteral("/MNotificationsDlg.png"));
        // Ends exec(); without it the test would hang there.
        dialog.buttonBox()->button(QDialogButtonBox::Close)->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    // Even with no picture and no link the dialog must open, and Escape must close it with the
    // same result as the button.
    MNotificationsDlg escaped(QPixmap(), QUrl(), nullptr);
    QTimer::singleShot(0, &escaped, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&escaped, &escape);
    });
    EXPECT_EQ(escaped.exec(), QDialog::Rejected);
}
