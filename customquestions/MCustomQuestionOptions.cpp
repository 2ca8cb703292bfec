/*
 * Runs the editor for a typed question. The constructor wires up the form, DoDataExchange moves
 * values between its widgets and the content fields, and optionsChanged then checks those fields
 * and shows notices above the preview about lines too wide for their column and wrong choices that
 * will not print. The graph buttons open dialogs whose result replaces a graph record on OK. The
 * widget arrays from graphToggles, configureButtons and textBoxes are matched by index, so their
 * order must be kept the same throughout.
 */
#include "customquestions/MCustomQuestionOptions.h"

#include "VnUi_MCustomQuestionOptions.h"
#include "customquestions/MAddGraphToChoiceDlg.h"
#include "customquestions/MAddGraphToQuestionDlg.h"
#include "customquestions/MCustomQuestionGenerator.h"
#include "customquestions/MMathTextSyntaxHighlighter.h"
#include "customquestions/MResizingPlainTextEdit.h"
#include "dialogs/exchange/MDataExchange.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/shell/MBiggerIconProxyStyle.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MHelpDlg.h"
#include "document/shell/MSystemWatcher.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QStringList>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

#include <algorithm>

MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent)
    : MQueryOptions(parent)
    , formObject(new VnUi::Common::MCustomQuestionOptions)
    , paletteWatcher(new MSystemWatcher(this, this))
{
    initCommonResources();
    formObject->setupUi(this);
    setNumExamples(1);

    // The last theme is remembered so that a palette change that does not switch between light and
    // dark leaves the menu icons alone.
    darkTheme = g.useDarkTheme();
    connect(paletteWatcher, &MSystemWatcher::paletteChanged, this, [this] {
        const bool dark = g.useDarkTheme();
        if (dark == darkTheme)
            return;
        darkTheme = dark;
        refreshMenuIcons();
    });
    m_ProxyStyle->setAppPointer(qApp);

    if (auto* question = qobject_cast<MResizingPlainTextEdit*>(formObject->questionText->boundWidget())) {
        question->setMaxNumLines(8);
        question->setMinNumLines(5);
    }

    const QSize toolbarIcons = g.preferences().getToolbarIconSize();
    // Both sides must be under 32 for the small icons: 24 by 24 gives 16, while 24 by 32 gives 24.
    const int iconSide = toolbarIcons.width() < 32 && toolbarIcons.height() < 32 ? 16 : 24;
    for (VnWidget* button : graphToggles())
        button->setIconSize(iconSide, iconSide);
    for (VnWidget* button : configureButtons())
        button->setIconSize(iconSide, iconSide);

    // The filter lets eventFilter see when a text box loses the focus, which is how
    // insertMathAction knows where to insert.
    for (VnWidget* box : textBoxes()) {
        if (QWidget* widget = box->boundWidget())
            widget->installEventFilter(this);
    }
    const std::array<VnWidget*, 6> toggles = graphToggles();
    const std::array<VnWidget*, 6> configure = configureButtons();
    if (formObject->addGraph->boundWidget()) {
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            auto* toggle = qobject_cast<QToolButton*>(toggles[i]->boundWidget());
            QWidget* button = configure[i]->boundWidget();
            // The toggled signal is also sent when code changes the check state, so the configure
            // button follows loaded settings as well as clicks.
            if (toggle && button)
                connect(toggle, &QToolButton::toggled, button, &QWidget::setEnabled);
        }
    }
    const std::array<VnWidget*, 7> boxes = textBoxes();
    // Highlighter i belongs to text box i, so the highlighters array must not be longer than the
    // seven boxes.
    for (std::size_t i = 0; i < highlighters.size(); ++i) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(boxes[i]->boundWidget()))
            highlighters[i] = new MMathTextSyntaxHighlighter(edit->document());
    }

    oneTimeInit();
    // The text boxes follow the preview only once the editor is on screen: loading them makes no preview.
    disconnectPlainTextEditSignals();
    for (VnWidget* node : toggles) {
        // Here clicked is used and not toggled: setting the check state from code does not send
        // it, so loading a set does not count as a change by the teacher.
        if (auto* toggle = qobject_cast<QToolButton*>(node->boundWidget()))
            connect(toggle, &QToolButton::clicked, this, &MCustomQuestionOptions::optionsChanged);
    }
    if (auto* area = findChild<QWidget*>(QStringLiteral("preview"))) {
        if (auto* layout = area->parentWidget() ? area->parentWidget()->layout() : nullptr) {
            if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
                const auto notice = [&](const char* name) {
                    auto* label = new QLabel(this);
                    label->setObjectName(QLatin1String(name));
                    label->setWordWrap(true);
                    label->setStyleSheet(QStringLiteral("color: #b00000;"));
                    label->hide();
                    // Each label goes in at the preview's current index. The second call finds the
                    // preview one place further down, so the choices notice ends up between the
                    // fit notice and the preview.
                    box->insertWidget(box->indexOf(area), label);
                    return label;
                };
                m_fitNotice = notice("fitNotice");
                m_choicesNotice = notice("choicesNotice");
            }
        }
    }
    keepGrowingBoxesInPlace();
    resize(800, 700);
    formObject->questionText->setFocus();
}

