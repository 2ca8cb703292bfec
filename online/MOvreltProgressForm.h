#pragma once

#include <QtCore/QSize>

class QDialog;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// The form the posting's progress dialogs share: a label over a progress bar without text, in a dialog
// of fixed size whose title bar has no close button.
class MOvreltProgressForm
{
public:
    void build(QDialog* dialog, const char* dialogName, QSize size, const char* labelName);

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QProgressBar* progressBar = nullptr;
};
