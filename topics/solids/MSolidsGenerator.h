#pragma once

#include "core/CString.h"
#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"
#include "topics/solids/MSolidsKeyLaws.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class MExpQuestion;
class MMathList;
class MPrism;
class MShape;
class MTriangle;
class MSolidsOptions;

// The options of "Solids: Identifying, Volume, and Area" as one block, in archive and dialog order. The
// fourteen kind flags follow the kind numbers 1 (triangular prism) to 14 (sphere).
struct MSolidsOptionBlock
{
    static constexpr int kindCount = 14;

    int questionType = 0;
    // Index into the table of maxima (5 ... 100).
    int numberRange = 4;
    // 0 a diagram, 1 a written description.
    int givenMode = 0;
    int triangularPrism = 1;
    int squarePrism = 1;
    int rectangularPrism = 1;
    int trapezoidalPrism = 1;
    int pentagonalPrism = 1;
    int hexagonalPrism = 1;
    int triangularPyramid = 1;
    int squarePyramid = 1;
    int rectangularPyramid = 1;
    int pentagonalPyramid = 1;
    int hexagonalPyramid = 1;
    int cylinder = 1;
    int cone = 1;
    int sphere = 1;
    // 0 identify, 1 volume, 2 lateral area, 3 surface area, 4 lateral and surface area.
    int complexity = 0;
    // 0 hundredths, 1 tenths, 2 whole numbers.
    int roundTo = 0;
    // Round solids answer as a multiple of pi.
    int keepPi = 0;

    // The flag of kind 1..14.
    static int MSolidsOptionBlock::*kindFlag(int kind);
    int figureAllowed(int kind) const;
    void setFigureAllowed(int kind, int on);
    void setKinds(std::initializer_list<int> kinds);

    static MOptionTable<MSolidsOptionBlock> table();
    // A record that allows no kind draws the square prism, as the dialog does.
    static void adjust(MSolidsOptionBlock& options);
};

// The name of a solid kind, "Error Q52" outside 1..14.
CString getFigureName(int kind);

// "Solids: Identifying, Volume, and Area": one prism, pyramid, cylinder, cone or sphere per question, drawn
// with its measures or described in words; name it, or find its volume, lateral area or surface area.
class MSolidsGenerator : public MTopicGenerator<MDeferredChoicesGenerator, MSolidsOptionBlock, MSolidsOptions>
{
    VN_DECLARE_PERSISTENT(MSolidsGenerator)

public:
    static constexpr int questionCode = 415;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MSolidsOptionBlock;
    // Figures rebuilt for badly placed labels, and attempts inside one builder, before the question fails.
    static constexpr int maxFigureRebuilds = 40;
    static constexpr int maxBuilderAttempts = 400;
    // Kind draws before the first allowed kind is taken.
    static constexpr int maxKindDraws = 200;
    // Random wrong values drawn before the fixed steps away from the answer take over.
    static constexpr int maxRandomChoices = 200;
    // Sets of wrong heights drawn, each leaving out a height whose figure the builder turns down, before
    // both areas' choices are drawn as the other solids' are.
    static constexpr int maxHeightRounds = 60;

    MSolidsGenerator();
    ~MSolidsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the caps.
    MQuestion* generate() override;

    // The table maximum for the live size of numbers.
    int getRange() const;
    bool measuresShowAboveZero() const;
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    bool createFigure();
    void assembleQuestionAndAnswer(MMathList& question, MMathList& answer, int& answerIdentity);
    CString getDescription() const;
    MMathList formatAnswer(int& identity, double first, double second) const;
    MMathList formatAnswer(double first, double second) const;
    double getAccuracy(double value) const;
    double roundForAnswer(double value) const;
    // The value as answers print it: rounded as roundTo says, in full, without trailing zeros.
    CString answerNumber(double value) const;
    void resizeFigure();
    // The sizing of resizeFigure applied to any shape.
    static void sizeForPage(MShape& shape);

    // The builders: each leaves the finished solid in m_figure, or returns false (no figure) when none
    // passed its checks within the cap.
    bool createTriangularPrism();
    bool createRectangularPrism(int square);
    bool createTrapezoidalPrism();
    bool createPolygonPrism(int n);
    bool createTriangularPyramid();
    bool createRectangularPyramid(int square);
    bool createPolygonPyramid(int n);
    bool createCylinder();
    bool createCone();
    bool createSphere();

