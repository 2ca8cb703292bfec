#pragma once

#include "core/MException.h"

// Base of every failure of archive reading and writing, the future-version case included, so that one
// handler takes all of them.
class MArchiveException : public MException
{
public:
    explicit MArchiveException(const QString& message);
    MArchiveException(const MArchiveException& other);
    [[noreturn]] void raise() const override;
    MArchiveException* clone() const override;
};

// Each subclass carries a fixed message, translated in the context "CArchive" when it is constructed.
#define VN_DECLARE_ARCHIVE_EXCEPTION(ClassName)                                                              \
    class ClassName : public MArchiveException                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        ClassName();                                                                                         \
        ClassName(const ClassName& other);                                                                   \
        [[noreturn]] void raise() const override;                                                            \
        ClassName* clone() const override;                                                                   \
    };

VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveMapFull)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveWrongMode)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveNullClass)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveInvalidSchema)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnknownClass)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnknownSchema)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveInvalidIndex)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveBadIndex)
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed)
// An object of another class where the reader asked for a particular one.
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveWrongClass)
// Objects nested deeper than any document needs; reading on would exhaust the stack.
VN_DECLARE_ARCHIVE_EXCEPTION(MArchiveNestedTooDeeply)
VN_DECLARE_ARCHIVE_EXCEPTION(MLoadingFutureVersionException)

#undef VN_DECLARE_ARCHIVE_EXCEPTION

// Thrown by a Serialize that reads a version newer than any it writes.
[[noreturn]] void throwLoadingFutureVersionException();
// Whether version, past newest, is one a later release may write: a version further past than any release
// moves is damage (a file whose checksum was made again over changed bytes), not a newer program's.
bool isLaterVersion(unsigned long long version, unsigned long long newest);
// Throws for a version past newest: the future-version exception for a later release's, an archive
// exception of damage otherwise.
[[noreturn]] void throwPastVersion(unsigned long long version, unsigned long long newest);
