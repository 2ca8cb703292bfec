/*
 * Checks how question sets obtain their options dialog and what they read from it. A scope object
 * installs the hooks through which a generator gets its dialog on construction, and puts the
 * former ones back afterwards. The tests then compare a set built on the GUI thread with one built
 * on a worker, and feed dialogs by hand to a small topic to see which question type comes out.
 */
#include "dialogs/MQueryOptions.h"
#include "dialogs/MReadOnlyGeneratorDlg.h"

#include "document/MExpQuestion.h"
#include "document/MQueryOptionsHooks.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MRestartGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

// Installs the dialogs' hooks for the life of the scope.
class HooksScope
{
public:
    HooksScope()
        : m_saved(queryOptionsHooks())
    {
        installQueryOptionsHooks();
    }
    ~HooksScope() { setQueryOptionsHooks(m_saved); }

private:
    // Copy taken in the initializer list, before the constructor body installs the new hooks; the
    // destructor restores it, so a test that ends early through a failed ASSERT still leaves the
    // global hooks as they were.
    MQueryOptionsHooks m_saved;
};

class SumTopic : public MRestartGenerator
{
public:
    void createProblem(bool) override
    {
        m_problem = MMathList(MMathObject("What is 2 + 3?"));
        m_answer = MMathList(MMathObject(MExpression(5), 0));
    }
    void setDirectionsAndDescription() override {}
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};

TEST(MQueryOptions, DefaultsAndContinueResult)
{
    MQueryOptions dialog;
    EXPECT_EQ(dialog.m_continueCaption, "Add && Continue");
    EXPECT_EQ(dialog.m_showContinueButton, 0);
    EXPECT_EQ(dialog.questionTypeChoice(), -1);
    dialog.addAndContinue();
    EXPECT_EQ(dialog.result(), 909);
}

TEST(MQueryOptions, ReadOnlySetsGetTheirDialogOnTheGuiThreadOnly)
{
    HooksScope hooks;
    {
        MReadOnlyGenerator set;
        auto* dialog = dynamic_cast<MReadOnlyGeneratorDlg*>(set.m_queryBox);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_generator, &set);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("MReadOnlyGeneratorDlg"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Read-Only Question Set"));
        EXPECT_EQ(dialog->size(), QSize(346, 122));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("label"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("This question set was created in a different "
                                                            "program.  The questions")));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);
    }

    // Starts as true so that the final check fails if the worker body never runs.
    bool workerGotADialog = true;
    std::unique_ptr<QThread> worker(QThread::create([&workerGotADialog] {
        MReadOnlyGenerator set;
        workerGotADialog = set.m_queryBox != nullptr;
    }));
    worker->start();
    // The worker writes a local captured by reference, so it must finish before that local is
    // read.
    worker->wait();
    EXPECT_FALSE(workerGotADialog);
}

TEST(MQueryOptions, QuestionTypeComesFromTheStandardDialog)
{
    HooksScope hooks;
    const struct
    {
        const char* name;
        int choice;
        bool standard;
        // The choice matters only when the dialog is the standard one: 1 gives type 8 and 0 gives
        // type 9. The last row also says 1, but its plain dialog has nowhere to store it, so the
        // type stays 9.
        int expectedType;
    } rows[] = {
        {"multiple choice chosen", 1, true, 8},
        {"free response chosen", 0, true, 9},
        {"a dialog without the choice", 1, false, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MQueryOptions> dialog;
        if (row.standard) {
            auto* standard = new MStandardQueryOptions;
            standard->m_questionType = row.choice;
            dialog.reset(standard);
        } else {
            dialog = std::make_unique<MQueryOptions>();
        }
        SumTopic topic;
        topic.m_numChoices = 2;
        topic.m_queryBox = dialog.get();
        std::unique_ptr<MExpQuestion> question(topic.generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getType(), row.expectedType);
        // The unique_ptr owns the dialog, so the topic lets go of its raw pointer before both are
        // destroyed at the end of the pass.
        topic.m_queryBox = nullptr;
    }
}

} // namespace
