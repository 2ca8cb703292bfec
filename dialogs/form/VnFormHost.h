#pragma once

class VnWidget;

// The second base of a dialog that owns a form and takes node notifications. They are sent when the form is
// driven through its nodes; with the Qt rendering in place Qt signals reach the dialog directly.
class VnFormHost
{
public:
    virtual ~VnFormHost() = default;
    // The node's value changed from outside the Qt widgets (clicked false), or the node was clicked.
    virtual void vnWidgetChanged(VnWidget* node, bool clicked) = 0;
    // Entry index (separators not counted) of the node's menu was chosen; true when the host handled it.
    virtual bool vnMenuTriggered(VnWidget* node, int index);
};
