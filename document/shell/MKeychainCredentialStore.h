#pragma once

#include "document/shell/MCredentialStore.h"

// The platform's credential store (the desktop's secret service) through QtKeychain, under the
// application's name as service. Its insecure fallback (a plain file) is never enabled: without a secret
// service every operation fails and the callers keep their secrets in memory only.
class MKeychainCredentialStore : public MCredentialStore
{
public:
    bool readSecret(const QString& key, QString& secret) override;
    bool writeSecret(const QString& key, const QString& secret) override;
    bool deleteSecret(const QString& key) override;
};
