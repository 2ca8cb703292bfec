#pragma once

#include "network/MWinUpdateWizardPage.h"

// The installer is downloaded and verified; Finish hands its path to the caller.
class MWinUpdateWizardPageSuccess : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageSuccess(QWidget* parent);

    void initializePage() override;
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};
