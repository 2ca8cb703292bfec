#pragma once

#include "core/CString.h"

#include <string>

// The string's bytes, so that failures print what is stored rather than a converted text.
inline std::string bytesOf(const CString& s)
{
    return std::string(static_cast<const char*>(s), static_cast<size_t>(s.GetLength()));
}
