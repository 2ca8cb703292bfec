#pragma once

#include "customquestions/MCustomQuestionContent.h"
#include "document/MGenerator.h"
#include "math/typeset/MMathList.h"

#include <QtCore/QList>

#include <utility>
#include <vector>

class MExpQuestion;
class MCustomQuestionOptions;

// The question set of a question the teacher writes: the question, the answer and up to four wrong choices
// as typed text with math in square brackets, each with an optional graph of typed commands. It also
// carries the command that edits any generated question by hand in the same editor. The set owns its editor
// (made on the GUI thread only, when first wanted for a set read from a file); questions are made from the
// editor's live copy where there is one.
class MCustomQuestionGenerator : public MGenerator, public MCustomQuestionContent
{
    VN_DECLARE_PERSISTENT(MCustomQuestionGenerator)

public:
    static constexpr int questionCode = 50;
    static constexpr unsigned int recordVersion = 3;
    // Width of the answer and choice texts, 6 inches.
    static constexpr int choiceWrapWidth = 8640;
    // The width the question's text wraps to: the open document's whole or half page.
    static int questionWrapWidth(int pageWrap);
    // The choices a question of content gets: the answer's list (a blank when there is no answer) and,
    // in order with their indexes, the present wrong choices that repeat neither it nor an earlier one.
    struct ChoiceLists
    {
        bool answerPresent = false;
        MMathList answer;
        std::vector<std::pair<int, MMathList>> wrong;
    };
    static ChoiceLists choiceListsOf(MCustomQuestionContent& content);
    // The indexes of the wrong choices a multiple-choice question of these choices prints with numChoices
    // choices to a question: the first ones that fit beside the answer.
    static QList<int> printedWrongChoices(const ChoiceLists& choices, int numChoices);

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

    // The editor; null on a set made off the GUI thread.
    MCustomQuestionOptions* getDialog() const;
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

protected:
    MQueryOptions* makeQueryBox() override;

private:
    void loadCustomRecord(CArchive& ar);
    // Whether the set's questions keep the answer first: true while its editor is on screen.
    bool editorIsShown() const;
    // The content questions are made from: the editor's live copy, else the set's own.
    MCustomQuestionContent& liveContent();
};
