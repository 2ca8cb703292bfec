// Conversions to and from UTF-16, the encoding tests and hashing.
#include "core/CString.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDebug>
#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QStringDecoder>

#include <cstring>

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; the five unassigned bytes keep their own code points.
const char16_t win1252Map[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isContinuationByte(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

} // namespace

// Only the exact name "Windows-1252" selects the table above; any other name, and null, decodes as
// UTF-8.
QString CString::toUnicode(const char* encoding) const
{
    if (encoding && std::strcmp(encoding, "Windows-1252") == 0) {
        // Latin-1 gives each byte the code point of the same value, which fits Windows-1252 except
        // from 0x80 to 0x9F. Those units go through the table: 0x80 becomes 0x20AC.
        QString text = QString::fromLatin1(m_data, m_length);
        for (QChar& unit : text) {
            if (unit.unicode() >= 0x80 && unit.unicode() <= 0x9F)
                unit = QChar(win1252Map[unit.unicode() - 0x80]);
        }
        return text;
    }
    // Stateless and reset, so that a truncated sequence at the end of one text becomes a replacement
    // character instead of vanishing or leaking into the next conversion on this thread.
    thread_local QStringDecoder utf8Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    utf8Decoder.resetState();
    return utf8Decoder.decode(QByteArrayView(m_data, m_length));
}

CString::operator QString() const
{
    return toUnicode("UTF-8");
}

// Returns 0 for an ASCII byte, the length of the sequence that starts at index if all of it lies
// before end, and -1 otherwise. 0xC3 0xA9 gives 2; 0xE9 followed by a space gives -1.
int checkCharEncoding(const char* data, int index, int end)
{
    if (!data || index < 0 || index >= end)
        return -1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const unsigned char b = bytes[index];
    if (b < 0x80)
        return 0;
    const int remaining = end - index;
    // A continuation byte cannot start a sequence, and a lead byte in last place has nothing after
    // it.
    if (remaining == 1 || b <= 0xBF)
        return -1;
    int length = -1;
    if (b <= 0xDF)
        length = 2;
    else if (b <= 0xEF)
        length = 3;
    else if (b <= 0xF7)
        length = 4;
    else if (b <= 0xFB)
        length = 5;
    else if (b <= 0xFD)
        length = 6;
    // length is still -1 for 0xFE and 0xFF; the second test keeps the loop below from reading past
    // end.
    if (length < 0 || remaining < length)
        return -1;
    for (int k = 1; k < length; ++k) {
        if (!isContinuationByte(bytes[index + k]))
            return -1;
    }
    return length;
}

bool CString::containsNonASCIIChar() const
{
    for (int i = 0; i < m_length; ++i) {
        if (static_cast<unsigned char>(m_data[i]) >= 0x80)
            return true;
    }
    return false;
}

bool CString::allMultiByteSequencesAreUTF8() const
{
    for (int i = 0; i < m_length;) {
        const int length = checkCharEncoding(m_data, i, m_length);
        if (length < 0)
            return false;
        // ASCII reports 0 but must still advance by one byte, or the loop would not end.
        i += length > 0 ? length : 1;
    }
    return true;
}

// Pure ASCII reads the same in both encodings, so it does not count as local.
bool CString::appearsToBeLocal8Bit() const
{
    return containsNonASCIIChar() && !allMultiByteSequencesAreUTF8();
}

// Repeating the call changes nothing: a lone 0xE9 becomes 0xC3 0xA9, which then passes as UTF-8.
void CString::win1252ToUTF8IfNecessary()
{
    if (appearsToBeLocal8Bit())
        *this = CString(toUnicode("Windows-1252"));
}

QDebug operator<<(QDebug debug, const CString& s)
{
    // Undoes noquote() on return, so the caller's own quoting setting survives.
    const QDebugStateSaver saver(debug);
    debug.noquote() << QString::fromUtf8(static_cast<const char*>(s), s.GetLength());
    return debug;
}

size_t qHash(const CString& s, size_t seed) noexcept
{
    return qHash(QByteArrayView(static_cast<const char*>(s), s.GetLength()), seed);
}
