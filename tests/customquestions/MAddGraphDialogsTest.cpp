/*
 * Drives the dialogs that add a graph to a question or to an answer choice, and the editor that
 * opens them. Clicks and typed text go into a dialog's working copy, which feeds the previews; a
 * getter returns the result, and the editor takes it over only when the dialog was accepted. The
 * size unit lives in QSettings and is shared by both dialogs, so tests that depend on it set it
 * before creating one. The last test takes the same path through the form model, without Qt
 * widgets.
 */
#include "customquestions/MAddGraphToChoiceDlg.h"
#include "customquestions/MAddGraphToQuestionDlg.h"
#include "customquestions/MCustomQuestionGenerator.h"
#include "customquestions/MCustomQuestionOptions.h"
#include "customquestions/MUserGraphElementListWidget.h"
#include "customquestions/MUserGraphElementWidget.h"

#include "TestSupport.h"
#include "VnUi_MAddGraphToChoiceDlg.h"
#include "VnUi_MAddGraphToQuestionDlg.h"
#include "dialogs/MMathListWidget.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// What a preview shows, line by line: 'T' text, 'G' graph, ' ' blank; a lone graph is "G".
QString previewShape(const MMathListWidget* preview)
{
    const MMathList& list = preview->list();
    // An unexpected structure gives "?", so the comparison in the test fails with a readable value
    // instead of following a null pointer.
    if (list.count() != 1 || !list[0])
        return QStringLiteral("?");
    if (list[0]->getFigure())
        return QStringLiteral("G");
    // Without a vertical list the preview is a single object, and the shape is one letter.
    // Otherwise the first object of each line gives its letter, so text, blank line and graph read
    // "T G".
    const MVerticalList* lines = list[0]->getVerticalList();
    if (!lines)
        return list[0]->isString(CString(" "), 1) ? QStringLiteral(" ") : QStringLiteral("T");
    QString shape;
    for (int i = 0; i < lines->count(); ++i) {
        const MMathList* line = (*lines)[i];
        const MMathObject* object = line && line->count() ? (*line)[0] : nullptr;
        shape += !object                             ? QStringLiteral("?")
                 : object->getFigure()               ? QStringLiteral("G")
                 : object->isString(CString(" "), 1) ? QStringLiteral(" ")
                                                     : QStringLiteral("T");
    }
    return shape;
}

// The name must be that of an existing button, as the result of findChild is used unchecked. Qt
// ignores click() on a disabled button, so a test must first bring the dialog into a mode where
// the button is enabled. The word template is needed in the call because Dialog is a template
// parameter.
template <class Dialog>
void click(Dialog& dialog, const char* name)
{
    dialog.template findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

void saveArtefact(QWidget& widget, const char* name)
{
    QDir dir(vnArtefactFolder());
    // QImage and QPixmap don't create folders when saving, so the folder has to exist first.
    dir.mkpath(QStringLiteral("customquestions-pictures"));
    EXPECT_TRUE(
        widget.grab().save(dir.filePath(QStringLiteral("customquestions-pictures/%1.png").arg(name))));
}

// Ends the next modal dialog with the given result once it runs.
void answerNextDialog(int result, const std::function<void(QDialog*)>& before = {})
{
    // Must be called before the code that opens the dialog, because that code blocks until the
    // dialog ends. The timer then fires inside the dialog's own event loop. The lambda holds
    // copies, since this function has long returned by then.
    QTimer::singleShot(0, [result, before] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Edits go first; done() ends the dialog, and the opener then reads what they left.
        if (before)
            before(dialog);
        dialog->done(result);
    });
}

} // namespace

