/*
 * Routes the application's event deliveries through one try block, so that an exception is logged
 * there and does not unwind into the event loop.
 */
#include "app/VornApplication.h"

#include <QtCore/QtGlobal>

#include <exception>

VornApplication::VornApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool VornApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverCatchingExceptions([&] { return QApplication::notify(receiver, event); });
}

bool VornApplication::deliverCatchingExceptions(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::exception& exception) {
        qCritical("Unhandled exception in event handler: %s", exception.what());
    } catch (...) {
        qCritical("Unhandled (unknown) exception in event handler");
    }
    // Reached only after a catch: a delivery that did not throw has returned its own result.
    return false;
}
