#pragma once

#include "core/CString.h"

// A four-part version number: major, minor, build, revision, ordered part by part.
class MVersion
{
public:
    MVersion(int major, int minor, int build, int revision);

    void set(int major, int minor, int build, int revision);

    int getMajor() const { return m_major; }
    int getMinor() const { return m_minor; }
    int getBuild() const { return m_build; }
    int getRevision() const { return m_revision; }

    bool operator==(const MVersion& other) const;
    bool operator!=(const MVersion& other) const { return !(*this == other); }
    bool operator<(const MVersion& other) const;
    bool operator>(const MVersion& other) const { return other < *this; }
    bool operator<=(const MVersion& other) const { return !(other < *this); }
    bool operator>=(const MVersion& other) const { return !(*this < other); }

    bool isZero() const;
    // major * 10000 + minor * 100 + build, the revision left out; held to the int range for huge parts.
    int toInt() const;

    // Reads up to four dot-separated numbers ("3.7", ".5", "2..3"); missing or non-numeric parts are 0.
    // False, with the version unchanged, for an empty text or an empty first part.
    bool fromString(const CString& text);
    // At least minParts parts and every part up to the last non-zero one, those after the first with two
    // digits: (3, 7, 0, 0) gives "3.07" for 1 or 2 parts and "3.07.00" for 3.
    CString print(int minParts) const;

private:
    int m_major;
    int m_minor;
    int m_build;
    int m_revision;
};