TEST(MAddGraphDialogsTest, QuestionGraphModesEnableAndPreview)
{
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
    MAddGraphToQuestionDlg dialog;
    auto* form = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Graph"));
    EXPECT_TRUE(form->partOfQuestion->isChecked());
    EXPECT_TRUE(form->below->isChecked());
    EXPECT_TRUE(form->always->isChecked());
    // While the graph is part of the question, the work shape options and the answer rows have no
    // effect and are disabled. They keep their checked state.
    EXPECT_FALSE(form->always->isEnabled());
    EXPECT_FALSE(form->freeResponseOnly->isEnabled());
    EXPECT_FALSE(dialog.answerRows()->isEnabled());
    EXPECT_FALSE(form->answerElementsLabel->isEnabled());
    // Index 0 is the preview of the question, index 1 that of the answer, which stays blank in
    // this mode.
    const QList<MMathListWidget*> previews = dialog.vnPreviews();
    EXPECT_EQ(previewShape(previews[0]), QStringLiteral("T G"));
    EXPECT_EQ(previewShape(previews[1]), QStringLiteral(" "));

    click(dialog, "above");
    EXPECT_EQ(dialog.workingCopy().placeBelow, 0);
    EXPECT_EQ(previewShape(previews[0]), QStringLiteral("G T"));
    EXPECT_EQ(previewShape(previews[1]), QStringLiteral(" "));

    click(dialog, "workShape");
    EXPECT_EQ(dialog.workingCopy().mode, 0);
    EXPECT_TRUE(form->freeResponseOnly->isEnabled());
    EXPECT_TRUE(dialog.answerRows()->isEnabled());
    // The placement is disabled here but not cleared, so "above" is still chosen when the user
    // goes back to the other mode.
    EXPECT_FALSE(form->above->isEnabled());
    EXPECT_TRUE(form->above->isChecked());
    // On the work shape the text always comes first; the answer preview draws both command lists.
    EXPECT_EQ(previewShape(previews[0]), QStringLiteral("T G"));
    EXPECT_EQ(previewShape(previews[1]), QStringLiteral("G"));
    click(dialog, "freeResponseOnly");
    EXPECT_EQ(dialog.workingCopy().alwaysShowWorkShape, 0);
    saveArtefact(dialog, "question-graph-dialog");

    click(dialog, "partOfQuestion");
    EXPECT_EQ(dialog.workingCopy().mode, 1);
    // The mode returns to 1, yet the free response setting made in between is kept.
    EXPECT_EQ(dialog.workingCopy().alwaysShowWorkShape, 0);
    EXPECT_FALSE(dialog.answerRows()->isEnabled());
}

// A disabled "Add another" must not look like a link: no pixel of it is in the link colour.
TEST(MAddGraphDialogsTest, DisabledAddAnotherLinkDoesNotLookClickable)
{
    MAddGraphToQuestionDlg dialog;
    auto* link = dialog.answerRows()->findChild<QLabel*>(QStringLiteral("addQuestionElement"));
    ASSERT_TRUE(link);
    const auto linkColouredPixels = [&] {
        const QImage image = link->grab().toImage();
        // Takes the active colour even while the label is disabled, because the question is
        // whether it still looks like a link that works.
        const QColor linkColour = link->palette().color(QPalette::Active, QPalette::Link);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The differences of the three channels are added up, and less than 60 counts as
                // link colour: 20 + 20 + 19 = 59 does, 20 + 20 + 20 does not. This tolerance also
                // catches glyph edges slightly blended with the background.
                const int distance = std::abs(pixel.red() - linkColour.red()) +
                                     std::abs(pixel.green() - linkColour.green()) +
                                     std::abs(pixel.blue() - linkColour.blue());
                count += distance < 60 ? 1 : 0;
            }
        }
        return count;
    };
    // Neither coloured nor underlined: no anchor is left while disabled.
    const auto isLink = [&] { return link->text().contains(QStringLiteral("<a ")); };
    ASSERT_FALSE(dialog.answerRows()->isEnabled());
    EXPECT_EQ(linkColouredPixels(), 0);
    EXPECT_FALSE(isLink());
    click(dialog, "workShape");
    ASSERT_TRUE(link->isEnabled());
    // The count for the enabled link proves that the measurement finds the colour at all;
    // otherwise the zeros would mean nothing.
    EXPECT_GT(linkColouredPixels(), 0);
    EXPECT_TRUE(isLink());
    // Disabling it a second time shows that the link markup is taken away again, not just missing
    // at the start.
    click(dialog, "partOfQuestion");
    EXPECT_EQ(linkColouredPixels(), 0);
    EXPECT_FALSE(isLink());
    // The accessible name stays plain text, whichever markup the label carries.
    EXPECT_EQ(link->accessibleName(), QStringLiteral("Add another"));
}

