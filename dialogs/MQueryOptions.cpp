#include "dialogs/MQueryOptions.h"

#include "dialogs/MReadOnlyGeneratorDlg.h"
#include "document/MQueryOptionsHooks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

MQueryOptions::MQueryOptions(QWidget* parent)
    : QDialog(parent)
    , m_continueCaption(QCoreApplication::translate("MQueryOptions", "Add && Continue"))
{
}

void MQueryOptions::addAndContinue()
{
    done(addAndContinueResult);
}

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent)
    : MQueryOptions(parent)
{
}

void installQueryOptionsHooks()
{
    MQueryOptionsHooks hooks;
    hooks.questionTypeChoice = [](const MQueryOptions* dialog) {
        return dialog ? dialog->questionTypeChoice() : -1;
    };
    hooks.createReadOnlyDialog = [](MGenerator* set) -> MQueryOptions* {
        // Widgets live on the GUI thread only; a set copied on a worker goes without a dialog.
        if (!QCoreApplication::instance() ||
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return nullptr;
        auto* dialog = new MReadOnlyGeneratorDlg(nullptr);
        dialog->m_generator = set;
        return dialog;
    };
    hooks.deleteDialog = [](MQueryOptions* dialog) { delete dialog; };
    setQueryOptionsHooks(hooks);
}
