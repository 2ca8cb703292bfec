/*
 * Drives the editor of a custom question set and checks its form, its fields and its sample
 * question. Most tests open it headless, change widgets and call optionsChanged, which brings
 * fields and sample in line with the form. The set generates from those fields at once, but takes
 * them over as its own only through transferOptionsToGenerator. The layout tests show a real
 * window instead and wait on the event loop, because sizes and places settle there. Preferences,
 * the document and the dialog hooks are global, so a value changed in one test lasts until
 * something sets it again.
 */
#include "customquestions/MCustomQuestionOptions.h"
#include "customquestions/MCustomQuestionGenerator.h"
#include "customquestions/MResizingPlainTextEdit.h"

#include "VnUi_MCustomQuestionOptions.h"
#include "core/CObject.h"
#include "dialogs/form/VnWidget.h"
#include "document/MDocument.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include "TestSupport.h"
#include "dialogs/MQueryOptions.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QFocusEvent>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

namespace {

// Finds the box by its object name and type; a name that is not in the form, or belongs to another
// kind of widget, gives null.
QPlainTextEdit* box(MCustomQuestionOptions& editor, const char* name)
{
    return editor.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
}

QToolButton* tool(MCustomQuestionOptions& editor, const char* name)
{
    return editor.findChild<QToolButton*>(QString::fromLatin1(name));
}

// Delivers the event directly, so the focus handling runs although a headless editor has no
// keyboard focus to lose. sendEvent is synchronous, so its effects are there on return.
void loseFocus(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

// The sample is only borrowed from the editor. An empty string means that there is no sample or
// that it is of another question class.
QString sampleText(MCustomQuestionOptions& editor)
{
    const auto* question = dynamic_cast<const MExpQuestion*>(editor.sample(0));
    return question ? QString(question->getQuestion().getManualEditFormat()) : QString();
}

} // namespace

TEST(MCustomQuestionOptionsTest, ANewSetOpensEmptyAndMakesOneQuestion)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = set.getDialog();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_generator, &set);
    // Any number but 1 would do here: opening the editor has to bring the quantity back to 1.
    editor->m_quantity = 12;
    editor->openHeadless();

    EXPECT_EQ(editor->m_quantity, 1);
    EXPECT_TRUE(editor->form()->freeResponse->isChecked());
    EXPECT_EQ(editor->form()->wrapping->currentIndex(), 0);
    EXPECT_TRUE(box(*editor, "questionText")->toPlainText().isEmpty());
    // The settings buttons follow their graph toggles, which are all off in a new set.
    for (const char* name :
         {"configGraph", "answerConfigGraph", "choiceAConfigGraph", "choiceDConfigGraph"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tool(*editor, name)->isEnabled());
    }
    // The empty editor previews the one free-response question of empty texts.
    ASSERT_NE(editor->sample(0), nullptr);
    EXPECT_EQ(editor->sample(0)->getType(), 9);
}

TEST(MCustomQuestionOptionsTest, TheSetGeneratesFromTheEditorAndCancelRestoresIt)
{
    g.preferences().m_numChoices = 4;
    MCustomQuestionGenerator set;
    set.questionText = "Stored";
    set.transferOptionsToDialog();
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    box(*editor, "questionText")->setPlainText(QStringLiteral("Typed [x]"));
    box(*editor, "answerText")->setPlainText(QStringLiteral("[1]"));
    box(*editor, "choiceAText")->setPlainText(QStringLiteral("[2]"));
    editor->form()->multipleChoice->setChecked(true);
    // Brings the editor's fields and its sample in line with what was just put into the widgets.
    editor->optionsChanged();
    // Only the start is compared, because the formatter may space the math after the bracket
    // differently.
    EXPECT_TRUE(sampleText(*editor).startsWith(QStringLiteral("Typed [")));
    EXPECT_EQ(editor->sample(0)->getType(), 8);

    // Generating already uses the typed text, although nothing has been transferred to the set
    // yet.
    std::unique_ptr<MQuestion> made(set.generate());
    EXPECT_TRUE(QString(static_cast<MExpQuestion*>(made.get())->getQuestion().getManualEditFormat())
                    .startsWith(QStringLiteral("Typed [")));
    // The set's own fields change only when the editor is accepted.
    EXPECT_EQ(set.questionText, CString("Stored"));
    // Cancelling comes down to pushing the set's fields over the editor's. The multiple-choice
    // flag returns to 0 as well, since the set never received the 1.
    set.transferOptionsToDialog();
    EXPECT_EQ(editor->questionText, CString("Stored"));
    EXPECT_EQ(editor->multipleChoice, 0);
    editor->questionText = "Accepted";
    // The opposite direction, for an accepted editor: its fields overwrite those of the set.
    set.transferOptionsToGenerator();
    EXPECT_EQ(set.questionText, CString("Accepted"));
}

