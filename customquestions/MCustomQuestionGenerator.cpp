/*
 * Keeps one custom question as a set of its own, stores and loads it, and shares its content with
 * an editor window. Set and editor each hold a full MCustomQuestionContent; the two transfer
 * methods copy it whole in one direction or the other, overwriting the target. Without an editor
 * the transfers do nothing and the set's own copy is the live one. In the archive the answer and
 * the wrong choices form one list of five, which loading takes apart again.
 */
#include "customquestions/MCustomQuestionGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnDigest.h"
#include "customquestions/MCustomQuestionOptions.h"
#include "document/MQuestion.h"
#include "topics/common/MTopicSupport.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCustomQuestionGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// What a custom record holds before its answer is taken out of the stored list of five.
struct MCustomQuestionStoredChoice
{
    // Which of the five entries is the answer is not marked here but given by a separate position
    // in the record.
    CString text;
    int hasGraph = 0;
    MUserChoiceGraph graph;
};

} // namespace

MCustomQuestionGenerator::MCustomQuestionGenerator()
{
    m_directions = CString();
    m_description = "Custom Question";
    if (!m_dialogDeferred)
        m_queryBox = makeQueryBox();
    transferOptionsToDialog();
}

MQueryOptions* MCustomQuestionGenerator::makeQueryBox()
{
    // The result may be null, so code that uses the editor tests getDialog() first.
    if (!topicMayBuildDialog())
        return nullptr;
    auto* editor = new MCustomQuestionOptions(topicDialogParent());
    editor->m_generator = this;
    return editor;
}

MCustomQuestionGenerator::~MCustomQuestionGenerator()
{
    // The editor goes with a deferred delete; until then it must not reach back to this set.
    if (MCustomQuestionOptions* editor = getDialog())
        editor->m_generator = nullptr;
    releaseTopicDialog(*this);
}

MCustomQuestionOptions* MCustomQuestionGenerator::getDialog() const
{
    // The cast is unchecked: m_queryBox must be null or an editor made by makeQueryBox.
    return static_cast<MCustomQuestionOptions*>(m_queryBox);
}

MCustomQuestionContent& MCustomQuestionGenerator::liveContent()
{
    // The reference is to the editor's copy while there is one, so do not keep it past the
    // editor's creation or end.
    if (MCustomQuestionOptions* editor = getDialog())
        return *editor;
    return *this;
}

void MCustomQuestionGenerator::Serialize(CArchive& ar)
{
    if (!ar.IsStoring()) {
        loadCustomRecord(ar);
        return;
    }
    MGenerator::Serialize(ar);
    ar << recordVersion;
    // The 0 is read back as answerPosition: the answer is written first, and the wrong choices
    // take places 1 to 4. Texts, flags and graphs must all keep that order.
    ar.writeInts({multipleChoice, 0});
    ar << questionText << answerText;
    for (const CString& text : wrongChoiceTexts)
        ar << text;
    ar.writeInts({pageWrap, hasQuestionGraph});
    questionGraph.Serialize(ar);
    ar.writeInts({hasAnswerGraph, hasWrongChoiceGraph[0], hasWrongChoiceGraph[1], hasWrongChoiceGraph[2],
                  hasWrongChoiceGraph[3]});
    answerGraph.Serialize(ar);
    for (MUserChoiceGraph& graph : wrongChoiceGraphs)
        graph.Serialize(ar);
}

void MCustomQuestionGenerator::loadCustomRecord(CArchive& ar)
{
    const unsigned int version = loadBaseAndVersion(ar, recordVersion);
    // Everything is read aside first, so that a damaged record leaves the set as it was.
    int readMultipleChoice = 0;
    int answerPosition = 0;
    CString readQuestionText;
    ar.readInts({&readMultipleChoice, &answerPosition});
    ar >> readQuestionText;
    std::array<MCustomQuestionStoredChoice, wrongChoiceCount + 1> stored;
    for (MCustomQuestionStoredChoice& choice : stored)
        ar >> choice.text;
    // A version 1 record has no wrap setting and gets 1, whole page, unlike the 0 of a new
    // question. Below version 3 there are no graphs, so the flags stay 0.
    int readPageWrap = 1;
    if (version >= 2)
        ar.readInts({&readPageWrap});
    int readHasQuestionGraph = 0;
    MUserQuestionGraph readQuestionGraph;
    if (version >= 3) {
        ar.readInts({&readHasQuestionGraph});
        readQuestionGraph.Serialize(ar);
        for (MCustomQuestionStoredChoice& choice : stored)
            ar.readInts({&choice.hasGraph});
        for (MCustomQuestionStoredChoice& choice : stored)
            choice.graph.Serialize(ar);
    }

    multipleChoice = readMultipleChoice ? 1 : 0;
    questionText = readQuestionText;
    pageWrap = readPageWrap ? 1 : 0;
    hasQuestionGraph = readHasQuestionGraph ? 1 : 0;
    questionGraph = readQuestionGraph;
    const bool positionKnown = answerPosition >= 0 && answerPosition <= wrongChoiceCount;
    if (positionKnown) {
        const MCustomQuestionStoredChoice& answer = stored[std::size_t(answerPosition)];
        answerText = answer.text;
        hasAnswerGraph = answer.hasGraph ? 1 : 0;
        answerGraph = answer.graph;
    }
    // With an unknown position the answer keeps what it had and the fifth entry is dropped.
    int next = 0;
    // Closes the gap left by the answer: with the answer at position 2, entries 0, 1, 3 and 4
    // become wrong choices 0 to 3.
    for (int i = 0; i <= wrongChoiceCount && next < wrongChoiceCount; ++i) {
        if (positionKnown && i == answerPosition)
            continue;
        const MCustomQuestionStoredChoice& choice = stored[std::size_t(i)];
        wrongChoiceTexts[std::size_t(next)] = choice.text;
        hasWrongChoiceGraph[std::size_t(next)] = choice.hasGraph ? 1 : 0;
        wrongChoiceGraphs[std::size_t(next)] = choice.graph;
        ++next;
    }
    transferOptionsToDialog();
}

void MCustomQuestionGenerator::setType(int type)
{
    // Type 8 is multiple choice and 9 free response; others are ignored. Type 8 is also refused
    // when the set has no wrong choice with text or a graph. The test reads the set's own copy and
    // the editor is overwritten at the end, so edits there must first be brought over by
    // transferOptionsToGenerator.
    if (type != 8 && type != 9)
        return;
    if (type == 8) {
        bool anyWrongChoice = false;
        for (int i = 0; i < wrongChoiceCount; ++i)
            anyWrongChoice = anyWrongChoice || wrongChoiceIsPresent(i);
        if (!anyWrongChoice)
            return;
    }
    MGenerator::setType(type);
    multipleChoice = type == 8 ? 1 : 0;
    transferOptionsToDialog();
}

void MCustomQuestionGenerator::transferOptionsToDialog()
{
    // The casts limit the assignment to the shared content and leave the rest of the window and of
    // the set alone.
    if (MCustomQuestionOptions* editor = getDialog())
        static_cast<MCustomQuestionContent&>(*editor) = static_cast<const MCustomQuestionContent&>(*this);
}

void MCustomQuestionGenerator::transferOptionsToGenerator()
{
    if (MCustomQuestionOptions* editor = getDialog())
        static_cast<MCustomQuestionContent&>(*this) = static_cast<const MCustomQuestionContent&>(*editor);
}

QByteArray MCustomQuestionGenerator::getSettingsForOvrelt()
{
    return vnSha256(stripDownSerialize());
}
