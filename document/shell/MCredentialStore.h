#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

// Where the program keeps its secrets between runs (the online service's web token "OvreltToken", the
// manual proxy's password "ProxyPassword"): the platform's credential store, never the settings file.
// Every operation answers false when the store cannot do it; a missing entry reads as false too.
class MCredentialStore
{
public:
    // What a read learnt. Unknown (the store did not answer, or failed) says nothing about the entry: a
    // caller must never take it for a missing one and delete or replace what may be there.
    enum class Read { Found, Missing, Unknown };

    virtual ~MCredentialStore();
    // readSecret's answer told apart; a store that cannot tell them reports every failure as Missing.
    virtual Read lookUpSecret(const QString& key, QString& secret);
    virtual bool readSecret(const QString& key, QString& secret) = 0;
    virtual bool writeSecret(const QString& key, const QString& secret) = 0;
    virtual bool deleteSecret(const QString& key) = 0;
};

// A store that forgets everything at exit: the store until the program installs the platform's, and the
// one tests use.
class MMemoryCredentialStore : public MCredentialStore
{
public:
    bool readSecret(const QString& key, QString& secret) override;
    bool writeSecret(const QString& key, const QString& secret) override;
    bool deleteSecret(const QString& key) override;

private:
    QHash<QString, QString> m_secrets;
};

// The store in force; a memory store until one is set. Replacing it drops the old one with its contents.
void setCredentialStore(std::unique_ptr<MCredentialStore> store);
MCredentialStore& credentialStore();
