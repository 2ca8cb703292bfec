#pragma once

class VnForm;

// How forms are built: 0 builds the Qt rendering and binds the nodes to it, 1 keeps forms as descriptions.
enum VnUiMode : int
{
    VnUiQtWidgets = 0,
    VnUiDescriptionOnly = 1,
};

// The process-wide registry from a dialog's address to its form; it owns nothing. GUI thread only, as is
// the form mode.
void vn_registerForm(void const* dialog, VnForm* form);
void vn_unregisterForm(void const* dialog);
VnForm* vn_formFor(void const* dialog);

VnUiMode vn_uiMode();
void vn_setUiMode(VnUiMode mode);
