/*
 * Checks the archive exceptions as thrown C++ objects: which base types catch them, whether
 * clone() and raise() keep the dynamic type, and what text what() returns. The copies are held
 * through base pointers, because a copy sliced to its base would only show that way.
 */
#include "core/MArchiveException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace {

TEST(MArchiveException, EveryArchiveFailureIsCaughtByEachBase)
{
    bool caught = false;
    try {
        throw MArchiveBadIndex();
    } catch (const MArchiveException&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
    // EXPECT_THROW also accepts classes derived from the named one, so these lines prove the
    // inheritance and not the exact type.
    EXPECT_THROW(throw MArchiveBadIndex(), MException);
    EXPECT_THROW(throw MArchiveBadIndex(), std::exception);
    EXPECT_THROW(throwLoadingFutureVersionException(), MArchiveException);
}

TEST(MArchiveException, CloneAndRaiseKeepTheMostDerivedType)
{
    const MArchiveUnknownClass original;
    const MArchiveException& held = original;
    // clone() hands over a heap object that the caller owns. It is called through a base
    // reference, so a class that did not override it would come back as its parent type.
    std::unique_ptr<MException> copy(held.clone());
    EXPECT_EQ(typeid(*copy), typeid(MArchiveUnknownClass));
    EXPECT_STREQ(copy->what(), "Unknown class stored in archive");
    // A raise() inherited from a base would throw a sliced copy of that base, which a handler for
    // the derived type does not catch.
    EXPECT_THROW(copy->raise(), MArchiveUnknownClass);

    const MArchiveException base(QStringLiteral("base text"));
    std::unique_ptr<MException> baseCopy(base.clone());
    EXPECT_EQ(typeid(*baseCopy), typeid(MArchiveException));
    EXPECT_STREQ(baseCopy->what(), "base text");
    const MException root(QStringLiteral("caf\u00e9"));
    // The text comes out as UTF-8: the one character U+00E9 becomes the two bytes C3 A9.
    EXPECT_STREQ(root.what(), "caf\xc3\xa9");
    try {
        root.raise();
    } catch (const MException& e) {
        // The handler takes derived types as well, so typeid is needed to tell that exactly
        // MException was thrown.
        EXPECT_EQ(typeid(e), typeid(MException));
    }
}

TEST(MArchiveException, MessagesWithoutTranslation)
{
    const struct
    {
        std::unique_ptr<MException> exception;
        const char* message;
    } rows[] = {
        {std::make_unique<MArchiveMapFull>(), "Archive's object map is full"},
        {std::make_unique<MArchiveWrongMode>(),
         "Attempting to read from archive in write mode or write in read mode"},
        {std::make_unique<MArchiveNullClass>(), "Called WriteClass() with NULL value"},
        {std::make_unique<MArchiveInvalidSchema>(),
         "Invalid schema: Attempt to read/write a class that is not serializable"},
        {std::make_unique<MArchiveUnexpectedTagType>(), "Object tag found when class tag was expected"},
        {std::make_unique<MArchiveUnknownClass>(), "Unknown class stored in archive"},
        {std::make_unique<MArchiveUnknownSchema>(),
         "Schema being loaded does not match that of runtime class and class is not versionable"},
        {std::make_unique<MArchiveInvalidIndex>(), "Class or object index not in array"},
        {std::make_unique<MArchiveBadIndex>(), "Class or object index refers to incorrect type"},
        {std::make_unique<MArchiveCreateObjectFailed>(), "Failed to create object from class name"},
        {std::make_unique<MArchiveWrongClass>(), "Object stored in archive is not of the expected class"},
        {std::make_unique<MArchiveNestedTooDeeply>(), "Objects in archive are nested too deeply"},
        {std::make_unique<MLoadingFutureVersionException>(),
         "Loading an assignment saved with a more recent version"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_STREQ(row.exception->what(), row.message);
        std::unique_ptr<MException> copy(row.exception->clone());
        // typeid of a dereferenced polymorphic pointer gives the object's own type, so each row is
        // compared with its own class.
        EXPECT_EQ(typeid(*copy), typeid(*row.exception));
        EXPECT_NE(dynamic_cast<MArchiveException*>(copy.get()), nullptr);
    }
}

} // namespace
