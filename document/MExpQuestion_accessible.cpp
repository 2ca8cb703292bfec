/*
 * Turns a question into plain text for accessibility and into a list of its special options. The
 * spoken line grows from left to right: question text, figure descriptions, then either lettered
 * choices for type 8 or, for other types when answers are shown, one answer. The answer combines
 * stored text with the answer figure's description, and describedAnswerPart keeps the same words
 * from being read twice.
 */
#include "document/MExpQuestion.h"

#include "math/typeset/MMathFigure.h"

namespace {

const CString accessibleSeparator("  ");

void appendAccessiblePiece(CString& text, const CString& piece)
{
    // Skipping empty pieces, and the separator before a first piece, avoids stray gaps.
    if (piece.IsEmpty())
        return;
    if (!text.IsEmpty())
        text += accessibleSeparator;
    text += piece;
}

// The part of a figure description that an answer text may already hold.
CString describedAnswerPart(const CString& description)
{
    // Find gives -1 for a missing phrase, which moves on to the next one. "A triangle. Showing x =
    // 5" is cut to "Showing x = 5"; a description with neither phrase is returned whole.
    for (const char* start : {"Showing ", "On the number line: "}) {
        const int at = description.Find(start);
        if (at > 0)
            return description.Mid(at);
        if (at == 0)
            return description;
    }
    return description;
}

} // namespace

CString MExpQuestion::vnAccessibleText()
{
    const int shown = m_answersShown;
    CString text = m_question.vnAccessibleText(shown);
    if (m_workShape && (m_type == 9 || m_alwaysShowWorkShape))
        appendAccessiblePiece(text, m_workShape->vnDescribe(shown));
    if (m_multipleChoiceShape && m_type == 8)
        appendAccessiblePiece(text, m_multipleChoiceShape->vnDescribe(shown));

    if (m_type == 8) {
        // The bound of 5 protects m_choices should m_numChoices be larger.
        for (int i = 0; i < m_numChoices && i < 5; ++i) {
            CString choice =
                i == m_noneOfTheseIndex ? CString("None of these") : m_choices[i].vnAccessibleText(shown);
            if (choice.IsEmpty())
                choice = "(image)";
            CString label;
            // The label brings its own leading spaces, so the pieces are joined directly: with
            // letter B and choice 7, "  B)  7" is added.
            label.Format("  %c)  ", m_choiceLetters[i]);
            text += label + choice;
            if (shown && i == m_answerIndex)
                text += "  (correct)";
        }
        return text;
    }
    if (!shown)
        return text;

    CString answer;
    if (m_answerIndex >= 0 && m_answerIndex < 5) {
        // Apart from writing the type as 9, this is the test in
        // useSpecialFreeReponseAnswerForAnswer; change the two together.
        const bool special = m_specialFreeResponseAnswer.count() > 0 && m_type == 9 &&
                             m_multipleChoiceShape && !(m_workShape && m_answerShape);
        answer = (special ? m_specialFreeResponseAnswer : m_choices[m_answerIndex]).vnAccessibleText(1);
    }
    if (m_answerShape) {
        const CString description = m_answerShape->vnDescribe(1);
        // The figure is described just when its answer part isn't in the text yet. If the index
        // was out of range, answer is still empty and the description becomes the whole answer.
        if (!description.IsEmpty() && answer.Find(describedAnswerPart(description)) < 0)
            appendAccessiblePiece(answer, description);
    }
    if (!answer.IsEmpty())
        text += CString("  Answer:  ") + answer;
    return text;
}

std::optional<QStringList> MExpQuestion::fourModeOptions() const
{
    QStringList options;
    if (m_workShape)
        options << QStringLiteral("Work shape");
    if (m_answerShape)
        options << QStringLiteral("Answer shape");
    if (m_alwaysShowWorkShape)
        options << QStringLiteral("Always show work shape");
    if (m_showAnswerWithWorkShape)
        options << QStringLiteral("Still show answer with work shape");
    if (m_multipleChoiceShape)
        options << QStringLiteral("Multiple choice shape");
    if (m_specialFreeResponseAnswer.count() > 0)
        options << QStringLiteral("Special free response answer");
    // The list returned is therefore never empty, and the optional always holds a value.
    if (options.isEmpty())
        options << QStringLiteral("No special options used");
    return options;
}