TEST(MAddGraphDialogsTest, QuestionGraphLoadsAndReturnsRows)
{
    // Every value set here differs from what a new dialog shows, or is checked by number below, so
    // a field lost on the way in or out is noticed.
    MUserQuestionGraph three;
    three.mode = 0;
    three.alwaysShowWorkShape = 0;
    for (const char* text : {"circle(0, 0, 2)", "y = x", "(1, 1)"})
        three.questionElements.add(new MUserGraphElement(text, 0xaa0000, 1.0, ""));
    three.answerElements.add(new MUserGraphElement("y = -x", 0x0000ff, 1.5, ""));
    // The order is x from -3 to 3, then y from -4 to 4; the checks below read back the first and
    // the last.
    three.graphSettings.setLogicalSize(-3, 3, -4, 4);

    MAddGraphToQuestionDlg dialog;
    dialog.setQuestionGraphSettings(three);
    EXPECT_TRUE(dialog.form()->workShape->isChecked());
    EXPECT_TRUE(dialog.form()->freeResponseOnly->isChecked());
    EXPECT_EQ(dialog.questionRows()->rows().size(), 3);
    EXPECT_EQ(dialog.form()->xMin->value(), -3);

    MUserQuestionGraph result = dialog.getQuestionGraphSettings();
    EXPECT_EQ(result.questionElements.count(), 3);
    EXPECT_EQ(result.questionElements.getAt(2)->m_text, CString("(1, 1)"));
    // One answer command in two rows: the blank row comes back too.
    ASSERT_EQ(result.answerElements.count(), 2);
    EXPECT_EQ(result.answerElements.getAt(0)->m_text, CString("y = -x"));
    EXPECT_DOUBLE_EQ(result.answerElements.getAt(0)->m_thicknessFactor, 1.5);
    EXPECT_TRUE(result.answerElements.getAt(1)->m_text.IsEmpty());
    EXPECT_EQ(result.graphSettings.yMax, 4);

    // A bad command shows its warning after the redraw.
    dialog.questionRows()
        ->rows()[0]
        ->findChild<QLineEdit*>(QStringLiteral("text"))
        ->setText(QStringLiteral("circle("));
    // The unclosed "circle(" is judged within setText, as the test runs no event loop before
    // asking.
    EXPECT_TRUE(dialog.questionRows()->rows()[0]->showsWarning());
}

TEST(MAddGraphDialogsTest, SizeUnitIsSharedAndResetUsesTheDialogsStandardSize)
{
    struct Row
    {
        const char* name;
        int units;
        double shown;
    };
    // The standard width of this dialog is 2 inches, and 2 * 2.54 = 5.08 centimetres.
    for (const Row& row : {Row{"inches", 0, 2.0}, Row{"centimetres", 1, 5.08}}) {
        SCOPED_TRACE(row.name);
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), row.units);
        MAddGraphToQuestionDlg dialog;
        EXPECT_EQ(dialog.form()->physicalUnits->currentIndex(), row.units);
        // Changes the size first, so that the reset has something to undo.
        click(dialog, "bigger");
        click(dialog, "resetPhysicalSize");
        EXPECT_NEAR(dialog.form()->physicalWidth->valueF(), row.shown, 1e-9);
    }
    // No unit has this index. The dialog must fall back to 0, inches, rather than show an empty
    // choice.
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 7);
    {
        MAddGraphToChoiceDlg dialog;
        EXPECT_EQ(dialog.form()->physicalUnits->currentIndex(), 0);
        click(dialog, "resetPhysicalSize");
        EXPECT_NEAR(dialog.form()->physicalWidth->valueF(), 1.3, 1e-9);
        // The record keeps the width in twentieths of a point, 1440 to the inch: 1.3 * 1440 =
        // 1872. The unit affects only what is shown.
        EXPECT_NEAR(dialog.workingCopy().graphSettings.width, 1872, 1e-6);
        dialog.form()->physicalUnits->setCurrentIndex(1);
        // 1.3 inches are 3.302 centimetres, and the field rounds to two decimals; the small
        // tolerance would reject 3.302.
        EXPECT_NEAR(dialog.form()->physicalWidth->valueF(), 3.30, 1e-9);
        dialog.reject();
    }
    // Closing stores the unit whether accepted or not.
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/MarginUnits")).toInt(), 1);
    // The setting outlives this test, so inches are put back for those that run later.
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
}

