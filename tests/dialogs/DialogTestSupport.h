#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <memory>

// Every dialog test reads and writes settings in a temporary configuration folder, empty at each start.
inline void useEmptyTemporarySettings()
{
    // Removed at the end of the run.
    static QTemporaryDir folder;
    static const bool made = [] {
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("VnDialogTests"));
        QCoreApplication::setApplicationName(QStringLiteral("dialogs"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(made);
    QSettings().clear();
}

// Closes the modal dialog that exec() is about to show, with the given result.
inline void closeNextModalDialog(bool accept)
{
    QTimer::singleShot(0, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            accept ? dialog->accept() : dialog->reject();
    });
}

// Pictures of dialogs for a person to look at, kept in the run's own folder.
inline QString saveDialogPicture(QWidget* widget, QString const& name)
{
    const QString folder = vnArtefactFolder(QStringLiteral("dialog-pictures"));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

// The program's translation of the plural texts, installed once for the whole suite.
inline bool installCommonTranslator()
{
    static bool loaded = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        const bool ok = translator->load(QStringLiteral("common_en"), QStringLiteral(":/Lang/"));
        QCoreApplication::installTranslator(translator);
        return ok;
    }();
    return loaded;
}

inline void pressKey(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Answers the next message box that opens as a person who presses Return, then Space, first: each goes where
// the keyboard sends it (the widget with the focus, else the box); a box still open then gets the button.
// stayedOpen tells whether both keys left it open. The caller keeps the answering timer until the box is
// done.
[[nodiscard]] inline std::unique_ptr<QTimer> pressReturnThenOnNextBox(QMessageBox::StandardButton button,
                                                                      bool& stayedOpen)
{
    stayedOpen = false;
    auto poll = std::make_unique<QTimer>();
    QTimer* timer = poll.get();
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, button, &stayedOpen, polls] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Keys go to the box once it is the active window, which gives its focus out; a few seconds at most.
        if (!box || (!box->isActiveWindow() && ++*polls < 300))
            return;
        timer->stop();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            QWidget* focused = box->focusWidget();
            pressKey(focused && box->isAncestorOf(focused) ? focused : box, key);
            if (key == Qt::Key_Space) {
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QCoreApplication::sendEvent(focused && box->isAncestorOf(focused) ? focused : box, &release);
            }
        }
        stayedOpen = box->isVisible();
        if (stayedOpen)
            box->button(button)->click();
    });
    timer->start(10);
    return poll;
}

// Types into the named line edit as a person would: the text and the edit signal.
inline void typeInto(QWidget* page, char const* name, QString const& text)
{
    auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}
