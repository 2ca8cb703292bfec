#pragma once

#include <QtCore/QString>

class QJsonObject;

// The signed-in teacher's profile from the sign-in reply; wiped whenever the token is.
class MOvreltUserProfile
{
public:
    ~MOvreltUserProfile();
    // Wipes, then copies "FirstName", "LastName", "Location" and "Phone" where present.
    void set(const QJsonObject& object);
    void clear();

    QString firstName;
    QString lastName;
    QString location;
    QString phone;
};
