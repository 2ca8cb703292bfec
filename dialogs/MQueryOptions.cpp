/*
 * Runs the options dialog for a set of questions: it finds the controls of a topic's form by
 * object name, wires them, and moves values between them and the dialog's members through
 * UpdateData. A change to an option takes one path: optionsChanged saves the controls into the
 * members, and updateExamples then makes new samples from the set. Presets go the other way first,
 * from members to controls, and then join that path. When the form exists only as a tree of nodes,
 * the widget pointers stay null, and the helpers for quantity, directions and buttons work on the
 * nodes instead. oneTimeInit has to run after the form is built and before the dialog is shown,
 * because everything later relies on the pointers or nodes it prepares.
 */
#include "dialogs/MQueryOptions.h"

#include "core/VnWidgetHelpers.h"
#include "dialogs/MPreviewWidget.h"
#include "dialogs/MQueryOptionsFit.h"
#include "dialogs/MQuestionWidget.h"
#include "dialogs/MReadOnlyGeneratorDlg.h"
#include "dialogs/MReadOnlyGeneratorWarningDlg.h"
#include "dialogs/VnCappedIntValidator.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQueryOptionsHooks.h"
#include "document/MQuestion.h"
#include "document/shell/MDarkModePatch.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QIntValidator>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QVBoxLayout>

namespace {

QString queryOptionsText(char const* text, char const* disambiguation = nullptr)
{
    return QCoreApplication::translate("MQueryOptions", text, disambiguation);
}

// The Fusion style that lets a style sheet's background show on systems whose native fields ignore it.
QStyle* directionsFieldStyle()
{
    // Made once and shared by every dialog. QWidget::setStyle does not take ownership, so a field
    // that is destroyed leaves the style usable for the others.
    static QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    return style;
}

// Nested group boxes are announced with the title of the box around them.
template <class Node, class TitleOf, class ParentOf, class SetName>
void nameNestedGroups(QList<Node*> const& boxes, TitleOf titleOf, ParentOf enclosingBox, SetName setName)
{
    // Only the nearest enclosing box counts: "Range" inside "Numbers" becomes "Numbers, Range",
    // and a box with nothing around it keeps its own name. Titles are read and accessible names
    // are written, so the order of the list does not matter and no prefix is added twice.
    for (Node* box : boxes) {
        if (Node* outer = enclosingBox(box))
            setName(box, titleOf(outer) + QStringLiteral(", ") + titleOf(box));
    }
}

} // namespace

MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent)
    , m_continueCaption(queryOptionsText("Add && Continue"))
    , m_watcher(new MSystemWatcher(this, this))
{
    // The highlight colour of changed directions is fixed in a style sheet, so it does not follow
    // a palette change by itself and has to be set again.
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MQueryOptions::recolorDirections);
}

MQueryOptions::~MQueryOptions()
{
    // The strip goes with the dialog; it must not paint a deleted sample on the way.
    removeAllExamples();
}

VnWidget* MQueryOptions::vnNode(char const* name)
{
    VnForm* form = vn_formFor(this);
    return form ? form->find(QString::fromLatin1(name)) : nullptr;
}

// The counterpart of the widget set-up for a form without widgets. The range and the accessible
// names are stored on the nodes themselves. The caller must have checked that a form is
// registered, since the form is used here without a null check.
void MQueryOptions::initDescriptionsOnly()
{
    // showEvent, updateExamples and the data exchange of derived dialogs read this flag to leave
    // out widget work such as fitting and sizing.
    m_descriptionsOnly = true;
    if (VnWidget* quantity = vnNode("quantity")) {
        quantity->m_intRangeBottom = 0;
        quantity->m_intRangeTop = maxQuestions;
        quantity->m_intRangeSet = true;
        quantity->setAccessibleName(queryOptionsText("Number of questions"));
    }
    if (VnWidget* directions = vnNode("directions"))
        directions->setAccessibleName(queryOptionsText("Directions"));
    nameNestedGroups(
        vn_formFor(this)->findAllOfKind(VnWidget::GroupBox), [](VnWidget* box) { return box->text(); },
        [](VnWidget* box) -> VnWidget* {
            // Walks up to the closest group box; a box at the top level gives null and is left
            // unnamed.
            for (VnWidget* up = box->parent(); up; up = up->parent()) {
                if (up->kind() == VnWidget::GroupBox)
                    return up;
            }
            return nullptr;
        },
        [](VnWidget* box, QString const& name) { box->setAccessibleName(name); });
}

