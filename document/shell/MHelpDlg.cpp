/*
 * Builds a help page's address from the configured or standard site plus the topic's path, and
 * opens it in the browser.
 */
#include "document/shell/MHelpDlg.h"

#include "document/shell/VnOpenUrl.h"

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace {

const char helpDlgStandardSite[] = "https://help.solvenna.example/ridoreva/";

// Indexed by the topic's value, so the order must match the enum: graph is 4 and takes the fifth
// entry. A new topic needs a path here and a wider range check in pageAddress.
const char* const helpDlgPagePaths[] = {
    "#/home",
    "#/features/custom-question",
    "#/features/configure-question-graph",
    "#/features/configure-choice-graph",
    "#/features/graph",
};

} // namespace

QString MHelpDlg::helpSite()
{
    QString site = QSettings().value(QStringLiteral("Defaults/HelpSite")).toString();
    const QUrl url(site);
    if (site.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        site = QString::fromLatin1(helpDlgStandardSite);
    // The paths begin with "#", so a site ending in "docs" must become "docs/" to give
    // "docs/#/home".
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    return site;
}

QString MHelpDlg::pageAddress(int topic)
{
    if (topic < home || topic > graph)
        return QString();
    return helpSite() + QString::fromLatin1(helpDlgPagePaths[topic]);
}

void launchHelp(MHelpDlg::Type topic)
{
    const QString address = MHelpDlg::pageAddress(topic);
    if (!address.isEmpty())
        vnOpenUrl(QUrl(address));
}
