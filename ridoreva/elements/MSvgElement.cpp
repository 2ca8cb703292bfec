/*
 * Places one of the built-in SVG pictures in a drawing and moves, draws, compares and saves it.
 * The position is held in two layers: a basic transform derived from view box, scale and centre,
 * and a user transform that collects every later scaling, turn, shift or reflection. Whatever
 * changes scale, centre or view box must end with recalcBasicTransform, since drawing, extents,
 * signature and comparison read the derived matrix. Loading a picture resets both layers, so
 * copying and reading from an archive restore the saved values afterwards.
 */
#include "ridoreva/elements/MSvgElement.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "output/VnPainter.h"
#include "output/VnSvgAsset.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSvgElement, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int svgElementRecordVersion = 1;

// Picture numbers start at 1 and index this table less one, so number 3 is the bird. Archives
// store the number, so reordering or inserting stems would change the pictures in saved drawings;
// new ones belong at the end.
const char* const stockStems[] = {
    "leaf",      "banana", "bird",    "butterfly",   "cat",       "dog",         "alligator",  "apple",
    "bee",       "carrot", "cheese",  "chicken",     "corn",      "cow",         "crab",       "deer",
    "dragonfly", "duck",   "egg",     "elephant",    "fish",      "flamingo",    "frog",       "grasshopper",
    "hamburger", "horse",  "hot-dog", "hummingbird", "kangaroo",  "milk-bottle", "mosquito",   "octopus",
    "orange",    "owl",    "penguin", "pig",         "pineapple", "pizza",       "rabbit",     "sandwich",
    "seahorse",  "sheep",  "spider",  "starfish",    "taco",      "turtle",      "watermelon", "whale",
};
static_assert(sizeof(stockStems) / sizeof(stockStems[0]) == MSvgElement::pictureCount,
              "one stem per stock picture");

// Null for a number without a stem, which callers treat as nothing to draw.
const VnSvgAsset* assetOf(MSvgElement::StockImage picture)
{
    const CString stem = MSvgElement::stemForId(picture);
    return stem.IsEmpty() ? nullptr : vn_svgAssetForStem(static_cast<const char*>(stem));
}

// Only the two multiplying rounds are done here; transformSignatureHash applies the closing shift
// by 31 itself, to the combined value.
std::uint64_t splitMix(std::uint64_t x)
{
    std::uint64_t z = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z;
}

vn::Transform entriesOf(const QTransform& t)
{
    vn::Transform entries;
    entries.m11 = t.m11();
    entries.m12 = t.m12();
    entries.m13 = t.m13();
    entries.m21 = t.m21();
    entries.m22 = t.m22();
    entries.m23 = t.m23();
    entries.dx = t.dx();
    entries.dy = t.dy();
    entries.m33 = t.m33();
    return entries;
}

// Sampler grid: 10 columns and 5 rows of 1200 by 1500.
constexpr int samplerColumns = 10;
// The grid has 50 cells for 48 pictures, so the last two stay empty; more than 50 pictures would
// need another row.
constexpr int samplerRows = 5;
constexpr double samplerCellWidth = 1200;
constexpr double samplerCellHeight = 1500;

} // namespace

unsigned long long vn::transformSignatureHash(const Transform& t, unsigned long long seed)
{
    std::uint64_t h = splitMix(std::uint64_t(seed) ^ 0x9e3779b97f4a7c15ull);
    // The order of the entries is part of the hash, so changing it changes every signature.
    const double entries[] = {t.m11, t.m12, t.m21, t.m22, t.dx, t.dy, t.m13, t.m23, t.m33};
    for (double v : entries) {
        // Adding 0.0 turns -0.0 into +0.0. The two compare equal but differ in their bits, and the
        // hash works on bits.
        const double positiveZero = v + 0.0;
        std::uint64_t bits = 0;
        std::memcpy(&bits, &positiveZero, sizeof bits);
        const std::uint64_t u = h ^ splitMix(bits);
        h = splitMix(u ^ (u >> 31));
    }
    return h ^ (h >> 31);
}

MSvgElement::MSvgElement(const CString& name)
    : MSvgElement(bird, name)
{
}

