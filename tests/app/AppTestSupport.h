#pragma once

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/VnStartup.h"
#include "app/VnTranslators.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/VnTestSettings.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The program's start-up, once per suite: the catalogues and g's services, as main runs them.
inline void vnStartAppServicesOnce()
{
    static const bool started = [] {
        installTranslators();
        initApplicationServices();
        return true;
    }();
    (void)started;
}

// Puts path in a file dialog's name field, as typing it would. The dialog leaves that field alone while it
// has the focus, which it takes once the dialog's window is active: before or after this runs, depending on
// how fast the build is.
inline void vnChooseInFileDialog(QFileDialog& files, const QString& path)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && files.isAncestorOf(focused))
        focused->clearFocus();
    files.selectFile(path);
}

// Answers the modal dialogs that a command opens, in order: each answer gets the dialog and acts on it
// (presses a button, fills a field). Texts of the message boxes are kept for the test to read.
class ModalAnswers
{
public:
    using Answer = std::function<void(QWidget* dialog)>;

    explicit ModalAnswers(QList<Answer> answers)
        : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    // The texts of the message boxes seen, in order.
    QStringList texts;
    int answered = 0;

    static Answer press(QMessageBox::StandardButton button)
    {
        return [button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << "expected a message box, found " << dialog->metaObject()->className();
            box->button(button)->click();
        };
    }
    static Answer chooseFile(const QString& path)
    {
        return [path](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr)
                << "expected a file dialog, found " << dialog->metaObject()->className();
            vnChooseInFileDialog(*files, path);
            static_cast<QDialog*>(files)->accept();
        };
    }
    static Answer reject()
    {
        return [](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->escapeButton() ? box->escapeButton()->click() : box->reject();
            else if (auto* modal = qobject_cast<QDialog*>(dialog))
                modal->reject();
        };
    }
    static Answer inputInt(int value)
    {
        return [value](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr)
                << "expected an input dialog, found " << dialog->metaObject()->className();
            input->setIntValue(value);
            input->accept();
        };
    }
    static Answer accept()
    {
        return [](QWidget* dialog) {
            if (auto* modal = qobject_cast<QDialog*>(dialog))
                modal->accept();
        };
    }

private:
    void poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == m_lastDialog || answered >= m_answers.size())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            texts.append(box->text());
        m_lastDialog = dialog;
        m_answers.at(answered++)(dialog);
        // The next dialog may reuse the address of this one once it is gone.
        QTimer::singleShot(0, &m_timer, [this] { m_lastDialog = nullptr; });
    }

    QList<Answer> m_answers;
    QTimer m_timer;
    QWidget* m_lastDialog = nullptr;
};

// Starts this test program again to run only `test`, which finds `value` in the environment variable
// `variable`. A shard's settings would make the child run nothing, so they are left out. The child's
// pictures and temporary files go into this run's artefact folder, which goes with it when the run passes:
// a child killed on purpose leaves nothing behind.
inline void vnStartTestChild(QProcess& child, const QString& test, const char* variable, const QString& value)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    environment.insert(QString::fromLatin1(vnArtefactFolderVariable), vnArtefactFolder());
    // A test that points TMPDIR at a folder of its own keeps that folder for its child.
    if (qgetenv("TMPDIR") == vnRunTemporaryFolder)
        environment.insert(QStringLiteral("TMPDIR"), vnArtefactFolder(QStringLiteral("child-temporary")));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_brief=1")});
}

// A main window on a fresh empty document and an empty settings store.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnStartAppServicesOnce();
        vnClearTestSettings();
        g.preferences().init();
        g.document()->init();
        g.document()->setModifiedFlag(false);
        window = std::make_unique<MainWindow>();
        g.setMainWindow(window.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        MainWindow::setSetOptionsRunner(nullptr);
        MainWindow::setPrintDialogRunner(nullptr);
        MainWindow::setUrlOpener(nullptr);
        g.setMainWindow(nullptr);
        window.reset();
        // Left as the start-up makes them, for a test after this one that is no window's.
        vnClearTestSettings();
        g.preferences().init();
        g.document()->init();
    }

    static MDocument& document() { return *g.document(); }
    // A set of the test topic with count questions, appended and announced.
    static MGenerator* addTestSet(int count, const char* description = nullptr)
    {
        auto* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
        if (description)
            set->m_description = description;
        // A question the set refuses (one equal to an earlier one, drawn by chance) stays the caller's.
        for (int index = 0; index < count; ++index) {
            MQuestion* question = set->safeGenerate();
            if (!set->addQuestion(question))
                delete question;
        }
        document().generators().AddTail(set);
        document().renumberGenerators();
        document().setModifiedFlag(true);
        return set;
    }
    template <typename Widget>
    Widget* child(const char* name) const
    {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }

    std::unique_ptr<MainWindow> window;
};