// Looks up each control once and keeps the pointer. A control the form lacks stays null, and each
// use below checks for that.
void MQueryOptions::oneTimeInit()
{
    // Returns before any widget lookup, so the null widget pointers later steer the quantity and
    // directions helpers to the nodes.
    if (vn_uiMode() == VnUiDescriptionOnly && vn_formFor(this)) {
        initDescriptionsOnly();
        return;
    }
    m_quantityField = findChild<QLineEdit*>(QStringLiteral("quantity"));
    m_okButton = findChild<QPushButton*>(QStringLiteral("ok"));
    m_addContinueButton = findChild<QPushButton*>(QStringLiteral("addContinue"));
    m_cancelButton = findChild<QPushButton*>(QStringLiteral("cancel"));
    m_moreExamples = findChild<QLabel*>(QStringLiteral("moreExamples"));
    m_directionsField = findChild<QLineEdit*>(QStringLiteral("directions"));
    // Every topic form has these; a form without one works without that feature.
    const QByteArray dialogName = objectName().toUtf8();
    if (!m_directionsField)
        qWarning("Options dialog %s has no \"directions\" field", dialogName.constData());
    if (!m_addContinueButton)
        qWarning("Options dialog %s has no \"addContinue\" button", dialogName.constData());

    if (m_moreExamples) {
        // A label takes no keyboard focus by default. With focus and the event filter, eventFilter
        // can treat Enter and Space on it like a click on the link.
        m_moreExamples->setFocusPolicy(Qt::StrongFocus);
        m_moreExamples->installEventFilter(this);
        m_moreExamples->setAccessibleName(queryOptionsText("More samples"));
    }
    if (m_directionsField)
        m_directionsField->setAccessibleName(queryOptionsText("Directions"));
    if (m_quantityField) {
        // Equal minimum and maximum fix the field at the width of six letters in its own font, so
        // it neither grows nor shrinks with the dialog.
        const QSize size(QFontMetrics(m_quantityField->font()).horizontalAdvance(QStringLiteral("xxxxxx")),
                         m_quantityField->sizeHint().height());
        m_quantityField->setMinimumSize(size);
        m_quantityField->setMaximumSize(size);
        m_quantityField->setAccessibleName(queryOptionsText("Number of questions"));
    }

    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (m_cancelButton)
        connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (m_addContinueButton)
        connect(m_addContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    if (m_directionsField)
        connect(m_directionsField, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    if (m_quantityField)
        connect(m_quantityField, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    if (m_moreExamples)
        connect(m_moreExamples, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);
    // Zero is accepted while typing although no set can be added with it; onQuantityChanged keeps
    // the buttons disabled until the number is at least 1.
    if (m_quantityField)
        m_quantityField->setValidator(new VnCappedIntValidator(0, maxQuestions, this));

    if (auto* range = findChild<QLabel*>(QStringLiteral("rangeLabel"))) {
        // Measures the label with a sample text, keeps that size as the minimum and puts the real
        // text back, so a shorter range shown later does not shift the controls beside it.
        const QString kept = range->text();
        range->setText(QStringLiteral("(\u00b1100)"));
        range->setMinimumSize(range->sizeHint());
        range->setText(kept);
    }
    if (auto* easy = findChild<QPushButton*>(QStringLiteral("easy")))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = findChild<QPushButton*>(QStringLiteral("medium")))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = findChild<QPushButton*>(QStringLiteral("hard")))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);

    createPreview();
    nameNestedGroups(
        findChildren<QGroupBox*>(), [](QGroupBox* box) { return box->title(); },
        [this](QGroupBox* box) -> QGroupBox* {
            // Stops at the dialog itself, so a group box outside it never lends its title.
            for (QWidget* up = box->parentWidget(); up && up != this; up = up->parentWidget()) {
                if (auto* outer = qobject_cast<QGroupBox*>(up))
                    return outer;
            }
            return nullptr;
        },
        [](QGroupBox* box, QString const& name) { box->setAccessibleName(name); });

    translateCommonControls();
    setSliderProperties();
    darkModePatch(this);
    // The connections cover the controls that exist at this moment; one added to the form
    // afterwards is not wired to optionsChanged.
    connectCheckboxSignals();
    connectRadioButtonSignals();
    connectSliderSignals();
    connectComboBoxSignals();
    connectPlainEditSignals();
}