MSvgElement::MSvgElement(StockImage picture, const CString& name)
    : MRidorevaElement(name)
{
    loadStockSvg(picture);
}

MSvgElement::MSvgElement(const MSvgElement& other)
    : MRidorevaElement(other)
{
    *this = other;
}

MSvgElement& MSvgElement::operator=(const MSvgElement& other)
{
    if (&other == this)
        return *this;
    MRidorevaElement::operator=(other);
    // The view box of a picture that is not loaded stays what it was, as loading leaves it.
    m_viewBox = other.m_viewBox;
    // This resets scale, centre and user transform, so they are copied only after it. The basic
    // transform is then rebuilt from them rather than copied.
    loadStockSvg(other.m_picture);
    m_scale = other.m_scale;
    m_centre = other.m_centre;
    m_userTransform = other.m_userTransform;
    recalcBasicTransform();
    return *this;
}

bool MSvgElement::loadStockSvg(StockImage picture)
{
    // Cleared first, so an unknown number leaves the element without a picture and the result is
    // false. Size and user transform are reset in that case too, using the old view box.
    m_picture = noPicture;
    const VnSvgAsset* asset = assetOf(picture);
    if (asset) {
        m_picture = picture;
        m_viewBox = QRectF(asset->viewBox.x, asset->viewBox.y, asset->viewBox.width, asset->viewBox.height);
    }
    resetSizeAndCenter();
    m_userTransform.reset();
    recalcBasicTransform();
    return asset != nullptr;
}

CString MSvgElement::stemForId(StockImage picture)
{
    if (picture < 1 || picture > pictureCount)
        return CString();
    return CString(stockStems[picture - 1]);
}

void MSvgElement::setCenter(const MPoint& centre)
{
    m_centre = centre;
    recalcBasicTransform();
}

void MSvgElement::setSizeFromWidth(double width)
{
    // Both axes share this scale, so the proportions are kept and a later call for the height
    // replaces this one. A view box 200 wide set to width 600 gives scale 3, before any user
    // transform.
    m_scale = width / m_viewBox.width();
    recalcBasicTransform();
}

void MSvgElement::setSizeFromHeight(double height)
{
    m_scale = height / m_viewBox.height();
    recalcBasicTransform();
}

void MSvgElement::resetSizeAndCenter()
{
    m_scale = 1;
    // The centre is rounded to whole units while recalcBasicTransform uses the exact middle, so a
    // fresh picture may sit up to half a unit off: a box from 0 to 24.6 is centred on 12, not
    // 12.3.
    m_centre = MPoint(roundToInt(m_viewBox.x() + m_viewBox.width() / 2),
                      roundToInt(m_viewBox.y() + m_viewBox.height() / 2));
}

void MSvgElement::recalcBasicTransform()
{
    // Qt applies the leftmost factor first: middle to the origin, y flipped because SVG runs
    // downwards, scaling, then the shift to the centre. With a view box of 100 by 100 at (0,0),
    // scale 2 and centre (300,400), the corner (0,0) goes through (-50,-50), (-50,50) and
    // (-100,100) to (200,500).
    const QPointF middle = m_viewBox.center();
    m_basicTransform = QTransform::fromTranslate(-middle.x(), -middle.y()) * QTransform::fromScale(1, -1) *
                       QTransform::fromScale(m_scale, m_scale) *
                       QTransform::fromTranslate(m_centre.x, m_centre.y);
}

QTransform MSvgElement::placement(const CPoint& origin) const
{
    return m_basicTransform * m_userTransform * QTransform::fromTranslate(origin.x, origin.y);
}

void MSvgElement::applyUserTransform(const QTransform& t)
{
    // The new step goes on the right and so acts after the earlier ones: a shift by 10 followed by
    // a scaling by 2 moves the origin to 20. Reversing the factors would give 10.
    m_userTransform = m_userTransform * t;
}