TEST(MCustomQuestionOptionsTest, ExamplesNeverRepeatWithinThreeClicks)
{
    std::set<int> seen;
    // 0 is outside the range of 1 to 10, so these starting values cannot clash with the first two
    // draws.
    int previous = 0;
    int beforePrevious = 0;
    // With the last two numbers barred, eight are left for a draw, so 300 draws give each of the
    // ten ample chances to turn up.
    for (int click = 0; click < 300; ++click) {
        const int n = MCustomQuestionOptions::drawExampleNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 10);
        ASSERT_NE(n, previous);
        ASSERT_NE(n, beforePrevious);
        // This has to come before previous is overwritten, or both would hold the same number and
        // the distance of two would go unchecked.
        beforePrevious = previous;
        previous = n;
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(MCustomQuestionOptionsTest, ExamplesReplaceTheTextsAndKeepGraphsTypeAndWrap)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    // Everything an example could disturb is set up first: type, wrap, directions, a leftover
    // fourth choice and an answer graph. The loop below shows which of them survive.
    editor->form()->multipleChoice->setChecked(true);
    editor->form()->wrapping->setCurrentIndex(1);
    editor->form()->directions->setText(QStringLiteral("Answer these."));
    box(*editor, "choiceDText")->setPlainText(QStringLiteral("left over"));
    tool(*editor, "answerHasGraph")->click();
    // This element marks the answer graph, so it can be recognised later even while its toggle is
    // off.
    editor->answerGraph.elements.add(new MUserGraphElement("y = x", 0x0000FF, 1.0, ""));
    EXPECT_TRUE(tool(*editor, "answerConfigGraph")->isEnabled());

    struct Row
    {
        int example;
        const char* question;
        const char* answer;
        const char* lastChoice;
    };
    // The same editor goes through all rows, so each example has to clear what came before. The
    // first row must remove "left over" from the fourth choice, and the last one fills that box
    // again.
    const Row rows[] = {
        {3, "[-2] is an example of a whole number.", "False", ""},
        {7, "Is the following an expression, equation, or inequality: [2x-8 >= 0]", "Inequality", ""},
        {8, "[4] is between [-sqrt(9)] and [3^2]", "True", ""},
        {1, "If today were Friday, then what day would it be in 100 days?", "Sunday", "Thursday"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.example);
        editor->showExample(row.example);
        EXPECT_EQ(box(*editor, "questionText")->toPlainText(), QString::fromUtf8(row.question));
        EXPECT_EQ(box(*editor, "answerText")->toPlainText(), QString::fromUtf8(row.answer));
        EXPECT_EQ(box(*editor, "choiceDText")->toPlainText(), QString::fromUtf8(row.lastChoice));
        EXPECT_TRUE(editor->form()->directions->text().isEmpty());
        // An example switches the graph off without discarding it: the button is disabled, yet the
        // element is still in the editor's graph.
        EXPECT_FALSE(tool(*editor, "answerHasGraph")->isChecked());
        EXPECT_FALSE(tool(*editor, "answerConfigGraph")->isEnabled());
        EXPECT_EQ(editor->answerGraph.elements.getAt(0)->m_text, CString("y = x"));
        EXPECT_EQ(editor->multipleChoice, 1);
        EXPECT_EQ(editor->pageWrap, 1);
    }
    // The graph comes back with its toggle.
    tool(*editor, "answerHasGraph")->click();
    // Only the toggle was needed; the graph's content was there all along.
    EXPECT_EQ(editor->hasAnswerGraph, 1);
    EXPECT_EQ(editor->answerGraph.elements.getAt(0)->m_text, CString("y = x"));

    // The reflection example resets every graph and makes the question's graph the work shape.
    editor->showExample(10);
    EXPECT_EQ(editor->hasQuestionGraph, 1);
    EXPECT_TRUE(tool(*editor, "configGraph")->isEnabled());
    // Unlike the examples in the rows above, this one replaces the graphs, so the marker element
    // is gone.
    EXPECT_EQ(editor->answerGraph.elements.getAt(0)->m_text, CString());
    EXPECT_EQ(editor->questionGraph.mode, 0);
    EXPECT_EQ(editor->questionGraph.alwaysShowWorkShape, 1);
    // labelAxes starts at 1, so the 0 expected below can only come from getOptions, which fills
    // its arguments by reference.
    int labelAxes = 1, drawGrid = 0, square = 0, labelScale = 0, whole = 0;
    editor->questionGraph.graphSettings.getOptions(labelAxes, drawGrid, square, labelScale, whole);
    EXPECT_EQ(labelAxes, 0);
    EXPECT_EQ(editor->questionGraph.questionElements.getAt(0)->m_text, CString("circle(-1, 4, 3)"));
    EXPECT_EQ(editor->questionGraph.questionElements.getAt(1)->m_text, CString("x/4"));
    // The expected circle is the first one reflected in the line y = x/4. The centre (-1, 4) is
    // perpendicular to the line's direction (4, 1), as -1*4 + 4*1 = 0, so it lands on (1, -4), and
    // the radius stays 3.
    EXPECT_EQ(editor->questionGraph.answerElements.getAt(0)->m_text, CString("circle(1, -4, 3)"));
    // The answer of this example is its graph, so the answer's text stays empty.
    EXPECT_TRUE(box(*editor, "answerText")->toPlainText().isEmpty());
    ASSERT_NE(editor->sample(0), nullptr);
    EXPECT_NE(static_cast<MExpQuestion*>(editor->sample(0))->getWorkShape(), nullptr);
}

