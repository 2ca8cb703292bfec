#pragma once

#include <QtWidgets/QApplication>

#include <functional>

// The application object: a QApplication that keeps an exception thrown by an event handler from ending the
// program. The exception is reported as a critical message (which the log records) and the event counts as
// not handled.
class VornApplication : public QApplication
{
public:
    VornApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs one delivery with that safety net; false when it threw.
    static bool deliverCatchingExceptions(const std::function<bool()>& deliver);
};
