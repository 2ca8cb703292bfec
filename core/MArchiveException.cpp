/*
 * Implements the exceptions that archive code throws: a base that takes a message and, through one
 * macro, subclasses that differ only in their type and fixed text. Each class overrides raise()
 * and clone() for itself, so an exception held through a base pointer is thrown or copied under
 * its own type. The functions at the end compare a stored version with the newest known one and
 * choose between two of these types.
 */
#include "core/MArchiveException.h"

#include <QtCore/QCoreApplication>

MArchiveException::MArchiveException(const QString& message)
    : MException(message)
{
}

MArchiveException::MArchiveException(const MArchiveException& other) = default;

// A throw expression copies the static type of *this, so a subclass that inherited this function
// would be cut down to MArchiveException.
void MArchiveException::raise() const
{
    throw *this;
}

MArchiveException* MArchiveException::clone() const
{
    return new MArchiveException(*this);
}

// Generates the members that the header's macro declares, so a new subclass needs a line in both
// places. The text is looked up during construction; a translator installed later does not alter
// an existing exception.
#define VN_IMPLEMENT_ARCHIVE_EXCEPTION(ClassName, text)                                                      \
    ClassName::ClassName()                                                                                   \
        : MArchiveException(QCoreApplication::translate("CArchive", text))                                   \
    {                                                                                                        \
    }                                                                                                        \
    ClassName::ClassName(const ClassName& other) = default;                                                  \
    void ClassName::raise() const                                                                            \
    {                                                                                                        \
        throw *this;                                                                                         \
    }                                                                                                        \
    ClassName* ClassName::clone() const                                                                      \
    {                                                                                                        \
        return new ClassName(*this);                                                                         \
    }

VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveMapFull, "Archive's object map is full")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveWrongMode,
                               "Attempting to read from archive in write mode or write in read mode")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveNullClass, "Called WriteClass() with NULL value")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveInvalidSchema,
                               "Invalid schema: Attempt to read/write a class that is not serializable")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType, "Object tag found when class tag was expected")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveUnknownClass, "Unknown class stored in archive")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(
    MArchiveUnknownSchema,
    "Schema being loaded does not match that of runtime class and class is not versionable")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveInvalidIndex, "Class or object index not in array")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveBadIndex, "Class or object index refers to incorrect type")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed, "Failed to create object from class name")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveWrongClass, "Object stored in archive is not of the expected class")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MArchiveNestedTooDeeply, "Objects in archive are nested too deeply")
VN_IMPLEMENT_ARCHIVE_EXCEPTION(MLoadingFutureVersionException,
                               "Loading an assignment saved with a more recent version")

void throwLoadingFutureVersionException()
{
    throw MLoadingFutureVersionException();
}

// With newest = 10, versions 11 to 26 count as later and 27 does not.
bool isLaterVersion(unsigned long long version, unsigned long long newest)
{
    // Far more than releases have ever moved a version.
    constexpr unsigned long long largestStep = 16;
    // Testing version > newest first keeps the unsigned subtraction from wrapping and an equal
    // version, with difference 0, from counting as later.
    return version > newest && version - newest <= largestStep;
}

// Does not return even if version is not past newest: it then throws MArchiveUnknownSchema, so
// callers have to compare first.
void throwPastVersion(unsigned long long version, unsigned long long newest)
{
    if (isLaterVersion(version, newest))
        throw MLoadingFutureVersionException();
    throw MArchiveUnknownSchema();
}
