/*
 * Blanks the outlines of unlisted glyphs in a copy of a font file while every table keeps its
 * place and length. A request first passes readDirectory, which bounds each table against the
 * file, then one of the two outline routines, which edit the copy, and last a checksum pass, which
 * has to see the final bytes. The outline routines finish all their checks before their first
 * write, and a failure at any stage ends as an empty result. Numbers in the file are big-endian
 * and are read byte by byte, so neither alignment nor the host's byte order matters.
 */
#include "output/VnFontSubset.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Bytes = unsigned char;

// Makes no bounds check, like the other read and write helpers; the caller must have proved that
// the bytes exist.
std::uint32_t read16(Bytes const* p)
{
    return std::uint32_t(p[0]) << 8 | p[1];
}

std::uint32_t read32(Bytes const* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void write16(Bytes* p, std::uint32_t v)
{
    p[0] = Bytes(v >> 8);
    p[1] = Bytes(v);
}

void write32(Bytes* p, std::uint32_t v)
{
    p[0] = Bytes(v >> 24);
    p[1] = Bytes(v >> 16);
    p[2] = Bytes(v >> 8);
    p[3] = Bytes(v);
}

// A big-endian number of 1 to 4 bytes.
std::uint32_t readSized(Bytes const* p, int size)
{
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = v << 8 | p[i];
    return v;
}

// Fills from the last byte backwards; bits of v that do not fit in size bytes are lost, so the
// caller must know that the value fits.
void writeSized(Bytes* p, int size, std::uint32_t v)
{
    for (int i = size - 1; i >= 0; --i, v >>= 8)
        p[i] = Bytes(v);
}

constexpr std::uint32_t kSignatureCff = 0x4F54544F; // "OTTO"
constexpr std::uint32_t kSignatureTrueType = 0x00010000;
// Exclusive bound for offsets and lengths: the sum of two such values cannot overflow 64 bits.
constexpr std::int64_t kLimit = std::int64_t(1) << 31;

std::uint32_t tagOf(char const* tag)
{
    return read32(reinterpret_cast<Bytes const*>(tag));
}

// A byte range of the font file. Absence is marked by offset -1, not by length 0, since a table
// may be present and empty.
struct Table
{
    std::int64_t offset = -1;
    std::int64_t length = 0;
    bool present() const { return offset >= 0; }
};

// The tables subsetting needs, with the record count kept so that the checksum pass can walk the
// directory again.
struct Directory
{
    int count = 0;
    Table head, maxp, loca, glyf, cff;
};

// The table directory, with every record checked against the file.
std::optional<Directory> readDirectory(Bytes const* font, std::int64_t size, bool cff)
{
    // The size test must come first, because the signature and the table count are read from these
    // 12 bytes.
    if (size < 12 || read32(font) != (cff ? kSignatureCff : kSignatureTrueType))
        return std::nullopt;
    Directory dir;
    dir.count = int(read16(font + 4));
    // Each record takes 16 bytes after the 12-byte header, so 10 tables need at least 172 bytes.
    if (dir.count < 1 || size < 12 + 16 * std::int64_t(dir.count))
        return std::nullopt;
    for (int i = 0; i < dir.count; ++i) {
        Bytes const* record = font + 12 + 16 * i;
        Table table{read32(record + 8), read32(record + 12)};
        // A table may end exactly at the end of the file. Later code relies on this test and
        // checks positions only against the table's own length.
        if (table.offset >= kLimit || table.length >= kLimit || table.offset + table.length > size)
            return std::nullopt;
        std::uint32_t const tag = read32(record);
        if (tag == tagOf("head"))
            dir.head = table;
        else if (tag == tagOf("maxp"))
            dir.maxp = table;
        else if (tag == tagOf("loca"))
            dir.loca = table;
        else if (tag == tagOf("glyf"))
            dir.glyf = table;
        else if (tag == tagOf("CFF "))
            dir.cff = table;
    }
    // The 12 bytes of head are needed because the checksum adjustment occupies its bytes 8 to 11.
    bool const outlines =
        cff ? dir.cff.present() : dir.maxp.present() && dir.loca.present() && dir.glyf.present();
    if (!dir.head.present() || dir.head.length < 12 || !outlines)
        return std::nullopt;
    return dir;
}

// Sets one flag per glyph. Glyph 0 is kept whether listed or not, repeats are harmless, and a
// single id outside 0 to n - 1 fails the whole request.
bool keepFlags(QList<int> const& glyphs, int n, std::vector<char>& keep)
{
    keep.assign(std::size_t(n), 0);
    if (n < 1)
        return false;
    keep[0] = 1;
    for (int id : glyphs) {
        if (id < 0 || id >= n)
            return false;
        keep[std::size_t(id)] = 1;
    }
    return true;
}

// Adds up big-endian 32-bit words modulo 2^32. Bytes at or past end count as 0, so a last word
// with only 01 02 03 left is taken as 0x01020300. Here end is that of the file, so padding behind
// a table counts with the value it has.
std::uint32_t blockChecksum(Bytes const* data, std::int64_t end, std::int64_t first, std::int64_t count)
{
    std::uint32_t sum = 0;
    for (std::int64_t i = 0; i < count; i += 4) {
        std::uint32_t word = 0;
        for (int b = 0; b < 4; ++b) {
            std::int64_t const at = first + i + b;
            word = word << 8 | (at < end ? data[at] : 0);
        }
        sum += word;
    }
    return sum;
}

// A CFF INDEX inside a table of the given length: count, offset size, where the offsets and the data begin.
struct CffIndex
{
    std::int64_t count = 0;
    int offSize = 0;
    std::int64_t offsets = 0;   // position of the first offset
    std::int64_t dataStart = 0; // offsets count from the byte before this
    std::int64_t end = 0;       // first byte after the data

    // Valid for k from 0 to count inclusive, as an INDEX stores one offset more than it has
    // objects; the last one marks the end of the data.
    std::uint32_t offsetAt(Bytes const* cff, std::int64_t k) const
    {
        return readSized(cff + offsets + k * offSize, offSize);
    }
};

// Reads the INDEX at pos; with requireData the last offset must be non-zero and the data must lie inside.
std::optional<CffIndex> readIndex(Bytes const* cff, std::int64_t length, std::int64_t pos)
{
    CffIndex index;
    if (pos < 0 || pos + 2 > length)
        return std::nullopt;
    index.count = read16(cff + pos);
    // An empty INDEX is just its two-byte count. The offset fields stay 0, so callers test count
    // before they use offsets.
    if (index.count == 0) {
        index.end = pos + 2;
        return index;
    }
    if (pos + 3 > length)
        return std::nullopt;
    index.offSize = cff[pos + 2];
    if (index.offSize < 1 || index.offSize > 4)
        return std::nullopt;
    index.offsets = pos + 3;
    // Offsets are 1-based relative to the data. With count 2 and offset size 1 at position 10, the
    // offsets begin at 13 and the data at 16; a last offset of 6 puts the end at 21, after five
    // data bytes.
    index.dataStart = index.offsets + (index.count + 1) * index.offSize;
    if (index.dataStart > length)
        return std::nullopt;
    std::uint32_t const last = index.offsetAt(cff, index.count);
    if (last == 0)
        return std::nullopt;
    index.end = index.dataStart - 1 + last;
    if (index.end > length)
        return std::nullopt;
    return index;
}

// The offset of the CharStrings INDEX named by a Top DICT; none for a CID-keyed or malformed DICT.
std::optional<std::int64_t> charStringsOffset(Bytes const* dict, std::int64_t size)
{
    // Holds the latest integer seen. Operators and real numbers clear it, so operator 17 takes
    // only an integer directly before it.
    std::optional<std::int64_t> operand;
    std::optional<std::int64_t> charStrings;
    std::int64_t i = 0;
    auto need = [&](std::int64_t n) { return i + n <= size; };
    while (i < size) {
        int const b0 = dict[i];
        if (b0 == 12) {
            if (!need(2) || dict[i + 1] == 30) // ROS: a CID-keyed font
                return std::nullopt;
            operand.reset();
            i += 2;
        } else if (b0 <= 21) {
            if (b0 == 17)
                charStrings = operand;
            operand.reset();
            i += 1;
        } else if (b0 == 28) {
            if (!need(3))
                return std::nullopt;
            // The cast restores the sign: the bytes FF FE give -2.
            operand = std::int16_t(read16(dict + i + 1));
            i += 3;
        } else if (b0 == 29) {
            if (!need(5))
                return std::nullopt;
            operand = std::int32_t(read32(dict + i + 1));
            i += 5;
        } else if (b0 == 30) {
            ++i;
            // A real number is packed in half-bytes and runs until one of them is F. It cannot
            // serve as an offset, so it is skipped and leaves no operand.
            bool ended = false;
            while (!ended && i < size) {
                ended = (dict[i] >> 4) == 0xF || (dict[i] & 0xF) == 0xF;
                ++i;
            }
            if (!ended)
                return std::nullopt;
            operand.reset();
        } else if (b0 >= 32 && b0 <= 246) {
            // One byte covers -107 to 107; byte 139 is 0.
            operand = b0 - 139;
            i += 1;
        } else if (b0 >= 247 && b0 <= 250) {
            if (!need(2))
                return std::nullopt;
            // Two bytes cover 108 to 1131: 247 0 gives 108 and 250 255 gives 768 + 255 + 108. The
            // next branch mirrors this for negative values.
            operand = (b0 - 247) * 256 + dict[i + 1] + 108;
            i += 2;
        } else if (b0 >= 251 && b0 <= 254) {
            if (!need(2))
                return std::nullopt;
            operand = -(b0 - 251) * 256 - dict[i + 1] - 108;
            i += 2;
        } else {
            return std::nullopt; // 22 to 27, 31, 255
        }
    }
    return charStrings;
}

// Packs the kept glyph programs to the front of the CharStrings data, puts a one-byte endchar in
// place of each dropped one and rewrites the offsets to match. The glyph count stays the same, so
// glyph ids remain valid.
bool subsetCff(Bytes* font, std::int64_t offset, std::int64_t length, QList<int> const& glyphs)
{
    Bytes* cff = font + offset;
    // Byte 2 is the header size, where the first INDEX starts; a value of 3 or less would place it
    // inside the header.
    if (length <= 3 || cff[2] <= 3)
        return false;
    std::optional<CffIndex> const names = readIndex(cff, length, cff[2]);
    if (!names)
        return false;
    std::optional<CffIndex> const top = readIndex(cff, length, names->end);
    // Only a file with exactly one font is taken. The count is tested first, since an empty INDEX
    // has no offsets to read.
    if (!top || top->count != 1 || top->offsetAt(cff, 0) != 1 || top->end <= top->dataStart)
        return false;
    std::optional<std::int64_t> const at = charStringsOffset(cff + top->dataStart, top->end - top->dataStart);
    if (!at || *at <= 3)
        return false;
    std::optional<CffIndex> const charStrings = readIndex(cff, length, *at);
    if (!charStrings || charStrings->count == 0 || charStrings->offsetAt(cff, 0) != 1)
        return false;
    std::int64_t const n = charStrings->count;
    // The first offset is 1 and readIndex has bounded the last, so offsets that never decrease
    // keep every program inside the data.
    std::vector<std::uint32_t> offsets(std::size_t(n + 1));
    for (std::int64_t k = 0; k <= n; ++k) {
        offsets[std::size_t(k)] = charStrings->offsetAt(cff, k);
        if (k > 0 && offsets[std::size_t(k)] < offsets[std::size_t(k - 1)])
            return false;
    }
    if (n > 0xFFFF)
        return false;
    std::vector<char> keep;
    if (!keepFlags(glyphs, int(n), keep))
        return false;

    // The new data is built in a separate buffer and may not outgrow the old extent, since
    // whatever follows it in the table must stay where it is.
    std::int64_t const oldSize = charStrings->end - charStrings->dataStart;
    std::vector<Bytes> data(std::size_t(oldSize), 0);
    std::vector<std::uint32_t> newOffsets(std::size_t(n + 1));
    std::int64_t used = 0;
    newOffsets[0] = 1;
    for (std::int64_t k = 0; k < n; ++k) {
        std::int64_t const from = offsets[std::size_t(k)];
        // With programs of 4, 6 and 5 bytes and the middle one dropped, the sizes become 4, 1 and
        // 5 and the new offsets 1, 5, 6 and 11.
        std::int64_t const size = keep[std::size_t(k)] ? offsets[std::size_t(k + 1)] - from : 1;
        // Dropped glyphs with empty programs could need more room than the old data had.
        if (used + size > oldSize)
            return false;
        if (keep[std::size_t(k)])
            std::memcpy(data.data() + used, cff + charStrings->dataStart - 1 + from, std::size_t(size));
        else
            data[std::size_t(used)] = 14; // endchar
        used += size;
        newOffsets[std::size_t(k + 1)] = std::uint32_t(used + 1);
    }
    // No new offset exceeds the old last one, so each fits in the existing offset size.
    for (std::int64_t k = 0; k <= n; ++k)
        writeSized(cff + charStrings->offsets + k * charStrings->offSize, charStrings->offSize,
                   newOffsets[std::size_t(k)]);
    // Copies the whole old extent, zero tail included, so that no remnant of a dropped program
    // stays behind the packed data.
    if (oldSize > 0)
        std::memcpy(cff + charStrings->dataStart, data.data(), std::size_t(oldSize));
    return true;
}

// Kept outlines stay at their offsets; dropped ones are zeroed and become empty through equal
// neighbouring loca entries.
bool subsetTrueType(Bytes* font, Table const& head, Table const& maxp, Table const& loca, Table const& glyf,
                    QList<int> const& glyphs)
{
    // The loca format is at bytes 50 and 51 of head, the glyph count at bytes 4 and 5 of maxp.
    if (head.length < 52 || maxp.length < 6)
        return false;
    std::uint32_t const format = read16(font + head.offset + 50);
    if (format > 1)
        return false;
    int const n = int(read16(font + maxp.offset + 4));
    int const entry = format ? 4 : 2;
    if (n < 1 || loca.length < std::int64_t(n + 1) * entry)
        return false;
    Bytes* const locaData = font + loca.offset;
    Bytes* const glyfData = font + glyf.offset;
    std::vector<std::int64_t> offsets(std::size_t(n + 1));
    for (int g = 0; g <= n; ++g) {
        // The short format stores half the byte offset: an entry of 256 means byte 512.
        offsets[std::size_t(g)] =
            format ? std::int64_t(read32(locaData + 4 * g)) : 2 * std::int64_t(read16(locaData + 2 * g));
        if (g > 0 && offsets[std::size_t(g)] < offsets[std::size_t(g - 1)])
            return false;
    }
    // Together with the order test above, this bounds every glyph's range.
    if (offsets[std::size_t(n)] > glyf.length)
        return false;
    std::vector<char> keep;
    if (!keepFlags(glyphs, n, keep))
        return false;

    // Components of kept composite glyphs are kept too, to any depth.
    std::vector<int> stack;
    for (int g = 0; g < n; ++g) {
        if (keep[std::size_t(g)])
            stack.push_back(g);
    }
    while (!stack.empty()) {
        int const g = stack.back();
        stack.pop_back();
        std::int64_t const start = offsets[std::size_t(g)];
        std::int64_t const end = offsets[std::size_t(g + 1)];
        // An empty range is a glyph without an outline, such as a space, and has no components.
        if (start == end)
            continue;
        if (end - start < 10)
            return false;
        // A negative contour count marks a composite glyph; simple ones name no other glyphs.
        if (std::int16_t(read16(glyfData + start)) >= 0)
            continue;
        for (std::int64_t pos = start + 10;;) {
            if (pos + 4 > end)
                return false;
            std::uint32_t const flags = read16(glyfData + pos);
            std::uint32_t const component = read16(glyfData + pos + 2);
            if (component >= std::uint32_t(n))
                return false;
            // Setting the flag before pushing puts each glyph on the stack at most once, so
            // composites that refer to each other in a circle still end.
            if (!keep[component]) {
                keep[component] = 1;
                stack.push_back(int(component));
            }
            if (!(flags & 0x0020))
                break;
            // The record length depends on its flags: 4 bytes, then 2 or 4 for the arguments, then
            // 0, 2, 4 or 8 for the scaling. Flags 0x0029 give 4 + 4 + 2 = 10.
            pos += 4 + ((flags & 0x0001) ? 4 : 2) +
                   ((flags & 0x0008)   ? 2
                    : (flags & 0x0040) ? 4
                    : (flags & 0x0080) ? 8
                                       : 0);
        }
    }

    std::vector<std::int64_t> newOffsets = offsets;
    std::int64_t next = offsets[std::size_t(n)];
    // Going backwards, next is the start of the nearest kept glyph behind g, or the end of the
    // data. With offsets 0, 20, 50, 80 and glyph 1 dropped, loca becomes 0, 50, 50, 80: glyph 1 is
    // empty and glyph 0 gains 30 zero bytes after its own data. Glyph 0 is always kept, so the
    // loop stops at 1.
    for (int g = n - 1; g >= 1; --g) {
        if (keep[std::size_t(g)]) {
            next = offsets[std::size_t(g)];
        } else {
            std::int64_t const start = offsets[std::size_t(g)];
            std::memset(glyfData + start, 0, std::size_t(offsets[std::size_t(g + 1)] - start));
            newOffsets[std::size_t(g)] = next;
        }
    }
    // Every value written is one of the old offsets, so halving is exact and the entry width
    // suffices.
    for (int g = 0; g <= n; ++g) {
        if (format)
            write32(locaData + 4 * g, std::uint32_t(newOffsets[std::size_t(g)]));
        else
            write16(locaData + 2 * g, std::uint32_t(newOffsets[std::size_t(g)] / 2));
    }
    return true;
}

// Turns 5 into 8 and leaves 8 as it is.
std::int64_t roundUp4(std::int64_t v)
{
    return (v + 3) & ~std::int64_t(3);
}

} // namespace

