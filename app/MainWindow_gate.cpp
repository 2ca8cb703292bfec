#include "app/MainWindow.h"

#include "dialogs/MGenerateProgress.h"
#include "ui_MainWindow.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

void MainWindow::routeNamedCommandsThroughGate()
{
    // The slots that the designer file connects by their names, on_<object>_<signal>: each is connected
    // again through the gate. Those of actions and buttons; the others are connected by connectCommand.
    const QMetaObject* meta = &MainWindow::staticMetaObject;
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod slot = meta->method(index);
        const QByteArray name = slot.name();
        const qsizetype split = name.lastIndexOf('_');
        if (!name.startsWith("on_") || split <= 3)
            continue;
        const bool takesChecked = slot.parameterCount() == 1 && slot.parameterType(0) == QMetaType::Bool;
        if (slot.parameterCount() > 1 || (slot.parameterCount() == 1 && !takesChecked))
            continue;
        QObject* source = findChild<QObject*>(QString::fromLatin1(name.mid(3, split - 3)));
        const QByteArray signal = name.mid(split + 1);
        auto run = [this, source, slot](bool checked) {
            runCommand(source, [&] {
                if (slot.parameterCount() == 1)
                    slot.invoke(this, Qt::DirectConnection, Q_ARG(bool, checked));
                else
                    slot.invoke(this, Qt::DirectConnection);
            });
        };
        if (auto* action = qobject_cast<QAction*>(source); action && signal == "triggered") {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, run);
        } else if (auto* button = qobject_cast<QAbstractButton*>(source); button && signal == "clicked") {
            disconnect(button, &QAbstractButton::clicked, this, nullptr);
            connect(button, &QAbstractButton::clicked, this, run);
        }
    }
}

bool MainWindow::admitsCommand(QObject* source)
{
    if (!m_printing)
        return true;
    // A save asked for during a job is made once the job has ended, as a close is; a command that would
    // work on the document the job is changing is dropped, and the controls it may have moved are shown
    // again as the document is.
    if (source == m_ui->actionSave || source == m_ui->actionSaveAs) {
        const bool saveAs = source == m_ui->actionSaveAs;
        if (!(saveAs ? m_saveAsWhenIdle : m_saveWhenIdle)) {
            (saveAs ? m_saveAsWhenIdle : m_saveWhenIdle) = true;
            whenIdle([this, saveAs] {
                (saveAs ? m_saveAsWhenIdle : m_saveWhenIdle) = false;
                if (saveAs)
                    on_actionSaveAs_triggered();
                else
                    on_actionSave_triggered();
            });
        }
    }
    // Exit is the window's close, which waits for the job's end.
    if (source == m_ui->actionExit)
        closeWhenIdle();
    if (!m_refreshWhenIdle) {
        m_refreshWhenIdle = true;
        whenIdle([this] {
            m_refreshWhenIdle = false;
            refreshControls();
        });
    }
    return false;
}

void MainWindow::keyedDuringJob(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (auto* action = qobject_cast<QAction*>(watched))
            admitsCommand(action);
        return;
    }
    // A key typed into the job's progress finds no shortcut of this window there.
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    for (QAction* action : {m_ui->actionSave, m_ui->actionSaveAs, m_ui->actionExit}) {
        if (action->shortcuts().contains(keys))
            admitsCommand(action);
    }
}

void MainWindow::runCommand(QObject* source, const std::function<void()>& command)
{
    if (admitsCommand(source))
        command();
}

void MainWindow::runCommand(const std::function<void()>& command)
{
    runCommand(nullptr, command);
}

void MainWindow::whenIdle(const std::function<void()>& work)
{
    auto* retry = new QTimer(this);
    retry->setInterval(50);
    connect(retry, &QTimer::timeout, this, [this, retry, work] {
        // Back in the main loop, no dialog of the run (nor of its opener) left.
        if (m_printing || MGenerateProgress::running() || QApplication::activeModalWidget())
            return;
        retry->deleteLater();
        work();
    });
    retry->start();
}
