#pragma once

#include <QtWidgets/QDialog>

class MRegenerateThreadController;
class QLabel;
class QProgressBar;

// The modal dialog behind which questions are generated: showing it starts the controller (on worker
// threads or, with "MultiThreaded" off, on the GUI thread), each progress report moves its bar, and when
// the controller has finished it lets the controller finish its sets and closes with 1. Escape or closing
// the window cancels the generation; the dialog still closes only once the controller has finished.
class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // controller is not owned and must outlive the dialog.
    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, bool offerRetry);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void onProgress(int generated, int total);
    void onFinished(int generated, int total);

private:
    MRegenerateThreadController* m_controller;
    // A shortfall is not offered for a retry here.
    bool m_offerRetry;
    bool m_started = false;
    bool m_finished = false;
    QLabel* m_label;
    QProgressBar* m_progressBar;
};

// Lets the question sets and the document of the layer below reach their dialogs: the options dialog's
// directions, quantity and run, this progress dialog, the length question and the message boxes. Called
// once at start-up.
void installDocumentDialogHooks();
