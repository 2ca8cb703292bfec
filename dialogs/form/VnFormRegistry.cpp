/*
 * Keeps one process-wide map from dialog address to form, plus the current form mode. The registry
 * does not own or track either object, so an entry must be unregistered before its form is
 * destroyed.
 */
#include "dialogs/form/VnFormRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>

namespace {

// A function-local static is built on first use, so callers do not depend on the order of static
// initialisation.
QHash<void const*, VnForm*>& formRegistry()
{
    static QHash<void const*, VnForm*> registry;
    return registry;
}

VnUiMode g_uiMode = VnUiQtWidgets;

// The registry and the mode are unsynchronised; reaching them from a worker thread is a programming error.
void assertGuiThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Before the application object exists there is no GUI thread to compare with, so the check
    // passes.
    Q_ASSERT_X(!application || QThread::currentThread() == application->thread(), "form registry",
               "used outside the GUI thread");
    Q_UNUSED(application);
}

} // namespace

void vn_registerForm(void const* dialog, VnForm* form)
{
    assertGuiThread();
    if (!dialog)
        return;
    // Registering the same address again replaces its form.
    formRegistry().insert(dialog, form);
}

void vn_unregisterForm(void const* dialog)
{
    assertGuiThread();
    formRegistry().remove(dialog);
}

VnForm* vn_formFor(void const* dialog)
{
    assertGuiThread();
    return formRegistry().value(dialog, nullptr);
}

VnUiMode vn_uiMode()
{
    return g_uiMode;
}

void vn_setUiMode(VnUiMode mode)
{
    assertGuiThread();
    g_uiMode = mode;
}
