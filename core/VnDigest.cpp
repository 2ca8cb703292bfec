/*
 * Computes SHA-256, CRC-16/X-25 and Adler-32 over bytes in memory, and checks a file's CRC. The
 * SHA-256 functions feed whole 64-byte blocks and then a padded tail through one compression step
 * that updates an eight-word state. The CRC keeps its running register apart from the final
 * exclusive-or, so the in-memory function and the chunked file check share one update routine. Its
 * lookup tables are built at compile time, and no function changes shared state.
 */
#include "core/VnDigest.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31: with 0 the left shift would be by 32 bits, which is undefined for a
// 32-bit value.
constexpr std::uint32_t rotateRight(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// Mixes one block into state. Block must point to 64 readable bytes, and blocks must come in
// message order, because each call starts from the state the previous one left.
void compressBlock(std::array<std::uint32_t, 8>& state, const unsigned char* block,
                   const std::array<std::uint32_t, 64>& roundConstants)
{
    std::array<std::uint32_t, 64> w{};
    // Words are assembled byte by byte, most significant first, so neither the host's byte order
    // nor the alignment of block matters: bytes 61 62 63 80 (hex) give 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    // Must run upwards, since each word depends on the one two places before it. The sums wrap
    // modulo 2^32, which the algorithm requires and unsigned arithmetic guarantees.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }

    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + roundConstants[i] + w[i];
        const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        // The order matters: each variable hands on its old value before it is overwritten, so e
        // is built from d before d takes c.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The working values are added to the old state rather than replacing it; this chains the
    // blocks together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// Row k gives what a byte followed by k zero bytes does to the register, so that eight bytes take eight
// lookups instead of 64 shifts (a saved file's whole payload passes through here).
using Crc16Tables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr Crc16Tables makeCrc16X25Tables()
{
    Crc16Tables tables{};
    for (unsigned value = 0; value < 256; ++value) {
        auto crc = static_cast<std::uint16_t>(value);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? std::uint16_t((crc >> 1) ^ 0x8408) : std::uint16_t(crc >> 1);
        tables[0][value] = crc;
    }
    // Row 0 has to be complete first. Each further row appends one zero byte to the row before:
    // the register moves down eight bits and its old low byte is folded back in through row 0.
    for (size_t row = 1; row < tables.size(); ++row) {
        for (unsigned value = 0; value < 256; ++value) {
            const std::uint16_t before = tables[row - 1][value];
            tables[row][value] = std::uint16_t((before >> 8) ^ tables[0][before & 0xFF]);
        }
    }
    return tables;
}

constexpr Crc16Tables kCrc16X25Tables = makeCrc16X25Tables();

// Takes and returns the raw register, without the final exclusive-or, so that a long input can be
// passed in consecutive pieces. Empty data returns crc unchanged.
std::uint16_t crc16X25Update(std::uint16_t crc, QByteArrayView data)
{
    const auto& t = kCrc16X25Tables;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    qsizetype left = data.size();
    // The 16-bit register overlaps just the first two of the eight bytes, so only they are
    // combined with it. Byte 0 has seven bytes after it and so uses row 7; byte 7 has none and
    // uses row 0.
    for (; left >= 8; left -= 8, bytes += 8) {
        crc =
            std::uint16_t(t[7][(bytes[0] ^ crc) & 0xFF] ^ t[6][bytes[1] ^ (crc >> 8)] ^ t[5][bytes[2]] ^
                          t[4][bytes[3]] ^ t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]]);
    }
    for (; left > 0; --left, ++bytes)
        crc = std::uint16_t((crc >> 8) ^ t[0][(crc ^ *bytes) & 0xFF]);
    return crc;
}

} // namespace

const std::array<std::uint32_t, 64>& vnSha256RoundConstants()
{
    return kRoundConstants;
}

QByteArray vnSha256(const QByteArray& data)
{
    return vnSha256(data, kRoundConstants);
}

