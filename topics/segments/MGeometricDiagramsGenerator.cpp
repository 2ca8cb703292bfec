/*
 * Asks what the marks on a geometric diagram tell. With complexity 0 the student judges one
 * statement; otherwise the full list is wanted. createProblem draws diagrams until one yields the
 * wanted number of true statements, writes question and answer from them, and for list questions
 * then tops m_statements up with statements that are not given. That array is the shared pool: the
 * true ones come first, and the wrong choices are other subsets of the same size. The answer
 * therefore has to be written before the pool is filled.
 */
#include "topics/segments/MGeometricDiagramsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "topics/segments/MGeometricDiagramsOptions.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGeometricDiagramsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int diagramsMaxTries = 500;
// Draws of a wrong list before the fallback subsets are offered in order.
constexpr int diagramsChoiceRounds = 200;
constexpr int diagramsListGap = 80;

MMathList diagramsLines(const MMathList* lines, int count, int gap)
{
    auto* list = new MVerticalList;
    for (int i = 0; i < count; ++i)
        list->append(lines[i]);
    list->m_lineGap = gap;
    return MMathList(MMathObject(list));
}

} // namespace

// Switches on kinds in array order until more than piecesOfInformation are on, because
// createProblem wants one piece more than that number. With piecesOfInformation 2 and just
// parallel on, segments and angles are added, which makes 3. The flags are summed, so they must be
// 0 or 1.
void MGeometricDiagramsOptionBlock::adjust(MGeometricDiagramsOptionBlock& o)
{
    int* kinds[] = {&o.congruentSegments, &o.congruentAngles, &o.perpendicular, &o.parallel};
    int count = 0;
    for (int* kind : kinds)
        count += *kind;
    for (int* kind : kinds) {
        if (count > o.piecesOfInformation)
            break;
        if (!*kind) {
            *kind = 1;
            ++count;
        }
    }
}

MGeometricDiagramsGenerator::MGeometricDiagramsGenerator() = default;

MGeometricDiagramsGenerator::~MGeometricDiagramsGenerator() = default;

void MGeometricDiagramsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MGeometricDiagramsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MGeometricDiagramsGenerator::storeStatement(MMathList* statements, int& statementCount,
                                                 const MMathList& statement)
{
    // A full array drops further statements without notice instead of writing past its end.
    if (statementCount < 0 || statementCount >= maxStatements)
        return;
    statements[statementCount++] = statement;
}

// Returns a figure the caller owns. When the tries run out it is the last one drawn, whose
// statement count may be wrong, so the caller has to compare the count, as createProblem does.
MShape* MGeometricDiagramsGenerator::createDiagramAndInfo(MMathList* statements, int& statementCount,
                                                          MStringSet& relationships)
{
    statementCount = 0;
    relationships.removeAll();
    std::unique_ptr<MShape> figure;
    for (int attempt = 0; attempt < diagramsMaxTries; ++attempt) {
        // Frees the rejected figure and clears what it recorded; statements left over from one try
        // would otherwise count towards the next.
        figure.reset();
        relationships.removeAll();
        m_impliedRelationships.removeAll();
        statementCount = 0;
        m_diagramType = getRandom(1, 6);
        switch (m_diagramType) {
        case 1:
            figure.reset(createDiagramType1(statements, statementCount, relationships));
            break;
        case 2:
            figure.reset(createDiagramType2(statements, statementCount, relationships));
            break;
        case 3:
            figure.reset(createDiagramType3(statements, statementCount, relationships));
            break;
        case 4:
            figure.reset(createDiagramType4(statements, statementCount, relationships));
            break;
        case 5:
            figure.reset(createDiagramType5(statements, statementCount, relationships));
            break;
        default:
            figure.reset(createDiagramType6(statements, statementCount, relationships));
            break;
        }
        // Turns by 0, 90, 180 or 270 degrees, so one type appears in four positions. Relies on the
        // create call having returned a figure.
        figure->rotate(MPoint(0, 0), 90.0 * getRandom(0, 3));
        if (statementCount == m_piecesWanted)
            break;
    }
    return figure.release();
}

bool MGeometricDiagramsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    // The option counts from 0: a stored 1 asks for two pieces.
    m_piecesWanted = o.piecesOfInformation + 1;
    CString first;
    CString second;
    CString third;
    getRandomDiagramLetters(6, first, 4, second, 6, third, "OI");
    m_pointLetters = first + second;
    m_lineLetters = third;
    m_lineLetters.MakeLower();
    m_statementCount = 0;
    std::unique_ptr<MShape> diagram(createDiagramAndInfo(m_statements, m_statementCount, m_relationships));
    // A shorter list than every wrong choice, or a state question without a statement of its own, is no
    // question: the attempt fails.
    if (!diagram || m_statementCount != m_piecesWanted)
        return false;
    // Lent to formatQuestionAndAnswer for that call alone. It is cleared right after, because the
    // local owner deletes the diagram when this method returns.
    m_diagram = diagram.get();
    const bool written = formatQuestionAndAnswer(question, answer);
    m_diagram = nullptr;
    if (!written)
        return false;
    // Must come after the answer is written: it raises m_statementCount, which is also the length
    // of the answer list.
    if (o.complexity != 0 && !fillPool())
        return false;
    // Labels go before the signature is taken, so two diagrams that differ merely in their letters
    // are not told apart by them.
    diagram->removeElementsByType<MLabel>(nullptr);
    ids[0] = int(diagram->getSignature());
    return true;
}