// Builds as many question widgets as m_numSamples says now, so setNumExamples has to be called
// before oneTimeInit for the strip to match. Without a "preview" area m_preview stays null, and
// samples are still generated but not displayed.
void MQueryOptions::createPreview()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    if (!area) {
        qWarning("Options dialog %s has no \"preview\" area", objectName().toUtf8().constData());
        return;
    }
    m_preview = new MPreviewWidget(nullptr);
    for (int i = 0; i < m_numSamples; ++i) {
        auto* widget = new MQuestionWidget(nullptr);
        widget->setZoom(120);
        m_preview->addWidget(widget);
    }
    // The stretching spacer takes the spare height below the samples, which keeps them together at
    // the top of the strip.
    m_preview->boxLayout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(m_preview);
    area->setAccessibleName(queryOptionsText("Question preview"));
}

void MQueryOptions::translateCommonControls()
{
    // Tries a label, then any kind of button, then a group box. A name the form does not have is
    // passed over, so topics may leave out standard controls.
    auto setText = [this](char const* name, QString const& text) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(text);
        else if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            button->setText(text);
        else if (auto* group = findChild<QGroupBox*>(QString::fromLatin1(name)))
            group->setTitle(text);
    };
    setText("numQuestionsLabel", queryOptionsText("Number of questions:"));
    // The anchor is what makes the label emit linkActivated; its target is not used, as
    // updateExamples takes no argument.
    setText("moreExamples",
            QStringLiteral("<a href=\"More\">") + queryOptionsText("More samples") + QStringLiteral("</a>"));
    setText("presetsGroup", queryOptionsText("Preset choices"));
    setText("typeGroup", queryOptionsText("Question type"));
    setText("ok", queryOptionsText("OK"));
    // The doubled ampersand shows as one; a single one would mark a keyboard shortcut.
    setText("addContinue", queryOptionsText("Add && Continue"));
    setText("cancel", queryOptionsText("Cancel"));
    // The second argument tells translators that the word means a difficulty, since "Easy" or
    // "Hard" alone could need another translation elsewhere.
    setText("easy", queryOptionsText("Easy", "Difficulty"));
    setText("medium", queryOptionsText("Medium", "Difficulty"));
    setText("hard", queryOptionsText("Hard", "Difficulty"));
    setText("freeResponse", queryOptionsText("Free response"));
    setText("multipleChoice", queryOptionsText("Multiple choice"));
}

void MQueryOptions::setSliderProperties()
{
    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setPageStep(2);
        connect(slider, &QAbstractSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
    }
}

template <class Control, class Signal>
void MQueryOptions::connectEach(Signal signal)
{
    // optionsChanged is virtual, so a topic's override runs even though the base makes the
    // connection. The signal's arguments are dropped.
    for (Control* control : findChildren<Control*>())
        connect(control, signal, this, &MQueryOptions::optionsChanged);
}

// A disconnect fails when the connection does not exist, for example on a second call. The
// failures are counted and reported in one warning instead of one for each control.
template <class Control, class Signal>
void MQueryOptions::disconnectEach(Signal signal, char const* what)
{
    const QList<Control*> controls = findChildren<Control*>();
    int failed = 0;
    for (Control* control : controls) {
        if (!disconnect(control, signal, this, &MQueryOptions::optionsChanged))
            ++failed;
    }
    if (failed)
        qWarning("Failed to disconnect signal for %i out of %lli %s", failed,
                 static_cast<long long>(controls.size()), what);
}

