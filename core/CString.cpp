#include "core/CString.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const char s_emptyText[1] = {'\0'};

// Sizes are ints throughout; a size that does not fit is treated like memory running out.
int checkedSize(long long size)
{
    if (size < 0 || size > INT_MAX)
        throw std::bad_alloc();
    return static_cast<int>(size);
}

char* allocate(int size)
{
    void* p = std::malloc(static_cast<size_t>(size));
    if (!p)
        throw std::bad_alloc();
    return static_cast<char*>(p);
}

// A fresh owned string of exactly the bytes of a followed by those of b.
CString joined(const char* a, int aLength, const char* b, int bLength)
{
    const int length = checkedSize(static_cast<long long>(aLength) + bLength);
    CString result;
    result.growTo(checkedSize(length + 1LL));
    char* data = result.GetBuffer(length);
    std::memcpy(data, a, static_cast<size_t>(aLength));
    std::memcpy(data + aLength, b, static_cast<size_t>(bLength));
    result.ReleaseBuffer(length);
    return result;
}

const char* orEmpty(const char* s)
{
    return s ? s : s_emptyText;
}

} // namespace

const char* const g_pEmpty_string = s_emptyText;

CString::CString()
    : m_data(const_cast<char*>(g_pEmpty_string))
{
}

CString::CString(char c)
    : CString()
{
    if (c == '\0')
        return;
    m_data = allocate(2);
    m_capacity = 2;
    m_data[0] = c;
    m_data[1] = '\0';
    m_length = 1;
}

CString::CString(const char* s)
    : CString()
{
    if (!s || *s == '\0')
        return;
    appendBytes(s, checkedSize(static_cast<long long>(std::strlen(s))));
}

CString::CString(const char* s, int n)
    : CString()
{
    if (!s || n <= 0 || *s == '\0')
        return;
    // strnlen keeps the copy inside n bytes even when s has no terminator there.
    const int length = static_cast<int>(strnlen(s, static_cast<size_t>(n)));
    reallocTo(checkedSize(n + 1LL));
    std::memcpy(m_data, s, static_cast<size_t>(length));
    m_data[length] = '\0';
    m_length = length;
}

CString::CString(const QString& q)
    : CString()
{
    const QByteArray utf8 = q.toUtf8();
    const qsizetype nul = utf8.indexOf('\0');
    reallocTo(checkedSize(utf8.size() + 1LL));
    m_length = static_cast<int>(nul >= 0 ? nul : utf8.size());
    std::memcpy(m_data, utf8.constData(), static_cast<size_t>(m_length));
    m_data[m_length] = '\0';
}

CString::CString(const CString& o)
    : CString()
{
    // A locked source may hold a shorter text than its length says.
    const int length = static_cast<int>(strnlen(o.m_data, static_cast<size_t>(o.m_length)));
    reallocTo(checkedSize(length + 1LL));
    std::memcpy(m_data, o.m_data, static_cast<size_t>(length));
    m_data[length] = '\0';
    m_length = length;
}

CString::CString(CString&& o) noexcept
    : m_capacity(o.m_capacity)
    , m_length(o.m_length)
    , m_locked(o.m_locked)
    , m_data(o.m_data)
{
    o.becomeEmpty();
}

CString::~CString()
{
    if (ownsBuffer())
        std::free(m_data);
}

void CString::becomeEmpty()
{
    m_data = const_cast<char*>(g_pEmpty_string);
    m_capacity = 0;
    m_length = 0;
    m_locked = false;
}

void CString::freeMemory()
{
    if (ownsBuffer())
        std::free(m_data);
    becomeEmpty();
}

void CString::reallocTo(int size)
{
    if (ownsBuffer()) {
        void* p = std::realloc(m_data, static_cast<size_t>(size));
        if (!p)
            throw std::bad_alloc();
        m_data = static_cast<char*>(p);
    } else {
        m_data = allocate(size);
        m_data[0] = '\0';
    }
    m_capacity = size;
}

