/*
 * Holds one program-wide set of hooks, which the setter replaces whole and readers see by
 * reference.
 */
#include "document/MDocumentDialogHooks.h"

namespace {

MDocumentDialogHooks& installedDocumentDialogHooks()
{
    // Built on the first call, with every hook empty.
    static MDocumentDialogHooks hooks;
    return hooks;
}

} // namespace

void setDocumentDialogHooks(const MDocumentDialogHooks& hooks)
{
    installedDocumentDialogHooks() = hooks;
}

const MDocumentDialogHooks& documentDialogHooks()
{
    return installedDocumentDialogHooks();
}
