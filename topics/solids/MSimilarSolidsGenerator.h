#pragma once

#include "core/CString.h"
#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <cstdint>
#include <functional>

class MExpQuestion;
class MMathList;
class MShape;
class MSimilarSolidsOptions;

// The options of "Similar Solids" as one block, in archive and dialog order.
struct MSimilarSolidsOptionBlock
{
    int questionType = 0;
    // 0 "scale factor", 1 "similarity ratio".
    int terminology = 0;
    // 0 "a : b", 1 a fraction.
    int ratioFormat = 0;
    // Round solids show their areas and volumes as multiples of pi.
    int usePi = 1;
    // 0 similar or not, 1 factor from volumes, 2 from surface areas, 3 all three ratios, 4 the other solid's
    // area and volume, 5 a missing volume, 6 a missing surface area.
    int complexity = 4;
    // With complexity 0: a similar pair also asks for the factor.
    int stateScaleFactor = 0;

    static MOptionTable<MSimilarSolidsOptionBlock> table();
};

// "Similar Solids": two solids of one kind scaled from one unit solid by two different whole numbers; decide
// whether they are similar, find the factor or the ratios, or a missing area or volume.
class MSimilarSolidsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSimilarSolidsOptionBlock, MSimilarSolidsOptions>
{
    VN_DECLARE_PERSISTENT(MSimilarSolidsGenerator)

public:
    static constexpr int questionCode = 417;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSimilarSolidsOptionBlock;
    // Pairs rebuilt for badly placed labels before the last one is kept as it is.
    static constexpr int maxFigureBuilds = 100;
    // Draws of the solid kind and of the second scale before a fixed choice takes over.
    static constexpr int maxDraws = 200;

    MSimilarSolidsGenerator();
    ~MSimilarSolidsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    void createProblem(MMathList& question, MMathList& answer, int* ids);
    // One draw of the solids and their lengths; a dissimilar one has a second length changed.
    void drawProblem(bool dissimilar);
    void drawBoxSharingTheLargerTerm();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& count, MExpQuestion* question);
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    MMathList formatVolume(long value) const;
    MMathList formatSA(long value) const;
    // The ratio in lowest terms, "a : b" or a fraction as the options say.
    MMathList formatRatio(long a, long b) const;
    MMathList formatMeasure(long value) const;
    CString formatMeasureStr(long value) const;
    MMathList getChoice() const;

    // The pair of solids, left (solid 1) and right (solid 2), owned by the caller; sets the kind and the
    // number of independent lengths, and whether the lengths really are proportional.
    void getFigures(MShape*& first, MShape*& second);
    // Both to the width (inches), then the smaller scale's solid shrunk to 70-90 %.
    void scaleFigures(MShape* first, MShape* second, double width);
    bool areActuallySimilar(int ignored, int count) const;

    // Working members of the current question.
    std::int64_t baseDimA = 0, baseDimB = 0, baseDimC = 0;
    std::int64_t baseSurfaceArea = 0, baseVolume = 0;
    std::int64_t scale1 = 0, scale2 = 0;
    std::int64_t dimA1 = 0, dimB1 = 0, dimC1 = 0, surfaceArea1 = 0, volume1 = 0;
    std::int64_t dimA2 = 0, dimB2 = 0, dimC2 = 0, surfaceArea2 = 0, volume2 = 0;
    int similar = 1;
    int dimensionCount = 0;
    int solidKind = 0;
    CString term;
    CString units;

private:
    // The number (times pi for a round solid when asked) and the unit with its power.
    MMathList formatWithUnits(long value, const char* power) const;
    void fillMissingChoices(int& count, MExpQuestion* question);
    // The wrong scales beside the key's, from slot `count` on, each written by `write`.
    void offerScaleChoices(int& count, MExpQuestion* question,
                           const std::function<MMathList(const MMathList&)>& write);
    // The three ratios: wrong triples of the key's side of 1, from slot `count` on.
    void offerRatioTripleChoices(int& count, MExpQuestion* question);
    // The larger solid's area and volume from the smaller's: wrong pairs from the shared construction.
    void offerLargerSolidChoices(int& count, MExpQuestion* question);
    // The wrong volumes (or areas) of the solid whose measure is asked, from slot `count` on.
    void offerOtherSolidChoices(int& count, MExpQuestion* question);
    void computeSolids();
    void exchangeSolids();
    MShape* buildSolid(int which, bool turned);
    void labelSolid(MShape* solid, int which, bool turned);
    void addTicks(MShape* solid, int which);
    void adjustUnitSolid();
};
