#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>

#include <memory>

// Sanitizer settings live in the binary, so a suite run by hand behaves exactly as under ctest.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Leaks inside Qt and the system libraries it loads; never the project's own code.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libdbus\n"
           "leak:libxkbcommon\n"
           "leak:libEGL\n"
           "leak:libGL\n";
}

namespace {

// What a person would read to tell the window from others: its class, name, title, texts and buttons.
QString describeWindow(QWidget* window)
{
    QStringList parts{QString::fromLatin1(window->metaObject()->className())};
    if (!window->objectName().isEmpty())
        parts << QStringLiteral("named ") + window->objectName();
    parts << QStringLiteral("titled \"%1\"").arg(window->windowTitle());
    QStringList texts;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        texts << box->text() << box->informativeText();
    } else {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible())
                texts << label->text();
        }
    }
    texts.removeAll(QString());
    if (!texts.isEmpty())
        parts << QStringLiteral("saying \"%1\"").arg(texts.join(QStringLiteral("\" \"")));
    QStringList buttons;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            buttons << button->text();
    }
    if (!buttons.isEmpty())
        parts << QStringLiteral("with the buttons ") + buttons.join(QStringLiteral(", "));
    return parts.join(QLatin1Char(' '));
}

// A modal window that stands unanswered longer than any test waits to answer one fails the test, naming the
// window, and is closed, so that a question nobody answers costs a minute rather than the whole run. One
// that shows a progress bar is work under way, which may rightly take long; ctest's time-out caps that.
class UnansweredWindowWatch : public ::testing::EmptyTestEventListener
{
public:
    UnansweredWindowWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_window = nullptr;
        m_failed = false;
        m_timer.start(250);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_timer.stop(); }

private:
    void look()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (window != m_window) {
            m_window = window;
            m_since.start();
        }
        if (!window || !window->isVisible())
            return;
        for (const QProgressBar* bar : window->findChildren<QProgressBar*>()) {
            if (bar->isVisible()) {
                m_since.start();
                return;
            }
        }
        // Once one went unanswered the test has failed: the ones after it go at once.
        const int limit = m_failed ? 2000 : vnWaitLimitMs;
        if (m_since.elapsed() < limit)
            return;
        m_failed = true;
        ADD_FAILURE() << "waited " << m_since.elapsed() / 1000 << " s for an answer to the modal "
                      << describeWindow(window).toStdString() << "; closed it unanswered";
        m_window = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_window;
    QElapsedTimer m_since;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Suites run without a display; painting and clipboard tests still need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // Released before the application goes, which its timer needs.
    auto watch = std::make_unique<UnansweredWindowWatch>();
    listeners.Append(watch.get());
    const int result = RUN_ALL_TESTS();
    listeners.Release(watch.get());
    vnEndArtefactFolder(result == 0);
    return result;
}
