#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <functional>
#include <memory>
#include <vector>

class MExpQuestion;
class MMathList;
class MLabel;
class MLineSegment;
class MPolygon;
class MTrapezoid;
class MTriangle;
class MSimpleAreasOptions;
struct MChoiceRequest;

// The options of "Area of Triangles and Quadrilaterals" as one block, in archive order; kites and rhombuses
// came with the second record version.
struct MSimpleAreasOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int numberSize = 4;
    int useTriangles = 1;
    int useSquares = 0;
    int useRectangles = 0;
    int useParallelograms = 1;
    int useTrapezoids = 1;
    // 0 never, 1 sometimes, 2 always.
    int mixUnits = 0;
    int extraInformation = 0;
    // 0 find the area, 1 find the missing value for the area given.
    int findMissingValue = 0;
    int useKites = 0;
    int useRhombuses = 0;

    static MOptionTable<MSimpleAreasOptionBlock> table()
    {
        using O = MSimpleAreasOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numberSize, INT_MIN, INT_MAX},
            {&O::useTriangles, 0, 1},
            {&O::useSquares, 0, 1},
            {&O::useRectangles, 0, 1},
            {&O::useParallelograms, 0, 1},
            {&O::useTrapezoids, 0, 1},
            {&O::mixUnits, 0, 2},
            {&O::extraInformation, 0, 1},
            {&O::findMissingValue, 0, 1},
            {&O::useKites, 0, 1, MOptionField<O>::clampOutside, 2, 0},
            {&O::useRhombuses, 0, 1, MOptionField<O>::clampOutside, 2, 0},
        };
        return fields;
    }
    // No figure at all means triangles.
    static void adjust(MSimpleAreasOptionBlock& o)
    {
        if (!o.useTriangles && !o.useSquares && !o.useRectangles && !o.useParallelograms &&
            !o.useTrapezoids && !o.useKites && !o.useRhombuses)
            o.useTriangles = 1;
    }
};

// "Area of Triangles and Quadrilaterals": one labelled figure drawn to scale (a triangle, square, rectangle,
// parallelogram, trapezoid, kite or rhombus) whose area is asked, or whose area is given with one measure
// asked; measures may mix two units and the figure may carry measures the problem does not need.
class MSimpleAreasGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MSimpleAreasOptionBlock, MSimpleAreasOptions>
{
    VN_DECLARE_PERSISTENT(MSimpleAreasGenerator)

public:
    static constexpr int questionCode = 464;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MSimpleAreasOptionBlock;
    // Figures drawn while their labels collide, before the attempt fails.
    static constexpr int maxFigureTries = 60;
    // Rounds of every redraw inside a figure (ratios, near-right triangles, the kite's split).
    static constexpr int maxDrawRounds = 400;
    // Figures drawn again for a key's planned rank, and the wrong values of an asked measure drawn (the shown
    // ones among them).
    static constexpr int maxRankFigures = 40;
    static constexpr int missingMeasureWrongValues = 4;

    MSimpleAreasGenerator();
    ~MSimpleAreasGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure with well placed labels came up within the caps.
    MQuestion* generate() override;

    // The largest number of the dialog's size position.
    int getRange() const;

    bool createProblem(MMathList& questionText, MMathList& answer, int* identity);
    // The figure of a find-the-area problem, or of a problem giving the area; false when the attempt failed.
    bool createShape();
    bool createMissingMeasureShape();
    bool createKiteRhombusProblemHelper(int missing, bool extraInformation);

    // The figure scaled for the page; the ratio of the new length of side 1 to the old, 0 for a flat figure.
    double resizeShape();
    // In a mixed problem one of the main measures (and maybe the second base) moves to the smaller unit.
    void alterUnits();
    // A measure the problem does not need, in either unit.
    void labelExtraSide(int side, double scale);
    void getRandomBaseHeight(int largest, double& base, double& height);
    void getRandomKiteRhombusDiagonals(int largest, bool rhombus, double& diagonal1, double& diagonal2);
    MMathList formatAnswer(double value) const;
    // "<number> <unit>²", the number to at most three decimals.
    MMathList formatArea(double value) const;

