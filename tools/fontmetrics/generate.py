#!/usr/bin/python3
"""Generates the built-in font tables (output/VnFontTables*.cpp) from the face files.

    tools/fontmetrics/generate.py [--fonts-dir /usr/share/fonts] [--check]

The face files are listed in output/fonts/faces.txt (name under ":/fonts/", Debian package, path below
the fonts folder). Every number comes from the files themselves: the glyph ids are the files' own
glyph indices, because the PDF writer embeds glyphs by them. Only the header values of each face
(units per em, ascender, descender) are fixed here; the units per em must agree with the file.

The SHA-256 of every file is written back into faces.txt, so that the build can tell when the installed
files are no longer the ones the tables describe. With --check nothing is written; the exit status
tells whether the committed sources are up to date.

Needs Debian's python3-fonttools (run with /usr/bin/python3, not a virtual environment without it).
"""

import argparse
import hashlib
import math
import os
import sys

from fontTools.pens.boundsPen import ControlBoundsPen
from fontTools.ttLib import TTFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MANIFEST = os.path.join(ROOT, "output", "fonts", "faces.txt")
OUTPUT_DIR = os.path.join(ROOT, "output")

# Table order: family, bold, italic, units per em, ascender, descender, last code point covered.
SERIF = ("vorn-solvenna-1", 1000, 891, -216, 0x1F12F)
SYMBOL = ("Symbol Vorn", 1000, 1005, -220, 0x1F12F)
SANS = ("Arimo", 2048, 1854, -434, 0xFFFD)
STYLES = ((0, 0), (1, 0), (0, 1), (1, 1))
FAMILIES = (("Serif", SERIF), ("Symbol", SYMBOL), ("Sans", SANS))
FIRST_CODE_POINT = 0x20


