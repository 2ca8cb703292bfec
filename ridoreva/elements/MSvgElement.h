#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <QRectF>
#include <QTransform>

class MShape;

namespace vn {

// The nine entries of a plane transform in QTransform's order.
struct Transform
{
    double m11 = 1, m12 = 0, m13 = 0;
    double m21 = 0, m22 = 1, m23 = 0;
    double dx = 0, dy = 0, m33 = 1;
};

// A 64-bit hash of the entries; -0.0 hashes as +0.0. The signatures of stock pictures keep its low 32 bits,
// so the value is part of stored question identities and must never change.
unsigned long long transformSignatureHash(const Transform& t, unsigned long long seed);

} // namespace vn

// One of the built-in clip-art pictures placed in a figure. The element stores the picture's number and
// every geometric operation as a transform; the drawing itself comes from the painter's asset table.
class MSvgElement : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSvgElement)

public:
    // Stored in documents: the numbers never change meaning.
    enum StockImage : unsigned int
    {
        noPicture = 0,
        leaf = 1,
        banana,
        bird,
        butterfly,
        cat,
        dog,
        alligator,
        apple,
        bee,
        carrot,
        cheese,
        chicken,
        corn,
        cow,
        crab,
        deer,
        dragonfly,
        duck,
        egg,
        elephant,
        fish,
        flamingo,
        frog,
        grasshopper,
        hamburger,
        horse,
        hotDog,
        hummingbird,
        kangaroo,
        milkBottle,
        mosquito,
        octopus,
        orange,
        owl,
        penguin,
        pig,
        pineapple,
        pizza,
        rabbit,
        sandwich,
        seahorse,
        sheep,
        spider,
        starfish,
        taco,
        turtle,
        watermelon,
        whale,
        pictureCount = whale
    };

    // The bird.
    explicit MSvgElement(const CString& name = CString());
    MSvgElement(StockImage picture, const CString& name);
    MSvgElement(const MSvgElement& other);
    MSvgElement& operator=(const MSvgElement& other);

    // Selects the picture and resets size, centre and user transform; false (and picture 0, the view box
    // kept) when there is no such picture.
    bool loadStockSvg(StockImage picture);
    // Empty for a number outside 1 to 48.
    static CString stemForId(StockImage picture);

    void setCenter(const MPoint& centre);
    // The picture becomes that many drawing units wide (high), before the user transform.
    void setSizeFromWidth(double width);
    void setSizeFromHeight(double height);
    // Scale 1 and the view box's centre; the caller recomputes the basic transform.
    void resetSizeAndCenter();
    void recalcBasicTransform();

    StockImage getPicture() const { return m_picture; }
    double getScale() const { return m_scale; }
    const MPoint& getCenter() const { return m_centre; }
    const QRectF& getViewBox() const { return m_viewBox; }
    const QTransform& getBasicTransform() const { return m_basicTransform; }
    const QTransform& getUserTransform() const { return m_userTransform; }

    // Element part, version 1, picture, scale, centre, user transform. A newer version or a picture number
    // above 48 raises the future-version exception.
    void Serialize(CArchive& ar) override;
    // "a picture of a hot dog", "a picture of an apple" unless a description is set.
    CString vnDescribe(int flag) const override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    // Exactly the shared 3-D projection, as one projective transform.
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // The mapped view box, edges rounded; the inked flag is not looked at.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // The low 32 bits of the hash of the placement, seeded with the picture number.
    unsigned int getSignature() const override;
    // Same picture and the same placement (each entry within the shared tolerance).
    bool operator==(const MSvgElement& other) const;
    bool operator!=(const MSvgElement& other) const { return !(*this == other); }

    // All 48 pictures in a grid with their stems, shown in the viewer window; a developer aid.
    static void displaySampler();
    // The shape the sampler shows; the caller owns it.
    static MShape* buildSampler();

private:
    // The basic transform, then the user transform, then the origin.
    QTransform placement(const CPoint& origin) const;
    void applyUserTransform(const QTransform& t);

    StockImage m_picture = noPicture;
    QTransform m_basicTransform;
    QTransform m_userTransform;
    QRectF m_viewBox;
    double m_scale = 1;
    MPoint m_centre;
};
