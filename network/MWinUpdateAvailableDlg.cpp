/*
 * Builds the update announcement in code and reports the user's choice as the dialog's accepted or
 * rejected result; it starts no download itself. The caller supplies the new version through
 * setNewVersion(), while the running version comes from the global program information. The
 * checkbox has no handler of its own: its state is read once, when the dialog is destroyed. The
 * address behind the details link is computed by a static function, so it can be used without a
 * dialog.
 */
#include "network/MWinUpdateAvailableDlg.h"

#include "document/MPreferences.h"
#include "document/shell/MDarkModePatch.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/VnOpenUrl.h"
#include "network/MServiceConfig.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The context is the class name, so these texts are looked up in the same place as those of the
// class's own tr().
QString updateAvailableText(const char* text)
{
    return QCoreApplication::translate("MWinUpdateAvailableDlg", text);
}

} // namespace

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MWinUpdateAvailableDlg"));
    resize(389, 150);
    setWindowTitle(updateAvailableText("Update Available"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(12, 12, 12, 12);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // setNewVersion() replaces this whole text, so call it before the dialog is shown.
    m_newVersion = new QLabel(updateAvailableText("Version 2.50 is now available."), this);
    m_newVersion->setObjectName(QStringLiteral("newVersion"));
    // The "1" only gives the label a link to activate. The slot ignores it and works out the
    // address at the time of the click.
    m_details = new QLabel(QStringLiteral("<a href=\"1\">%1</a>").arg(updateAvailableText("Details")), this);
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setTextFormat(Qt::RichText);
    m_details->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    row->addWidget(m_newVersion);
    row->addWidget(m_details);
    row->addStretch(1);
    layout->addLayout(row);
    m_currentVersion = new QLabel(this);
    m_currentVersion->setObjectName(QStringLiteral("currentVersion"));
    layout->addWidget(m_currentVersion);
    layout->addSpacing(20);
    m_stopAutoChecks = new QCheckBox(updateAvailableText("Stop automatically checking for updates"), this);
    m_stopAutoChecks->setObjectName(QStringLiteral("stopAutoChecks"));
    layout->addWidget(m_stopAutoChecks);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_details, &QLabel::linkActivated, this, &MWinUpdateAvailableDlg::on_details_linkActivated);

    m_currentVersion->setText(updateAvailableText("You are using version %1.")
                                  .arg(QString(g.programInfo().getVersion().print(2))));
    // Only the caption changes; the button keeps its Ok role and still ends in accept().
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(updateAvailableText("Update Now"));
    darkModePatch(this);
}

// The checkbox is a child widget, deleted by the base class after this body, so it can still be
// read here. The preference is written on every destruction: a box left unticked stores 1, a
// ticked one 0. The global object must therefore outlive the dialog.
MWinUpdateAvailableDlg::~MWinUpdateAvailableDlg()
{
    g.preferences().m_autoCheckForUpdates = m_stopAutoChecks->isChecked() ? 0 : 1;
}

void MWinUpdateAvailableDlg::setNewVersion(const QString& version)
{
    m_newVersion->setText(updateAvailableText("Version %1 is now available.").arg(version));
}

// Replaces the scheme and path of the configured web host but keeps its port: http with port 8080
// and path "/x" becomes https, still port 8080, with path "/updates/". Without a host there is
// nothing to build on and the result is empty.
QUrl MWinUpdateAvailableDlg::updatesPageUrl()
{
    QUrl url = MServiceConfig::webHostUrl();
    if (url.isEmpty() || url.host().isEmpty())
        return QUrl();
    url.setScheme(QStringLiteral("https"));
    url.setPath(QStringLiteral("/updates/"));
    return url;
}

void MWinUpdateAvailableDlg::on_details_linkActivated(const QString&)
{
    vnOpenUrl(updatesPageUrl());
}
