/*
 * Derives the three node names from one prefix, so "dlg" gives "dlg_ok", and later attaches the
 * nodes to real buttons; a null box leaves the bindings untouched.
 */
#include "dialogs/form/VnButtonBox.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

VnButtonBox::VnButtonBox(QString const& prefix)
    : ok(prefix + QStringLiteral("_ok"))
    , cancel(prefix + QStringLiteral("_cancel"))
    , restore(prefix + QStringLiteral("_restore"))
{
}

void VnButtonBox::bindTo(QDialogButtonBox* box)
{
    if (!box)
        return;
    ok.bind(box->button(QDialogButtonBox::Ok));
    cancel.bind(box->button(QDialogButtonBox::Cancel));
    restore.bind(box->button(QDialogButtonBox::RestoreDefaults));
}