QByteArray vnSha256(const QByteArray& data, const std::array<std::uint32_t, 64>& roundConstants)
{
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const std::size_t length = std::size_t(data.size());

    std::size_t offset = 0;
    // offset never passes length, so the unsigned subtraction cannot wrap.
    for (; length - offset >= 64; offset += 64)
        compressBlock(state, bytes + offset, roundConstants);

    // The tail, the 0x80 marker and the 64-bit bit length fill one block, or two when fewer than 9 bytes
    // remain after the tail.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = length - offset;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = bytes[offset + i];
    tail[rest] = 0x80;
    // With 55 bytes left, 55 + 1 + 8 fill exactly 64; with 56 the length no longer fits and a
    // second block is needed. An empty message still yields one block.
    const std::size_t tailLength = rest < 56 ? 64 : 128;
    const std::uint64_t bitLength = std::uint64_t(length) * 8;
    // Stores the length big-endian, from the last byte backwards. For a 3-byte message the bit
    // length is 24, so byte 63 becomes 0x18 and the seven before it stay 0.
    for (int i = 0; i < 8; ++i)
        tail[tailLength - 1 - i] = static_cast<unsigned char>(bitLength >> (8 * i));
    for (std::size_t block = 0; block < tailLength; block += 64)
        compressBlock(state, tail.data() + block, roundConstants);

    // May start uninitialized because the loop writes all 32 bytes.
    QByteArray digest(32, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i) {
        digest[4 * i] = char(state[i] >> 24);
        digest[4 * i + 1] = char(state[i] >> 16);
        digest[4 * i + 2] = char(state[i] >> 8);
        digest[4 * i + 3] = char(state[i]);
    }
    return digest;
}

unsigned short crc16X25(QByteArrayView data)
{
    return crc16X25Update(0xFFFF, data) ^ 0xFFFF;
}

std::uint32_t vnAdler32(QByteArrayView data)
{
    constexpr std::uint64_t modulus = 65521;
    // Bytes go in rows of 32 lanes: a row adds 32 times the first sum so far to the second, and each lane's
    // byte weighted by its distance from the row's end. Per lane, the running sum of bytes and the sum of
    // those running sums stay within 32 bits for 1024 rows.
    constexpr qsizetype lanes = 32;
    constexpr qsizetype rowsPerBlock = 1024;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    qsizetype left = data.size();
    std::uint64_t first = 1;
    std::uint64_t second = 0;
    // Each block holds at most 1024 rows. A lane's sum then reaches at most 1024 * 255 = 261120
    // and its sum of sums 133562880, both well inside 32 bits.
    while (left >= lanes) {
        const qsizetype rows = std::min(left / lanes, rowsPerBlock);
        std::uint32_t sums[lanes] = {};
        std::uint32_t sumsBefore[lanes] = {};
        for (qsizetype row = 0; row < rows; ++row, bytes += lanes) {
            for (qsizetype lane = 0; lane < lanes; ++lane) {
                // Has to precede the addition below, so that a byte is counted once for each later
                // row and not for its own.
                sumsBefore[lane] += sums[lane];
                sums[lane] += bytes[lane];
            }
        }
        std::uint64_t added = 0;
        std::uint64_t weighted = 0;
        for (qsizetype lane = 0; lane < lanes; ++lane) {
            added += sums[lane];
            // Restores each byte's distance from the block's end. In a block of two rows the very
            // first byte counts 32 for its own row and 32 for the one after, 64 in all.
            weighted += std::uint64_t(lanes - lane) * sums[lane] + std::uint64_t(lanes) * sumsBefore[lane];
        }
        // Must come before first is updated: the block's bytes each add the value that first had
        // at the block's start.
        second = (second + std::uint64_t(rows * lanes) * first + weighted) % modulus;
        first = (first + added) % modulus;
        left -= rows * lanes;
    }
    // At most 31 bytes remain, so the reduction can wait until the return. A single byte 97 gives
    // 98 for both sums, hence 0x00620062.
    for (; left > 0; --left, ++bytes) {
        first += *bytes;
        second += first;
    }
    return std::uint32_t((second % modulus) << 16 | (first % modulus));
}

bool verifyChecksum(QString path, unsigned short crc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read in chunks: a checked file may be far larger than is sensible to hold in memory at once.
    std::uint16_t running = 0xFFFF;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // A negative count is a read error and fails the check, while 0 is the end of the file.
        // Only the bytes actually read are passed on, as a chunk may be short. An empty file has
        // the checksum 0.
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        running = crc16X25Update(running, QByteArrayView(chunk.constData(), read));
    }
    return std::uint16_t(running ^ 0xFFFF) == crc;
}
