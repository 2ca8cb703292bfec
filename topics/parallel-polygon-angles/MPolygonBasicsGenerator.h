#pragma once

#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MPolygon;
class MPolygonBasicsOptions;

// The options of "Polygon Basics" as one block, in archive and dialog order.
struct MPolygonBasicsOptionBlock
{
    int questionType = 0;
    // 0 the polygon is drawn, 1 it is named in words (kinds 3 to 5).
    int given = 0;
    int useHeptagon = 1;
    int useDodecagon = 1;
    int regularOnly = 1;
    // 0 name, 1 concave or convex, 2 regular or not, 3 one interior angle, 4 one exterior angle, 5 angle sum.
    int complexity = 3;

    static MOptionTable<MPolygonBasicsOptionBlock> table()
    {
        using O = MPolygonBasicsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::given, 0, 1},       {&O::useHeptagon, 0, 1},
            {&O::useDodecagon, 0, 1}, {&O::regularOnly, 0, 1}, {&O::complexity, 0, 5},
        };
        return fields;
    }
    // The dialog's rules, so that a loaded set never asks an impossible question.
    static void adjust(MPolygonBasicsOptionBlock& o)
    {
        if (o.complexity == 1 || o.complexity == 2)
            o.regularOnly = 0;
        if (o.complexity >= 3)
            o.regularOnly = 1;
        if (o.complexity <= 2)
            o.given = 0;
    }
};

// "Polygon Basics": name a polygon, tell concave from convex or regular from not, or find one interior
// angle, one exterior angle or the interior angle sum of a regular polygon.
class MPolygonBasicsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPolygonBasicsOptionBlock, MPolygonBasicsOptions>
{
    VN_DECLARE_PERSISTENT(MPolygonBasicsGenerator)

public:
    static constexpr int questionCode = 465;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPolygonBasicsOptionBlock;
    // Random polygons tried before the attempt fails and generation counts it.
    static constexpr int maxPolygonDraws = 500;

    MPolygonBasicsGenerator();
    ~MPolygonBasicsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no polygon passed within the cap.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // False when no polygon passed within the cap.
    bool getDiagram();
    // Deletes the polygon.
    MMathList formatQuestion();
    MMathList formatAnswer(int sides) const;
    void setDirectionsAndDescription(MExpQuestion* question);
    CString polygonName(int sides) const;

    int m_sideCount = 4;
    int m_isRegular = 1;
    int m_isConvex = 1;
    // The regular polygon's turn in degrees, below its symmetry's; 0 but where regularity is asked.
    int m_turn = 0;
    // Owned from getDiagram until formatQuestion; null without a diagram.
    MPolygon* m_polygon = nullptr;

private:
    void dropPolygon();
};
