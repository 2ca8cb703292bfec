#pragma once

#include "network/MWinUpdateWizardPage.h"

class QLabel;

// The check or the download failed: offers the maker's updates page in the browser.
class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(QWidget* parent);

    void initializePage() override;
    int nextId() const override { return -1; }

    QLabel* knowNothing = nullptr;
    QLabel* version = nullptr;
    QLabel* updateAvailable = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
