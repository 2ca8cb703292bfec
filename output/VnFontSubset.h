#pragma once

#include <QByteArray>
#include <QList>

// Reduces an OpenType font file (CFF outlines when cff is set, else TrueType glyf/loca) to glyph 0 and the
// listed glyph ids (repeats and any order allowed), without moving anything: dropped glyphs are blanked in
// place, so the result has the input's length, and the changed tables' checksums and the whole-font
// checksum adjustment are recomputed. The file may come from outside: every offset is checked, and a file
// that is not of the expected kind, is damaged, holds a listed id out of range, is CID-keyed (CFF) or would
// need more room than it has gives an empty result.
QByteArray vn_subsetFontFile(QByteArray const& font, bool cff, QList<int> const& glyphs);

// Whether the file is a font of the expected kind whose table directory is sound and holds the tables
// that outlines of that kind need; such a file can be embedded whole when it cannot be subset.
bool vn_fontFileIsSound(QByteArray const& font, bool cff);