TEST(MAddGraphDialogsTest, ChoiceGraphPlacementRowsAndResult)
{
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
    MAddGraphToChoiceDlg dialog;
    EXPECT_TRUE(dialog.form()->below->isChecked());
    ASSERT_EQ(dialog.vnPreviews().size(), 1);
    MMathListWidget* preview = dialog.vnPreviews()[0];
    EXPECT_EQ(previewShape(preview), QStringLiteral("T G"));

    MUserChoiceGraph loaded;
    // A new dialog places the graph below, so loading 0 must move both the button and the preview.
    loaded.placeBelow = 0;
    loaded.elements.add(new MUserGraphElement("y = 2", 0x00ff00, 0.65, ""));
    dialog.setChoiceGraphSettings(loaded);
    EXPECT_TRUE(dialog.form()->above->isChecked());
    EXPECT_EQ(previewShape(preview), QStringLiteral("G T"));
    click(dialog, "below");
    EXPECT_EQ(dialog.workingCopy().placeBelow, 1);
    EXPECT_EQ(previewShape(preview), QStringLiteral("T G"));
    // Clicking the button that is already chosen must leave the placement as it is, not toggle it.
    click(dialog, "below");
    EXPECT_EQ(dialog.workingCopy().placeBelow, 1);

    dialog.rows()->addElementWidget();
    // An added row starts in the standard red and does not copy the green of the loaded row.
    EXPECT_EQ(dialog.rows()->rows().last()->graphElement().m_colour, 0xaa0000u);
    const MUserChoiceGraph result = dialog.getChoiceGraphSettings();
    // One loaded command, the blank row shown with it and the row just added make three; blank
    // rows are returned too.
    ASSERT_EQ(result.elements.count(), 3);
    EXPECT_EQ(result.elements.getAt(0)->m_colour, 0x00ff00u);
    EXPECT_DOUBLE_EQ(result.elements.getAt(0)->m_thicknessFactor, 0.65);
    saveArtefact(dialog, "choice-graph-dialog");
}

TEST(MAddGraphDialogsTest, EditorTakesTheGraphOnOkOnly)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = set.getDialog();
    editor->openHeadless();
    // The graph has to be switched on for choice B before its settings button is enabled.
    editor->findChild<QToolButton*>(QStringLiteral("choiceBHasGraph"))->click();
    ASSERT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("choiceBConfigGraph"))->isEnabled());
    // Choice B is index 1. This copy is what the cancelled round is compared with.
    const MUserChoiceGraph before = editor->wrongChoiceGraphs[1];

    const auto edit = [](QDialog* dialog) {
        auto* choice = qobject_cast<MAddGraphToChoiceDlg*>(dialog);
        // ASSERT_NE returns from this lambda only, and it compiles here because the lambda returns
        // void. The dialog is still ended afterwards by answerNextDialog.
        ASSERT_NE(choice, nullptr);
        choice->findChild<QRadioButton*>(QStringLiteral("above"))->click();
        choice->rows()
            ->rows()[0]
            ->findChild<QLineEdit*>(QStringLiteral("text"))
            ->setText(QStringLiteral("y = 3"));
    };
    // Both rounds make the same edits and differ only in the result, so whatever changes in the
    // second one comes from accepting. The timer is set before the slot is called, as the slot
    // returns only after the dialog has ended.
    answerNextDialog(QDialog::Rejected, edit);
    editor->on_choiceBConfigGraph_clicked();
    EXPECT_EQ(editor->wrongChoiceGraphs[1].placeBelow, before.placeBelow);
    EXPECT_EQ(editor->wrongChoiceGraphs[1].elements.count(), before.elements.count());

    answerNextDialog(QDialog::Accepted, edit);
    editor->on_choiceBConfigGraph_clicked();
    EXPECT_EQ(editor->wrongChoiceGraphs[1].placeBelow, 0);
    // Guards the getAt(0) below, which needs at least one element.
    ASSERT_GE(editor->wrongChoiceGraphs[1].elements.count(), 1);
    EXPECT_EQ(editor->wrongChoiceGraphs[1].elements.getAt(0)->m_text, CString("y = 3"));

    answerNextDialog(QDialog::Accepted, [](QDialog* dialog) {
        auto* question = qobject_cast<MAddGraphToQuestionDlg*>(dialog);
        ASSERT_NE(question, nullptr);
        question->findChild<QRadioButton*>(QStringLiteral("workShape"))->click();
    });
    editor->on_configGraph_clicked();
    EXPECT_EQ(editor->questionGraph.mode, 0);
}

