/*
 * Gives the update pages a common layout, a typed way to their wizard and helpers for labels,
 * links and the Back button. Derived constructors add their labels in display order, and the
 * stretch at the end keeps them at the top.
 */
#include "network/MWinUpdateWizardPage.h"

#include "document/shell/VnOpenUrl.h"
#include "network/MWinUpdateAvailableDlg.h"
#include "network/MWinUpdateWizard.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

MWinUpdateWizardPage::MWinUpdateWizardPage(const QString& title, QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(title);
    resize(400, 300);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = m_layout->contentsMargins();
    m_layout->setContentsMargins(24, 24, 24, margins.bottom());
    m_layout->addStretch(1);
}

// Null until the page has been added to an update wizard, hence also in a page's constructor;
// callers test it.
MWinUpdateWizard* MWinUpdateWizardPage::wizard() const
{
    return qobject_cast<MWinUpdateWizard*>(QWizardPage::wizard());
}

QLabel* MWinUpdateWizardPage::addLabel(const char* name, const QString& text, bool links)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    if (links) {
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this, [this](const QString&) { openUpdatesPage(); });
    }
    // The last item is the stretch: with two labels the count is 3, so the new label goes in at
    // index 2 and the stretch moves to 3.
    m_layout->insertWidget(m_layout->count() - 1, label);
    return label;
}

void MWinUpdateWizardPage::openUpdatesPage()
{
    vnOpenUrl(MWinUpdateAvailableDlg::updatesPageUrl());
}

void MWinUpdateWizardPage::disableBackLater()
{
    // QWizard sets its button states while it switches pages and would undo an immediate call. The
    // zero timer waits for the event loop, and is dropped if the page is gone by then.
    QTimer::singleShot(0, this, [this] {
        if (MWinUpdateWizard* owner = wizard())
            owner->disableBackButton();
    });
}
