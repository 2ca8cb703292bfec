#pragma once

#include <cstdint>

// Byte-order and bit helpers for digests that load and store words big-endian.

bool systemIsBigEndian();
std::uint32_t convertSystemToBigEndian(std::uint32_t value);
std::uint64_t convertSystemToBigEndian(std::uint64_t value);
std::uint32_t convertBigEndianToSystem(std::uint32_t value);
std::uint64_t convertBigEndianToSystem(std::uint64_t value);
std::uint32_t reverseByteOrder(std::uint32_t value);
std::uint64_t reverseByteOrder(std::uint64_t value);

// The bytes of the value, most significant first.
void splitIntoBytes(std::uint32_t value, unsigned char& b0, unsigned char& b1, unsigned char& b2,
                    unsigned char& b3);
void splitIntoBytes(std::uint64_t value, unsigned char& b0, unsigned char& b1, unsigned char& b2,
                    unsigned char& b3, unsigned char& b4, unsigned char& b5, unsigned char& b6,
                    unsigned char& b7);
// The n bytes of a host-order integer, most significant first; nothing for n <= 0.
void splitIntoBytes(const void* value, int n, unsigned char* out);

// Rotation by n modulo 32.
std::uint32_t leftRotate(std::uint32_t value, int n);
std::uint32_t rightRotate(std::uint32_t value, int n);
