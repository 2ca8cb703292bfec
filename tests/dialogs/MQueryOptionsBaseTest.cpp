/*
 * Tests the base of the topic option dialogs together with its question preview, using small fake
 * topics. TopicAndDialog links a generator and a dialog to each other; updateExamples() then asks
 * the generator for samples and hands them to the question widgets in the preview strip. The fakes
 * count calls, fail, or ask for new samples in the middle of a round, which exposes the order of
 * the work. Later tests cover sizing on the screen, scrolling options and the place passed on
 * after Add & Continue. Several tests rely on processed events or on an active window.
 */
#include "dialogs/MPreviewWidget.h"
#include "dialogs/MQueryOptions.h"
#include "dialogs/MQuestionWidget.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/options/MTestTopicOptions.h"

#include "TestSupport.h"
#include "dialogs/DialogTestSupport.h"
#include "document/VnTestTopics.h"

#include "document/MQuestion.h"
#include "document/shell/MColorSchemeService.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QValidator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>

#include <memory>
#include <stdexcept>

namespace {

// Matches by type as well as name, so T may be a base class such as QAbstractButton. The result is
// null if nothing matches, and most callers use it unchecked.
template <class T>
T* child(QWidget& dialog, char const* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// The dialog of a test topic, pointing at each other as a topic and its dialog do.
struct TopicAndDialog
{
    // Takes ownership of the generator. A parent must outlive this object, because the dialog is
    // deleted here and would otherwise be deleted by the parent as well.
    explicit TopicAndDialog(
        TestTopicGenerator* generator = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions),
        QWidget* parent = nullptr)
        : topic(generator)
        , dialog(new MTestTopicOptions(parent))
    {
        topic->m_directions = "Find the sum.";
        dialog->m_generator = topic.get();
        topic->m_queryBox = dialog.get();
    }
    // Members are destroyed in reverse order, so the dialog goes before the topic. Clearing the
    // back pointer first keeps the topic from holding a deleted dialog.
    ~TopicAndDialog() { topic->m_queryBox = nullptr; }

    std::unique_ptr<TestTopicGenerator> topic;
    std::unique_ptr<MTestTopicOptions> dialog;
};

class ThrowingTopic : public TestTopicGenerator
{
public:
    MQuestion* generate() override
    {
        // Counted before the throw, so a test can tell how often a broken topic was tried.
        ++m_calls;
        throw std::runtime_error("the topic broke");
    }
};

// Claims that its questions are made on the server, for which the preview shows no samples.
class ServerTopic : public TestTopicGenerator
{
public:
    bool generatesOnServer() const override { return true; }
};

// Asks its dialog for new samples while the dialog is making them, as a deferred slider action
// delivered between two samples does.
class ReentrantTopic : public TestTopicGenerator
{
public:
    MQuestion* generate() override
    {
        // The flag is set before the nested call, so just one extra round is requested; otherwise
        // each new round could ask for another.
        if (dialog && !asked) {
            asked = true;
            dialog->updateExamples();
        }
        return TestTopicGenerator::generate();
    }
    // Set by the test once the fixture exists; while it is null the topic behaves like its base
    // class.
    MQueryOptions* dialog = nullptr;
    bool asked = false;
};

// A question widget of a fixed size, for the arithmetic of the strip.
class FixedQuestionWidget : public MQuestionWidget
{
public:
    QSize sizeHint() const override { return QSize(300, 100); }
};

} // namespace

