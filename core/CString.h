#pragma once

#include <cstdarg>
#include <cstddef>
#include <type_traits>

class CArchive;
class QDebug;
class QString;

// Lets the compiler check printf-style arguments; f is the format's argument index, a the first checked one.
#define VN_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))

// The text every empty string shares: one NUL byte in read-only storage, never written or freed.
extern const char* const g_pEmpty_string;

// An 8-bit string holding UTF-8. Positions, lengths and counts are bytes; only the conversions and the
// encoding tests know about multi-byte characters, and letter case means the ASCII letters only.
// Nothing here throws or reports: bad indexes and counts are clamped or answered with -1 or "".
// A null const char* argument counts as "" unless an operation says otherwise.
class CString
{
public:
    CString();
    explicit CString(char c);
    CString(const char* s);
    // At most n bytes of s, stopping at its NUL.
    CString(const char* s, int n);
    // The UTF-8 of q, up to its first U+0000.
    CString(const QString& q);
    CString(const CString& o);
    CString(CString&& o) noexcept;
    virtual ~CString();

    // A length prefix and the bytes, in the archive's string form; reads when the archive loads.
    virtual void Serialize(CArchive& ar);
    // The length prefix alone; loadLength answers the length read and leaves the text as it is.
    void storeLength(CArchive& ar) const;
    int loadLength(CArchive& ar);
    // Text that is not well-formed UTF-8 is taken to be Windows-1252 and re-encoded as UTF-8.
    void win1252ToUTF8IfNecessary();

    void freeMemory();
    // Makes the buffer exactly size bytes (terminator included) when it is smaller.
    void growTo(int size);
    // Bytes of the owned buffer, terminator included; 0 while on the shared empty text.
    int capacity() const { return m_capacity; }

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    // Hands out the buffer with room for n bytes plus the terminator and locks the string; null while
    // locked. ReleaseBuffer unlocks it and takes the length from the terminator (written at n when n >= 0).
    char* GetBuffer(int n);
    void ReleaseBuffer(int n = -1);
    // Cuts up to n bytes off the end; returns how many were cut.
    int ShortenBy(int n);
    // Both do nothing while the buffer is locked.
    void Format(const char* format, ...) VN_PRINTF_FORMAT(2, 3);
    int FormatV(const char* format, va_list args) VN_PRINTF_FORMAT(2, 0);

    CString& operator=(const CString& o);
    CString& operator=(CString&& o) noexcept;
    CString& operator+=(const CString& s);
    CString& operator+=(const char* s);
    // A NUL byte appends nothing.
    CString& operator+=(char c);

    int Compare(const char* s) const;
    // Compares with A-Z folded to a-z; -1 for a null s.
    int CompareNoCase(const char* s) const;

    // The byte at i; 0 at the length and outside the text. A template so that any integer type
    // picks this over the built-in subscript of the const char* conversion.
    template <typename Index>
    char operator[](Index i) const
    {
        static_assert(std::is_integral_v<Index>, "a string index must be an integer");
        if constexpr (std::is_signed_v<Index>)
            return i < 0 ? '\0' : byteAt(static_cast<unsigned long long>(i));
        else
            return byteAt(static_cast<unsigned long long>(i));
    }
    // Writes c at i inside the text; NUL ends the text there.
    void SetAt(int i, char c);
    CString Mid(int first, int count) const;
    CString Mid(int first) const;
    CString Left(int n) const;
    CString Right(int n) const;

    // All searches answer -1 when nothing is found.
    int Find(char c, int start = 0) const;
    int FindNoCase(char c, int start = 0) const;
    int Find(const char* s, int start = 0) const;
    int FindNoCase(const char* s, int start = 0) const;
    int FindOneOf(const char* set) const;
    int ReverseFind(char c) const;
    bool BeginsWith(const char* s) const;
    bool EndsWith(const char* s) const;

    // Inserting NUL ends the text at i. Both return the new length.
    int Insert(int i, char c);
    int Insert(int i, const char* s);
    // Returns the resulting length.
    int Delete(int i, int count = 1);
    // The following return how many bytes or occurrences were removed or replaced.
    int Remove(char c);
    int Replace(char oldChar, char newChar);
    int ReplaceNoCase(char oldChar, char newChar, bool keepCase);
    int Replace(const char* oldText, const char* newText);
    int ReplaceNoCase(const char* oldText, const char* newText);
    CString& TrimLeft(const char* set);
    CString& TrimRight(const char* set);
    CString& Trim(const char* set);
    CString& TrimLeft(char c);
    CString& TrimRight(char c);
    CString& Trim(char c);
    CString& MakeUpper();
    CString& MakeLower();
    // The next token from position on, skipping delimiters; position becomes -1 once the text is used up.
    CString Tokenize(const char* delimiters, int& position) const;

    // "UTF-8" (or null) and "Windows-1252" are known; every other name decodes as UTF-8.
    QString toUnicode(const char* encoding) const;
    operator QString() const;
    // The NUL-terminated text itself, never null.
    operator const char*() const { return m_data; }

    bool containsNonASCIIChar() const;
    bool allMultiByteSequencesAreUTF8() const;
    bool appearsToBeLocal8Bit() const;

private:
    char byteAt(unsigned long long i) const
    {
        return i <= static_cast<unsigned>(m_length) ? m_data[i] : '\0';
    }
    bool ownsBuffer() const { return m_capacity > 0; }
    void becomeEmpty();
    void reallocTo(int size);
    void unlockForAssignment();
    void truncateAt(int i);
    int replaceText(const char* oldText, const char* newText, bool foldCase);
    void appendBytes(const char* bytes, int count);
    int findText(const char* s, int start, bool foldCase) const;
    int replaceByte(char oldChar, char newChar, bool foldCase, bool keepCase);
    bool pointsIntoBuffer(const char* p) const;

    int m_capacity = 0;
    int m_length = 0;
    bool m_locked = false;
    char* m_data;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char c);
CString operator+(char c, const CString& a);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);

// Writes the text unquoted, followed by a space when the stream spaces automatically.
QDebug operator<<(QDebug debug, const CString& s);
size_t qHash(const CString& s, size_t seed = 0) noexcept;

// One-byte case functions; only the 26 ASCII letters change or count.
char toUppercase(char c);
char toLowercase(char c);
bool isUppercase(char c);
bool isLowercase(char c);

// Copies src with its terminator when it fits in size bytes and returns dst; null (nothing copied) when not.
char* strcpy_s(char* dst, int size, const char* src);
// Copies at most count bytes of src and a terminator when they fit; otherwise leaves dst empty, returns null.
char* strncpy_s(char* dst, int size, const char* src, int count);
// The length of the printf-style result; args stay usable.
int _vscprintf(const char* format, va_list args) VN_PRINTF_FORMAT(1, 0);

// The byte sequence at index of data (bytes before end): 0 for ASCII, 2 to 6 for a well-formed UTF-8
// sequence of that length, -1 otherwise. Overlong forms and code-point ranges are not checked.
int checkCharEncoding(const char* data, int index, int end);
