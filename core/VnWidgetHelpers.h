#pragma once

#include <functional>

class CString;
class QLabel;
class QMessageBox;
class QWidget;

// Small fixes and services between the program's windows and Qt. GUI thread only.

// Makes the label render again: its text is cleared and set back.
void forceQLabelRefresh(QLabel* label);
// Does so for every label among the widget's descendants whose text holds a link ("<a", any case), so that
// links take the colours of a new colour scheme.
void forceQLabelRefreshAllChildren(QWidget* widget);

// Leaves the box with no default button and no button with the focus, so that Return or Space (or a key
// typed while it opens unseen) answers nothing: Qt would take its first accepting button, a dialog makes the
// focused button its default, and Space presses the focused button. Set the box's text first.
void clearDefaultButton(QMessageBox& box);

// The running system is macOS 26 or later.
bool isMacTahoeOrLater();

// Qt's wait cursor over the whole application, and the previous cursor back; calls nest.
void pushWaitCursor();
void popWaitCursor();

// Runs work on a thread of its own while the calling thread's event loop goes on turning, taking no user
// input, and returns once work has ended (raising again what it threw): for a wait on the disk, which on a
// busy machine takes a second, during which the window must still repaint. work must not touch widgets.
void runWhileRepainting(const std::function<void()>& work);
// The program file's path (full set), else its folder ending in "/".
CString getPathToExecutable(bool full);
