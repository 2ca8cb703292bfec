/*
 * Holds the profile's four strings and clears them through secureClearString before each refill
 * and on destruction.
 */
#include "online/MOvreltUserProfile.h"

#include "core/VnByteHelpers.h"

#include <QtCore/QJsonObject>

MOvreltUserProfile::~MOvreltUserProfile()
{
    clear();
}

void MOvreltUserProfile::set(const QJsonObject& object)
{
    // Clearing first means that a key absent from the new object leaves its field empty instead of
    // keeping the former teacher's value.
    clear();
    const auto take = [&](const char* key, QString& field) {
        const QString name = QString::fromLatin1(key);
        if (object.contains(name))
            field = object.value(name).toString();
    };
    take("FirstName", firstName);
    take("LastName", lastName);
    take("Location", location);
    take("Phone", phone);
}

void MOvreltUserProfile::clear()
{
    secureClearString(firstName);
    secureClearString(lastName);
    secureClearString(location);
    secureClearString(phone);
}