TEST(OptionsBase, QuantityEnablesOkAndContinue)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    auto* quantity = child<QLineEdit>(dialog, "quantity");
    auto* ok = child<QPushButton>(dialog, "ok");
    auto* addContinue = child<QPushButton>(dialog, "addContinue");
    const struct
    {
        char const* text;
        bool enabled;
    } rows[] = {{"0", false}, {"", false}, {"12", true}, {"100", true}, {"007", true}, {"101", false}};
    // setText() bypasses the validator, so even 101 and the empty text reach the check behind the
    // buttons. Leading zeros are harmless: 007 counts as 7.
    for (auto const& row : rows) {
        SCOPED_TRACE(row.text);
        quantity->setText(QString::fromLatin1(row.text));
        EXPECT_EQ(ok->isEnabled(), row.enabled);
        EXPECT_EQ(addContinue->isEnabled(), row.enabled);
    }
    // The field accepts what a set can hold and nothing else.
    const struct
    {
        char const* text;
        QValidator::State state;
    } typed[] = {{"100", QValidator::Acceptable}, {"99", QValidator::Acceptable},
                 {"101", QValidator::Invalid},    {"250", QValidator::Invalid},
                 {"-1", QValidator::Invalid},     {"1000", QValidator::Invalid}};
    // Numbers above 100 must be Invalid and not Intermediate, so that the extra digit cannot be
    // typed at all.
    for (auto const& row : typed) {
        SCOPED_TRACE(row.text);
        QString text = QString::fromLatin1(row.text);
        int position = 0;
        EXPECT_EQ(quantity->validator()->validate(text, position), row.state);
    }
    EXPECT_EQ(quantity->accessibleName(), QStringLiteral("Number of questions"));
    // Equal minimum and maximum sizes mean that the field has a fixed size.
    EXPECT_EQ(quantity->minimumSize(), quantity->maximumSize());
}

TEST(OptionsBase, ExecResultsAndWhatIsSaved)
{
    // Level 3 is the member's value before the dialog runs and 7 the one set on the slider, so the
    // level column tells whether the controls were saved. A null button closes the window instead.
    const struct
    {
        char const* name;
        char const* button;
        int result;
        int level;
    } rows[] = {
        {"OK saves", "ok", 1, 7},
        {"Add & Continue saves", "addContinue", 909, 7},
        {"Cancel saves nothing", "cancel", 0, 3},
        {"closing the window saves nothing", nullptr, 0, 3},
    };
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        TopicAndDialog fixture;
        MTestTopicOptions& dialog = *fixture.dialog;
        // Samples are made between event processing while the dialog shows, which would run the closing
        // timer before exec() waits; without a set the dialog shows at once.
        dialog.m_generator = nullptr;
        dialog.m_quantity = 10;
        dialog.m_level = 3;
        dialog.m_showContinueButton = 1;
        // Queued before exec(), whose event loop delivers it; changing the slider here ensures
        // that the dialog has already loaded its controls from the members.
        QTimer::singleShot(0, &dialog, [&dialog, &row] {
            // A value the controls hold but the members do not yet.
            child<QSlider>(dialog, "level")->setValue(7);
            if (row.button)
                child<QPushButton>(dialog, row.button)->click();
            else
                dialog.close();
        });
        EXPECT_EQ(dialog.exec(), row.result);
        EXPECT_EQ(dialog.m_level, row.level);
        EXPECT_EQ(dialog.m_quantity, 10);
    }
}

TEST(OptionsBase, ShowingPreparesQuantityAndContinueButton)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    auto* quantity = child<QLineEdit>(dialog, "quantity");
    auto* addContinue = child<QPushButton>(dialog, "addContinue");
    dialog.m_quantity = 0;
    dialog.show();
    // Needed for the focus check below, since a widget has focus only in the active window.
    QApplication::setActiveWindow(&dialog);
    // Quantity 0 is shown as an empty field, ready for typing, and leaves OK disabled.
    EXPECT_TRUE(quantity->text().isEmpty());
    EXPECT_TRUE(quantity->hasFocus());
    EXPECT_FALSE(child<QPushButton>(dialog, "ok")->isEnabled());
    EXPECT_TRUE(addContinue->isHidden());
    dialog.hide();

    // The members are changed while the dialog is hidden, because showing it is what copies them
    // to the controls.
    dialog.m_quantity = 10;
    dialog.m_showContinueButton = 1;
    dialog.m_continueCaption = "Edit && Continue";
    dialog.show();
    EXPECT_EQ(quantity->text(), QStringLiteral("10"));
    // The text is selected so that typing replaces it.
    EXPECT_EQ(quantity->selectedText(), QStringLiteral("10"));
    EXPECT_FALSE(addContinue->isHidden());
    EXPECT_EQ(addContinue->text(), QStringLiteral("Edit && Continue"));
    EXPECT_EQ(dialog.sample(0) != nullptr, true);
    saveDialogPicture(&dialog, QStringLiteral("MQueryOptions-samples"));
}

