#pragma once

#include "core/CString.h"
#include "customquestions/MUserChoiceGraph.h"
#include "customquestions/MUserQuestionGraph.h"
#include "document/MGenerator.h"

#include <QtCore/QDateTime>

#include <array>

class MExpQuestion;
class MMathList;

// The question set of a question the teacher writes: the question, the answer and up to four wrong choices
// as typed text with math in square brackets, each with an optional graph of typed commands. It also
// carries the command that edits any generated question by hand in the same editor.
class MCustomQuestionGenerator : public MGenerator
{
    VN_DECLARE_PERSISTENT(MCustomQuestionGenerator)

public:
    static constexpr int questionCode = 50;
    static constexpr unsigned int recordVersion = 3;
    static constexpr int wrongChoiceCount = 4;
    // Width of the answer and choice texts, 6 inches.
    static constexpr int choiceWrapWidth = 8640;

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    // The base record, then version 3 of the custom record (versions 0 to 3 are read; a newer one throws
    // before a field changes). The answer is always written first.
    void Serialize(CArchive& ar) override;
    // 8 only when a wrong choice is present; 9 always; other codes are ignored.
    void setType(int type) override;
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;
    // The digest of the set's option bytes.
    QByteArray getSettingsForOvrelt() override;

    // An answer or wrong choice counts when it has text or a graph.
    bool answerIsPresent() const;
    bool wrongChoiceIsPresent(int i) const;
    // The seven numbers that identify a question of this text.
    static Identity identityOf(const CString& questionText);

    // Whether a generated question can be edited by hand: an expression question without work graph,
    // number line or work figure whose texts have an editable form.
    static bool canEdit(const MQuestion* question);
    // Edits the question in place in the custom question editor; true when it changed.
    static bool edit(MQuestion* question);
    // A set holding the question's texts, owned by the caller; null when it cannot be edited.
    static MCustomQuestionGenerator* createEditGenerator(MQuestion* question);
    // Copies the edit set's first question into the question; false leaves it untouched.
    static bool applyEditedQuestion(MQuestion* question, MCustomQuestionGenerator* editSet);

    int multipleChoice = 0;
    CString questionText;
    CString answerText;
    std::array<CString, wrongChoiceCount> wrongChoiceTexts;
    // 0 half page, 1 whole page.
    int pageWrap = 0;
    int hasQuestionGraph = 0;
    MUserQuestionGraph questionGraph;
    int hasAnswerGraph = 0;
    MUserChoiceGraph answerGraph;
    std::array<int, wrongChoiceCount> hasWrongChoiceGraph{};
    std::array<MUserChoiceGraph, wrongChoiceCount> wrongChoiceGraphs;
    // When a question being edited by hand was last changed; never archived.
    QDateTime lastModified;
    // Set on the temporary set that edits one generated question.
    int editQuestionMode = 0;

private:
    void loadCustomRecord(CArchive& ar);
    // Whether the set's questions keep the answer first: true while its editor is on screen.
    bool editorIsShown() const;
};
