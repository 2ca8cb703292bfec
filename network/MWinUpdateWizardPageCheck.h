#pragma once

#include "network/MWinUpdateWizardPage.h"

class MWinUpdateCheckTask;

// Runs a check of its own and moves on by itself to the page its outcome calls for.
class MWinUpdateWizardPageCheck : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCheck(QWidget* parent);

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return nextPage; }

    MWinUpdateCheckTask* task; // a child of the page
    int nextPage = 4;

public Q_SLOTS:
    void beginTask();
    void taskFinished();
};