TEST(OptionsBase, CustomDirectionsColourTheField)
{
    MColorSchemeService& schemes = MColorSchemeService::instance();
    // Fixes the scheme first, since the expected colours depend on it and the service is shared by
    // all tests.
    schemes.applyPreference(1);
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    auto* directions = child<QLineEdit>(dialog, "directions");
    dialog.updateDirectionsText();
    EXPECT_EQ(directions->text(), QStringLiteral("Find the sum."));
    EXPECT_TRUE(directions->styleSheet().isEmpty());

    // Text that differs from the topic's own directions turns on the custom flag, stores the text
    // and colours the field.
    directions->setText(QStringLiteral("Add."));
    EXPECT_EQ(directions->styleSheet(), QStringLiteral("QLineEdit{background:#FFFAE0;}"));
    EXPECT_EQ(dialog.m_useCustomDirections, 1);
    EXPECT_EQ(dialog.m_customDirections, "Add.");
    schemes.applyPreference(2);
    // The colour is read after pending events have run, which gives the scheme change time to
    // reach the field.
    QCoreApplication::processEvents();
    EXPECT_EQ(directions->styleSheet(), QStringLiteral("QLineEdit{background:#0069B4;}"));
    schemes.applyPreference(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(directions->styleSheet(), QStringLiteral("QLineEdit{background:#FFFAE0;}"));

    // Typing the topic's own wording again counts as no customization: the flag, the stored text
    // and the colour are all cleared.
    directions->setText(QStringLiteral("Find the sum."));
    EXPECT_TRUE(directions->styleSheet().isEmpty());
    EXPECT_EQ(dialog.m_useCustomDirections, 0);
    EXPECT_EQ(dialog.m_customDirections, "");
}

TEST(OptionsBase, MoreSamplesAndPresetsRegenerateTheSamples)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    dialog.updateExamples();
    ASSERT_NE(dialog.sample(3), nullptr);
    // Samples are indexed from 0 but numbered from 1.
    EXPECT_EQ(dialog.sample(0)->getQuestionNum(), 1);
    EXPECT_EQ(dialog.sample(3)->getQuestionNum(), 4);
    EXPECT_EQ(dialog.sample(2)->m_answersShown, 1);
    EXPECT_EQ(dialog.previewStrip()->questionWidgets().at(1)->question(), dialog.sample(1));

    auto* more = child<QLabel>(dialog, "moreExamples");
    EXPECT_EQ(more->accessibleName(), QStringLiteral("More samples"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const int calls = fixture.topic->m_calls;
        pressKey(more, key);
        // One round makes four questions, so each accepted key costs exactly four calls.
        EXPECT_EQ(fixture.topic->m_calls, calls + 4);
    }
    const int calls = fixture.topic->m_calls;
    pressKey(more, Qt::Key_A);
    EXPECT_EQ(fixture.topic->m_calls, calls);

    // A preset shows in the controls and regenerates the samples once.
    dialog.m_optionsChangedCalls = 0;
    child<QPushButton>(dialog, "hard")->click();
    EXPECT_EQ(dialog.m_level, 8);
    EXPECT_EQ(child<QSlider>(dialog, "level")->value(), 8);
    EXPECT_EQ(dialog.m_optionsChangedCalls, 1);
    // Four calls since the count taken above; a second round caused by the moving slider would
    // make it eight.
    EXPECT_EQ(fixture.topic->m_calls, calls + 4);
    child<QPushButton>(dialog, "easy")->click();
    EXPECT_EQ(child<QSlider>(dialog, "level")->value(), 2);
}

TEST(OptionsBase, SliderKeysRegenerateAfterTheKeyAndDraggingOnRelease)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    auto* slider = child<QSlider>(dialog, "level");
    EXPECT_EQ(slider->pageStep(), 2);
    dialog.m_optionsChangedCalls = 0;
    // Qt reports the action before the slider's value has changed, so the dialog waits for the
    // event loop. Reading at once would miss the new level.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dialog.m_optionsChangedCalls, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_optionsChangedCalls, 1);
    // The level started at 1 and a page step adds 2.
    EXPECT_EQ(dialog.m_level, 3);
    // A drag movement must not regenerate, as it would make new samples at every position passed.
    slider->triggerAction(QAbstractSlider::SliderMove);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_optionsChangedCalls, 1);
    // A click on a check box needs no deferral, so the count rises without processing events.
    child<QCheckBox>(dialog, "showWork")->click();
    EXPECT_EQ(dialog.m_optionsChangedCalls, 2);
    EXPECT_EQ(dialog.m_showWork, 1);
}

