/*
 * Gives windows a few services over Qt: redrawing labels, taking default and focus from message
 * box buttons, a wait cursor, the program's path, and slow work on a second thread while events go
 * on. No state is kept here; the cursor calls use Qt's own override stack, so each push needs its
 * pop.
 */
#include "core/VnWidgetHelpers.h"

#include "core/CString.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QOperatingSystemVersion>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <exception>
#include <thread>

void forceQLabelRefresh(QLabel* label)
{
    if (!label)
        return;
    // Copied before clear(), which would otherwise lose the text.
    const QString text = label->text();
    label->clear();
    label->setText(text);
}

void forceQLabelRefreshAllChildren(QWidget* widget)
{
    if (!widget)
        return;
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1String("<a"), Qt::CaseInsensitive))
            forceQLabelRefresh(label);
    }
}

void clearDefaultButton(QMessageBox& box)
{
    box.setDefaultButton(static_cast<QPushButton*>(nullptr));
    for (QAbstractButton* button : box.buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setDefault(false);
            push->setAutoDefault(false);
        }
    }
    // The focus would go to the first button, which a Space presses: the question's text takes it, and a
    // Tab goes on to the buttons.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            label->setFocusPolicy(Qt::TabFocus);
            label->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

bool isMacTahoeOrLater()
{
    // The type is tested too, as another system's major number can also reach 26.
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    return current.type() == QOperatingSystemVersion::MacOS && current.majorVersion() >= 26;
}

void pushWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void popWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

CString getPathToExecutable(bool full)
{
    if (full)
        return CString(QCoreApplication::applicationFilePath());
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return CString(folder);
}

void runWhileRepainting(const std::function<void()>& work)
{
    QEventLoop loop;
    std::exception_ptr failure;
    // A quit posted before the loop runs is taken on its first turn.
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over to the caller.
            failure = std::current_exception();
        }
        // Queued, so that quit runs on the thread that owns the loop and not on the worker.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker uses loop and failure by reference: it must have ended before failure is read and
    // before either goes out of scope.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