void MQueryOptions::connectCheckboxSignals()
{
    // clicked comes from the user and not from setChecked, so writing the members to the controls
    // does not start new samples.
    connectEach<QCheckBox>(&QCheckBox::clicked);
}

void MQueryOptions::connectRadioButtonSignals()
{
    // toggled would fire twice for one choice, for the button switched off and for the one
    // switched on; clicked fires once.
    connectEach<QRadioButton>(&QRadioButton::clicked);
}

void MQueryOptions::connectSliderSignals()
{
    // Samples are made when a drag ends, not for each value passed on the way. Keyboard and page
    // steps emit no release and come through onSliderAction.
    connectEach<QSlider>(&QSlider::sliderReleased);
}

void MQueryOptions::connectComboBoxSignals()
{
    // Unlike clicked, this signal also fires when code changes the index, so filling a combo box
    // starts new samples unless disconnectComboBoxSignals was called first.
    connectEach<QComboBox>(&QComboBox::currentIndexChanged);
}

void MQueryOptions::connectPlainEditSignals()
{
    connectEach<QPlainTextEdit>(&QPlainTextEdit::textChanged);
}

void MQueryOptions::disconnectComboBoxSignals()
{
    disconnectEach<QComboBox>(&QComboBox::currentIndexChanged, "combo boxes");
}

void MQueryOptions::disconnectPlainTextEditSignals()
{
    disconnectEach<QPlainTextEdit>(&QPlainTextEdit::textChanged, "plain text edits");
}

void MQueryOptions::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so the dialog already has its fitted size when
    // that runs.
    if (!m_descriptionsOnly)
        fitToControls(*this);
    MMFCDialog::showEvent(event);
    UpdateData(false);
    // Called directly because textChanged fires only when the text differs: a field that already
    // reads "5" emits nothing, and the buttons would keep their old state.
    onQuantityChanged();
    if (m_addContinueButton) {
        if (m_showContinueButton)
            m_addContinueButton->setText(m_continueCaption);
        m_addContinueButton->setVisible(m_showContinueButton != 0);
    }
    if (m_quantityField) {
        m_quantityField->setFocus();
        // A quantity below 1 means none was chosen yet, and an empty field shows that better than
        // "0". A real number is selected, so typing replaces it.
        if (m_quantity < 1)
            m_quantityField->clear();
        else
            m_quantityField->selectAll();
    }
    // Comes after the members were written to the controls, because it reads the controls back
    // before making samples.
    everyTimeInit();
    // The window's activation while the samples are made takes the selection away again.
    if (m_quantityField && m_quantity >= 1)
        m_quantityField->selectAll();
}

// Takes the steps of showEvent that matter without a window: controls filled, empty quantity for
// none, button state and samples. Focus, selection and captions are left out.
void MQueryOptions::openHeadless()
{
    UpdateData(false);
    if (m_quantity < 1)
        vnSetQuantityText(QString());
    onQuantityChanged();
    everyTimeInit();
}

void MQueryOptions::vnSetQuantityText(QString const& text)
{
    if (m_quantityField)
        m_quantityField->setText(text);
    else if (VnWidget* node = vnNode("quantity"))
        node->setText(text);
}

QString MQueryOptions::vnQuantityText(bool* found)
{
    // The node is consulted only when there is no widget. found separates a field that is empty
    // from a form without a quantity field, as both give an empty string.
    VnWidget* node = m_quantityField ? nullptr : vnNode("quantity");
    if (found)
        *found = m_quantityField || node;
    if (m_quantityField)
        return m_quantityField->text();
    return node ? node->text() : QString();
}

void MQueryOptions::vnSetDirectionsText(QString const& text)
{
    if (m_directionsField)
        m_directionsField->setText(text);
    else if (VnWidget* node = vnNode("directions"))
        node->setText(text);
}

