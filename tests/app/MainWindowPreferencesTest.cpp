// Every preference takes effect when OK in the preferences dialog redraws the pages: the page then shows
// what a restart would show (the same document opened afresh under the new preferences), or the next
// generated set follows it, or the next new assignment.
#include "app/AppTestSupport.h"

#include "document/MExpQuestion.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "preferences/MPreferencesDlg.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "views/MScreenAssignment.h"
#include "views/MScreenPage.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace {

using PreferencesRedrawTest = MainWindowFixture;

// Picks the check a row gets: thePage wants a changed first page, while the other two want that
// page unchanged and the change seen in something made afterwards.
enum class PreferenceReaches
{
    thePage,
    theNextSet,
    theNextAssignment,
};

// One row of the test. A row must supply the predicate its reaches value calls, since calling an
// empty std::function throws; the other predicate may stay empty.
struct PreferenceChange
{
    const char* name;
    std::function<void(MPreferencesDlg&)> change;
    PreferenceReaches reaches;
    // For the next set or assignment: whether it follows the changed preference.
    std::function<bool(MQuestion&)> nextQuestionFollows;
    std::function<bool(MDocument&)> nextAssignmentFollows;
};

// Finds a control by its object name. A missing one is reported without ending the test, and null
// is returned, so the callers check before use.
template <typename Control>
Control* preferenceControl(MPreferencesDlg& dialog, const char* name)
{
    auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// A click toggles a check box, so a row such as "page numbers off" depends on the box being
// checked when the dialog opens. A radio button is simply selected.
void clickPreference(MPreferencesDlg& dialog, const char* name)
{
    if (auto* button = preferenceControl<QAbstractButton>(dialog, name))
        button->click();
}

// Choosing the index already current changes nothing and emits no change signal, so a row has to
// name an index other than the one the dialog opens with.
void choosePreference(MPreferencesDlg& dialog, const char* name, int index)
{
    if (auto* combo = preferenceControl<QComboBox>(dialog, name))
        combo->setCurrentIndex(index);
}

void typePreference(MPreferencesDlg& dialog, const char* name, const QString& text)
{
    if (auto* edit = preferenceControl<QLineEdit>(dialog, name)) {
        edit->setText(text);
        // QLineEdit emits textEdited for a user's typing but not for setText, so it is emitted by
        // hand for whatever listens to edits.
        Q_EMIT edit->textEdited(text);
    }
}

// A question whose text holds every notation the preferences choose and whose figure is stroked.
MQuestion* notationAndDiagramQuestion()
{
    // The cast is unchecked: it relies on makeTestQuestion returning an MExpQuestion for these
    // arguments.
    auto* question = static_cast<MExpQuestion*>(makeTestQuestion(1, 7));
    MMathList text(MMathObject("Find "));
    // The greatest integer rows act on this expression, the combinations row on comb(n,2) and the
    // arrows row on the vector v.
    text.append(MMathObject(MExpression("int(x+1)"), 0));
    text.append(MMathObject(", "));
    text.append(MMathObject(MExpression("comb(n,2)"), 0));
    text.append(MMathObject(" and "));
    text.append(MMathObject(MExpression(MVectorVar('v', nullptr)), 0));
    text.append(MMathObject("."));
    question->setQuestion(text);
    auto* figure = new MShape(CString("diagram"));
    figure->addElement(MSimpleLineSegment(0, 0, 2000, 600, CString("side")));
    figure->addElement(MSimpleLineSegment(2000, 600, 400, 1400, CString("other side")));
    question->setWorkShape(figure);
    question->doAlwaysShowWorkShape(1);
    return question;
}

QImage firstPageShown(MainWindow& window)
{
    MScreenPage* page = window.assignmentView()->page(1);
    EXPECT_NE(page, nullptr);
    // Without a page the result is a null image. Two null images compare equal, so the missing
    // page is reported by the check above and not by the comparison.
    return page ? page->pageImage().toImage() : QImage();
}

} // namespace

