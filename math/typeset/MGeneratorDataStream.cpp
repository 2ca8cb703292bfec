/*
 * Passes a generator pointer through a Qt stream as the raw bytes of its address, so the object
 * itself is neither copied nor kept alive.
 */
#include "math/typeset/MGeneratorDataStream.h"

#include <QDataStream>

#include <cstring>

QDataStream& operator<<(QDataStream& stream, MGenerator* const& generator)
{
    char bytes[sizeof generator];
    std::memcpy(bytes, &generator, sizeof generator);
    // Raw writing adds no length prefix, so the reader has to ask for the same number of bytes.
    stream.writeRawData(bytes, int(sizeof bytes));
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MGenerator*& generator)
{
    char bytes[sizeof generator];
    if (stream.readRawData(bytes, int(sizeof bytes)) != int(sizeof bytes)) {
        generator = nullptr;
        return stream;
    }
    std::memcpy(&generator, bytes, sizeof generator);
    return stream;
}