    // Working members of the current question.
    int m_solidKind = 0;
    MShape* m_figure = nullptr;
    double m_height = 0;
    double m_baseSide1 = 0;
    double m_baseSide2 = 0;
    double m_baseSide3 = 0;
    double m_radius = 0;
    double m_slantHeight = 0;
    double m_slantHeight2 = 0;
    double m_baseAltitude = 0;
    double m_baseAltitudeSide = 0;
    double m_volume = 0;
    double m_baseArea = 0;
    double m_lateralArea = 0;
    double m_surfaceArea = 0;
    int m_triangleBaseKind = 0;
    // Where the lateral area is the base's whole perimeter times a whole height drawn evenly from
    // m_heightLowest to m_heightHighest: that perimeter, and whether the builder keeps the figure of this
    // base at another height (its own checks and the label check of createFigure); 0 and none elsewhere.
    double m_perimeter = 0;
    int m_heightLowest = 0;
    int m_heightHighest = 0;
    std::function<bool(int)> m_keptAtHeight;
    int m_rangeMax = 12;
    CString m_units;
    // The builders' typical wrong values of the one measure asked.
    std::vector<double> m_typicalValues;
    // The builders' typical wrong (lateral area, surface area) pairs of the current figure, for the questions
    // that ask for both.
    std::vector<std::pair<double, double>> m_typicalAreas;

private:
    void resetWorkingMembers();
    // Both areas asked of a prism of this base perimeter whose height the builder drew from `lowest` to
    // rangeMax: the prism it would draw at another height (`drawAt`, bare or with its marks and labels) is
    // kept where it passes the builder's checks (its base showing at least `leastArea`) and createFigure's.
    void keepOtherHeights(double perimeter, int lowest, double leastArea,
                          const std::function<std::unique_ptr<MPrism>(int, bool)>& drawAt);
    // The triangular prism on the flat base at `height`, sized, and where `marked` marked and labelled for
    // the question (the altitude from `vertex` on a base that is not right); tilts of 0 are drawn by the
    // prism.
    std::unique_ptr<MPrism> triangularPrismAt(const MTriangle& base, bool right, int vertex, double height,
                                              double tiltX, double tiltY, bool marked) const;
    // The square or rectangular prism at `height`, the base turned by `turn`, sized, and where `marked`
    // marked and labelled for the question; tilts of 0 or `randomTilt` are drawn by the prism.
    std::unique_ptr<MPrism> rectangularPrismAt(int square, int length, int width, double height, double turn,
                                               double tiltX, double tiltY, int randomTilt, bool marked) const;
    int drawKind(const Options& o) const;
    void setTexts(MExpQuestion* question, const Options& o);
    // The typical wrong answers, the builders' own, then values near the answer.
    void addWrongChoices(MExpQuestion* question);
    // Both areas asked of a solid that has a lateral area: points of the two areas by the shared
    // construction, none with its surface area below its lateral area.
    void addCrossedAreas(MExpQuestion* question, int& next);
    // Both areas of a prism whose lateral area is its whole perimeter times a whole height drawn evenly:
    // each wrong choice is the prism at another height the builder keeps, with the key's bases, in the
    // key's form (`keepsForm` of a lateral and a surface area). Windows of lateral areas round the key would
    // reach past the heights a figure of its base can have, and bases drawn beside the key's would lie
    // mostly above them where they are the least the form allows: the key's areas would be the smallest
    // shown. False, offering nothing, where the heights leave too few choices.
    bool addAreasAtOtherHeights(MExpQuestion* question, int& next, int wrongCount,
                                const std::function<bool(double, double)>& keepsForm);
    // `wrongCount` wrong values of one measure, as shown, by the shared construction, the builders' typical
    // errors its slips; none repeats a number the question gives (`given`) unless the key does. `law`, where
    // not null, says how often the builder gives each answer.
    std::vector<double> shownWrongValues(double single, const std::vector<double>& typical, int wrongCount,
                                         const std::vector<double>& given,
                                         const std::shared_ptr<const MSolidsKeyLaw>& law) const;
    // A random wrong value near an answer's value.
    double nearValue(double value) const;
    void dropFigure();
    int roundingDivisor() const;
    bool keepsPi() const;
};