def read_manifest():
    rows = []
    with open(MANIFEST, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            rows.append({"name": fields[0], "package": fields[1], "path": fields[2]})
    if len(rows) != 4 * len(FAMILIES):
        sys.exit("faces.txt must list %d faces" % (4 * len(FAMILIES)))
    return rows


def write_manifest(rows, digests):
    with open(MANIFEST, encoding="utf-8") as f:
        header = [line for line in f if line.startswith("#")]
    text = "".join(header)
    for row, digest in zip(rows, digests):
        text += "%s %s %s %s\n" % (row["name"], row["package"], row["path"], digest)
    return text


def kern_lookups(font):
    """The pair-positioning lookups of the 'kern' feature of the Latin (else default) script."""
    if "GPOS" not in font or not font["GPOS"].table.ScriptList:
        return []
    gpos = font["GPOS"].table
    scripts = {record.ScriptTag: record.Script for record in gpos.ScriptList.ScriptRecord}
    script = scripts.get("latn") or scripts.get("DFLT")
    if script is None or script.DefaultLangSys is None:
        return []
    indices = []
    for feature_index in script.DefaultLangSys.FeatureIndex:
        record = gpos.FeatureList.FeatureRecord[feature_index]
        if record.FeatureTag == "kern":
            indices += [i for i in record.Feature.LookupListIndex if i not in indices]
    lookups = []
    for index in sorted(indices):
        lookup = gpos.LookupList.Lookup[index]
        if lookup.LookupType == 9:
            subtables = [st.ExtSubTable for st in lookup.SubTable if st.ExtensionLookupType == 2]
        else:
            subtables = lookup.SubTable if lookup.LookupType == 2 else []
        if subtables:
            lookups.append(subtables)
    return lookups


def x_advance(value):
    return (getattr(value, "XAdvance", 0) or 0) if value is not None else 0


def pair_values(subtables, glyph_order):
    """Glyph pair -> horizontal adjustment of one lookup; the first subtable that applies wins."""
    values = {}
    decided = set()
    for st in subtables:
        if st.Format == 1:
            for first, pair_set in zip(st.Coverage.glyphs, st.PairSet):
                for record in pair_set.PairValueRecord:
                    key = (first, record.SecondGlyph)
                    if key not in decided:
                        decided.add(key)
                        values[key] = x_advance(record.Value1)
        elif st.Format == 2:
            class1 = st.ClassDef1.classDefs if st.ClassDef1 else {}
            class2 = st.ClassDef2.classDefs if st.ClassDef2 else {}
            by_class2 = {}
            for glyph in glyph_order:
                by_class2.setdefault(class2.get(glyph, 0), []).append(glyph)
            for first in st.Coverage.glyphs:
                row = st.Class1Record[class1.get(first, 0)]
                for c2, record in enumerate(row.Class2Record):
                    value = x_advance(record.Value1)
                    for second in by_class2.get(c2, []):
                        key = (first, second)
                        if key not in decided:
                            decided.add(key)
                            values[key] = value
    return values


def legacy_kern_values(font):
    values = {}
    if "kern" in font:
        for table in font["kern"].kernTables:
            if getattr(table, "coverage", 1) & 1 and hasattr(table, "kernTable"):
                for key, value in table.kernTable.items():
                    values[key] = values.get(key, 0) + value
    return values


def read_face(path, face_row):
    family, units_per_em, ascender, descender, last = face_row
    font = TTFont(path, lazy=False)
    if font["head"].unitsPerEm != units_per_em:
        sys.exit("%s: %d units per em, the table fixes %d" % (path, font["head"].unitsPerEm, units_per_em))
    cff = "CFF " in font
    glyph_order = font.getGlyphOrder()
    glyph_ids = {name: i for i, name in enumerate(glyph_order)}
    hmtx = font["hmtx"].metrics
    glyph_set = font.getGlyphSet()
    boxes = {}

    def box(name):
        if name not in boxes:
            if cff:
                pen = ControlBoundsPen(glyph_set)
                glyph_set[name].draw(pen)
                bounds = pen.bounds
                boxes[name] = (0, 0, 0, 0) if bounds is None else (
                    math.floor(bounds[0]), math.floor(bounds[1]), math.ceil(bounds[2]), math.ceil(bounds[3]))
            else:
                glyph = font["glyf"][name]
                empty = not glyph.numberOfContours
                boxes[name] = (0, 0, 0, 0) if empty else (glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax)
        return boxes[name]

    cmap = font.getBestCmap()
    glyphs = []
    code_points_of = {}
    for code_point in sorted(cmap):
        name = cmap[code_point]
        if code_point < FIRST_CODE_POINT or code_point > last or glyph_ids[name] == 0:
            continue
        glyphs.append((code_point, hmtx[name][0], glyph_ids[name]) + box(name))
        code_points_of.setdefault(name, []).append(code_point)

    lookups = kern_lookups(font)
    pairs = {}
    if lookups:
        for subtables in lookups:
            for key, value in pair_values(subtables, glyph_order).items():
                pairs[key] = pairs.get(key, 0) + value
    else:
        pairs = legacy_kern_values(font)
    kerns = []
    for (left, right), value in pairs.items():
        if value == 0:
            continue
        for lc in code_points_of.get(left, []):
            for rc in code_points_of.get(right, []):
                kerns.append((lc, rc, value))
    kerns.sort()
    for value in (v for row in glyphs for v in row[3:]):
        assert -32768 <= value <= 32767
    assert all(-32768 <= k[2] <= 32767 for k in kerns)
    return {"cff": int(cff), "glyphs": glyphs, "kerns": kerns, "face_row": face_row}


HEADER = ("// Generated by tools/fontmetrics/generate.py from the face files of output/fonts/faces.txt."
          " Do not edit.\n")
LINE_WIDTH = 110


def array_text(kind, index, rows, fmt):
    row_type = "GlyphRow" if kind == "Glyphs" else "KernRow"
    lines = ["extern VnFaceData::%s const vn_face%s%d[] = {" % (row_type, kind, index)]
    line = ""
    for row in rows:
        item = fmt(row)
        if line and len(line) + 1 + len(item) > LINE_WIDTH:
            lines.append(line)
            line = ""
        line = (line + " " + item) if line else "    " + item
    if line:
        lines.append(line)
    lines.append("};")
    return "\n".join(lines) + "\n"


def glyph_row(row):
    return "{0x%x,%d,%d,%d,%d,%d,%d}," % row


def kern_row(row):
    return "{0x%x,0x%x,%d,0}," % row


def family_source(first_index, faces, manifest_rows):
    text = HEADER + "\n#include \"output/VnFaceData.h\"\n\n"
    for offset, face in enumerate(faces):
        index = first_index + offset
        text += "// %s: %s\n" % (manifest_rows[index]["name"], manifest_rows[index]["path"])
        text += array_text("Glyphs", index, face["glyphs"], glyph_row)
        if face["kerns"]:
            text += array_text("Kerns", index, face["kerns"], kern_row)
        text += "\n"
    return text


def table_source(faces, manifest_rows):
    text = HEADER + "\n#include \"output/VnFaceData.h\"\n\n"
    for index, face in enumerate(faces):
        text += "extern VnFaceData::GlyphRow const vn_faceGlyphs%d[];\n" % index
        if face["kerns"]:
            text += "extern VnFaceData::KernRow const vn_faceKerns%d[];\n" % index
    text += "\nVnFaceData const vn_FaceData[vn_FaceCount] = {\n"
    for index, face in enumerate(faces):
        family, units_per_em, ascender, descender, _ = face["face_row"]
        bold, italic = STYLES[index % 4]
        kerns = ("vn_faceKerns%d" % index) if face["kerns"] else "nullptr"
        text += '    {"%s", %d, %d, %d, %d, %d, %d, ":/fonts/%s",\n     vn_faceGlyphs%d, %d, %s, %d},\n' % (
            family, bold, italic, face["cff"], units_per_em, ascender, descender,
            manifest_rows[index]["name"], index, len(face["glyphs"]), kerns, len(face["kerns"]))
    text += "};\n"
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fonts-dir", default="/usr/share/fonts")
    parser.add_argument("--check", action="store_true", help="only tell whether the sources are current")
    args = parser.parse_args()

    manifest_rows = read_manifest()
    faces, digests = [], []
    for index, row in enumerate(manifest_rows):
        path = os.path.join(args.fonts_dir, row["path"])
        if not os.path.isfile(path):
            sys.exit("%s is missing: install the Debian package %s" % (path, row["package"]))
        with open(path, "rb") as f:
            digests.append(hashlib.sha256(f.read()).hexdigest())
        faces.append(read_face(path, FAMILIES[index // 4][1]))

    outputs = {os.path.join(OUTPUT_DIR, "VnFontTables.cpp"): table_source(faces, manifest_rows),
               MANIFEST: write_manifest(manifest_rows, digests)}
    for family_index, (suffix, _) in enumerate(FAMILIES):
        first = 4 * family_index
        outputs[os.path.join(OUTPUT_DIR, "VnFontTables%s.cpp" % suffix)] = family_source(
            first, faces[first:first + 4], manifest_rows)

    stale = []
    for path, text in outputs.items():
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current != text:
            stale.append(path)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    for index, face in enumerate(faces):
        print("face %2d %-32s %5d glyphs %5d kerning pairs" % (
            index, manifest_rows[index]["name"], len(face["glyphs"]), len(face["kerns"])))
    if args.check and stale:
        print("out of date: " + ", ".join(os.path.relpath(p, ROOT) for p in stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
