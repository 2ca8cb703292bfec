# Draws the four question-layout pictures of the preferences (run in this folder).
import zlib, struct
def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(sum((pixels[y][x] for x in range(w)), ())) for y in range(h))
    def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
def page(rows, dark):
    w, h = 100, 130
    bg, paper, ink, line = ((45,45,48),(30,30,30),(200,200,200),(110,110,110)) if dark else ((230,230,230),(255,255,255),(40,40,40),(170,170,170))
    px = [[bg]*w for _ in range(h)]
    for y in range(4, h-4):
        for x in range(8, w-8):
            px[y][x] = paper
    y = 12
    step = (h - 24) // rows
    for r in range(rows):
        for x in range(14, 20):          # question number
            for yy in range(y, y+3): px[yy][x] = ink
        for x in range(24, w-16):        # question text
            for yy in range(y, y+2): px[yy][x] = line
        for x in range(24, 60):          # answer line
            px[y+5][x] = line
        y += step
    return px
for name, rows in (("Layout Spacious", 5), ("Layout Tight", 9)):
    png(name + ".png", 100, 130, page(rows, False))
    png(name + " Dark.png", 100, 130, page(rows, True))