void CString::growTo(int size)
{
    if (m_capacity < size)
        reallocTo(size);
}

bool CString::pointsIntoBuffer(const char* p) const
{
    // Compared as integers: relational operators on pointers into different objects are unspecified.
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const auto begin = reinterpret_cast<std::uintptr_t>(m_data);
    return ownsBuffer() && address >= begin && address < begin + static_cast<std::uintptr_t>(m_capacity);
}

void CString::truncateAt(int i)
{
    if (i >= m_length)
        return;
    m_data[i] = '\0';
    m_length = i;
}

char* CString::GetBuffer(int n)
{
    if (m_locked)
        return nullptr;
    if (!ownsBuffer() && n < 4)
        n = 4;
    if (n >= m_capacity)
        reallocTo(checkedSize(n + 1LL));
    m_locked = true;
    return m_data;
}

void CString::ReleaseBuffer(int n)
{
    if (!m_locked)
        return;
    m_locked = false;
    if (!ownsBuffer())
        return;
    if (n >= 0)
        m_data[n < m_capacity - 1 ? n : m_capacity - 1] = '\0';
    // A writer that left no terminator gets one at the end of the buffer rather than a read past it.
    m_length = static_cast<int>(strnlen(m_data, static_cast<size_t>(m_capacity)));
    if (m_length == m_capacity)
        m_data[--m_length] = '\0';
}

void CString::unlockForAssignment()
{
    if (m_locked)
        ReleaseBuffer(-1);
}

