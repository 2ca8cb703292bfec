#pragma once

#include "network/MWinUpdateWizardPage.h"

class QLabel;

// The version found and the program's own; Next reads "Download".
class MWinUpdateWizardPageUpdateAvailable : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpdateAvailable(QWidget* parent);

    void initializePage() override;
    int nextId() const override { return 3; }

    QLabel* newVersion = nullptr;
    QLabel* currentVersion = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