void MSvgElement::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        // The basic transform is not written, because loading rebuilds it from the picture, scale
        // and centre.
        ar << svgElementRecordVersion << unsigned(m_picture) << m_scale;
        m_centre.Serialize(ar);
        ar << m_userTransform;
        return;
    }
    readRecordVersion(ar, svgElementRecordVersion);
    unsigned int picture = 0;
    ar >> picture;
    // A newer release may add pictures.
    if (picture > pictureCount)
        throwLoadingFutureVersionException();
    double scale = 1;
    MPoint centre;
    QTransform user;
    ar >> scale;
    centre.Serialize(ar);
    ar >> user;
    // The values were read into locals because this call resets them on the element; assigning
    // them earlier would lose them.
    loadStockSvg(StockImage(picture));
    m_scale = scale;
    m_centre = centre;
    m_userTransform = user;
    recalcBasicTransform();
}

CString MSvgElement::vnDescribe(int flag) const
{
    // With flag 0, an element in the answer colour gives no description, so that not even a
    // description set by hand is returned.
    if (flag == 0 && hasAnswerColor())
        return CString();
    if (!m_description.IsEmpty())
        return m_description;
    CString noun = stemForId(m_picture);
    if (noun.IsEmpty())
        return CString();
    // Here "hot-dog" becomes "a picture of a hot dog" and "elephant" becomes "a picture of an
    // elephant". The article depends on the first letter, not on the sound.
    noun.Replace('-', ' ');
    const bool vowel = CString("aeiou").Find(noun[0]) >= 0;
    return CString(vowel ? "a picture of an " : "a picture of a ") + noun;
}

void MSvgElement::scale(double factor)
{
    applyUserTransform(QTransform::fromScale(factor, factor));
}

void MSvgElement::rotate(MPoint centre, double degrees)
{
    QTransform turn;
    turn.rotate(degrees);
    // About the origin the two shifts would cancel out, so the turn alone is enough.
    if (areEqual(centre.x, 0, 4) && areEqual(centre.y, 0, 4)) {
        applyUserTransform(turn);
        return;
    }
    applyUserTransform(QTransform::fromTranslate(-centre.x, -centre.y) * turn *
                       QTransform::fromTranslate(centre.x, centre.y));
}

void MSvgElement::translate(double dx, double dy)
{
    applyUserTransform(QTransform::fromTranslate(dx, dy));
}

void MSvgElement::reflectAcross(const MSimpleLineSegment& mirror)
{
    // The line's first point is moved to the origin, the line turned onto the x axis, y flipped,
    // and both moves undone. For a mirror through (0,0) and (1,1) the angle is 45 and (2,0) ends
    // at (0,2). Only the line's position and direction matter, not the segment's length.
    const double angle = mirror.asUnitVector().getAngle();
    const MPoint& p = mirror.m_p1;
    QTransform back;
    back.rotate(-angle);
    QTransform forth;
    forth.rotate(angle);
    applyUserTransform(QTransform::fromTranslate(-p.x, -p.y) * back * QTransform::fromScale(1, -1) * forth *
                       QTransform::fromTranslate(p.x, p.y));
}

void MSvgElement::applyAffineTransformation(const MVector& u, const MVector& v)
{
    // The vectors are the images of the two unit vectors: a point (x, y) goes to x·u + y·v, and
    // the origin stays where it is.
    applyUserTransform(QTransform(u.x, u.y, v.x, v.y, 0, 0));
}

void MSvgElement::apply3DTransform(double depth, double angleX, double angleY)
{
    const double b = degreesToRadians(angleX);
    const double c = degreesToRadians(angleY);
    const double eye = 9000;
    const double z = depth;
    // The third column makes this a perspective map, in which Qt divides x and y by the resulting
    // weight. With both angles 0 it is a plain enlargement by 9000 / (9000 - depth), so depth 3000
    // gives 1.5 and depth 0 changes nothing.
    applyUserTransform(QTransform(eye * std::cos(c), 0, std::sin(c), -eye * std::sin(b) * std::sin(c),
                                  eye * std::cos(b), std::sin(b) * std::cos(c),
                                  eye * z * std::sin(c) * std::cos(b), eye * z * std::sin(b),
                                  eye - z * std::cos(b) * std::cos(c)));
}

