/*
 * Checks two ways a question presents itself: as one line of accessible text, and as a window
 * picturing it in four modes. The text starts with the question body and then depends on the type
 * and on whether answers are shown. The first test drives one question through those combinations
 * by setting its fields directly; the second builds the window, looks up its labels and then
 * checks the list of options in use.
 */
#include "document/MExpQuestion.h"

#include "document/DocumentPaintTestSupport.h"
#include "document/VnTestTopics.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include <memory>

TEST(MExpQuestionAccessibleTest, TextReadsTheQuestionChoicesAndTheRevealedAnswer)
{
    std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(makeTestQuestion(1, 4)));
    question->setChoiceLetters("ABCDE");
    question->setNumChoices(4);
    // Index 1 is letter B, which should carry the "(correct)" mark, and index 3 is letter D, which
    // should read "None of these" in place of its own choice.
    question->m_answerIndex = 1;
    question->m_noneOfTheseIndex = 3;
    const CString body = question->getQuestion().vnAccessibleText(0);
    // An empty body would make the startsWith check below pass for any text, so the test stops
    // here.
    ASSERT_FALSE(body.IsEmpty());

    struct Row
    {
        const char* name;
        int type;
        int shown;
        // The mark is expected only when type 8 has its answers shown; type 9 with answers shown
        // gets a separate "Answer:" part instead, so the two flags are never both true.
        bool hasCorrect;
        bool hasAnswer;
    };
    const Row rows[] = {
        {"multiple choice hidden", 8, 0, false, false},
        {"multiple choice shown", 8, 1, true, false},
        {"free response hidden", 9, 0, false, false},
        {"free response shown", 9, 1, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        question->m_type = row.type;
        question->m_answersShown = row.shown;
        const QString text = QString(question->vnAccessibleText().toUnicode("UTF-8"));
        EXPECT_TRUE(text.startsWith(body.toUnicode("UTF-8")));
        EXPECT_EQ(text.contains(QStringLiteral("  B)  ")), row.type == 8);
        EXPECT_EQ(text.contains(QStringLiteral("  D)  None of these")), row.type == 8);
        EXPECT_EQ(text.contains(QStringLiteral("  (correct)")), row.hasCorrect);
        EXPECT_EQ(text.contains(QStringLiteral("  Answer:  ")), row.hasAnswer);
        if (row.hasCorrect) {
            MMathList answer;
            question->getChoice(1, answer);
            // Matching through to "C)" proves that the mark directly follows choice B and that
            // nothing else comes between them.
            EXPECT_TRUE(text.contains(QStringLiteral("  B)  %1  (correct)  C)  ")
                                          .arg(answer.vnAccessibleText(1).toUnicode("UTF-8"))));
        }
    }
}

TEST(MExpQuestionAccessibleTest, FourModeWindowShowsFourPicturesAndTheOptionsUsed)
{
    std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(makeTestQuestion(1, 8)));
    const int type = question->getType();
    std::unique_ptr<QDialog> window(question->makeFourModeWindow(nullptr));
    for (const char* name : {"mode90", "mode91", "mode80", "mode81"}) {
        SCOPED_TRACE(name);
        auto* picture = window->findChild<QLabel*>(QString::fromLatin1(name));
        // Stops the test if the label is not found, since the next line dereferences it.
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());
    }
    // The option texts are searched among all labels, so the check does not depend on their names
    // or order.
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("No special options used")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ans Revealed")));
    // Building the window must leave the question's own type as it was.
    EXPECT_EQ(question->getType(), type);
    window->adjustSize();
    // The saved picture is for looking at; the result of save is not checked, so a failed write
    // does not fail the test.
    window->grab().save(artefactPath(QStringLiteral("four-modes.png")));

    MMathList special;
    special = CString("nine");
    question->setSpecialFreeResponseAnswer(special);
    // Compares the whole list, so the special answer must be the only option reported.
    EXPECT_EQ(question->fourModeOptions(), QStringList{QStringLiteral("Special free response answer")});
}