TEST(MCustomQuestionOptionsTest, InsertionGoesToTheLastBoxThatLostTheFocus)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    // What gets inserted is the action's data, "[pi]", and not its label "pi".
    QAction action(QStringLiteral("pi"));
    action.setData(QStringLiteral("[pi]"));

    // Nothing has lost the focus yet: nothing changes.
    editor->insertMathAction(&action);
    EXPECT_TRUE(box(*editor, "questionText")->toPlainText().isEmpty());
    EXPECT_EQ(editor->insertionTarget(), nullptr);

    QPlainTextEdit* answer = box(*editor, "answerText");
    answer->setPlainText(QStringLiteral("2 times x"));
    QTextCursor cursor = answer->textCursor();
    // Positions 2 to 7 select the word "times" in "2 times x". The insertion replaces the
    // selection, and the cursor ends after the four new characters, at 2 + 4 = 6.
    cursor.setPosition(2);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    answer->setTextCursor(cursor);
    // Both boxes lose the focus in turn; the later one, the answer, must be the target.
    loseFocus(box(*editor, "questionText"));
    loseFocus(answer);
    editor->insertMathAction(&action);
    EXPECT_EQ(answer->toPlainText(), QStringLiteral("2 [pi] x"));
    EXPECT_EQ(answer->textCursor().position(), 6);
    editor->optionsChanged();
    EXPECT_EQ(editor->answerText, CString("2 [pi] x"));

    // The directions are a single-line QLineEdit, a different class from the boxes, so insertion
    // has to handle both kinds.
    auto* directions = editor->findChild<QLineEdit*>(QStringLiteral("directions"));
    loseFocus(directions);
    editor->insertMathAction(&action);
    EXPECT_EQ(directions->text(), QStringLiteral("[pi]"));
    // A focus change on anything else keeps the target.
    loseFocus(tool(*editor, "addGraph"));
    EXPECT_EQ(editor->insertionTarget(), directions);
}

TEST(MCustomQuestionOptionsTest, EditModeOffersOnlyTheTextsAndWrapsToTheWholePage)
{
    MCustomQuestionGenerator set;
    set.editQuestionMode = 1;
    // 0 is the other wrap choice, so the 1 found after opening must come from edit mode.
    set.pageWrap = 0;
    set.lastModified = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    set.transferOptionsToDialog();
    MCustomQuestionOptions* editor = set.getDialog();
    // The indicator is appended to the title, so the title gets a known text first.
    editor->setWindowTitle(QStringLiteral("Before"));
    editor->openHeadless();
    editor->setModifiedIndicator();
    EXPECT_EQ(editor->form()->wrapping->currentIndex(), 1);
    EXPECT_EQ(editor->pageWrap, 1);
    // The form's members are of different classes; the casts give the list one element type so
    // that a single loop can check them.
    for (VnWidget* node :
         {static_cast<VnWidget*>(editor->form()->wrapping), static_cast<VnWidget*>(editor->form()->example),
          static_cast<VnWidget*>(editor->form()->directions),
          static_cast<VnWidget*>(editor->form()->addGraph),
          static_cast<VnWidget*>(editor->form()->choiceDConfigGraph)}) {
        SCOPED_TRACE(node->name().toStdString());
        EXPECT_FALSE(node->isVisible());
    }
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral(" (Modified)")));

    // The counterpart: without edit mode and without a modification time the title stays as it is
    // and the examples stay on offer.
    MCustomQuestionGenerator fresh;
    fresh.getDialog()->setWindowTitle(QStringLiteral("Kept"));
    fresh.getDialog()->openHeadless();
    fresh.getDialog()->setModifiedIndicator();
    EXPECT_EQ(fresh.getDialog()->windowTitle(), QStringLiteral("Kept"));
    EXPECT_TRUE(fresh.getDialog()->form()->example->isVisible());
}