TEST(OptionsBase, CaptionsAndAccessibleNames)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    const struct
    {
        char const* name;
        char const* text;
    } captions[] = {{"easy", "Easy"},
                    {"ok", "OK"},
                    {"addContinue", "Add && Continue"},
                    {"freeResponse", "Free response"},
                    {"multipleChoice", "Multiple choice"}};
    for (auto const& row : captions) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(child<QAbstractButton>(dialog, row.name)->text(), QString::fromLatin1(row.text));
    }
    EXPECT_EQ(child<QGroupBox>(dialog, "presetsGroup")->title(), QStringLiteral("Preset choices"));
    EXPECT_EQ(child<QGroupBox>(dialog, "levelGroup")->accessibleName(), QStringLiteral("Options, Level"));
    EXPECT_EQ(child<QScrollArea>(dialog, "preview")->accessibleName(), QStringLiteral("Question preview"));
    EXPECT_EQ(child<QLineEdit>(dialog, "directions")->accessibleName(), QStringLiteral("Directions"));
    auto* range = child<QLabel>(dialog, "rangeLabel");
    EXPECT_EQ(range->text(), QStringLiteral("1"));
    // Wider than its present text, so the label has room for a longer one without shifting its
    // neighbours.
    EXPECT_GT(range->minimumWidth(), range->fontMetrics().horizontalAdvance(QStringLiteral("1")));
}

TEST(OptionsBase, FormWithoutTheRequiredControlsWarnsAndWorks)
{
    // Must exist before oneTimeInit(), which issues the warnings it collects.
    VnWarningCatcher warnings;
    MQueryOptions dialog;
    // The object name appears in the warnings and tells which form is incomplete.
    dialog.setObjectName(QStringLiteral("MBareOptions"));
    auto* layout = new QHBoxLayout(&dialog);
    auto* quantity = new QLineEdit(&dialog);
    quantity->setObjectName(QStringLiteral("quantity"));
    auto* ok = new QPushButton(&dialog);
    ok->setObjectName(QStringLiteral("ok"));
    layout->addWidget(quantity);
    layout->addWidget(ok);
    dialog.oneTimeInit();
    const QString all = warnings.messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("MBareOptions has no \"directions\" field"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("MBareOptions has no \"addContinue\" button")));
    EXPECT_TRUE(all.contains(QStringLiteral("MBareOptions has no \"preview\" area")));

    // From here on each path that normally touches a missing control is run once: showing,
    // directions, samples and Add & Continue.
    std::unique_ptr<TestTopicGenerator> topic(
        TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    dialog.m_generator = topic.get();
    dialog.m_showContinueButton = 1;
    dialog.m_useCustomDirections = 1;
    dialog.show();
    dialog.onDirectionsChanged(QStringLiteral("x"));
    dialog.updateExamples();
    // Samples are made even though there is no preview area to show them in.
    EXPECT_NE(dialog.sample(0), nullptr);
    quantity->setText(QStringLiteral("5"));
    EXPECT_TRUE(ok->isEnabled());
    dialog.addAndContinue();
    EXPECT_EQ(dialog.result(), 909);
}