// Each row starts from the same state, records the first page, a generated question and a new
// document, then changes one preference through the real dialog and compares. The baselines made
// before the dialog show that a predicate is false under the old preference, so a true result
// afterwards comes from the change.
TEST_F(PreferencesRedrawTest, EveryPreferenceTakesEffectWhenOkRedrawsThePages)
{
    // Trailing fields left out become empty functions. The A4 row passes nullptr for the question
    // predicate to reach the document predicate after it.
    const QList<PreferenceChange> rows = {
        {"page numbers off", [](MPreferencesDlg& d) { clickPreference(d, "printPageNumbers"); },
         PreferenceReaches::thePage},
        {"bolder lines", [](MPreferencesDlg& d) { choosePreference(d, "lineBoldness", 1); },
         PreferenceReaches::thePage},
        {"boldest lines", [](MPreferencesDlg& d) { choosePreference(d, "lineBoldness", 2); },
         PreferenceReaches::thePage},
        {"dark colour scheme", [](MPreferencesDlg& d) { choosePreference(d, "colorSchemeCombo", 2); },
         PreferenceReaches::thePage},
        {"default title", [](MPreferencesDlg& d) { typePreference(d, "titleLineEdit", "Unit Quiz"); },
         PreferenceReaches::thePage},
        {"no period line", [](MPreferencesDlg& d) { clickPreference(d, "showPeriodLine"); },
         PreferenceReaches::thePage},
        {"no version number", [](MPreferencesDlg& d) { clickPreference(d, "showVersionNumber"); },
         PreferenceReaches::thePage},
        {"additional line", [](MPreferencesDlg& d) { typePreference(d, "additionalLineEdit", "Class"); },
         PreferenceReaches::thePage},
        {"three choices", [](MPreferencesDlg& d) { choosePreference(d, "numChoices", 1); },
         PreferenceReaches::thePage},
        {"two sets of letters", [](MPreferencesDlg& d) { choosePreference(d, "letterChoices", 4); },
         PreferenceReaches::thePage},
        {"none of these always", [](MPreferencesDlg& d) { choosePreference(d, "noneOfThese", 2); },
         PreferenceReaches::theNextSet, [](MQuestion& q) { return q.m_noneOfTheseIndex >= 0; }},
        {"tight layout", [](MPreferencesDlg& d) { clickPreference(d, "tight"); }, PreferenceReaches::thePage},
        {"greatest integer in brackets", [](MPreferencesDlg& d) { clickPreference(d, "bracket"); },
         PreferenceReaches::thePage},
        {"greatest integer in hollow brackets", [](MPreferencesDlg& d) { clickPreference(d, "hollow"); },
         PreferenceReaches::thePage},
        {"combinations as a function", [](MPreferencesDlg& d) { clickPreference(d, "combFunction"); },
         PreferenceReaches::thePage},
        {"vectors with arrows", [](MPreferencesDlg& d) { clickPreference(d, "vectArrow"); },
         PreferenceReaches::thePage},
        {"metric units", [](MPreferencesDlg& d) { clickPreference(d, "radioButtonUnitsMetric"); },
         PreferenceReaches::theNextSet, [](MQuestion& q) { return q.m_unitPreference == MUnits::metric; }},
        {"prefer x", [](MPreferencesDlg& d) { clickPreference(d, "radioButtonPreferX"); },
         PreferenceReaches::theNextSet,
         [](MQuestion& q) { return q.m_variablePreference == MVariablePreference::preferX; }},
        {"A4 paper", [](MPreferencesDlg& d) { choosePreference(d, "paperSize", 1); },
         PreferenceReaches::theNextAssignment, nullptr,
         [](MDocument& d) { return d.getPageSizeId() == QPageSize::A4; }},
    };
    QAction* preferences = window->findChild<QAction*>(QStringLiteral("actionPreferences"));
    ASSERT_NE(preferences, nullptr);
    for (const PreferenceChange& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what an earlier row's accepted dialog may have stored, then initialises the
        // preferences and after them the document, whose heading is taken from the preferences. In
        // another order a row could start with its predecessor's values.
        vnClearTestSettings();
        g.preferences().init();
        // The stored value and the applied scheme are set together, so the dialog opens on the
        // scheme the pages are drawn in.
        g.preferences().m_colorScheme = 1;
        g.applyColorSchemePreference(1);
        document().init();
        document().setHeading(g.preferences().getHeading());
        // Two sets of one question under directions of their own, which a tight layout puts side by side.
        addTestSet(1)->m_directions = "Simplify.";
        addTestSet(1)->m_directions = "Evaluate.";
        MGenerator* set = addTestSet(40);
        // Put at the head because only page 1 is compared: at the tail it would follow the set's
        // 40 other questions and could fall on a later page. The set now has 41 questions, the
        // document 43.
        set->m_questionList.AddHead(notationAndDiagramQuestion());
        document().renumberGenerators();
        document().setModifiedFlag(true);
        ASSERT_GE(window->assignmentView()->pageCount(), 2) << "page numbers show from two pages on";
        const QImage before = firstPageShown(*window);
        // Generated under the old preferences. It is used by the theNextSet rows, as newBefore is
        // by the theNextAssignment row.
        std::unique_ptr<MQuestion> questionBefore(TestTopicGenerator().safeGenerate());
        MDocument newBefore;
        newBefore.init();

        // Runs while trigger() below is blocked in the dialog, so it must be in place first.
        // Capturing row by reference is fine, as answers ends with this pass of the loop.
        ModalAnswers answers({[&row](QWidget* dialog) {
            auto* prefs = qobject_cast<MPreferencesDlg*>(dialog);
            ASSERT_NE(prefs, nullptr);
            row.change(*prefs);
            prefs->accept();
        }});
        preferences->trigger();
        ASSERT_EQ(answers.answered, 1);

        // Read straight after trigger() returns, with no wait, so the redraw has to be done by the
        // time the dialog's command ends.
        const QImage after = firstPageShown(*window);
        switch (row.reaches) {
        case PreferenceReaches::thePage: {
            EXPECT_FALSE(after == before) << "the redrawn page shows the change";
            QByteArray bytes;
            // The document is saved to memory and opened again from those bytes, then the view is
            // told to rebuild. A preference that reached the redraw but not an opened document, or
            // the reverse, would make the two images differ.
            ASSERT_TRUE(document().saveToBuffer(bytes));
            ASSERT_TRUE(document().open(bytes));
            window->assignmentView()->docChanged();
            EXPECT_TRUE(after == firstPageShown(*window)) << "as the same document opened afresh shows it";
            break;
        }
        case PreferenceReaches::theNextSet: {
            EXPECT_TRUE(after == before) << "the sets shown keep their questions";
            ASSERT_NE(questionBefore, nullptr);
            // The old question must fail the predicate; otherwise the check on the next one would
            // pass without the preference having any effect.
            EXPECT_FALSE(row.nextQuestionFollows(*questionBefore));
            std::unique_ptr<MQuestion> next(TestTopicGenerator().safeGenerate());
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(row.nextQuestionFollows(*next));
            break;
        }
        case PreferenceReaches::theNextAssignment: {
            EXPECT_TRUE(after == before) << "the open assignment keeps its page settings";
            EXPECT_FALSE(row.nextAssignmentFollows(newBefore));
            // Made after the dialog closed, so its init() runs under the new preference, while
            // newBefore was initialised under the old one.
            MDocument next;
            next.init();
            EXPECT_TRUE(row.nextAssignmentFollows(next));
            break;
        }
        }
    }
    // The rows leave a colour scheme applied, so scheme 0 is applied before the test ends.
    g.applyColorSchemePreference(0);
}
