#pragma once

#include <functional>

class CString;
class MQueryOptions;
class MRegenerateThreadController;
class QString;

// The dialogs that question sets and the document open, whose classes live in dialogs/, above this layer.
// The dialogs layer installs them at start-up (installGenerationDialogHooks). Without them nothing is
// shown: an options dialog counts as cancelled, generation runs on the calling thread without a window,
// a yes-or-no question is answered No, a length question is cancelled and a notice is only logged.
struct MDocumentDialogHooks
{
    // Copy a set's custom directions and their switch into its options dialog, and back.
    std::function<void(MQueryOptions* dialog, const CString& directions, int useCustom)> directionsToDialog;
    std::function<void(const MQueryOptions* dialog, CString& directions, int& useCustom)>
        directionsFromDialog;
    // Gives the dialog the quantity, the continue button's flag and caption, runs it modally and returns its
    // result (1 OK, 909 continue, 0 cancel); quantity comes back as the dialog holds it.
    std::function<int(MQueryOptions* dialog, int& quantity, int showContinueButton, const CString& caption)>
        runOptionsDialog;
    // Runs the modal progress dialog on the controller, parented to the main window, and gives the focus
    // back to the window that had it; returns once generation is over and the controller has finished.
    std::function<void(MRegenerateThreadController* controller, bool offerRetry)> runGenerateProgress;
    // The assignment-length question: 911 the offered pages, 910 the shortest length, 0 cancel.
    std::function<int(double shortest, int pages)> askLength;
    // An information box with an OK button, parented to the main window.
    std::function<void(const QString& title, const QString& text)> informationBox;
    // A question with Yes and No and no default button; true for Yes.
    std::function<bool(const QString& title, const QString& text)> askYesNo;
};

void setDocumentDialogHooks(const MDocumentDialogHooks& hooks);
const MDocumentDialogHooks& documentDialogHooks();