TEST(OptionsBase, DescriptionsOnlyWorksOnTheNodes)
{
    // The mode matters while the dialog is built, so it is restored straight afterwards; the
    // dialog keeps working on descriptions, as the assertion below confirms.
    vn_setUiMode(VnUiDescriptionOnly);
    TopicAndDialog fixture;
    vn_setUiMode(VnUiQtWidgets);
    MTestTopicOptions& dialog = *fixture.dialog;
    ASSERT_TRUE(dialog.isDescriptionsOnly());
    VnWidget* quantity = dialog.vnNode("quantity");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->m_intRangeBottom, 0);
    EXPECT_EQ(quantity->m_intRangeTop, 100);
    EXPECT_EQ(quantity->m_accessibleName, QStringLiteral("Number of questions"));
    EXPECT_EQ(dialog.vnNode("levelGroup")->m_accessibleName, QStringLiteral("Options, Level"));

    dialog.m_quantity = 0;
    dialog.m_questionType = 1;
    // Does without a window what showing does: fills the controls from the members and makes the
    // samples.
    dialog.openHeadless();
    EXPECT_TRUE(quantity->text().isEmpty());
    EXPECT_FALSE(dialog.vnNode("ok")->isEnabled());
    EXPECT_TRUE(dialog.vnNode("multipleChoice")->isChecked());
    EXPECT_EQ(dialog.sample(0), dynamic_cast<MQuestion*>(dialog.sample(0)));
    EXPECT_NE(dialog.sample(3), nullptr);
    EXPECT_TRUE(dialog.isSized());
    quantity->setText(QStringLiteral("12"));
    // Called by hand, as no Qt signal reports a change made to a node.
    dialog.onQuantityChanged();
    EXPECT_TRUE(dialog.vnNode("addContinue")->isEnabled());
    // With true, the values go from the controls to the members.
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.m_quantity, 12);
}

TEST(PreviewStrip, SizeOfTheFirstQuestions)
{
    MPreviewWidget strip;
    auto* first = new FixedQuestionWidget;
    strip.addWidget(first);
    // Adding the same widget twice is ignored, so the strip ends up with four widgets and not
    // five.
    strip.addWidget(first);
    for (int i = 1; i < 4; ++i)
        strip.addWidget(new FixedQuestionWidget);
    EXPECT_EQ(strip.questionWidgets().size(), 4);
    // Counts of 0 or less give no width and a height of 8. One widget of 300 by 100 gives 320 by
    // 108 and two give 216, but four give 442, so the height is not simply 108 per widget.
    const struct
    {
        int n;
        QSize size;
    } rows[] = {{0, QSize(0, 8)},
                {-2, QSize(0, 8)},
                {1, QSize(320, 108)},
                {2, QSize(320, 216)},
                {4, QSize(320, 442)}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(strip.sizeQuestions(row.n), row.size);
    }
}

TEST(PreviewStrip, QuestionWidgetsFollowTheirQuestionAndZoom)
{
    MQuestionWidget empty;
    // Without a question the widget takes no room at all.
    EXPECT_EQ(empty.sizeHint(), QSize(0, 0));
    // The values fit 2 pixels scaled by the zoom and rounded: 120 gives 2.4 and so 2, 125 gives
    // 2.5 and so 3.
    const struct
    {
        int zoom;
        int padding;
    } paddings[] = {{100, 2}, {120, 2}, {125, 3}, {300, 6}};
    for (auto const& row : paddings) {
        SCOPED_TRACE(row.zoom);
        empty.setZoom(row.zoom);
        EXPECT_EQ(empty.topPadding(), row.padding);
    }

    // Declared before the strip, so the question outlives the widget that points at it.
    std::unique_ptr<MQuestion> question(makeTestQuestion(1, 41));
    MPreviewWidget strip;
    auto* widget = new MQuestionWidget;
    strip.addWidget(widget);
    // The strip has one widget, so 1 and -1 are both out of range and must change nothing.
    strip.setQuestion(1, question.get());
    strip.setQuestion(-1, question.get());
    EXPECT_EQ(widget->question(), nullptr);
    strip.setQuestion(0, question.get());
    const QSize at100 = widget->sizeHint();
    const CRect ink = question->getTrueOutputRect(120, false);
    widget->setZoom(120);
    // The rectangle's edges are inclusive, hence the + 1 each way; the further 2 is the top
    // padding at zoom 120.
    EXPECT_EQ(widget->sizeHint(), QSize(ink.right - ink.left + 1, ink.bottom - ink.top + 1 + 2));
    EXPECT_GT(widget->sizeHint().width(), at100.width());
    widget->resize(widget->sizeHint());
    QImage picture(widget->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    widget->render(&picture);
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2).isValid(), false);
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    // Requires a real drawing and not just a stray pixel or two.
    EXPECT_GT(inked, 50);
    // No ink in the band above the question.
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_EQ(picture.pixel(x, 0), qRgb(255, 255, 255)) << x;
    strip.setQuestion(0, nullptr);
    EXPECT_EQ(widget->sizeHint(), QSize(0, 0));
}

