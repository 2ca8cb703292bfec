#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

class MExportToOvreltThreadController;
class Ui_MExportToOvreltProgressDlg;

// The small modal dialog behind which an assignment's questions are converted for the online service.
// Showing it starts the controller (on the pool, or on the GUI thread without "MultiThreaded"); it closes
// itself when the conversion has finished, learnt from the finished signal or from a 100 ms poll. It cannot
// be cancelled: Escape and the close request do nothing.
class MExportToOvreltProgressDlg : public QDialog
{
    Q_OBJECT

public:
    // controller is not owned and outlives the dialog.
    MExportToOvreltProgressDlg(MExportToOvreltThreadController* controller, QWidget* parent);
    ~MExportToOvreltProgressDlg() override;

    void reject() override {}

public Q_SLOTS:
    void progress(int done, int total);
    void finished(int done, int total);
    void checkFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_MExportToOvreltProgressDlg* m_ui;
    MExportToOvreltThreadController* m_controller;
    QTimer m_timer;
    bool m_started = false;
};