void MQueryOptions::vnSetButtonsEnabled(bool enabled)
{
    if (m_okButton)
        m_okButton->setEnabled(enabled);
    if (m_addContinueButton)
        m_addContinueButton->setEnabled(enabled);
    if (m_descriptionsOnly) {
        for (char const* name : {"ok", "addContinue"}) {
            if (VnWidget* node = vnNode(name))
                node->setEnabled(enabled);
        }
    }
}

void MQueryOptions::everyTimeInit()
{
    optionsChanged();
}

void MQueryOptions::optionsChanged()
{
    // Must come first: samples are generated from the saved options, so the other order would show
    // the previous choice.
    UpdateData(true);
    updateExamples();
}

// The controls are saved before the preset runs, so options the preset does not touch keep what
// the user entered. The preset changes only members, hence the write back before the usual update.
void MQueryOptions::applyPreset(void (MQueryOptions::*preset)())
{
    UpdateData(true);
    (this->*preset)();
    vnWriteControls(*this);
    optionsChanged();
}

void vnWriteControls(MQueryOptions& dialog)
{
    bool found = false;
    // An empty field with a quantity below 1 should stay empty, though writing the members can put
    // "0" there. found is tested last because vnQuantityText sets it earlier in the same
    // expression.
    const bool keepEmpty = dialog.m_quantity < 1 && dialog.vnQuantityText(&found).isEmpty() && found;
    dialog.UpdateData(false);
    if (keepEmpty && !dialog.vnQuantityText(nullptr).isEmpty())
        dialog.vnSetQuantityText(QString());
}

void MQueryOptions::onEasyClicked()
{
    applyPreset(&MQueryOptions::setEasyOptions);
}

void MQueryOptions::onMediumClicked()
{
    applyPreset(&MQueryOptions::setMediumOptions);
}

void MQueryOptions::onHardClicked()
{
    applyPreset(&MQueryOptions::setHardOptions);
}

void MQueryOptions::addAndContinue()
{
    UpdateData(true);
    // Has to happen before done, which hides the dialog; the place is kept only for a visible one.
    keepPlaceForNextOfClass();
    done(addAndContinueResult);
}

void MQueryOptions::onQuantityChanged()
{
    bool found = false;
    const QString text = vnQuantityText(&found);
    if (!found) {
        // A topic without a quantity field has nothing to check, so its buttons are always
        // available.
        vnSetButtonsEnabled(true);
        return;
    }
    bool isNumber = false;
    const int quantity = text.toInt(&isNumber, 10);
    // Empty text fails the conversion. So "" and "0" disable the buttons, "1" and "100" enable
    // them, and "101" disables them again.
    vnSetButtonsEnabled(isNumber && quantity > 0 && quantity <= maxQuestions);
}

// Decides by comparison whether the directions are custom: typing the set's standard text again
// makes them standard. Without a set the standard is empty, so any text counts as custom.
void MQueryOptions::onDirectionsChanged(QString str)
{
    const QString standard = m_generator ? QString(m_generator->m_directions) : QString();
    m_useCustomDirections = str != standard ? 1 : 0;
    if (m_useCustomDirections) {
        m_customDirections = CString(str);
        if (m_directionsField) {
            m_directionsField->setStyleSheet(
                QStringLiteral("QLineEdit{background:%1;}")
                    .arg(g.useDarkTheme() ? QStringLiteral("#0069B4") : QStringLiteral("#FFFAE0")));
            if (isMacTahoeOrLater())
                m_directionsField->setStyle(directionsFieldStyle());
        }
    } else {
        // Clearing the style sheet does more than remove the colour: recolorDirections takes an
        // empty one as the sign that the directions are standard.
        m_customDirections = CString();
        if (m_directionsField) {
            m_directionsField->setStyleSheet(QString());
            if (isMacTahoeOrLater())
                m_directionsField->setStyle(QApplication::style());
        }
    }
}

void MQueryOptions::recolorDirections()
{
    // Passing the same text again leaves the custom state as it was and picks the colour for the
    // theme now in use.
    if (m_directionsField && !m_directionsField->styleSheet().isEmpty())
        onDirectionsChanged(m_directionsField->text());
}

