#pragma once

#include <QtWidgets/QWizardPage>

class MWinUpdateWizard;
class QLabel;
class QVBoxLayout;

// The base of the update wizard's pages: the page layout (margins of 24, an expanding spacer at the end)
// and the way to the owning wizard.
class MWinUpdateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    MWinUpdateWizardPage(const QString& title, QWidget* parent);

    virtual MWinUpdateWizard* wizard() const;

protected:
    // A label, rich text with its links reported when `links` is set; added before the end spacer.
    QLabel* addLabel(const char* name, const QString& text, bool links = false);
    // Opens the maker's updates page, whatever the link.
    void openUpdatesPage();
    // Disables Back once the wizard has laid out its buttons.
    void disableBackLater();
    QVBoxLayout* pageLayout() const { return m_layout; }

private:
    QVBoxLayout* m_layout = nullptr;
};
