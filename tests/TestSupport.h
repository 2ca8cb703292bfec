#pragma once

#include <QtCore/QString>

// The repository's root, for tests that read files kept beside the sources. ctest passes it in the
// environment rather than compiling it in, so that clones in other folders share the compiler cache.
inline QString vnSourceDir()
{
    return qEnvironmentVariable("VN_SOURCE_DIR", QStringLiteral("."));
}
