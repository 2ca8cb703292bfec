#pragma once

#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <memory>
#include <vector>

class MExpQuestion;
class MMathList;
class MPolygon;
class MTrigonometryAreaOptions;

// The options of "Trigonometry and Area" as one block, in archive order.
struct MTrigonometryAreaOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest length 13).
    int numberSize = 2;
    // 0 a diagram, 1 the figure described in words.
    int questionFormat = 0;
    int useUnits = 1;
    // 0 a triangle from SAS, 1 a regular polygon from its side, 2 from its perimeter, 3 either of those.
    int problemKind = 1;

    static MOptionTable<MTrigonometryAreaOptionBlock> table()
    {
        using O = MTrigonometryAreaOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},   {&O::numberSize, INT_MIN, INT_MAX},
            {&O::questionFormat, 0, 1}, {&O::useUnits, 0, 1},
            {&O::problemKind, 0, 3},
        };
        return fields;
    }
};

// "Trigonometry and Area": the area of a triangle from two sides and the included angle, or of a regular
// polygon from its side or perimeter, drawn or described, to the nearest tenth.
class MTrigonometryAreaGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTrigonometryAreaOptionBlock, MTrigonometryAreaOptions>
{
    VN_DECLARE_PERSISTENT(MTrigonometryAreaGenerator)

public:
    static constexpr int questionCode = 424;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTrigonometryAreaOptionBlock;
    // Problems drawn again while the diagram's labels collide, before the attempt fails.
    static constexpr int maxProblemAttempts = 200;
    static constexpr int maxChoiceDraws = 300;

    MTrigonometryAreaGenerator();
    ~MTrigonometryAreaGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no diagram with well placed labels came up within the cap.
    MQuestion* generate() override;

    int getRange() const;
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void createTriangleProblem();
    void createPolygonProblem();
    MPolygon* drawDiagram();
    MMathList formatQuestion();
    CString getDescription();
    MMathList formatAnswer(double value) const;
    MMathList getChoice();
    // A wrong area near the answer, a gap away from it.
    double nearArea() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    // The wrong areas from slot `next` on.
    void offerAreaChoices(MExpQuestion* question, int& next);

    int m_maxNumber = 8;
    long long m_sideA = 0;
    long long m_sideB = 0;
    long long m_includedAngle = 0;
    long long m_numSides = 0;
    long long m_sideLength = 0;
    double m_area = 0;
    // The modelled errors: the half forgotten, the wrong ratio.
    std::vector<double> m_wrongAreas;
    CString m_unitsText;
    int m_questionKind = 0;
    std::unique_ptr<MPolygon> m_figure;
    Options m_live;
};
