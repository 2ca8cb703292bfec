/*
 * Stores the graph of a whole question and builds it into the question in one of two ways. With
 * mode 0 addToQuestion makes two graphs from the same settings, one for the work and one for the
 * answer; otherwise it makes one and stacks it with the question's text through MUserChoiceGraph.
 * In that second case answerElements and alwaysShowWorkShape have no effect.
 */
#include "customquestions/MUserQuestionGraph.h"

#include "core/CArchive.h"
#include "customquestions/MUserChoiceGraph.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <memory>

namespace {

constexpr unsigned int userQuestionGraphRecordVersion = 1;
// In twips, at 1440 to the inch: 2880 is 2 inches.
constexpr double userQuestionGraphStandardSize = 2880;

} // namespace

MUserQuestionGraph::MUserQuestionGraph() = default;

MUserQuestionGraph::MUserQuestionGraph(const MUserQuestionGraph& other)
    : graphSettings(other.graphSettings)
    , mode(other.mode)
    , alwaysShowWorkShape(other.alwaysShowWorkShape)
    , placeBelow(other.placeBelow)
    , questionElements(other.questionElements)
    , answerElements(other.answerElements)
{
}

MUserQuestionGraph& MUserQuestionGraph::operator=(const MUserQuestionGraph& other)
{
    if (this == &other)
        return *this;
    graphSettings = other.graphSettings;
    mode = other.mode;
    alwaysShowWorkShape = other.alwaysShowWorkShape;
    placeBelow = other.placeBelow;
    questionElements = other.questionElements;
    answerElements = other.answerElements;
    return *this;
}

MUserQuestionGraph::~MUserQuestionGraph() = default;

// The flags, settings and two lists have no marks between them in this sequence, so the reading
// order must match the writing order, question elements before answer elements.
void MUserQuestionGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << userQuestionGraphRecordVersion;
        ar.writeInts({mode, alwaysShowWorkShape, placeBelow});
    } else {
        readRecordVersion(ar, userQuestionGraphRecordVersion);
        ar.readInts({&mode, &alwaysShowWorkShape, &placeBelow});
        // Loaded flags are reduced to 0 or 1, so a stored mode of 3 becomes 1, the graph in the
        // text.
        mode = mode ? 1 : 0;
        alwaysShowWorkShape = alwaysShowWorkShape ? 1 : 0;
        placeBelow = placeBelow ? 1 : 0;
    }
    graphSettings.Serialize(ar);
    questionElements.Serialize(ar);
    answerElements.Serialize(ar);
}

void MUserQuestionGraph::addToQuestion(MExpQuestion* question)
{
    if (!question)
        return;
    std::unique_ptr<MRidorevaGraph> work(graphSettings.createGraph());
    questionElements.addAllToGraph(*work);
    if (mode == 0) {
        question->setWorkShape(work.release());
        // Same window and size as the work graph, but only the answer's commands on it.
        std::unique_ptr<MRidorevaGraph> answer(graphSettings.createGraph());
        // Whatever createGraph put on the new graph is taken off, so that it is not drawn a second
        // time over the work shape.
        answer->removeAll();
        answerElements.addAllToGraph(*answer);
        question->setAnswerShape(answer.release());
        question->doAlwaysShowWorkShape(alwaysShowWorkShape);
        return;
    }
    // The present text is read first and becomes one part of the stack that replaces it.
    question->setQuestion(
        MUserChoiceGraph::stackWithGraph(question->getQuestion(), work.release(), placeBelow));
}

void MUserQuestionGraph::reset()
{
    graphSettings.resetSizeWindowAndOptions(userQuestionGraphStandardSize);
    mode = 1;
    alwaysShowWorkShape = 1;
    placeBelow = 1;
    MUserChoiceGraph::resetElements(questionElements, 0xAA0000);
    // The answer gets another colour to stand out from the question: with red in the lowest byte,
    // 0xAA0000 is a blue and 0x0000FF a red.
    MUserChoiceGraph::resetElements(answerElements, 0x0000FF);
}