TEST(SamplePreview, NumberOfSamplesAndTopicsThatFail)
{
    // Four is the most there can be: 7 is cut to 4, and -1 gives 4 as well, while 0 really means
    // no samples.
    const struct
    {
        int asked;
        int kept;
    } counts[] = {{0, 0}, {2, 2}, {3, 3}, {4, 4}, {7, 4}, {-1, 4}};
    MQueryOptions plain;
    for (auto const& row : counts) {
        SCOPED_TRACE(row.asked);
        plain.setNumExamples(row.asked);
        EXPECT_EQ(plain.numExamples(), row.kept);
    }

    TopicAndDialog two;
    two.dialog->setNumExamples(2);
    two.dialog->updateExamples();
    EXPECT_NE(two.dialog->sample(1), nullptr);
    EXPECT_EQ(two.dialog->sample(2), nullptr);
    // The widgets beyond the requested number stay in the strip, but hold no question.
    EXPECT_EQ(two.dialog->previewStrip()->questionWidgets().at(2)->question(), nullptr);

    const struct
    {
        char const* name;
        TestTopicGenerator* topic;
        int made;
    } topics[] = {
        {"null after one", TestTopicGenerator::make(TestTopicGenerator::nullAfterLimit, 1), 1},
        {"throws", new ThrowingTopic, 0},
        {"generates on the server", new ServerTopic, 0},
    };
    for (auto const& row : topics) {
        SCOPED_TRACE(row.name);
        // The fixture takes over the raw pointer from the table, so each topic may be used for one
        // row only.
        TopicAndDialog fixture(row.topic);
        fixture.dialog->updateExamples();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(fixture.dialog->sample(i) != nullptr, i < row.made) << i;
            // Widget and sample must agree even where both are null, so no widget keeps a question
            // that the dialog does not have.
            EXPECT_EQ(fixture.dialog->previewStrip()->questionWidgets().at(i)->question(),
                      fixture.dialog->sample(i));
        }
        // A failed round must still size the dialog, as no later sample may ever come to do it.
        EXPECT_TRUE(fixture.dialog->isSized());
        // The round ends at the first failure. The topic with one question is called twice, the
        // second time for null; trying on for every widget would give more calls.
        EXPECT_LE(fixture.topic->m_calls, 2);
    }
}

TEST(SamplePreview, AChangeWhileSamplesAreMadeWaitsForTheRound)
{
    auto* topic = new ReentrantTopic;
    TopicAndDialog fixture(topic);
    // Linked only after the fixture has built the dialog and before the first round starts.
    topic->dialog = fixture.dialog.get();
    fixture.dialog->updateExamples();
    EXPECT_TRUE(topic->asked);
    // Two full rounds, the second after the first, and every widget shows its own sample.
    EXPECT_EQ(topic->m_calls, 8);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(fixture.dialog->sample(i), nullptr);
        // Numbers in sequence show that the two rounds did not mix their questions.
        EXPECT_EQ(fixture.dialog->sample(i)->getQuestionNum(), i + 1);
        EXPECT_EQ(fixture.dialog->previewStrip()->questionWidgets().at(i)->question(),
                  fixture.dialog->sample(i));
    }
}