// Glyph data is not looked into, so a file that passes here can still fail to subset.
bool vn_fontFileIsSound(QByteArray const& font, bool cff)
{
    return readDirectory(reinterpret_cast<Bytes const*>(font.constData()), font.size(), cff).has_value();
}

QByteArray vn_subsetFontFile(QByteArray const& font, bool cff, QList<int> const& glyphs)
{
    std::int64_t const size = font.size();
    std::optional<Directory> const dir =
        readDirectory(reinterpret_cast<Bytes const*>(font.constData()), size, cff);
    if (!dir)
        return QByteArray();
    // This constructor copies the bytes, so the caller's font stays unchanged; the copy has the
    // same layout, so the checked offsets hold for it too.
    QByteArray copy(font.constData(), font.size());
    Bytes* const data = reinterpret_cast<Bytes*>(copy.data());
    bool const done = cff ? subsetCff(data, dir->cff.offset, dir->cff.length, glyphs)
                          : subsetTrueType(data, dir->head, dir->maxp, dir->loca, dir->glyf, glyphs);
    if (!done)
        return QByteArray();

    // The field must be 0 while the sums are taken, since its old value would otherwise enter the
    // whole-font sum.
    Bytes* const adjustment = data + dir->head.offset + 8;
    write32(adjustment, 0);
    for (int i = 0; i < dir->count; ++i) {
        Bytes* record = data + 12 + 16 * i;
        std::uint32_t const tag = read32(record);
        // The record of head needs no update: its checksum is defined with the adjustment field
        // taken as 0.
        bool const changed = cff ? tag == tagOf("CFF ") : tag == tagOf("glyf") || tag == tagOf("loca");
        if (changed)
            write32(record + 4, blockChecksum(data, size, read32(record + 8), roundUp4(read32(record + 12))));
    }
    // Comes last because the records rewritten above are part of the sum. The subtraction may
    // wrap: a sum of 0xB1B0AFBB gives 0xFFFFFFFF.
    write32(adjustment, 0xB1B0AFBAu - blockChecksum(data, size, 0, roundUp4(size)));
    return copy;
}