TEST(MCustomQuestionOptionsTest, GraphButtonIconsFollowTheToolbarSize)
{
    const int kept = g.preferences().m_largeToolbarIcons;
    for (int large : {0, 1}) {
        SCOPED_TRACE(large);
        g.preferences().m_largeToolbarIcons = large;
        // Built after the preference is set, and anew for each value, so the icon size is read
        // under the setting being checked.
        MCustomQuestionOptions editor;
        const int side = large ? 24 : 16;
        EXPECT_EQ(tool(editor, "addGraph")->iconSize(), QSize(side, side));
        EXPECT_EQ(tool(editor, "choiceCConfigGraph")->iconSize(), QSize(side, side));
    }
    // The preference is global, so the earlier value goes back for the tests that follow.
    g.preferences().m_largeToolbarIcons = kept;
}

TEST(MCustomQuestionOptionsTest, DescriptionsOnlyCallbackFollowsTheToggles)
{
    MCustomQuestionOptions editor;
    VnWidget* toggle = editor.form()->choiceBHasGraph;
    toggle->setChecked(true);
    // Calls the form's change callback directly. The settings button must take its state from the
    // toggle as it stands at the time of the call.
    editor.vnWidgetChanged(toggle, false);
    EXPECT_TRUE(editor.form()->choiceBConfigGraph->isEnabled());
    toggle->setChecked(false);
    editor.vnWidgetChanged(toggle, false);
    EXPECT_FALSE(editor.form()->choiceBConfigGraph->isEnabled());
    // A null widget has to be accepted; the test only requires that the call returns.
    editor.vnWidgetChanged(nullptr, true);
}

TEST(MCustomQuestionOptionsTest, RenderedEditor)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    editor->showExample(9);
    editor->form()->multipleChoice->setChecked(true);
    editor->optionsChanged();
    editor->resize(800, 700);
    QDir dir(vnArtefactFolder());
    // Saving a picture does not create missing folders, so the folder is made first. Nothing is
    // compared with a stored image; the test only requires that the picture can be written.
    dir.mkpath(QStringLiteral("customquestions-pictures"));
    EXPECT_TRUE(editor->grab().save(dir.filePath(QStringLiteral("customquestions-pictures/editor.png"))));
}

TEST(MCustomQuestionOptionsTest, AnEditorOutlivingItsSetNoLongerReachesIt)
{
    // A QPointer becomes null when its object is destroyed, so the check after the scope can tell
    // a surviving editor from a deleted one.
    QPointer<MCustomQuestionOptions> editor;
    {
        MCustomQuestionGenerator set;
        editor = set.getDialog();
    }
    ASSERT_FALSE(editor.isNull());
    // Destroying the set must clear the editor's pointer back to it. The two calls below would
    // otherwise reach a set that no longer exists.
    EXPECT_EQ(editor->m_generator, nullptr);
    editor->onDirectionsChanged(QStringLiteral("Solve."));
    editor->updateExamples();
    // The set did not delete the editor, so the test has to.
    delete editor.data();
}

