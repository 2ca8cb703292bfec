#include "network/VnByteOrder.h"

#include <cstring>

bool systemIsBigEndian()
{
    const std::uint32_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 0;
}

std::uint32_t reverseByteOrder(std::uint32_t value)
{
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8)
           | ((value & 0xFF000000u) >> 24);
}

std::uint64_t reverseByteOrder(std::uint64_t value)
{
    const auto low = static_cast<std::uint32_t>(value & 0xFFFFFFFFu);
    const auto high = static_cast<std::uint32_t>(value >> 32);
    return (static_cast<std::uint64_t>(reverseByteOrder(low)) << 32) | reverseByteOrder(high);
}

std::uint32_t convertSystemToBigEndian(std::uint32_t value)
{
    return systemIsBigEndian() ? value : reverseByteOrder(value);
}

std::uint64_t convertSystemToBigEndian(std::uint64_t value)
{
    return systemIsBigEndian() ? value : reverseByteOrder(value);
}

std::uint32_t convertBigEndianToSystem(std::uint32_t value)
{
    return convertSystemToBigEndian(value);
}

std::uint64_t convertBigEndianToSystem(std::uint64_t value)
{
    return convertSystemToBigEndian(value);
}

void splitIntoBytes(std::uint32_t value, unsigned char& b0, unsigned char& b1, unsigned char& b2,
                    unsigned char& b3)
{
    b0 = static_cast<unsigned char>(value >> 24);
    b1 = static_cast<unsigned char>(value >> 16);
    b2 = static_cast<unsigned char>(value >> 8);
    b3 = static_cast<unsigned char>(value);
}

void splitIntoBytes(std::uint64_t value, unsigned char& b0, unsigned char& b1, unsigned char& b2,
                    unsigned char& b3, unsigned char& b4, unsigned char& b5, unsigned char& b6,
                    unsigned char& b7)
{
    splitIntoBytes(static_cast<std::uint32_t>(value >> 32), b0, b1, b2, b3);
    splitIntoBytes(static_cast<std::uint32_t>(value & 0xFFFFFFFFu), b4, b5, b6, b7);
}

void splitIntoBytes(const void* value, int n, unsigned char* out)
{
    if (n <= 0 || !value || !out)
        return;
    const auto* bytes = static_cast<const unsigned char*>(value);
    const bool bigEndian = systemIsBigEndian();
    for (int i = 0; i < n; ++i)
        out[i] = bigEndian ? bytes[i] : bytes[n - 1 - i];
}

std::uint32_t leftRotate(std::uint32_t value, int n)
{
    const int shift = ((n % 32) + 32) % 32;
    return shift == 0 ? value : (value << shift) | (value >> (32 - shift));
}

std::uint32_t rightRotate(std::uint32_t value, int n)
{
    return leftRotate(value, -(((n % 32) + 32) % 32));
}
