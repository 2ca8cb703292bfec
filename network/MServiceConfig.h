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

    // The TLS set-up of the program's requests: the platform's, plus the certificates of "ExtraCaFile"
    // among the trusted authorities when that names a readable PEM file.
    static QSslConfiguration sslConfiguration();
};