bool MGeometricDiagramsGenerator::formatQuestionAndAnswer(MMathList& question, MMathList& answer)
{
    question = MMathList();
    answer = MMathList();
    if (!m_diagram)
        return false;
    if (live().complexity != 0) {
        question = MMathList(MMathObject(*m_diagram));
        answer = diagramsLines(m_statements, m_statementCount, diagramsListGap);
        return true;
    }
    const CString given = "Given by the diagram";
    const CString notGiven = "Not given by the diagram";
    MMathList statement;
    // Even odds between a true and a false statement. The opposite verdict is queued as the wrong
    // choice, which addMandatoryChoices later attaches to the question.
    if (meetsChance(50)) {
        statement = m_statements[getRandom(0, m_statementCount - 1)];
        answer = MMathList(MMathObject(given));
        addDeferredChoice(MMathList(MMathObject(notGiven)));
    } else {
        statement = getNotGiven();
        if (statement.count() == 0)
            return false;
        answer = MMathList(MMathObject(notGiven));
        addDeferredChoice(MMathList(MMathObject(given)));
    }
    const MMathList lines[] = {MMathList(MMathObject(*m_diagram)), MMathList(MMathObject("")), statement};
    question = diagramsLines(lines, 3, 0);
    return true;
}

// Appends statements that are not given until the pool is full, and fails when none can be had. A
// full pool returns true at once, so getChoice can call it again.
bool MGeometricDiagramsGenerator::fillPool()
{
    while (m_statementCount < poolSize()) {
        const MMathList statement = getNotGiven();
        if (statement.count() == 0)
            return false;
        m_statements[m_statementCount++] = statement;
    }
    return true;
}

// Keeps pool order, so a given subset is always listed in the same sequence.
MMathList MGeometricDiagramsGenerator::poolList(const int* flags) const
{
    MMathList lines[maxStatements];
    int count = 0;
    for (int i = 0; i < poolSize(); ++i) {
        if (flags[i])
            lines[count++] = m_statements[i];
    }
    return diagramsLines(lines, count, diagramsListGap);
}

MMathList MGeometricDiagramsGenerator::getChoice()
{
    if (!fillPool())
        return MMathList();
    // The fifth flag is on only for a pool of five; selectFromTrues then leaves m_piecesWanted of
    // the set flags on.
    int flags[maxStatements] = {1, 1, 1, 1, poolSize() == 5 ? 1 : 0};
    selectFromTrues(m_piecesWanted, flags[0], flags[1], flags[2], flags[3], flags[4]);
    return poolList(flags);
}

// Finds the k-th subset of the wanted size by counting masks upwards. For two out of four, the
// masks are 3, 5, 6, 9, 10 and 12, so k = 0 is the first two statements, the answer itself, and k
// = 1 is the first and third. A k past the end gives an empty list.
MMathList MGeometricDiagramsGenerator::getPoolSubset(long k) const
{
    long index = 0;
    for (int mask = 0; mask < (1 << poolSize()); ++mask) {
        int flags[maxStatements] = {0, 0, 0, 0, 0};
        int count = 0;
        for (int i = 0; i < poolSize(); ++i) {
            flags[i] = (mask >> i) & 1;
            count += flags[i];
        }
        if (count != m_piecesWanted)
            continue;
        if (index++ == k)
            return poolList(flags);
    }
    return MMathList();
}

void MGeometricDiagramsGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, 1, 0);
}

void MGeometricDiagramsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const int complexity = live().complexity;
    if (complexity == 0) {
        m_directions = "Write if the statement given is indicated by the marks on the diagram.";
        m_description = "Geometric Diagrams: Is This Info Given";
    } else if (complexity == 1) {
        m_directions = "List all information given by the marks on the diagram.";
        m_description = "Geometric Diagrams: What Info is Given";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MGeometricDiagramsGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    // Passed by reference, so that the wrong lists go on from where the queued choices end.
    int next = 1;
    addMandatoryChoices(next, question);
    if (o.complexity == 0) {
        // There are just two verdicts, so no third choice can exist.
        question->setMaxNumChoices(2);
        question->setNumChoices(2);
    } else {
        // Every pool leaves at least four subsets besides the answer: the fallbacks end the loop.
        const long subsets = m_piecesWanted == 2 ? 6 : m_piecesWanted == 3 ? 10 : 5;
        fillWrongChoices(question, next, diagramsChoiceRounds, [this] { return getChoice(); }, 0, subsets - 1,
                         [this](long k) { return getPoolSubset(k); });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
