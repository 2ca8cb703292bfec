#pragma once

#include "network/MWinUpdateWizardPage.h"

// The program is the newest version.
class MWinUpdateWizardPageUpToDate : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpToDate(QWidget* parent);

    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};
