#pragma once

#include "dialogs/form/VnWidget.h"

class QDialogButtonBox;

// The OK, Cancel and Restore Defaults nodes of a dialog's button box. They stand beside the node tree, not
// in it; the generated form class owns the box.
class VnButtonBox
{
public:
    explicit VnButtonBox(QString const& prefix);

    // Binds the nodes to the Qt box's buttons of those roles; a role the box lacks stays unbound.
    void bindTo(QDialogButtonBox* box);

    VnPushButton ok;
    VnPushButton cancel;
    VnPushButton restore;
};
