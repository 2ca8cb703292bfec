#include "document/shell/VnOpenUrl.h"

#include "core/VnLog.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace {

void vnOpenUrlInBrowser(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

VnUrlOpener& vnUrlOpener()
{
    static VnUrlOpener opener = &vnOpenUrlInBrowser;
    return opener;
}

} // namespace

void vnSetUrlOpener(VnUrlOpener opener)
{
    vnUrlOpener() = opener ? std::move(opener) : VnUrlOpener(&vnOpenUrlInBrowser);
}

bool vnOpenUrl(const QUrl& url)
{
    // Addresses come from settings and replies: only https leaves the program, never a local file.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        vnLog(MLogWarning, "Not opening address '%s': only https addresses are opened",
              url.toString().toLocal8Bit().constData());
        return false;
    }
    vnUrlOpener()(url);
    return true;
}