void MQueryOptions::updateDirectionsText()
{
    QString text;
    // The text is chosen before the field is touched, because setting it fires
    // onDirectionsChanged, which rewrites both m_useCustomDirections and m_customDirections.
    if (m_useCustomDirections)
        text = QString(m_customDirections);
    else if (m_generator)
        text = QString(m_generator->m_directions);
    vnSetDirectionsText(text);
    if (m_directionsField)
        m_directionsField->deselect();
}

void MQueryOptions::onSliderAction(int action)
{
    // actionTriggered arrives before the slider's value is updated, so the work is put off until
    // control returns to the event loop; reading at once would save the old value. SliderMove lies
    // outside the range because a drag ends with sliderReleased.
    if (action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

bool MQueryOptions::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_moreExamples && m_moreExamples && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            updateExamples();
            // The key is consumed here; passed on, Enter would also press the dialog's default
            // button.
            return true;
        }
    }
    // The rest applies only once makeOptionsScrollable has moved the options into a scroll area
    // and put this filter on their widgets.
    if (m_optionsScrollArea && object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::FocusIn && m_optionsScrollArea->isAncestorOf(widget)) {
            // Only focus that arrives by keyboard scrolls the control into view. After a mouse
            // click the control is already visible, and scrolling would move it from under the
            // pointer.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason)
                m_optionsScrollArea->ensureWidgetVisible(widget, 50, 50);
        }
        if (event->type() == QEvent::Wheel && !widget->hasFocus() &&
            (qobject_cast<QSlider*>(widget) || qobject_cast<QComboBox*>(widget) ||
             qobject_cast<QAbstractSpinBox*>(widget))) {
            // The wheel scrolls the options instead of changing a control the user did not pick.
            event->ignore();
            QCoreApplication::sendEvent(m_optionsScrollArea->viewport(), event);
            // Reported as handled, so the slider, combo box or spin box never sees the wheel and
            // keeps its value.
            return true;
        }
    }
    return MMFCDialog::eventFilter(object, event);
}

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent)
    : MQueryOptions(parent)
{
}

// Serves both directions, saving and loading, as the exchange object decides. The kind of each
// node is checked before the static_cast, because a form could use the same name for another
// control.
void MStandardQueryOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    if (isDescriptionsOnly()) {
        VnWidget* quantity = vnNode("quantity");
        if (quantity && quantity->kind() == VnWidget::LineEdit)
            DDX_Text(exchange, static_cast<VnLineEdit*>(quantity), m_quantity);
        DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
        VnWidget* freeResponse = vnNode("freeResponse");
        if (freeResponse && freeResponse->kind() == VnWidget::RadioButton)
            DDX_Radio(exchange, static_cast<VnRadioButton*>(freeResponse), m_questionType);
        return;
    }
    // Looked up at the first exchange because the constructor of this class runs before a derived
    // topic has built its form.
    if (!m_freeResponse)
        m_freeResponse = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    if (QLineEdit* field = quantityField())
        DDX_Text(exchange, field, m_quantity);
    // Checked after the transfer, so it tests the number just read from the field.
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    if (m_freeResponse)
        DDX_Radio(exchange, m_freeResponse, m_questionType);
}

void installQueryOptionsHooks()
{
    MQueryOptionsHooks hooks;
    hooks.questionTypeChoice = [](const MQueryOptions* dialog) {
        return dialog ? dialog->questionTypeChoice() : -1;
    };
    hooks.createReadOnlyDialog = [](MGenerator* set) -> MQueryOptions* {
        // Widgets live on the GUI thread only; a set copied on a worker goes without a dialog.
        if (!QCoreApplication::instance() ||
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return nullptr;
        // Created without a parent, so no widget will delete it; the deleteDialog hook below is
        // the way to free it.
        auto* dialog = new MReadOnlyGeneratorDlg(nullptr);
        dialog->m_generator = set;
        return dialog;
    };
    hooks.deleteDialog = [](MQueryOptions* dialog) { delete dialog; };
    setQueryOptionsHooks(hooks);
    MDocument::setReadOnlyNoticeHook(&showReadOnlyNoticeIfWanted);
}