TEST(SamplePreview, ATallFirstSampleGrowsTheDialogWithinLimits)
{
    QWidget parent;
    parent.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    parent.show();
    TopicAndDialog fixture(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions), &parent);
    MTestTopicOptions& dialog = *fixture.dialog;
    // A zoom that makes one sample taller than the preview.
    for (MQuestionWidget* widget : dialog.previewStrip()->questionWidgets())
        widget->setZoom(2000);
    // Starts from the smallest size, so that any growth comes from the sample.
    dialog.resize(dialog.minimumSizeHint());
    const int before = dialog.height();
    dialog.show();
    const QRect screen = dialog.screen()->availableGeometry();
    const int after = dialog.height();
    saveDialogPicture(&dialog, QStringLiteral("MQueryOptions-tall-sample"));
    const int first = dialog.previewStrip()->sizeQuestions(1).height();
    auto* preview = child<QScrollArea>(dialog, "preview");
    EXPECT_GT(after, before);
    // Growth is limited to three tenths of the old height: from 500 pixels, at most to 650.
    EXPECT_LE(after, 13 * before / 10);
    // The second limit is nine tenths of the available screen height.
    EXPECT_LE(after, 9 * screen.height() / 10);
    // Grown as far as the first sample needs, or to a limit.
    EXPECT_TRUE(preview->viewport()->height() >= first || after == 13 * before / 10 ||
                after >= 9 * screen.height() / 10 - 1)
        << preview->viewport()->height() << " " << first << " " << after;
    EXPECT_TRUE(screen.contains(dialog.geometry().topLeft()));

    // Sized once: a later sample does not resize it.
    dialog.resize(dialog.width(), before);
    // The height was put back by hand above, so another round that sized the dialog again would
    // show here.
    dialog.updateExamples();
    EXPECT_EQ(dialog.height(), before);
}

TEST(SamplePreview, FirstSizingKeepsTheFrameOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Row
    {
        char const* name;
        QRect parent;
    };
    // Both parents sit so close to an edge that a larger dialog placed over them would run off the
    // screen.
    const Row rows[] = {
        {"parent near the right edge", QRect(screen.right() - 150, screen.top() + 100, 120, 120)},
        {"parent near the bottom left", QRect(screen.left(), screen.bottom() - 90, 80, 80)},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget parent;
        parent.setGeometry(row.parent);
        parent.show();
        TopicAndDialog fixture(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions), &parent);
        MTestTopicOptions& dialog = *fixture.dialog;
        dialog.show();
        // The frame includes the title bar and borders, which have to stay reachable too.
        const QRect frame = dialog.frameGeometry();
        // The top-left corner always stays on the screen; the rest too when the dialog fits.
        EXPECT_TRUE(screen.contains(frame.topLeft())) << frame.x() << "," << frame.y();
        if (frame.width() <= screen.width())
            EXPECT_LE(frame.right(), screen.right());
        if (frame.height() <= screen.height())
            EXPECT_LE(frame.bottom(), screen.bottom());
    }
}

TEST(SamplePreview, ALowScreenMakesTheOptionsScroll)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    auto* preview = child<QScrollArea>(dialog, "preview");
    // The least height the layout can do with, which is the reference for the low screen below.
    const int minimum = dialog.layout()->totalMinimumSize().height();
    // A height of 0 sets no usable limit, so nothing is changed.
    EXPECT_FALSE(dialog.fitToScreenHeight(0));
    // 150 pixels less than needed: the dialog must give way by scrolling its options and shrinking
    // the preview.
    EXPECT_TRUE(dialog.fitToScreenHeight(minimum - 150));
    QScrollArea* options = dialog.optionsScrollArea();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isAncestorOf(child<QGroupBox>(dialog, "presetsGroup")));
    EXPECT_TRUE(options->isAncestorOf(child<QSlider>(dialog, "level")));
    // OK and the preview stay outside the scrolling part, so they remain in view however far the
    // options are scrolled.
    EXPECT_FALSE(options->isAncestorOf(child<QPushButton>(dialog, "ok")));
    EXPECT_FALSE(options->isAncestorOf(preview));
    EXPECT_GE(preview->minimumHeight(), 100);
    EXPECT_LT(preview->minimumHeight(), 350);
    // The options already scroll, so a second call does nothing and says so.
    EXPECT_FALSE(dialog.makeOptionsScrollable());
    dialog.show();
    saveDialogPicture(&dialog, QStringLiteral("MQueryOptions-low-screen"));

    // A wheel turn over an unfocused slider scrolls the options instead of moving the slider.
    auto* slider = child<QSlider>(dialog, "level");
    const int value = slider->value();
    // An angle delta of -120 is one notch of an ordinary wheel, turned down.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() delivers at once, so the value can be compared without running the event loop.
    QCoreApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), value);
}