    // The problem being made; nothing of it is stored.
    int m_shapeKind = 0;
    double m_drawingScale = 0;
    double m_area = 0;
    double m_height = 0;
    double m_base = 0;
    double m_secondBase = 0;
    double m_diagonal1 = 0;
    double m_diagonalSplit = 0;
    double m_diagonal2 = 0;
    // Owned; empty between problems.
    std::unique_ptr<MPolygon> m_figure;
    CString m_heightUnit;
    CString m_baseUnit;
    CString m_secondBaseUnit;
    CString m_diagonal1Unit;
    CString m_diagonal2Unit;
    CString m_areaUnit;
    CString m_otherUnit;
    double m_unitFactor = 1;
    double m_missingValue = 0;
    CString m_missingValueUnit;
    // Which of the figure's two drawn measures is asked: either alike (a square's side, a rectangle's), the
    // larger or the smaller (a parallelogram's base and height), or a kite's or rhombus's first or second
    // diagonal; each comes by its own law.
    enum class DrawnMeasure
    {
        either,
        larger,
        smaller,
        first,
        second
    };
    DrawnMeasure m_askedMeasure = DrawnMeasure::either;
    // The room the figure's shown measures leave the asked one, in its unit: above m_askedAbove and below
    // m_askedBelow, 0 where nothing shown bounds it (a height below the slanted side shown).
    double m_askedAbove = 0;
    double m_askedBelow = 0;
    int m_mixedUnits = 0;
    // The asked measure's rank among its wrong values, planned where a shown side bounds it; -1 elsewhere.
    int m_plannedRank = -1;
    Options m_live;

private:
    // The figure drawn until its labels are well placed, within maxFigureTries; false where none was.
    bool drawPlacedFigure();
    bool createTriangle();
    bool createRectangle();
    bool createParallelogram();
    bool createTrapezoid();
    bool createMissingTriangle();
    bool createMissingRectangle();
    bool createMissingParallelogram();
    bool createMissingTrapezoid();
    void addAreaLine();
    // The trapezoid of both problem kinds, scaled into the figure (null when the attempt failed), and its
    // height segment.
    MTrapezoid* drawTrapezoid();
    static MLineSegment* trapezoidHeight(MTrapezoid& trapezoid);
    // A triangle from `make` whose angles at vertices 1 and 3 are right or clearly not, as the figure, with
    // its base (side 3) and height at `unit` drawing units per unit; null when the attempt failed.
    MTriangle* drawTriangle(const std::function<MTriangle*()>& make, double unit);
    // The parallelogram of both problem kinds (the longer measure its base), scaled, its units altered, with
    // its altitude; null when the attempt failed.
    MLineSegment* drawParallelogramWithAltitude();
    // Every measure given in the smaller unit back to the larger.
    void unitsBack();
    void setDirectionsAndDescription(MExpQuestion* question);
    // The wrong choices from slot `next` on: wrong areas, or wrong values of the missing measure.
    void offerAreaChoices(MExpQuestion* question, int& next);
    void offerMissingMeasureChoices(MExpQuestion* question, int& next);
    // The line of the asked measure's wrong values, cut where the shown measures bound it (each flag says
    // whether they do on that side of the key), and the width of its window.
    MChoiceRequest missingMeasureRequest(bool& boundedAbove, bool& boundedBelow) const;
    static long long missingMeasureWindow(const MChoiceRequest& request);
    bool askedMeasureBounded() const;
    // Whether the bounds leave room for the key at m_plannedRank.
    bool plannedRankFits() const;
    // A length shown in the area's unit, in the asked measure's unit.
    double inAskedUnit(double length) const;
    // The room of a kite's or rhombus's asked diagonal beside the side shown (in the area's unit).
    void boundAskedDiagonal(double shownSide, bool rhombus);
    // Two extra side labels, either first, the second with even chance; a side not allowed gets none.
    void labelTwoExtraSides(int first, bool firstAllowed, int second, bool secondAllowed);
    static bool isRightAngle(double angle);
    static bool isAcuteAngle(double angle);
    // Within 15 degrees of a right angle without being one: such a triangle looks right and is not.
    static bool isNearlyRight(double angle);
    // A measure as the figure shows it, and the asked measure: "?" and its unit.
    static MLabel valueLabel(double value, const CString& unit);
    static MLabel missingLabel(const CString& unit);
    // A height label off the figure's sides is red, like its dashed line.
    static void colourLabelRed(MLabel* label);
};