TEST(MCustomQuestionOptionsTest, AGeneratedQuestionIsEditedByHandInTheEditor)
{
    g.preferences().m_numChoices = 4;
    MCustomQuestionGenerator set;
    set.multipleChoice = 1;
    set.questionText = "Solve [x + 1 = 3].";
    set.answerText = "[x = 2]";
    set.wrongChoiceTexts = {"[x = 4]", "[x = -2]", "", ""};
    set.transferOptionsToDialog();
    std::unique_ptr<MExpQuestion> question(dynamic_cast<MExpQuestion*>(set.generate()));
    ASSERT_TRUE(question);
    // A copy, so later changes to the question do not alter what it is compared with.
    const MMathList before = question->getQuestion();

    // The hooks are global. Each pass installs a changed copy and puts these back right after the
    // edit, before the variables that the lambda captures by reference go out of scope.
    const MDocumentDialogHooks kept = documentDialogHooks();
    struct Row
    {
        const char* name;
        int result;
        bool changes;
    };
    // The cancelled pass comes first and must leave the question as it was; the accepted pass then
    // starts from the same text.
    for (const Row& row : {Row{"cancel", 0, false}, Row{"ok", 1, true}}) {
        SCOPED_TRACE(row.name);
        MDocumentDialogHooks hooks = kept;
        bool sawEditMode = false;
        // Takes the place of the modal dialog: it checks that the editor opened in edit mode with
        // the question's answer in it, types a new question and returns 0 for cancel or 1 for OK.
        hooks.runOptionsDialog = [&](MQueryOptions* dialog, int& quantity, int, const CString&) {
            auto* editor = dynamic_cast<MCustomQuestionOptions*>(dialog);
            editor->openHeadless();
            sawEditMode = !editor->form()->wrapping->isVisible() && !editor->form()->example->isVisible() &&
                          editor->form()->wrapping->currentIndex() == 1 &&
                          box(*editor, "answerText")->toPlainText().contains(QStringLiteral("x = 2"));
            box(*editor, "questionText")->setPlainText(QStringLiteral("Solve [x + 5 = 7]."));
            editor->optionsChanged();
            quantity = editor->m_quantity;
            return row.result;
        };
        setDocumentDialogHooks(hooks);
        const bool changed = MCustomQuestionGenerator::edit(question.get());
        setDocumentDialogHooks(kept);
        // This starts as false in each pass, so it also fails when edit never ran the dialog.
        EXPECT_TRUE(sawEditMode);
        EXPECT_EQ(changed, row.changes);
        // The question must equal its earlier copy exactly when the row expects no change.
        EXPECT_EQ(question->getQuestion() == before, !row.changes);
    }
    EXPECT_TRUE(QString(question->getQuestion().getManualEditFormat()).contains(QStringLiteral("5")));
    // The edit replaces the text, but the question remains multiple choice.
    EXPECT_EQ(question->getType(), 8);
}

TEST(MCustomQuestionOptionsTest, TheEditorSaysWhenALineCannotFitItsColumn)
{
    QString sum = QStringLiteral("x");
    QString product = QStringLiteral("x");
    // Each string ends up with 301 x's. They differ only in the sign between them, and that
    // decides whether a line can be broken.
    for (int i = 0; i < 300; ++i) {
        sum += QStringLiteral("+x");
        product += QStringLiteral("*x");
    }
    // A null named means that no notice may appear; otherwise it is a piece of the text the notice
    // must contain.
    struct Row
    {
        const char* name;
        QString question;
        QString answer;
        const char* named;
    };
    // QString::arg replaces every occurrence of %1, so in the fraction row the long sum becomes
    // the numerator and also the start of the denominator.
    const Row rows[] = {
        {"short", QStringLiteral("What is [2 + 3]?"), QStringLiteral("[5]"), nullptr},
        {"a long sum breaks at its signs", QStringLiteral("Simplify [%1+1].").arg(sum), QStringLiteral("[1]"),
         nullptr},
        {"a long product cannot break", QStringLiteral("Simplify [%1].").arg(product), QStringLiteral("[1]"),
         "Line 1 of the question is too wide for its column: its math cannot break and will print smaller"},
        {"a long answer", QStringLiteral("What?"), QStringLiteral("[%1]").arg(product),
         "Line 1 of the answer is too wide"},
        {"a fraction of long sums on the second line", QStringLiteral("Simplify.\n[(%1)/(%1+1)]").arg(sum),
         QStringLiteral("[1]"),
         "Line 2 of the question is too wide for its column: its math will print on lines of its own, broken "
         "between the terms of its sums, a fraction written as (numerator)/(denominator)."},
        {"a word wider than the column", QStringLiteral("What is %1?").arg(QString(300, QLatin1Char('w'))),
         QStringLiteral("[1]"), "Line 1 of the question is too wide for its column and will be cut off"},
        {"a sum broken into more lines than a page holds",
         QStringLiteral("Simplify [%1+1].").arg(sum.repeated(3)), QStringLiteral("[1]"),
         "taller than a page: it will continue on the next page"},
    };
    // Whether a line fits depends on the document's page, so the test starts from a fresh document
    // of a known paper size and not from whatever an earlier test left.
    g.document()->init();
    g.document()->setPageSizeId(QPageSize::Letter);
    MCustomQuestionGenerator set;
    set.transferOptionsToDialog();
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    auto* notice = editor->findChild<QLabel*>(QStringLiteral("fitNotice"));
    ASSERT_NE(notice, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box(*editor, "questionText")->setPlainText(row.question);
        box(*editor, "answerText")->setPlainText(row.answer);
        editor->optionsChanged();
        // The editor is never shown here, so isVisible would be false for any label. isVisibleTo
        // tells whether it would appear along with the editor.
        EXPECT_EQ(notice->isVisibleTo(editor), row.named != nullptr) << notice->text().toStdString();
        if (row.named)
            EXPECT_TRUE(notice->text().contains(QLatin1String(row.named))) << notice->text().toStdString();
        if (QLatin1String(row.name).startsWith(QLatin1String("a fraction"))) {
            QDir dir(vnArtefactFolder());
            dir.mkpath(QStringLiteral("customquestions-pictures"));
            editor->grab().save(
                dir.filePath(QStringLiteral("customquestions-pictures/editor-wide-fraction.png")));
        }
    }
}

