#include "topics/segments/MSegmentAdditionGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "topics/segments/MSegmentAdditionOptions.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSegmentAdditionGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Attempts of one question; real runs need a handful (crowded labels, writers that find no expressions).
constexpr int segmentAdditionAttempts = 300;
constexpr int segmentAdditionChoiceRounds = 300;

MMathList segmentAdditionNumber(long value)
{
    return MMathList(MMathObject(MExpression(value), 0));
}

} // namespace

MSegmentAdditionGenerator::MSegmentAdditionGenerator() = default;

MSegmentAdditionGenerator::~MSegmentAdditionGenerator() = default;

void MSegmentAdditionGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MSegmentAdditionGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSegmentAdditionGenerator::rangeFor(int numberSize)
{
    static const int largest[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
    return numberSize >= 0 && numberSize <= 9 ? largest[numberSize] : 13;
}

int MSegmentAdditionGenerator::getRange() const
{
    return rangeFor(live().numberSize);
}

bool MSegmentAdditionGenerator::createProblem()
{
    const Options o = live();
    for (m_attempts = 1; m_attempts <= segmentAdditionAttempts; ++m_attempts) {
        m_retryProblem = 0;
        resetQuestionData();
        m_question.removeAll();
        m_answer.removeAll();
        for (int& id : m_ids)
            id = 0;
        m_pointLetters = getRandomDiagramLetters(o.morePoints ? 5 : 3, "X");
        if (o.givenAs == 1)
            m_pointLetters = "ABCD";
        if (o.morePoints)
            createFourPointProblem();
        else
            createThreePointProblem();
        if (!m_retryProblem)
            return true;
    }
    return false;
}

void MSegmentAdditionGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    m_directions = "";
    if (o.givenAs == 1)
        m_directions = o.morePoints ? "Points A, B, C, and D are collinear and positioned in that order.  "
                                    : "Points A, B, and C are collinear.  Point B is between A and C.  ";
    m_description = CString("Segment Addition: ") + (o.morePoints ? "4+ points, " : "3 points, ");
    static const char* const directions[] = {"Find the length indicated.", "Solve for [x].",
                                             "Find the length indicated."};
    static const char* const descriptions[] = {"numeric", "solve for x", "find measure after solving for x"};
    m_directions += directions[o.problemKind];
    m_description += descriptions[o.problemKind];
    m_description += o.givenAs == 0 ? ", diagram given" : ", description given";
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MMathList MSegmentAdditionGenerator::getChoice()
{
    const int m = m_maxNumber;
    if (live().problemKind == 1)
        return valueChoiceKeepingMeasures(m_givenInX, 'x', [m] { return long(getRandom(-m, m)); });
    if (meetsChance(75)) {
        const MExpression* answer = m_answer.getIfJustOneExpression();
        long value = 0;
        if (!answer || !answer->isInteger(value))
            return MMathList();
        const int choice = roundToInt(createGenericChoice(double(value), 1, 0.5, 1, 3.0 * m, 0, 1, 4));
        // The maker may step past its bounds when there is no room inside them.
        if (choice >= 1 && choice <= 3 * m)
            return segmentAdditionNumber(choice);
    }
    return segmentAdditionNumber(getRandom(1, 3 * m));
}

void MSegmentAdditionGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

MQuestion* MSegmentAdditionGenerator::generate()
{
    const Options o = live();
    m_maxNumber = getRange();
    resetQuestionData();
    if (!createProblem())
        return nullptr;

    m_givenInX = o.problemKind == 1 ? measuresGivenIn(m_question, 'x', double(m_xValue))
                                    : std::vector<MMeasurementData>();
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, m_ids, m_question, m_answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // The fallbacks walk the whole range of the draws, so the choices end distinct; values of x from twice
    // the range below the answer to twice above it, where some keep every given length positive.
    const bool solveForX = o.problemKind == 1;
    const long last = solveForX ? 4L * m_maxNumber : 3L * m_maxNumber;
    fillWrongChoices(
        question, next, segmentAdditionChoiceRounds, [this] { return getChoice(); }, 1, last,
        [this, solveForX](long value) {
            return solveForX ? valueBesideAnswerKeepingMeasures(m_givenInX, 'x', long(m_xValue), value)
                             : segmentAdditionNumber(value);
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
