#pragma once

#include "core/CArchive.h"
#include "core/CString.h"
#include "output/MMathJax.h"

#include <QtCore/QByteArray>

#include <functional>
#include <random>
#include <string>

// The bytes a writer stores into a fresh memory archive.
inline QByteArray storeBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    write(ar);
    ar.Close();
    return bytes;
}

// Reads from the bytes; returns how many bytes the reader left unread.
inline long long loadBytes(QByteArray bytes, const std::function<void(CArchive&)>& read)
{
    CArchive ar(&bytes, CArchive::load);
    read(ar);
    const long long left = ar.BytesAvailable();
    ar.Close();
    return left;
}

inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

inline std::string text(const CString& s)
{
    return std::string(static_cast<const char*>(s), static_cast<std::size_t>(s.GetLength()));
}

// A damaged copy of a valid record for reader fuzzing: cut at a random place with up to three bytes changed,
// and every fifth time plain random bytes instead.
inline QByteArray damagedCopy(const QByteArray& valid, std::mt19937& random)
{
    QByteArray bytes;
    if (random() % 5 == 0) {
        for (int i = static_cast<int>(random() % 40); i > 0; --i)
            bytes.append(static_cast<char>(random() & 0xFF));
        return bytes;
    }
    bytes = valid.left(static_cast<int>(random() % (valid.size() + 1)));
    for (int flips = static_cast<int>(random() % 4); flips > 0 && !bytes.isEmpty(); --flips)
        bytes[static_cast<int>(random() % bytes.size())] = static_cast<char>(random() & 0xFF);
    return bytes;
}

// The sorted command list that the program fills at start-up.
inline void initMathJaxForTests()
{
    MMathJax::initMathJaxData();
}