namespace {

// The layout of the editor that holds the widget itself, or null.
QBoxLayout* layoutHolding(QWidget& editor, QWidget* widget)
{
    // The search covers nested layouts too, but indexOf looks only at a layout's direct items, so
    // the result is the innermost box layout around the widget.
    for (QBoxLayout* layout : editor.findChildren<QBoxLayout*>()) {
        if (layout->indexOf(widget) >= 0)
            return layout;
    }
    return nullptr;
}

// Vertical spacers ask for no height of their own: they only take what their row has to spare.
void flattenVerticalSpacers(QLayout* layout, int depth = 0)
{
    // The depth limit of 4 covers the given layout and three levels nested in it. An item that is
    // a plain widget has no layout, and the null test in the loop condition ends that call at
    // once.
    for (int i = 0; layout && depth < 4 && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            if (spacer->expandingDirections() & Qt::Vertical)
                spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        } else {
            flattenVerticalSpacers(item->layout(), depth + 1);
        }
    }
    // Qt takes up a spacer's changed size only after its layout is invalidated.
    if (layout)
        layout->invalidate();
}

} // namespace

// The answer and choice boxes grow with their text as the teacher types. Each one's row keeps the room of
// its box at its most lines from the start, so that a growing box moves no other box: a click where the
// next box was still lands in it.
void MCustomQuestionOptions::keepGrowingBoxesInPlace()
{
    const std::array<VnWidget*, 7> boxes = textBoxes();
    // Indexes 1 to 5 are the answer and the four choices. The question box at 0 and the directions
    // at 6 are left out.
    for (std::size_t i = 1; i < 6; ++i) {
        auto* box = qobject_cast<MResizingPlainTextEdit*>(boxes[i]->boundWidget());
        QBoxLayout* column = box ? layoutHolding(*this, box) : nullptr;
        auto* row = column ? qobject_cast<QBoxLayout*>(column->parent()) : nullptr;
        // A strut sets a minimum size across the layout's direction. Only in a horizontal row is
        // that a height; in a vertical layout it would be a width.
        if (!row ||
            (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
            continue;
        flattenVerticalSpacers(row);
        row->addStrut(box->heightForLines(box->maxNumLines()));
    }
}

namespace {

// How a text prints in a column of width: the first typed line (from 1) that is too wide for it, and what
// printing does with it; and the height the whole text takes wrapped as the question is.
struct WrappedFit
{
    // Stays 0 when no typed line is too wide, which callers test to decide whether to look at the
    // next text.
    int line = 0;
    // Cut off: wider than the column even when wrapped (a word or picture too wide).
    bool cutOff = false;
    // Set only for a line that is not cut off but whose math prints another way; otherwise it
    // stays at fits.
    MMathObject::WideLayout layout = MMathObject::WideLayout::fits;
    long height = 0;
};

// Compares each line of a parsed list with the column. A missing line is passed over, and a list
// without lines fits.
bool linesFitWidth(MMathList& list, int width)
{
    const int lines = list.getNumLines();
    for (int i = 0; i < lines; ++i) {
        MMathList* line = list.getLine(i);
        if (line && line->getSize(nullptr).width() > width)
            return false;
    }
    return true;
}

WrappedFit wrappedFit(const CString& text, int width)
{
    WrappedFit fit;
    if (text.IsEmpty())
        return fit;
    MMathList list;
    list.parseString(text, width, nullptr);
    fit.height = list.getSize(nullptr).height();
    const QStringList typed = QString(text).split(QLatin1Char('\n'));
    for (int i = 0; i < typed.size() && fit.line == 0; ++i) {
        const CString line(typed[i].toUtf8().constData());
        MMathList wrapped;
        wrapped.parseString(line, width, nullptr);
        // This test comes first because a line too wide even after wrapping is the worse case, and
        // it ends the search before the layout of its math is looked at.
        if (!linesFitWidth(wrapped, width)) {
            fit.line = i + 1;
            fit.cutOff = true;
            break;
        }
        // The line as typed, unwrapped: its mathematics too wide for the column prints another way.
        MMathList whole;
        // The width of 1 << 28 is far beyond a page, so nothing wraps and each object can be asked
        // how it would be laid out in the real column.
        whole.parseString(line, 1 << 28, nullptr);
        for (int k = 0; k < whole.count(); ++k) {
            const MMathObject::WideLayout layout =
                whole[k] ? whole[k]->layOutWide(width, nullptr) : MMathObject::WideLayout::fits;
            if (layout == MMathObject::WideLayout::writtenOnLines ||
                layout == MMathObject::WideLayout::drawnSmaller) {
                fit.line = i + 1;
                fit.layout = layout;
                // This leaves only the inner loop; the outer one stops because fit.line is no
                // longer 0.
                break;
            }
        }
    }
    return fit;
}

} // namespace

// Reports one problem at a time. The question is checked first, then the answer, then wrong
// choices A to D, and the search ends at the first text with a wide line. The page height is
// considered only when no width problem was found. An empty string means there is nothing to
// report.
QString MCustomQuestionOptions::lineTooWideNotice() const
{
    const WrappedFit question =
        wrappedFit(questionText, MCustomQuestionGenerator::questionWrapWidth(pageWrap));
    // The question's result is kept apart because fit is overwritten by the later texts, while the
    // height test at the end still needs the question's height.
    WrappedFit fit = question;
    QString part = tr("the question");
    if (fit.line == 0) {
        fit = wrappedFit(answerText, MCustomQuestionGenerator::choiceWrapWidth);
        part = tr("the answer");
    }
    for (int i = 0; fit.line == 0 && i < wrongChoiceCount; ++i) {
        fit = wrappedFit(wrongChoiceTexts[std::size_t(i)], MCustomQuestionGenerator::choiceWrapWidth);
        part = tr("wrong choice %1").arg(QChar(u'A' + i));
    }
    if (fit.cutOff)
        return tr("Line %1 of %2 is too wide for its column and will be cut off when printed: break it with "
                  "a "
                  "new line or shorten it.")
            .arg(fit.line)
            .arg(part);
    if (fit.layout == MMathObject::WideLayout::writtenOnLines)
        return tr("Line %1 of %2 is too wide for its column: its math will print on lines of its own, broken "
                  "between the terms of its sums, a fraction written as (numerator)/(denominator).")
            .arg(fit.line)
            .arg(part);
    if (fit.layout == MMathObject::WideLayout::drawnSmaller)
        return tr("Line %1 of %2 is too wide for its column: its math cannot break and will print smaller to "
                  "fit.")
            .arg(fit.line)
            .arg(part);
    const MDocument* document = g.document();
    // Without an open document there is no page size to compare with, so the height is not
    // checked.
    if (document && question.height > document->getUsablePageSize().cy)
        return tr("The question is taller than a page: it will continue on the next page, line by line.");
    return QString();
}

// Sorts the unprinted wrong choices into two groups. One missing from choiceListsOf repeats
// another choice; one that is listed but not printed lies beyond the number shown. Take an answer
// and choices A to D where B equals A, three choices to a question: the list holds A, C and D, A
// and C are printed, D is beyond the limit and B is a repeat.
QString MCustomQuestionOptions::markUnprintedWrongChoices()
{
    const int numChoices = g.preferences().m_numChoices;
    const MCustomQuestionGenerator::ChoiceLists choices = MCustomQuestionGenerator::choiceListsOf(*this);
    const QList<int> printed = MCustomQuestionGenerator::printedWrongChoices(choices, numChoices);
    QStringList beyond;
    QStringList repeated;
    for (int i = 0; i < wrongChoiceCount; ++i) {
        const QString letter(QChar(u'A' + i));
        const bool distinct = std::any_of(choices.wrong.begin(), choices.wrong.end(),
                                          [i](const auto& wrong) { return wrong.first == i; });
        // In free response nothing counts as dropped, so boxes marked earlier are cleared on the
        // next pass.
        const bool dropped = multipleChoice && wrongChoiceIsPresent(i) && !printed.contains(i);
        if (dropped)
            (distinct ? beyond : repeated).append(letter);
        auto* edit = findChild<QPlainTextEdit*>(QStringLiteral("choice%1Text").arg(letter));
        // A property never set reads as false, so a new box counts as printed. The style and
        // tooltip are touched only when the state changes, not at every keystroke.
        if (!edit || edit->property("notPrinted").toBool() == dropped)
            continue;
        edit->setProperty("notPrinted", dropped);
        edit->setStyleSheet(dropped ? QStringLiteral("QPlainTextEdit { background: #f6dcdc; }") : QString());
        edit->setToolTip(dropped ? tr("This wrong choice will not be printed.") : QString());
    }
    QStringList notices;
    if (!beyond.isEmpty())
        notices.append(
            tr("Questions show %1 choices (set in Preferences): wrong choice %2 will not be printed.")
                .arg(numChoices)
                .arg(beyond.join(tr(" and "))));
    if (!repeated.isEmpty())
        notices.append(tr("Wrong choice %1 repeats another choice and will not be printed.")
                           .arg(repeated.join(tr(" and "))));
    return notices.join(QLatin1Char('\n'));
}

// The base class handles the change first, then the notices are worked out from the content
// fields. The labels exist only if the constructor found the preview inside a box layout. An empty
// notice hides its label, so it takes no room in the layout.
void MCustomQuestionOptions::optionsChanged()
{
    MQueryOptions::optionsChanged();
    if (!m_fitNotice)
        return;
    const QString notice = lineTooWideNotice();
    m_fitNotice->setText(notice);
    m_fitNotice->setVisible(!notice.isEmpty());
    if (m_choicesNotice) {
        const QString choices = markUnprintedWrongChoices();
        m_choicesNotice->setText(choices);
        m_choicesNotice->setVisible(!choices.isEmpty());
    }
}

MCustomQuestionOptions::~MCustomQuestionOptions()
{
    // The form object is created without a parent, so it is deleted by hand. Deleting a menu
    // pointer that is null does nothing.
    delete formObject;
    delete symbolMenu;
    delete mathMenu;
}

// The order is question, answer, then choices A to D. Entry i here belongs to entry i of
// configureButtons, and both the constructor and vnWidgetChanged pair them that way.
std::array<VnWidget*, 6> MCustomQuestionOptions::graphToggles() const
{
    return {formObject->addGraph,        formObject->answerHasGraph,  formObject->choiceAHasGraph,
            formObject->choiceBHasGraph, formObject->choiceCHasGraph, formObject->choiceDHasGraph};
}

std::array<VnWidget*, 6> MCustomQuestionOptions::configureButtons() const
{
    return {formObject->configGraph,        formObject->answerConfigGraph,  formObject->choiceAConfigGraph,
            formObject->choiceBConfigGraph, formObject->choiceCConfigGraph, formObject->choiceDConfigGraph};
}

// Unlike the graph arrays this one has a seventh entry, the directions, at the end. The first six
// follow the same order, and keepGrowingBoxesInPlace relies on the answer and choices being at 1
// to 5.
std::array<VnWidget*, 7> MCustomQuestionOptions::textBoxes() const
{
    return {formObject->questionText, formObject->answerText,  formObject->choiceAText,
            formObject->choiceBText,  formObject->choiceCText, formObject->choiceDText,
            formObject->directions};
}

// One list of calls serves both directions, loading the widgets and reading them back, so a new
// field needs just one line here. Choice letters A to D stand for array indexes 0 to 3. Whatever
// value comes in, pageWrap and multipleChoice leave as 0 or 1.
void MCustomQuestionOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Radio(exchange, formObject->freeResponse, multipleChoice);
    DDX_CBIndex(exchange, formObject->wrapping, pageWrap);
    DDX_Text(exchange, formObject->questionText, questionText);
    DDX_Text(exchange, formObject->answerText, answerText);
    DDX_Text(exchange, formObject->choiceAText, wrongChoiceTexts[0]);
    DDX_Text(exchange, formObject->choiceBText, wrongChoiceTexts[1]);
    DDX_Text(exchange, formObject->choiceCText, wrongChoiceTexts[2]);
    DDX_Text(exchange, formObject->choiceDText, wrongChoiceTexts[3]);
    DDX_Check(exchange, formObject->addGraph, hasQuestionGraph);
    DDX_Check(exchange, formObject->answerHasGraph, hasAnswerGraph);
    DDX_Check(exchange, formObject->choiceAHasGraph, hasWrongChoiceGraph[0]);
    DDX_Check(exchange, formObject->choiceBHasGraph, hasWrongChoiceGraph[1]);
    DDX_Check(exchange, formObject->choiceCHasGraph, hasWrongChoiceGraph[2]);
    DDX_Check(exchange, formObject->choiceDHasGraph, hasWrongChoiceGraph[3]);
    // Stored values other than 0 and 1 mean the same as 1.
    pageWrap = pageWrap == 1 ? 1 : 0;
    multipleChoice = multipleChoice == 1 ? 1 : 0;
}

void MCustomQuestionOptions::showEvent(QShowEvent* event)
{
    initMenus();
    setModifiedIndicator();
    // The constructor disconnected the text signals. They are connected at the first showing, and
    // the flag keeps a later showing from connecting them again, which would handle each edit more
    // than once.
    if (!textSignalsConnected) {
        connectPlainEditSignals();
        textSignalsConnected = true;
    }
    MQueryOptions::showEvent(event);
}

void MCustomQuestionOptions::everyTimeInit()
{
    m_quantity = 1;
    formObject->questionText->setFocus();
    // Mode 0 is the full editor. In the other mode, which createEditGenerator sets, a single
    // existing question is edited, so the example, directions, graph and wrapping controls are
    // hidden.
    const bool full = editQuestionMode == 0;
    formObject->example->setVisible(full);
    formObject->directions->setVisible(full);
    for (VnWidget* button : graphToggles())
        button->setVisible(full);
    for (VnWidget* button : configureButtons())
        button->setVisible(full);
    if (!full) {
        // The field and the combo box are set together, so a later data exchange gives whole-page
        // wrapping in either direction.
        pageWrap = 1;
        formObject->wrapping->setCurrentIndex(1);
    }
    formObject->wrapping->setVisible(full);
    initMenus();
    MQueryOptions::everyTimeInit();
}

void MCustomQuestionOptions::setModifiedIndicator()
{
    // A question without a valid modification time keeps the window's usual title.
    if (!lastModified.isValid())
        return;
    setWindowTitle(QCoreApplication::translate("MCustomQuestionOptions", "%1 (Modified)")
                       .arg(g.programInfo().getTranslatedName()));
}

// A click is passed to its handler and ends here. Other changes, such as a toggle being checked,
// enable or disable the configure button with the same index.
void MCustomQuestionOptions::vnWidgetChanged(VnWidget* node, bool clicked)
{
    if (!node)
        return;
    if (clicked) {
        if (node == formObject->example)
            on_example_clicked();
        else if (node == formObject->help)
            on_help_clicked();
        return;
    }
    const std::array<VnWidget*, 6> toggles = graphToggles();
    const std::array<VnWidget*, 6> configure = configureButtons();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (node == toggles[i])
            configure[i]->setEnabled(node->isChecked());
    }
}

