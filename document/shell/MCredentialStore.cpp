/*
 * Holds the one store in force in a slot that is never empty, and implements the in-memory store
 * that fills it until another is set.
 */
#include "document/shell/MCredentialStore.h"

#include "core/VnByteHelpers.h"

namespace {

std::unique_ptr<MCredentialStore>& credentialStoreSlot()
{
    static std::unique_ptr<MCredentialStore> store = std::make_unique<MMemoryCredentialStore>();
    return store;
}

} // namespace

MCredentialStore::~MCredentialStore() = default;

MCredentialStore::Read MCredentialStore::lookUpSecret(const QString& key, QString& secret)
{
    return readSecret(key, secret) ? Read::Found : Read::Missing;
}

bool MMemoryCredentialStore::readSecret(const QString& key, QString& secret)
{
    const auto found = m_secrets.constFind(key);
    if (found == m_secrets.constEnd())
        return false;
    secret = *found;
    return true;
}

bool MMemoryCredentialStore::writeSecret(const QString& key, const QString& secret)
{
    // Deleting first sends the old value through secureClearString; a plain insert would only drop
    // it.
    deleteSecret(key);
    m_secrets.insert(key, secret);
    return true;
}

bool MMemoryCredentialStore::deleteSecret(const QString& key)
{
    auto found = m_secrets.find(key);
    // A missing key counts as deleted.
    if (found == m_secrets.end())
        return true;
    // Clears the stored string in place, so it must come before the erase.
    secureClearString(*found);
    m_secrets.erase(found);
    return true;
}

void setCredentialStore(std::unique_ptr<MCredentialStore> store)
{
    // A null store brings back an empty memory store. References obtained from credentialStore
    // earlier end with the old one.
    if (store)
        credentialStoreSlot() = std::move(store);
    else
        credentialStoreSlot() = std::make_unique<MMemoryCredentialStore>();
}

MCredentialStore& credentialStore()
{
    return *credentialStoreSlot();
}
