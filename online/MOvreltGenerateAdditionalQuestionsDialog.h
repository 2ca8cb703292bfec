#pragma once

#include <QtWidgets/QDialog>

class MOvreltGenerateAdditionalQuestionsThreadController;
class Ui_MOvreltGenerateAdditionalQuestionsDialog;

// The modal dialog behind which additional questions are generated. Showing it starts the controller; when
// every set has its count it closes with 1. After a shortfall it asks: OK goes on with what was made (1),
// Retry runs the unfinished sets again with a longer give-up time, Cancel ends with 0. Escape and the close
// request do nothing.
class MOvreltGenerateAdditionalQuestionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MOvreltGenerateAdditionalQuestionsDialog(QWidget* parent);
    ~MOvreltGenerateAdditionalQuestionsDialog() override;

    // Not owned; outlives the dialog.
    void setThreadController(MOvreltGenerateAdditionalQuestionsThreadController* controller);
    void reject() override {}

public Q_SLOTS:
    void onProgress(int done, int total);
    void onFinished(int generated, int total);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_MOvreltGenerateAdditionalQuestionsDialog* m_ui;
    MOvreltGenerateAdditionalQuestionsThreadController* m_controller = nullptr;
    bool m_started = false;
    bool m_asking = false;
};