// The editor marks every typed wrong choice that a question will not print (beyond the choices a question
// shows, or repeating another) and says why; what it leaves unmarked is what the questions print.
TEST(MCustomQuestionOptionsTest, WrongChoicesThatWillNotPrintAreMarked)
{
    struct Row
    {
        const char* name;
        int numChoices;
        std::array<const char*, 4> wrong;
        const char* marked;
        const char* notice;
    };
    // The number of choices includes the answer. With 4 shown there is room for three wrong ones,
    // so D is left over; with 5 all four fit. In the third row two places are left, the empty B
    // takes none, and A and C fill them.
    const Row rows[] = {
        {"four wrong choices, four shown", 4, {"[2]", "[3]", "[4]", "[5]"}, "D", "wrong choice D will not"},
        {"four wrong choices, five shown", 5, {"[2]", "[3]", "[4]", "[5]"}, "", nullptr},
        {"three wrong choices, three shown", 3, {"[2]", "", "[4]", "[5]"}, "D", "wrong choice D will not"},
        {"a repeat", 5, {"[2]", "[2]", "", ""}, "B", "Wrong choice B repeats"},
    };
    const int kept = g.preferences().m_numChoices;
    // The guard also runs when an ASSERT leaves the test early, so the preference is restored in
    // any case.
    const auto restore = qScopeGuard([kept] { g.preferences().m_numChoices = kept; });
    MCustomQuestionGenerator set;
    set.transferOptionsToDialog();
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    auto* notice = editor->findChild<QLabel*>(QStringLiteral("choicesNotice"));
    ASSERT_NE(notice, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before optionsChanged, so that the notice and the marks are worked out with this
        // row's number.
        g.preferences().m_numChoices = row.numChoices;
        box(*editor, "questionText")->setPlainText(QStringLiteral("What is [1 + 0]?"));
        box(*editor, "answerText")->setPlainText(QStringLiteral("[1]"));
        const char* const names[] = {"choiceAText", "choiceBText", "choiceCText", "choiceDText"};
        for (int i = 0; i < 4; ++i)
            box(*editor, names[i])->setPlainText(QString::fromLatin1(row.wrong[std::size_t(i)]));
        editor->form()->multipleChoice->setChecked(true);
        editor->optionsChanged();
        // The second row expects no notice right after a row that had one, so an old notice must
        // also be taken away.
        EXPECT_EQ(notice->isVisibleTo(editor), row.notice != nullptr) << notice->text().toStdString();
        if (row.notice)
            EXPECT_TRUE(notice->text().contains(QLatin1String(row.notice))) << notice->text().toStdString();

        // The questions print every unmarked typed choice and none of the marked ones.
        std::unique_ptr<MExpQuestion> made(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_TRUE(made);
        // Blanks are removed because the formatter may add some; the typed texts have none, so the
        // two can be compared directly.
        QSet<QString> printed;
        for (int i = 0; i < made->getNumChoices(); ++i)
            printed.insert(QString(made->getManualEditFormatChoice(i)).remove(QLatin1Char(' ')));
        QString marked;
        for (int i = 0; i < 4; ++i) {
            QPlainTextEdit* edit = box(*editor, names[i]);
            const bool notPrinted = edit->property("notPrinted").toBool();
            if (notPrinted)
                marked += QChar(u'A' + i);
            // The tooltip carries the reason, so a marked box must have one and an unmarked box
            // must not.
            EXPECT_EQ(notPrinted, !edit->toolTip().isEmpty()) << names[i];
            // Checked in this direction only: the text of a marked repeat is still among the
            // printed ones, as B's "[2]" is there through A.
            if (!notPrinted && !edit->toPlainText().isEmpty())
                EXPECT_TRUE(printed.contains(edit->toPlainText()))
                    << names[i] << " is unmarked but not printed";
        }
        EXPECT_EQ(marked, QLatin1String(row.marked));
        if (row.numChoices == 4) {
            QDir dir(vnArtefactFolder());
            dir.mkpath(QStringLiteral("customquestions-pictures"));
            editor->grab().save(
                dir.filePath(QStringLiteral("customquestions-pictures/editor-choice-not-printed.png")));
        }
    }
}

namespace {

// The test of growing boxes expects exactly these seven places, so a change to this list has to be
// followed there.
const char* const editorBoxes[] = {"questionText", "answerText",  "choiceAText", "choiceBText",
                                   "choiceCText",  "choiceDText", "directions"};

// Where each text box and the directions line stand in the editor, and how big they are.
QMap<QString, QRect> boxPlaces(MCustomQuestionOptions& editor)
{
    QMap<QString, QRect> places;
    // Places are mapped to the editor, since a widget's own position is relative to its parent. A
    // widget that is not found is left out, which the caller notices by the count.
    for (const char* name : editorBoxes) {
        QWidget* widget = editor.findChild<QWidget*>(QString::fromLatin1(name));
        if (widget)
            places.insert(QString::fromLatin1(name),
                          QRect(widget->mapTo(&editor, QPoint(0, 0)), widget->size()));
    }
    return places;
}

// A wrong choice that wraps onto a second line of its box and no further, measured in the box's own fonts:
// its math in bold as the box shows it, then short words up to a quarter past the box's width.
QString editorTextWrappingOnce(const QPlainTextEdit& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics plain(box.font());
    // The document keeps its margin on both sides, so a line of text has the viewport's width less
    // twice that margin.
    const int lineWidth = box.viewport()->width() - int(2 * box.document()->documentMargin());
    const QString math = QStringLiteral("[6sqrt(2) + 25sqrt(2)]");
    const QStringList words = {QStringLiteral("and"), QStringLiteral("on,"), QStringLiteral("past"),
                               QStringLiteral("its"), QStringLiteral("width")};
    QString text = math;
    int width = QFontMetrics(bold).horizontalAdvance(math);
    // Stops as soon as the text passes one and a quarter lines: for a line of 400 pixels, just
    // beyond 500, which needs a second line but stays well short of a third. The limit of 400
    // words ends the loop even if the widths never get there.
    for (int i = 0; i < 400 && width <= lineWidth + lineWidth / 4; ++i) {
        const QString word = QLatin1Char(' ') + words[i % words.size()];
        text += word;
        width += plain.horizontalAdvance(word);
    }
    return text;
}

} // namespace

// A box grows with what the teacher types into it while every other box stays where it stood, so a click
// where the next box was still lands in that box; also in an editor smaller than it opens, down to the
// smallest height this machine's fonts let it have.
TEST(MCustomQuestionOptionsTest, BoxesKeepTheirPlacesWhileOneGrows)
{
    // Twelve lines are more than any of the boxes shows, so a box given them reaches its limit.
    QStringList manyLines;
    for (int line = 0; line < 12; ++line)
        manyLines << QStringLiteral("[%1sqrt(2)]").arg(line + 2);
    struct Row
    {
        const char* name;
        const char* grows;
        // Empty: a line that wraps once in the box.
        QString text;
        // Lines shown, not lines typed: of the twelve, a choice shows 4 and the question 8.
        int lines;
        bool smaller;
    };
    const Row rows[] = {
        {"the answer, two lines", "answerText", QStringLiteral("[1]\n[2]"), 2, false},
        {"choice 2 wraps", "choiceBText", QString(), 2, false},
        {"choice 2 wraps in a smaller editor", "choiceBText", QString(), 2, true},
        {"choice 1 to its most lines", "choiceAText", manyLines.join('\n'), 4, true},
        {"choice 4 to its most lines", "choiceDText", manyLines.join('\n'), 4, false},
        {"the question to its most lines", "questionText", manyLines.join('\n'), 8, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MCustomQuestionGenerator set;
        MCustomQuestionOptions* editor = set.getDialog();
        ASSERT_NE(editor, nullptr);
        // Read before the editor is shown, because showing it starts the sizing that may change
        // this.
        const QSize given = editor->size();
        editor->show();
        auto* grower = qobject_cast<MResizingPlainTextEdit*>(box(*editor, row.grows));
        ASSERT_NE(grower, nullptr);
        ASSERT_TRUE(vnWaitUntil([&] { return editor->isSized(); })) << "the editor was never sized";
        // The size it is given where this machine's fonts let it be that small; a smaller one is at its
        // smallest height and half way down to its smallest width. The smallest is read once the layout has
        // taken in what was shown last.
        QCoreApplication::sendPostedEvents();
        editor->layout()->activate();
        const QSize smallest = editor->minimumSizeHint();
        // Takes the larger value in each direction, so the opening size is never below the
        // smallest one.
        const QSize opening = given.expandedTo(smallest);
        // With a smallest size of 600 x 500 and an opening width of 800, the smaller editor
        // becomes 700 x 500.
        const QSize wanted =
            row.smaller ? QSize((smallest.width() + opening.width()) / 2, smallest.height()) : opening;
        editor->resize(wanted);
        // A resize may take effect only later. The smallest size is checked too, because the
        // wanted size was worked out from it and would be wrong if it had changed.
        ASSERT_TRUE(vnWaitUntil([&] {
            return editor->size() == wanted && editor->minimumSizeHint() == smallest;
        })) << "the editor never took its size "
            << wanted.width() << " x " << wanted.height() << ", it is " << editor->width() << " x "
            << editor->height();
        // Pending layout work is done before the places are recorded, so any later difference
        // comes from the typing.
        QCoreApplication::sendPostedEvents();
        const QMap<QString, QRect> before = boxPlaces(*editor);
        ASSERT_EQ(before.size(), 7);

        grower->setFocus();
        grower->insertPlainText(row.text.isEmpty() ? editorTextWrappingOnce(*grower) : row.text);
        // The box grows through the event loop, so the test waits. The height is compared with the
        // hint as well, since the line count alone could be right before the box has its final
        // size.
        EXPECT_TRUE(vnWaitUntil([&] {
            return grower->shownLines() == row.lines && grower->height() == grower->sizeHint().height();
        })) << "the box never grew to "
            << row.lines << " lines: " << grower->shownLines() << " shown, " << grower->height()
            << " pixels tall for " << grower->sizeHint().height();
        EXPECT_GT(grower->height(), before.value(QString::fromLatin1(row.grows)).height());
        const QMap<QString, QRect> after = boxPlaces(*editor);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            // The growing box may change its size but must keep its top left corner; the others
            // have to keep both place and size.
            if (it.key() == QLatin1String(row.grows)) {
                EXPECT_EQ(after.value(it.key()).topLeft(), it.value().topLeft()) << "the growing box moved";
                continue;
            }
            EXPECT_EQ(after.value(it.key()), it.value()) << "moved or resized while another box grew";
            // The teacher's next click where this box stood.
            QWidget* hit = editor->childAt(it.value().center());
            // childAt returns the innermost widget, which in a text box is its viewport and not
            // the box itself, so the parent's name counts as well.
            EXPECT_TRUE(hit &&
                        (hit->objectName() == it.key() || hit->parentWidget()->objectName() == it.key()))
                << "a click where it stood lands in " << (hit ? hit->objectName().toStdString() : "nothing");
        }
        if (row.smaller && QLatin1String(row.grows) == QLatin1String("choiceAText")) {
            QDir dir(vnArtefactFolder());
            dir.mkpath(QStringLiteral("customquestions-pictures"));
            editor->grab().save(dir.filePath(QStringLiteral("customquestions-pictures/grown-choice.png")));
        }
        editor->hide();
    }
}

// Add & Continue: the editor of the next set, a copy of this one with its long choice, opens where the
// teacher had this one and at its size, not where its own texts would fit it.
TEST(MCustomQuestionOptionsTest, TheNextSetsEditorOpensWhereTheLastOneStood)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = set.getDialog();
    ASSERT_NE(editor, nullptr);
    // Offers the continue button that is clicked further down.
    editor->m_showContinueButton = 1;
    editor->show();
    ASSERT_TRUE(vnWaitUntil([&] { return editor->isSized(); })) << "the editor was never sized";
    box(*editor, "choiceBText")
        ->setPlainText(QStringLiteral("[6sqrt(2) + 25sqrt(2)] and on, past its width"));
    // Moved by 7 and 30 pixels, so the place differs from the one the editor opened at by itself.
    const QRect placed = editor->geometry().translated(7, 30);
    editor->setGeometry(placed);
    ASSERT_TRUE(vnWaitUntil([&] { return editor->geometry() == placed; })) << "the editor never moved";
    // The click closes the editor with a result of its own, which tells this way out from a plain
    // OK or cancel.
    editor->findChild<QPushButton*>(QStringLiteral("addContinue"))->click();
    EXPECT_EQ(editor->result(), MQueryOptions::addAndContinueResult);

    // The copy is a new object that the test owns, and it has an editor of its own.
    std::unique_ptr<MCustomQuestionGenerator> next(static_cast<MCustomQuestionGenerator*>(copyObject(&set)));
    ASSERT_NE(next, nullptr);
    MCustomQuestionOptions* nextEditor = next->getDialog();
    ASSERT_NE(nextEditor, nullptr);
    nextEditor->show();
    // The geometry is compared only once sizing is finished, because fitting the window to its own
    // texts is the step that could override the place it took over.
    ASSERT_TRUE(vnWaitUntil([&] { return nextEditor->isSized(); })) << "the next editor was never sized";
    EXPECT_EQ(nextEditor->geometry(), placed);
    nextEditor->hide();
}
