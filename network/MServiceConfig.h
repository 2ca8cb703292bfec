#pragma once

#include <QtCore/QString>

class QByteArray;
class QSslConfiguration;
class QUrl;

// Where the maker's web services live and the key material they share with the program: group
// "ServiceConfig" of the settings store, read at each use so that a changed value takes effect at once.
// Nothing here is compiled in, and no value read here is ever logged.
class MServiceConfig
{
public:
    // Base URLs with scheme and optional port.
    static QUrl ovreltApiUrl();
    static QUrl ovreltWebUrl();
    static QUrl ovreltTeacherWebUrl();
    static QUrl webHostUrl();
    static QUrl downloadHostUrl();
    static QUrl feedbackUrl();

    // The text of one key of the group, empty when absent.
    static QString value(const QString& key);
    // The bytes of a hexadecimal value of exactly `size` bytes; empty when absent, not hexadecimal or of
    // another length.
    static QByteArray hexBytes(const QString& key, int size);

    // The TLS set-up of the program's requests: the platform's authorities, plus those of the PEM file that
    // a test named with setExtraCaFileForTesting. Nothing in the settings store adds one: whoever can write
    // the user's settings must not be able to make the program trust a server it would otherwise refuse.
    static QSslConfiguration sslConfiguration();
    // For tests of a local server only; an empty path trusts the platform's authorities alone again.
    static void setExtraCaFileForTesting(const QString& path);
};
