#include "document/shell/VnSettingsWipe.h"

#include <QtCore/QSettings>
#include <QtCore/QString>

namespace {

// As long as the values it covers, so that a store rewriting its file in place would keep none of their
// characters; the platform's stores write a new file instead.
const char* const kSettingsWipeFiller =
    "onfadbaiuglralkmoujpfdgmst-08-5-1-4-4-1-9-7-9-7-8-rxujj-xqff-irypw-ovgzn-vaffevo-pzcw-gui-zkn-ntmwp-"
    "wd-eqpsx-JP-Kcvwxojf-Ekejxin-Pcemofjlrpooo";

} // namespace

void wipeSetting(QSettings& settings, const QString& key)
{
    settings.setValue(key, QString::fromLatin1(kSettingsWipeFiller));
    settings.sync();
    settings.setValue(key, QString());
    settings.sync();
    settings.remove(key);
    settings.sync();
}