int CString::ShortenBy(int n)
{
    if (n <= 0 || !ownsBuffer())
        return 0;
    const int removed = n < m_length ? n : m_length;
    truncateAt(m_length - removed);
    return removed;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

int CString::FormatV(const char* format, va_list args)
{
    if (m_locked)
        return 0;
    const int n = format ? _vscprintf(format, args) : 0;
    if (n <= 0) {
        // An encoding error leaves the empty text, not a half-written one.
        truncateAt(0);
        return n;
    }
    // The arguments may point into this very buffer, so the text is written into a fresh one first.
    const int size = checkedSize(n + 1LL);
    char* text = allocate(size);
    std::vsnprintf(text, static_cast<size_t>(size), format, args);
    if (n >= m_capacity) {
        if (ownsBuffer())
            std::free(m_data);
        m_data = text;
        m_capacity = size;
    } else {
        std::memcpy(m_data, text, static_cast<size_t>(size));
        std::free(text);
    }
    m_length = n;
    return n;
}

CString& CString::operator=(const CString& o)
{
    if (&o == this || (!ownsBuffer() && !o.ownsBuffer()))
        return *this;
    unlockForAssignment();
    const int length = static_cast<int>(strnlen(o.m_data, static_cast<size_t>(o.m_length)));
    if (length >= m_capacity)
        reallocTo(checkedSize(length + 1LL));
    std::memcpy(m_data, o.m_data, static_cast<size_t>(length));
    m_data[length] = '\0';
    m_length = length;
    return *this;
}

CString& CString::operator=(CString&& o) noexcept
{
    if (&o == this || (!ownsBuffer() && !o.ownsBuffer()))
        return *this;
    unlockForAssignment();
    if (m_capacity < o.m_capacity) {
        if (ownsBuffer())
            std::free(m_data);
        m_data = o.m_data;
        m_capacity = o.m_capacity;
        m_length = o.m_length;
        o.becomeEmpty();
    } else {
        // The own buffer is at least as large as the source's, which holds its length and terminator.
        m_length = static_cast<int>(strnlen(o.m_data, static_cast<size_t>(o.m_length)));
        std::memcpy(m_data, o.m_data, static_cast<size_t>(m_length));
        m_data[m_length] = '\0';
    }
    return *this;
}

void CString::appendBytes(const char* bytes, int count)
{
    if (count <= 0)
        return;
    if (pointsIntoBuffer(bytes)) {
        const CString copy(bytes, count);
        appendBytes(copy.m_data, copy.m_length);
        return;
    }
    const int length = checkedSize(static_cast<long long>(m_length) + count);
    if (length >= m_capacity)
        reallocTo(checkedSize(length + 1LL));
    std::memcpy(m_data + m_length, bytes, static_cast<size_t>(count));
    m_length = length;
    m_data[m_length] = '\0';
}

CString& CString::operator+=(const CString& s)
{
    appendBytes(s.m_data, s.m_length);
    return *this;
}

CString& CString::operator+=(const char* s)
{
    if (s)
        appendBytes(s, checkedSize(static_cast<long long>(std::strlen(s))));
    return *this;
}

CString& CString::operator+=(char c)
{
    if (c == '\0')
        return *this;
    if (m_capacity < m_length + 2LL)
        reallocTo(checkedSize(m_length + 2LL));
    m_data[m_length++] = c;
    m_data[m_length] = '\0';
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    return joined(a, a.GetLength(), b, b.GetLength());
}

CString operator+(const CString& a, const char* b)
{
    b = orEmpty(b);
    return joined(a, a.GetLength(), b, checkedSize(static_cast<long long>(std::strlen(b))));
}

CString operator+(const char* a, const CString& b)
{
    a = orEmpty(a);
    return joined(a, checkedSize(static_cast<long long>(std::strlen(a))), b, b.GetLength());
}

CString operator+(const CString& a, char c)
{
    return joined(a, a.GetLength(), &c, c != '\0' ? 1 : 0);
}

CString operator+(char c, const CString& a)
{
    return joined(&c, c != '\0' ? 1 : 0, a, a.GetLength());
}

int CString::Compare(const char* s) const
{
    return std::strcmp(m_data, orEmpty(s));
}

int CString::CompareNoCase(const char* s) const
{
    if (s == m_data)
        return 0;
    if (!s)
        return -1;
    const auto* a = reinterpret_cast<const unsigned char*>(m_data);
    const auto* b = reinterpret_cast<const unsigned char*>(s);
    for (;; ++a, ++b) {
        const int x = static_cast<unsigned char>(toLowercase(static_cast<char>(*a)));
        const int y = static_cast<unsigned char>(toLowercase(static_cast<char>(*b)));
        if (x != y || x == 0)
            return x - y;
    }
}

bool operator==(const CString& a, const CString& b)
{
    return std::strcmp(a, b) == 0;
}

bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}

bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}

bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}

bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}

bool operator!=(const char* a, const CString& b)
{
    return !(b == a);
}

char toUppercase(char c)
{
    return isLowercase(c) ? static_cast<char>(c - 32) : c;
}

char toLowercase(char c)
{
    return isUppercase(c) ? static_cast<char>(c + 32) : c;
}

bool isUppercase(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isLowercase(char c)
{
    return c >= 'a' && c <= 'z';
}

char* strcpy_s(char* dst, int size, const char* src)
{
    if (!dst || !src)
        return nullptr;
    const size_t length = std::strlen(src);
    if (size <= 0 || length + 1 > static_cast<size_t>(size))
        return nullptr;
    std::memcpy(dst, src, length + 1);
    return dst;
}

char* strncpy_s(char* dst, int size, const char* src, int count)
{
    if (!dst)
        return nullptr;
    const int length = count > 0 ? static_cast<int>(strnlen(orEmpty(src), static_cast<size_t>(count))) : 0;
    if (length + 1LL > size) {
        // Only a destination with room for the terminator can be left empty.
        if (size > 0)
            dst[0] = '\0';
        return nullptr;
    }
    std::memcpy(dst, orEmpty(src), static_cast<size_t>(length));
    dst[length] = '\0';
    return dst;
}

int _vscprintf(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    return n;
}
