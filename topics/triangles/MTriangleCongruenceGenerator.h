#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <array>
#include <memory>
#include <vector>

class MExpQuestion;
class MShape;
class MTriangle;
class MTriangleCongruenceOptions;

// The options of "Triangle Congruence" as one block, in archive and dialog order. The method flags follow
// the method codes 1 to 8.
struct MTriangleCongruenceOptionBlock
{
    int questionType = 0;
    int includeSSS = 1;
    int includeSAS = 1;
    int includeAAS = 1;
    int includeASA = 1;
    int includeHL = 1;
    int includeLL = 1;
    int includeHA = 1;
    int includeLA = 1;
    // 0 name the reason, 1 state the information required.
    int problemMode = 0;

    static MOptionTable<MTriangleCongruenceOptionBlock> table()
    {
        using O = MTriangleCongruenceOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::includeSSS, 0, 1}, {&O::includeSAS, 0, 1}, {&O::includeAAS, 0, 1},
            {&O::includeASA, 0, 1},   {&O::includeHL, 0, 1},  {&O::includeLL, 0, 1},  {&O::includeHA, 0, 1},
            {&O::includeLA, 0, 1},    {&O::problemMode, 0, 1},
        };
        return fields;
    }
    // At least one method stays on, as the dialog keeps it; otherwise an information question would ask
    // for no part at all.
    static void adjust(MTriangleCongruenceOptionBlock& o)
    {
        if (!(o.includeSSS | o.includeSAS | o.includeAAS | o.includeASA | o.includeHL | o.includeLL |
              o.includeHA | o.includeLA))
            o.includeSSS = 1;
    }
    // The flag of method code 1 to 8; 0 for any other code.
    int includes(int method) const;
};

// "Triangle Congruence": two marked triangles; name the method that proves them congruent (or "Not
// enough information"), or state the further pair of parts a named method needs.
//
// Method codes: 0 not enough information, 1 SSS, 2 SAS, 3 AAS, 4 ASA, 5 HL, 6 LL, 7 HA, 8 LA. Parts are
// numbered per triangle: side 1 joins vertices 1 and 2, side 2 vertices 2 and 3, side 3 vertices 3 and 1;
// right triangles have the right angle at vertex 1.
class MTriangleCongruenceGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTriangleCongruenceOptionBlock, MTriangleCongruenceOptions>
{
    VN_DECLARE_PERSISTENT(MTriangleCongruenceGenerator)

public:
    static constexpr int questionCode = 435;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTriangleCongruenceOptionBlock;

    MTriangleCongruenceGenerator();
    ~MTriangleCongruenceGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // False when no figure could be placed within the cap; the attempt then fails.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    MMathList formatQuestion();
    MMathList formatAnswer(int code) const;
    MMathList formatAnswer(int count, const MMathList* firstParts, const MMathList* secondParts) const;
    static CString nameMethod(int code);
    MMathList getChoice();
    // The wrong codes of a reason question in the order it offers them. The first `shown` - 1 with the key
    // make a set drawn among the sets of `shown` codes in which no two methods prove each other, weighted so
    // that every possible key lies in the same share of them: the set does not tell its key. Any other
    // code that is wrong follows.
    std::vector<int> wrongMethodOrder(int shown);
    // Wrong statements of an information question, all different: each takes a form (one pair of sides or
    // of angles, or two joined by "or") in the shares the answers of the methods on take them; none names a
    // pair the answer offers (which alone would be enough) or one the figure already gives (a shared side,
    // the vertical angles at a shared point, the right angles). Fewer when the statements run out.
    std::vector<MMathList> wrongStatements(int count);
    // Whether side or angle `part` of the two triangles is one of the answer's pairs.
    bool isAnswerPossibility(bool side, int part) const;
    // Whether the figure itself makes side or angle `part` of the two triangles congruent.
    bool isGivenByFigure(bool side, int part) const;
    MMathList nameSide(int triangle, int side) const;
    MMathList nameAngle(int triangle, int vertex) const;
    void setDirectionsAndDescription(MExpQuestion* question);

    // The case diagrams (MTriangleCongruenceGenerator_diagrams.cpp); each sets m_figure and the state.
    void createDiagram();
    void createSSS();
    void createSAS();
    void createAAS();
    void createASA();
    void createHL();
    void createLL();
    void createHA();
    void createLA();
    void createNotCongruent();
    // A new congruent pair, the second a copy of the first; the caller owns both.
    static void getObliqueTriangles(MTriangle*& t1, MTriangle*& t2);
    static void getRightTriangles(MTriangle*& t1, MTriangle*& t2);
    void labelTriangles(MTriangle* t1, MTriangle* t2);
    // Both return a new shape owning the two triangles.
    MShape* joinOnSideAndLabel(MTriangle* t1, MTriangle* t2, int side, int& variant);
    MShape* joinAtAngleAndLabel(MTriangle* t1, MTriangle* t2, int vertex, int& variant);

    // The last problem's; not stored.
    int m_method = 0;
    int m_layoutVariant = 0;
    int m_alternateMethod = 0;
    int m_possibilityCount = 0;
    MMathList m_firstTriangleParts[2];
    MMathList m_secondTriangleParts[2];
    std::unique_ptr<MShape> m_figure;
    CString m_firstLetters;
    CString m_secondLetters;

private:
    // How the two triangles of a case are put together.
    enum class Arrangement
    {
        apart,
        onSide,
        onSideMirrored,
        atVertex,
        atVertexMirrored
    };
    // Places the pair (lettered in information questions) and makes it the figure; true when the second
    // triangle was mirrored.
    bool arrange(MTriangle* t1, MTriangle* t2, Arrangement arrangement, int part);
    void setAnswerParts(bool sides, int first, int second = 0);
    // Part `first` (and `second`, when not 0) of both triangles as a statement.
    MMathList statement(bool sides, int first, int second = 0) const;
    bool informationMode() const;
};

// The presets: the topic with a fixed choice of methods.
class MSSSSASGenerator : public MTriangleCongruenceGenerator
{
    VN_DECLARE_PERSISTENT(MSSSSASGenerator)

public:
    MSSSSASGenerator();
};

class MASAAASGenerator : public MTriangleCongruenceGenerator
{
    VN_DECLARE_PERSISTENT(MASAAASGenerator)

public:
    MASAAASGenerator();
};

class MRightTriangleCongruenceGenerator : public MTriangleCongruenceGenerator
{
    VN_DECLARE_PERSISTENT(MRightTriangleCongruenceGenerator)

public:
    MRightTriangleCongruenceGenerator();
};
