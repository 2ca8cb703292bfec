#pragma once

#include <QtWidgets/QDialog>

class MGeneratorThreadController;
class MRegenerateThreadController;
class QLabel;
class QProgressBar;
class Ui_MGenerateProgress;

// The modal dialog behind which questions are generated. Showing it starts the controller (on worker
// threads or, with "MultiThreaded" off, on the GUI thread); progress moves the label and the bar; when the
// controller has finished it offers, if asked to, to keep trying after a shortfall, then lets the
// controller finish its sets and closes with 1. Escape does nothing; the Cancel button and the window's
// close button stop the run, and the sets keep what was accepted.
class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // controller is not owned and must outlive the dialog.
    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, bool offerRetry);
    ~MGenerateProgress() override;

    void reject() override {}

    // The progress dialog on screen, if any: closing the main window waits for its run.
    static MGenerateProgress* running();

public Q_SLOTS:
    void onProgress(int generated, int total);
    void onFinished(int generated, int total);
    void onCancelClicked();

protected:
    void showEvent(QShowEvent* event) override;
    // The close button cancels as Cancel does; the dialog closes once the run has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_MGenerateProgress* m_ui;
    MRegenerateThreadController* m_controller;
    bool m_offerRetry;
    bool m_started = false;
    bool m_cancelled = false;
    bool m_done = false;
};

// What a generation progress dialog does when it first shows: starts the run on worker threads or, with
// "MultiThreaded" off, on the GUI thread once the dialog is up (context), and shows 0 of the total.
void startGenerationRun(MGeneratorThreadController& controller, QDialog& context, QLabel& label,
                        QProgressBar& bar, const QString& format);
// After a shortfall: whether the teacher wants the run to keep trying ("Possibilities Exhausted").
bool askToKeepTrying(QWidget* parent, int generated);
// Runs the controller again for what is still missing, where startGenerationRun ran it.
void retryGenerationRun(MGeneratorThreadController& controller);
// The label reads format with the question being made (1-based, within the total) and the total.
void showGenerationProgress(QLabel& label, QProgressBar& bar, const QString& format, int done, int total);

// Lets the question sets and the document of the layer below reach their dialogs: the options dialog's
// directions, quantity and run, this progress dialog, the length question and the message boxes. Called
// once at start-up.
void installDocumentDialogHooks();
