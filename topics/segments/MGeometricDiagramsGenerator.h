#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"
#include "topics/segments/MStringSet.h"

class MExpQuestion;
class MGeometricDiagramsOptions;
class MShape;

// The options of "Geometric Diagrams" as one block, in archive and dialog order.
struct MGeometricDiagramsOptionBlock
{
    int questionType = 0;
    // The diagram gives this many statements plus one.
    int piecesOfInformation = 2;
    int congruentSegments = 1;
    int congruentAngles = 1;
    int perpendicular = 1;
    int parallel = 1;
    // Relationships of three or four parts, such as a || b || c.
    int allowCompound = 0;
    // 0: say whether one statement is given; 1: list everything given.
    int complexity = 1;

    static MOptionTable<MGeometricDiagramsOptionBlock> table()
    {
        using O = MGeometricDiagramsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},  {&O::piecesOfInformation, 0, 3}, {&O::congruentSegments, 0, 1},
            {&O::congruentAngles, 0, 1}, {&O::perpendicular, 0, 1},    {&O::parallel, 0, 1},
            {&O::allowCompound, 0, 1}, {&O::complexity, 0, 1},
        };
        return fields;
    }
    // At least one kind of fact more than pieces are wanted, switched on in a fixed order: then some diagram
    // gives the count, and statements that are not given can always be found.
    static void adjust(MGeometricDiagramsOptionBlock& o);
};

// "Geometric Diagrams": which facts the marks of a labelled diagram give (tick marks, arcs, right-angle
// brackets, parallel marks). The state kind asks whether one statement is given; the list kind asks for
// every given statement, with wrong lists that mix in statements that are not given.
//
// Facts are kept as canonical keys ("AB = CD", "ABC = DBE", "AB perp m", "a || b || c"): names normalised,
// then sorted, so a fact is found whatever order or direction its names were written in.
class MGeometricDiagramsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MGeometricDiagramsOptionBlock, MGeometricDiagramsOptions>
{
    VN_DECLARE_PERSISTENT(MGeometricDiagramsGenerator)

public:
    static constexpr int questionCode = 440;
    static constexpr unsigned int optionsVersion = 1;
    static constexpr int maxStatements = 5;
    using Options = MGeometricDiagramsOptionBlock;

    MGeometricDiagramsGenerator();
    ~MGeometricDiagramsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // False when no diagram met the wanted count, or no statement that is not given could be found, within
    // the caps; generation then counts a failed attempt.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // The last try's figure (owned by the caller), whatever its count.
    MShape* createDiagramAndInfo(MMathList* statements, int& statementCount, MStringSet& relationships);
    // False when a statement that is not given could not be found.
    bool formatQuestionAndAnswer(MMathList& question, MMathList& answer);
    // A wrong list of the list kind; empty when the pool could not be filled.
    MMathList getChoice();
    // The pool's subset number k (in index order) of the wanted size; empty past the last.
    MMathList getPoolSubset(long k) const;
    void addMandatoryChoices(int& index, MExpQuestion* question);
    void setDirectionsAndDescription(MExpQuestion* question);

    // Facts and statements that are not given (MGeometricDiagramsGenerator_facts.cpp).
    CString pts(int i, int j) const;
    CString pts(int i, int j, int k) const;
    static void sortName(CString& name);
    // The key of the relation over two to four names, added to the set: true when it was new.
    static bool addRelationship(MStringSet& set, CString relation, CString name1, CString name2,
                                CString name3 = CString(), CString name4 = CString());
    static bool addRelationship(MStringSet& set, CString relation, char c1, char c2, char c3 = 0, char c4 = 0);
    // The canonical key of the relation over the names.
    static CString relationshipKey(CString relation, CString name1, CString name2, CString name3 = CString(),
                                   CString name4 = CString());
    // Whether a recorded relation of three or four parts holds every name of the key (a || b || c gives
    // a || b as well).
    static bool impliedByCompound(const MStringSet& set, const CString& key);
    // A statement the marks do not give, its key recorded; empty when none was found within the cap.
    MMathList getNotGiven();

    // The six diagrams (MGeometricDiagramsGenerator_types*.cpp). Each returns a new figure owned by the
    // caller, writes one statement per fact it marks and records each fact's key.
    MShape* createDiagramType1(MMathList* statements, int& statementCount, MStringSet& relationships);
    MShape* createDiagramType2(MMathList* statements, int& statementCount, MStringSet& relationships);
    MShape* createDiagramType3(MMathList* statements, int& statementCount, MStringSet& relationships);
    MShape* createDiagramType4(MMathList* statements, int& statementCount, MStringSet& relationships);
    MShape* createDiagramType5(MMathList* statements, int& statementCount, MStringSet& relationships);
    MShape* createDiagramType6(MMathList* statements, int& statementCount, MStringSet& relationships);

    // The current question's; not stored.
    int m_piecesWanted = 3;
    // Ten capitals for points, six lower-case letters for lines.
    CString m_pointLetters;
    CString m_lineLetters;
    MMathList m_statements[maxStatements];
    int m_statementCount = 0;
    MStringSet m_relationships;
    // Facts the marks give under other names (a bracket on a segment holds for its parts too): never
    // statements of their own, but never offered as not given either. Emptied with each try.
    MStringSet m_impliedRelationships;
    // The figure while the question is made; not owned.
    MShape* m_diagram = nullptr;
    // The builder number of the last try (1 to 6).
    int m_diagramType = 0;

private:
    // Stores a statement when there is room.
    static void storeStatement(MMathList* statements, int& statementCount, const MMathList& statement);
    // The wrong-choice pool grown to its size; false when a statement that is not given ran out.
    bool fillPool();
    int poolSize() const { return m_piecesWanted == 2 ? 4 : 5; }
    MMathList poolList(const int* flags) const;
};

// The figure through the points as a segment, a line or a ray (either way round when reversed rays are
// allowed), each allowed kind as likely.
MMathList randomlyNameSegmentRayLine(char p, char q, int allowLine, int allowRay, int allowReversedRay);
