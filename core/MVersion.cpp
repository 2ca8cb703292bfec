#include "core/MVersion.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// atoi without its undefined behaviour: out-of-range numbers, as a version text from outside may hold,
// are held to the int range.
int toIntClamped(const char* text)
{
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

MVersion::MVersion(int major, int minor, int build, int revision)
    : m_major(major)
    , m_minor(minor)
    , m_build(build)
    , m_revision(revision)
{
}

void MVersion::set(int major, int minor, int build, int revision)
{
    m_major = major;
    m_minor = minor;
    m_build = build;
    m_revision = revision;
}

bool MVersion::operator==(const MVersion& other) const
{
    return m_major == other.m_major && m_minor == other.m_minor && m_build == other.m_build &&
           m_revision == other.m_revision;
}

bool MVersion::operator<(const MVersion& other) const
{
    if (m_major != other.m_major)
        return m_major < other.m_major;
    if (m_minor != other.m_minor)
        return m_minor < other.m_minor;
    if (m_build != other.m_build)
        return m_build < other.m_build;
    return m_revision < other.m_revision;
}

bool MVersion::isZero() const
{
    return m_major == 0 && m_minor == 0 && m_build == 0 && m_revision == 0;
}

int MVersion::toInt() const
{
    const long long value = 10000LL * m_major + 100LL * m_minor + m_build;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool MVersion::fromString(const CString& text)
{
    if (text.IsEmpty())
        return false;
    const CString source = text.BeginsWith(".") ? "0" + text : text;

    CString tokens[4];
    int position = 0;
    tokens[0] = source.Tokenize(".", position);
    for (int i = 1; i < 4 && position > 0; ++i)
        tokens[i] = source.Tokenize(".", position);
    if (tokens[0].IsEmpty())
        return false;

    set(toIntClamped(tokens[0]), toIntClamped(tokens[1]), toIntClamped(tokens[2]), toIntClamped(tokens[3]));
    return true;
}

CString MVersion::print(int minParts) const
{
    int significant = 1;
    if (m_revision != 0)
        significant = 4;
    else if (m_build != 0)
        significant = 3;
    else if (m_minor != 0)
        significant = 2;

    CString text;
    switch (std::max(significant, minParts)) {
    case 1:
        text.Format("%i", m_major);
        break;
    case 2:
        text.Format("%i.%02i", m_major, m_minor);
        break;
    case 3:
        text.Format("%i.%02i.%02i", m_major, m_minor, m_build);
        break;
    case 4:
        text.Format("%i.%02i.%02i.%02i", m_major, m_minor, m_build, m_revision);
        break;
    default:
        text.Format("Error MVersion::print(%i) (%i, %i, %i, %i)", minParts, m_major, m_minor, m_build,
                    m_revision);
        break;
    }
    return text;
}
