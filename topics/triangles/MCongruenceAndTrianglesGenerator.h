#pragma once

#include "core/CString.h"
#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <memory>

class MCongruenceAndTrianglesOptions;
class MExpQuestion;
class MShape;
class MTriangle;

// The options of "Congruence and Triangles" as one block, in archive and dialog order.
struct MCongruenceAndTrianglesOptionBlock
{
    int questionType = 0;
    // For naming a part only: 0 no diagram, 1 unmarked, 2 marked.
    int diagramGiven = 2;
    int allowCommonPoints = 1;
    // 0 name the corresponding part, 1 mark the diagram, 2 write the congruence statement.
    int complexity = 1;

    static MOptionTable<MCongruenceAndTrianglesOptionBlock> table()
    {
        using O = MCongruenceAndTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::diagramGiven, 0, 2},
            {&O::allowCommonPoints, 0, 1},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// Joins t2 to t1 along side s (t2 a copy of t1), labels the vertices and makes the shared points' letters
// of l2 agree with l1; a shape owning both, or null when the sides do not exist.
MShape* conjoinAndLabel(MTriangle* t1, MTriangle* t2, int s, CString& l1, CString& l2);
// Joins t2 to t1 at vertex v in vertical angles, with the same labelling.
MShape* conjoinAtAngleAndLabel(MTriangle* t1, MTriangle* t2, int v, CString& l1, CString& l2);

// "Congruence and Triangles": two congruent triangles whose vertices correspond in letter order; name a
// corresponding part, mark the diagram or write the congruence statement.
class MCongruenceAndTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MCongruenceAndTrianglesOptionBlock,
                             MCongruenceAndTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MCongruenceAndTrianglesGenerator)

public:
    static constexpr int questionCode = 439;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MCongruenceAndTrianglesOptionBlock;

    MCongruenceAndTrianglesGenerator();
    ~MCongruenceAndTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // False when no situation placed its labels within the cap; the attempt then fails.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList formatQuestion();
    MMathList formatAnswer();
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // One wrong marking (complexity 1) or statement (complexity 2), drawn at random.
    MMathList getChoice();
    // The wrong marking or statement number `index` of a fixed enumeration: the fallbacks once the draws
    // stop finding new ones. Empty past the last.
    MMathList getFallbackChoice(long index);
    MMathList writeTriangleCongruence();
    MMathList namePart(int triangle, int part);
    static void shrinkToChoiceSize(MShape* figure);

    // The diagram without marks and the marks, each new (the caller owns them); false at the cap.
    bool createSituation(MShape*& diagram, MShape*& marks);
    MShape* createSeparateSituation();
    MShape* createCommonSideSituation();
    MShape* createVerticalAngleSituation();
    MShape* createTouchingSituation();

    // The last problem's; not stored.
    CString m_letters1;
    CString m_letters2;
    int m_partAsked = -1;
    int m_commonSide = 0;
    std::unique_ptr<MShape> m_situationShape;
    std::unique_ptr<MShape> m_marksShape;
    std::unique_ptr<MShape> m_unmarkedCopy;
    // The vertex pairings the question's statements make, one bit for each of the six (the answer's is
    // bit 0): a statement is a new choice only when it pairs the vertices differently.
    unsigned m_pairingsOffered = 1;

private:
    MMathList statementWithOrders(const int* first, const int* second);
    // The statement of the two orders when their pairing is not offered yet (marking it offered), else empty.
    MMathList statementWithNewPairing(const int* first, const int* second);
    MMathList wrongMarking(const int* q, const int* r);
};