TEST(MAddGraphDialogsTest, TheButtonBoxAcceptsAndRejects)
{
    struct Row
    {
        const char* name;
        QDialogButtonBox::StandardButton button;
        int result;
    };
    for (const Row& row : {Row{"ok", QDialogButtonBox::Ok, QDialog::Accepted},
                           Row{"cancel", QDialogButtonBox::Cancel, QDialog::Rejected}}) {
        SCOPED_TRACE(row.name);
        MAddGraphToQuestionDlg question;
        // The dialog is never run; clicking the button is enough to set its result.
        question.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(row.button)->click();
        EXPECT_EQ(question.result(), row.result);
        MAddGraphToChoiceDlg choice;
        choice.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(row.button)->click();
        EXPECT_EQ(choice.result(), row.result);
    }
}

TEST(MAddGraphDialogsTest, FormModelNoticesReachTheRecord)
{
    // In this mode the form exists as a description without Qt widgets behind it, which the null
    // boundWidget confirms.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MAddGraphToQuestionDlg question;
        auto* form = question.form();
        EXPECT_EQ(form->workShape->boundWidget(), nullptr);
        form->workShape->setChecked(true);
        // With no widget to send a signal, the test changes the model and then reports the change
        // itself. The dialog answers as it would to a click: it updates the record and what is
        // enabled.
        question.vnWidgetChanged(form->workShape, false);
        EXPECT_EQ(question.workingCopy().mode, 0);
        EXPECT_TRUE(form->always->isEnabled());
        EXPECT_FALSE(form->above->isEnabled());
        form->freeResponseOnly->setChecked(true);
        question.vnWidgetChanged(form->freeResponseOnly, false);
        EXPECT_EQ(question.workingCopy().alwaysShowWorkShape, 0);
        // The return value tells whether the dialog took the menu choice. Preset 2 sets the
        // largest x to 180, while labelAxes has no menu entries to offer and gives false.
        EXPECT_TRUE(question.vnMenuTriggered(form->logicalSizePresets, 2));
        EXPECT_EQ(question.workingCopy().graphSettings.xMax, 180);
        EXPECT_FALSE(question.vnMenuTriggered(form->labelAxes, 2));

        MAddGraphToChoiceDlg choice;
        choice.form()->above->setChecked(true);
        choice.vnWidgetChanged(choice.form()->above, false);
        EXPECT_EQ(choice.workingCopy().placeBelow, 0);
        // Rows are nested forms, so the text field is looked up inside the list of elements, not
        // in the dialog's own form.
        VnWidget* rowText =
            choice.form()->form.find(QStringLiteral("graphElements"))->findByName(QStringLiteral("text"));
        ASSERT_NE(rowText, nullptr);
        rowText->setText(QStringLiteral("y = 1"));
        choice.vnWidgetChanged(rowText, false);
        EXPECT_EQ(choice.getChoiceGraphSettings().elements.getAt(0)->m_text, CString("y = 1"));
    }
    // The mode is global and would affect every later test. The inner block has already destroyed
    // both dialogs, so none of them lives through the switch.
    vn_setUiMode(VnUiQtWidgets);
}