TEST(SamplePreview, LayoutContainsWidgetsAndTheirAncestors)
{
    TopicAndDialog fixture;
    MTestTopicOptions& dialog = *fixture.dialog;
    QLayout* panes = dialog.layout();
    QLayout* left = panes->itemAt(0)->layout();
    // The slider need not be an item of the layout itself; it is enough that the layout holds one
    // of its ancestors.
    EXPECT_TRUE(MQueryOptions::layoutContains(left, child<QSlider>(dialog, "level")));
    EXPECT_TRUE(MQueryOptions::layoutContains(left, child<QPushButton>(dialog, "ok")));
    EXPECT_FALSE(MQueryOptions::layoutContains(left, child<QLineEdit>(dialog, "directions")));
    // A null layout or widget gives false and is not dereferenced.
    EXPECT_FALSE(MQueryOptions::layoutContains(nullptr, child<QLineEdit>(dialog, "directions")));
    EXPECT_FALSE(MQueryOptions::layoutContains(left, nullptr));
}

// The dialog of the set that follows Add & Continue opens where the teacher had the last one, at its size,
// whatever its own samples would make of it; it does not pass that place on unless it continues too.
TEST(OptionsBase, TheDialogAfterAddAndContinueOpensWhereTheLastOneStood)
{
    QWidget parent;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    parent.setGeometry(screen);
    parent.show();
    // Opens a dialog with the same quantity and button each time, varying only the zoom, and
    // returns once it has been sized. The dialog stays open for as long as the caller keeps the
    // fixture.
    const auto shown = [&parent](int zoom) {
        auto fixture = std::make_unique<TopicAndDialog>(
            TestTopicGenerator::make(TestTopicGenerator::distinctQuestions), &parent);
        fixture->dialog->m_quantity = 4;
        fixture->dialog->m_showContinueButton = 1;
        for (MQuestionWidget* widget : fixture->dialog->previewStrip()->questionWidgets())
            widget->setZoom(zoom);
        fixture->dialog->show();
        EXPECT_TRUE(vnWaitUntil([&] { return fixture->dialog->isSized(); })) << "the dialog was never sized";
        return fixture;
    };
    // The temporary fixture dies at the end of this statement, taking its dialog with it; only the
    // copied rectangle remains, as the place a dialog takes by itself.
    const QRect fresh = shown(100)->dialog->geometry();

    std::unique_ptr<TopicAndDialog> first = shown(100);
    // Moved up and made lower by the teacher (the test screen is narrower than the dialog).
    const QRect placed(QPoint(std::max(fresh.left(), screen.left()), screen.top() + 12),
                       QSize(fresh.width(), fresh.height() - 40));
    // If the two were equal, the checks below would pass without any place being handed on.
    ASSERT_NE(placed, fresh);
    first->dialog->setGeometry(placed);
    // The window system may apply a move later, so the click must wait until the new geometry is
    // in force.
    ASSERT_TRUE(vnWaitUntil([&] { return first->dialog->geometry() == placed; })) << "the dialog never moved";
    child<QPushButton>(*first->dialog, "addContinue")->click();
    EXPECT_EQ(first->dialog->result(), MQueryOptions::addAndContinueResult);

    // Taller samples would size the next one otherwise.
    std::unique_ptr<TopicAndDialog> next = shown(2000);
    // Both position and size are taken over; the zoom of 2000 would otherwise have made the dialog
    // taller.
    EXPECT_EQ(next->dialog->geometry(), placed);
    child<QPushButton>(*next->dialog, "ok")->click();
    // The place is used once: this dialog was closed with OK, so the next one is sized and placed
    // afresh.
    EXPECT_EQ(shown(100)->dialog->geometry(), fresh) << "a dialog opened later took the place";
}