CSize MSvgElement::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    const QTransform t = placement(origin);
    if (!measureOnly && painter) {
        painter->save();
        painter->setTransform(t, true);
        if (const VnSvgAsset* asset = assetOf(m_picture))
            painter->drawForeignSvg(m_viewBox, QByteArray(asset->svg, int(asset->size)), asset->stem);
        painter->restore();
    }
    // The size is that of the upright box around the transformed view box, blank margins included:
    // 200 by 100 turned by 90 degrees measures 100 by 200. It is returned whether or not anything
    // was drawn.
    const QRectF box = t.mapRect(m_viewBox);
    return CSize(truncateToDrawingInt(box.width()), truncateToDrawingInt(box.height()));
}

bool MSvgElement::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int) const
{
    const QRectF box = placement(origin).mapRect(m_viewBox);
    // The mapped box is normalised, so top() is its smallest y even though y runs upwards in the
    // drawing.
    minX = roundToInt(box.left());
    maxX = roundToInt(box.right());
    minY = roundToInt(box.top());
    maxY = roundToInt(box.bottom());
    return true;
}

unsigned int MSvgElement::getSignature() const
{
    // The drawing origin is left out, so the signature does not depend on where the element is
    // output. The picture number seeds the hash and separates different pictures in the same
    // place.
    const vn::Transform entries = entriesOf(m_basicTransform * m_userTransform);
    return unsigned(vn::transformSignatureHash(entries, m_picture) & 0xFFFFFFFFull);
}

bool MSvgElement::operator==(const MSvgElement& other) const
{
    if (m_picture != other.m_picture)
        return false;
    // The products are compared, not the separate layers, so a picture placed by setCenter equals
    // one shifted there by translate. The comparison has a tolerance while the signature uses
    // exact bits, so equal elements can have different signatures.
    const vn::Transform a = entriesOf(m_basicTransform * m_userTransform);
    const vn::Transform b = entriesOf(other.m_basicTransform * other.m_userTransform);
    return areEqual(a.m11, b.m11, 4) && areEqual(a.m12, b.m12, 4) && areEqual(a.m13, b.m13, 4) &&
           areEqual(a.m21, b.m21, 4) && areEqual(a.m22, b.m22, 4) && areEqual(a.m23, b.m23, 4) &&
           areEqual(a.dx, b.dx, 4) && areEqual(a.dy, b.dy, 4) && areEqual(a.m33, b.m33, 4);
}

// The caller owns the returned shape.
MShape* MSvgElement::buildSampler()
{
    auto* sampler = new MShape(CString());
    for (unsigned int k = 1; k <= pictureCount; ++k) {
        // Picture 12 falls in column 1 and row 1: its middle is at x 1800 and y -2100, and its
        // label at y -2915. The picture takes the upper 1200 of the 1500 high cell, which leaves
        // the rest for the label.
        const int column = int(k - 1) % samplerColumns;
        const int row = int(k - 1) / samplerColumns;
        const double middleX = column * samplerCellWidth + samplerCellWidth / 2;
        auto* picture = new MSvgElement(StockImage(k), CString());
        picture->setSizeFromHeight(1200);
        picture->setCenter(MPoint(middleX, -(row * samplerCellHeight) - 600));
        sampler->addElement(picture);
        sampler->addElement(new MLabel(stemForId(StockImage(k)),
                                       MPoint(middleX, -(row * samplerCellHeight) - 1415), 20, CString()));
    }
    // Both loops include their upper bound, since closing the grid takes one more line than there
    // are rows or columns.
    for (int k = 0; k <= samplerRows; ++k)
        sampler->addElement(new MSimpleLineSegment(
            0, -k * samplerCellHeight, samplerColumns * samplerCellWidth, -k * samplerCellHeight, CString()));
    for (int k = 0; k <= samplerColumns; ++k)
        sampler->addElement(new MSimpleLineSegment(k * samplerCellWidth, 0, k * samplerCellWidth,
                                                   -samplerRows * samplerCellHeight, CString()));
    return sampler;
}

void MSvgElement::displaySampler()
{
    // The sampler is deleted when this function returns, after showInNewWindow has finished.
    std::unique_ptr<MShape> sampler(buildSampler());
    sampler->showInNewWindow(100, true, CString());
}
