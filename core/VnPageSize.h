#pragma once

#include "core/VnSize.h"
#include "core/VnSizeF.h"

namespace vn {

// One row of the standard page-size table: sizes in points, millimetres and inches, and the unit in which
// the size is defined (millimetres or inches; -1 for the custom size, whose values are all -1).
struct StandardPageSize
{
    int id;
    int definitionUnit;
    int widthPoints;
    int heightPoints;
    double widthMillimetres;
    double heightMillimetres;
    double widthInches;
    double heightInches;
};

constexpr int kStandardPageSizeCount = 119;

// Generated from Qt's own page sizes by tools/pagesizes; indexed by id.
extern const StandardPageSize kStandardPageSizes[kStandardPageSizeCount];

// A sheet of paper by standard id, with its size in several units, without Qt's printing classes.
class PageSize
{
public:
    enum Unit : int
    {
        Millimeter = 0,
        Point = 1,
        Inch = 2,
        Pica = 3,
        Didot = 4,
        Cicero = 5
    };

    // The same ids as Qt's page sizes.
    enum PageSizeId : int
    {
        Letter,
        Legal,
        Executive,
        A0,
        A1,
        A2,
        A3,
        A4,
        A5,
        A6,
        A7,
        A8,
        A9,
        A10,
        B0,
        B1,
        B2,
        B3,
        B4,
        B5,
        B6,
        B7,
        B8,
        B9,
        B10,
        C5E,
        Comm10E,
        DLE,
        Folio,
        Ledger,
        Tabloid,
        Custom,
        A3Extra,
        A4Extra,
        A4Plus,
        A4Small,
        A5Extra,
        B5Extra,
        JisB0,
        JisB1,
        JisB2,
        JisB3,
        JisB4,
        JisB5,
        JisB6,
        JisB7,
        JisB8,
        JisB9,
        JisB10,
        AnsiC,
        AnsiD,
        AnsiE,
        LegalExtra,
        LetterExtra,
        LetterPlus,
        LetterSmall,
        TabloidExtra,
        ArchA,
        ArchB,
        ArchC,
        ArchD,
        ArchE,
        Imperial7x9,
        Imperial8x10,
        Imperial9x11,
        Imperial9x12,
        Imperial10x11,
        Imperial10x13,
        Imperial10x14,
        Imperial12x11,
        Imperial15x11,
        ExecutiveStandard,
        Note,
        Quarto,
        Statement,
        SuperA,
        SuperB,
        Postcard,
        DoublePostcard,
        Prc16K,
        Prc32K,
        Prc32KBig,
        FanFoldUS,
        FanFoldGerman,
        FanFoldGermanLegal,
        EnvelopeB4,
        EnvelopeB5,
        EnvelopeB6,
        EnvelopeC0,
        EnvelopeC1,
        EnvelopeC2,
        EnvelopeC3,
        EnvelopeC4,
        EnvelopeC6,
        EnvelopeC65,
        EnvelopeC7,
        Envelope9,
        Envelope11,
        Envelope12,
        Envelope14,
        EnvelopeMonarch,
        EnvelopePersonal,
        EnvelopeChou3,
        EnvelopeChou4,
        EnvelopeInvite,
        EnvelopeItalian,
        EnvelopeKaku2,
        EnvelopeKaku3,
        EnvelopePrc1,
        EnvelopePrc2,
        EnvelopePrc3,
        EnvelopePrc4,
        EnvelopePrc5,
        EnvelopePrc6,
        EnvelopePrc7,
        EnvelopePrc8,
        EnvelopePrc9,
        EnvelopePrc10,
        EnvelopeYou4,
        LastPageSize = EnvelopeYou4
    };

    // Points in one unit; a unit outside 0-5 counts as one point.
    static double pointsPerUnit(int unit);

    // The custom size, which is invalid.
    PageSize() = default;
    // Ids outside 0-118 give the custom size.
    explicit PageSize(int id);

    bool isValid() const { return m_points.width >= 0 && m_points.height >= 0; }
    int id() const { return m_id; }
    int definitionUnits() const { return m_definitionUnit; }

    // (-1, -1) for an invalid size or a unit outside 0-5. Picas, didots and ciceros are rounded to
    // hundredths.
    SizeF size(int unit) const;
    // (-1, -1) when invalid.
    Size sizePoints() const;
    // Rounded down; (-1, -1) when invalid or dpi is 0 or less.
    Size sizePixels(int dpi) const;

private:
    int m_id = Custom;
    int m_definitionUnit = Point;
    SizeF m_definitionSize{-1, -1};
    Size m_points{-1, -1};
};

} // namespace vn
