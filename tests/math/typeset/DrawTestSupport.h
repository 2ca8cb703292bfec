#pragma once

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"

#include <QFont>
#include <QImage>

#include <initializer_list>
#include <memory>

// Trees built node by node, so that a test says exactly which kinds it draws (the parser and the operators
// would fold some of them).
namespace draw {

inline MExpression* num(long n)
{
    return new MExpression(n);
}

inline MExpression* var(char letter)
{
    return new MExpression(MTerm(letter, 1));
}

// A simplified term read from its typed text: "2x", "-3", "3i" (i folded into the coefficient).
inline MExpression* term(const char* text)
{
    MTerm t(text);
    t.simplify(0);
    return new MExpression(t);
}

inline MExpression* node(int kind, std::initializer_list<MExpression*> children)
{
    auto* e = new MExpression(kind, nullptr);
    e->children.emptyList();
    for (MExpression* child : children)
        e->children.append(child);
    return e;
}

inline MExpression* sum(std::initializer_list<MExpression*> children)
{
    return node(ETSUM, children);
}

inline MExpression* product(std::initializer_list<MExpression*> children)
{
    return node(ETPRODUCT, children);
}

inline MExpression* quotient(MExpression* numerator, MExpression* denominator)
{
    return node(ETQUOTIENT, {numerator, denominator});
}

inline MExpression* power(MExpression* base, MExpression* exponent)
{
    return node(ETPOWER, {base, exponent});
}

inline MExpression* unary(int kind, MExpression* argument)
{
    return node(kind, {argument});
}

// Takes the node over as a value.
inline MExpression take(MExpression* e)
{
    MExpression value(std::move(*e));
    delete e;
    return value;
}

// Times New Roman at 12 points, the size the layout lengths are given for.
inline QFont twelvePoint()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(240);
    return font;
}

// The drawing preferences for the life of the object.
class PreferencesScope
{
public:
    explicit PreferencesScope(const MDrawingPreferences& preferences)
    {
        current() = preferences;
        setDrawingPreferencesReader([] { return current(); });
    }
    PreferencesScope(MGreatestIntStyle::Type greatInt, MCombinatoricsStyle::Type combinatorics)
        : PreferencesScope(MDrawingPreferences{greatInt, combinatorics})
    {
    }
    ~PreferencesScope() { setDrawingPreferencesReader(nullptr); }
    PreferencesScope(const PreferencesScope&) = delete;
    PreferencesScope& operator=(const PreferencesScope&) = delete;

private:
    static MDrawingPreferences& current()
    {
        static MDrawingPreferences preferences;
        return preferences;
    }
};

} // namespace draw

// A painter on an image, mapped to twips as pages are (Qt's font metrics, so widths come from the fonts
// installed for "Times New Roman" and "Symbol"), that checks the measure-versus-draw protocol.
class ImageDrawing
{
public:
    explicit ImageDrawing(int side = 1200, double zoom = 1.0)
        : image(side, side, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        painter = std::make_unique<VnPainter>(&image);
        prepareOutputPD(painter.get(), 0, zoom);
    }

    // Measures, checks that the point stayed, then draws at (x, y) and checks that drawing returns the
    // measured box and moves the point by its width.
    MTextSize measureAndDraw(MExpression& e, QFont& font, int x = 1000, int y = -3000)
    {
        CPoint origin(x, y);
        const MTextSize box = e.PDOutput(painter.get(), origin, &font, 0, 0, 0, 1, 0);
        EXPECT_EQ(origin, CPoint(x, y));
        const MTextSize drawn = e.PDOutput(painter.get(), origin, &font, 0, 0, 0, 0, 0);
        EXPECT_EQ(drawn, box);
        EXPECT_EQ(origin, CPoint(int(x + box.width()), y));
        return box;
    }

    MTextSize measure(MExpression& e, QFont& font, int wrap = 0, int unsignedForm = 0)
    {
        CPoint origin(0, 0);
        return e.PDOutput(painter.get(), origin, &font, wrap, unsignedForm, 0, 1, 0);
    }

    int spaceWidth(const QFont& font) { return getSpaceWidth(painter.get(), font); }

    QImage image;
    std::unique_ptr<VnPainter> painter;
};

// A sink-mode painter that records every drawing call. Its widths come from the built-in font tables,
// which know "vorn-solvenna-1" (the serif face) but not "Times New Roman" or "Symbol": use it where the
// positions asked for do not depend on widths.
class SinkDrawing
{
public:
    SinkDrawing()
        : painter(&sink, 20000, 20000)
    {
    }

    RecordingSink sink;
    VnPainter painter;
};

// The serif face of the built-in tables, which a sink-mode painter can measure.
inline QFont builtInSerif(int pixelSize = 240)
{
    QFont font(QStringLiteral("vorn-solvenna-1"));
    font.setPixelSize(pixelSize);
    return font;
}