// Opening a menu or pressing a button can take the focus from the text box, so the box is noted as
// it loses it. The event is only observed: the base class still decides what becomes of it.
bool MCustomQuestionOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (VnWidget* box : textBoxes()) {
            if (box->boundWidget() && box->boundWidget() == watched)
                lastFocusedEdit = watched;
        }
    }
    return MQueryOptions::eventFilter(watched, event);
}

// The text to insert is carried in the action's data. It goes in at the cursor of the last text
// box used and replaces a selection there. Until one of the boxes has lost the focus once, there
// is no target and nothing happens.
void MCustomQuestionOptions::insertMathAction(QAction* pAction)
{
    if (!lastFocusedEdit || !pAction)
        return;
    const QString text = pAction->data().toString();
    auto* widget = qobject_cast<QWidget*>(lastFocusedEdit);
    if (auto* line = qobject_cast<QLineEdit*>(lastFocusedEdit))
        line->insert(text);
    else if (auto* box = qobject_cast<MResizingPlainTextEdit*>(lastFocusedEdit))
        box->insertPlainText(text);
    // The focus goes back to the box so that typing can continue after the inserted text.
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

void MCustomQuestionOptions::on_help_clicked()
{
    launchHelp(MHelpDlg::customQuestion);
}

// Cancel leaves the graph and the preview as they were; OK takes the dialog's record and redraws the preview.
void MCustomQuestionOptions::on_configGraph_clicked()
{
    MAddGraphToQuestionDlg dialog(this);
    dialog.setQuestionGraphSettings(questionGraph);
    if (dialog.exec() == 0)
        return;
    questionGraph = dialog.getQuestionGraphSettings();
    updateExamples();
}

// Shared by the answer and the four wrong choices. The graph is passed by reference and assigned
// only after OK, so the caller's own record changes in place and Cancel leaves it as it was.
void MCustomQuestionOptions::editChoiceGraph(MUserChoiceGraph& graph)
{
    MAddGraphToChoiceDlg dialog(this);
    dialog.setChoiceGraphSettings(graph);
    if (dialog.exec() == 0)
        return;
    graph = dialog.getChoiceGraphSettings();
    updateExamples();
}

void MCustomQuestionOptions::on_answerConfigGraph_clicked()
{
    editChoiceGraph(answerGraph);
}

// Choice A is index 0, matching the text and check box that DoDataExchange ties to the same index;
// the handlers for B, C and D follow with 1, 2 and 3.
void MCustomQuestionOptions::on_choiceAConfigGraph_clicked()
{
    editChoiceGraph(wrongChoiceGraphs[0]);
}

void MCustomQuestionOptions::on_choiceBConfigGraph_clicked()
{
    editChoiceGraph(wrongChoiceGraphs[1]);
}

void MCustomQuestionOptions::on_choiceCConfigGraph_clicked()
{
    editChoiceGraph(wrongChoiceGraphs[2]);
}

void MCustomQuestionOptions::on_choiceDConfigGraph_clicked()
{
    editChoiceGraph(wrongChoiceGraphs[3]);
}
