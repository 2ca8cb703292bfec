#pragma once

#include "core/CString.h"
#include "dialogs/exchange/MMFCDialog.h"

class MGenerator;
class MPreviewWidget;
class MQuestion;
class MSystemWatcher;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class VnWidget;

// The base of every topic options dialog. A topic's constructor makes its dialog and the two point at each
// other; the question set copies its options in and out (transferOptionsToDialog and
// transferOptionsToGenerator) and runs it. Results: 1 "OK" (controls saved), 909 the continue button
// (controls saved), 0 cancel (nothing saved).
//
// The base finds the standard controls of the topic form by object name, wires every control to
// optionsChanged, keeps up to four generated samples in the preview strip, and sizes the dialog the first
// time samples exist. A topic's constructor builds its form and ends with oneTimeInit().
class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    // The result of the continue button.
    static constexpr int addAndContinueResult = 909;
    // The most questions a set holds, also after scaling: the field's validator, its node's range and the
    // range check of data exchange all use it.
    static constexpr int maxQuestions = 100;
    static constexpr int maxSamples = 4;

    explicit MQueryOptions(QWidget* parent = nullptr);
    ~MQueryOptions() override;

    // The question-type choice the dialog offers (0 free response, 1 multiple choice); -1 without one.
    virtual int questionTypeChoice() const { return -1; }

    virtual void setInitialSize();
    virtual void everyTimeInit();
    virtual void setEasyOptions() {}
    virtual void setMediumOptions() {}
    virtual void setHardOptions() {}

    void oneTimeInit();
    // The form node of that name; null without a registered form.
    VnWidget* vnNode(char const* name);
    // Prepares the dialog as showing it would, without showing it.
    void openHeadless();
    void vnSetQuantityText(QString const& text);
    QString vnQuantityText(bool* found);
    void vnSetDirectionsText(QString const& text);
    void vnSetButtonsEnabled(bool enabled);
    void updateDirectionsText();
    void translateCommonControls();
    void setSliderProperties();
    void connectCheckboxSignals();
    void connectRadioButtonSignals();
    void connectSliderSignals();
    void connectComboBoxSignals();
    void connectPlainEditSignals();
    void disconnectComboBoxSignals();
    void disconnectPlainTextEditSignals();

    // Sample preview and first sizing.
    void setNumExamples(int n);
    int numExamples() const { return m_numSamples; }
    void removeAllExamples();
    bool fitToScreenHeight(int height);
    bool makeOptionsScrollable();
    static bool layoutContains(QLayout* layout, QWidget* widget);
    MQuestion* sample(int index) const;
    MPreviewWidget* previewStrip() const { return m_preview; }
    QScrollArea* optionsScrollArea() const { return m_optionsScrollArea; }
    bool isSized() const { return m_sized; }
    bool isDescriptionsOnly() const { return m_descriptionsOnly; }

    int m_showContinueButton = 0;
    CString m_continueCaption;
    // The set the dialog edits; not owned.
    MGenerator* m_generator = nullptr;
    int m_quantity = 0;
    CString m_customDirections;
    int m_useCustomDirections = 0;

public Q_SLOTS:
    void updateExamples();
    // Saves the controls and ends the dialog with the continue button's result.
    void addAndContinue();
    void onQuantityChanged();
    void onDirectionsChanged(QString str);
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

protected:
    void showEvent(QShowEvent* event) override;
    QLineEdit* quantityField() const { return m_quantityField; }
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // A dialog that ends with the continue button leaves its place and size to the next of its class, which
    // takes them on its first sizing instead of fitting itself anew.
    void keepPlaceForNextOfClass();
    bool takeKeptPlace();
    void recolorDirections();
    void applyPreset(void (MQueryOptions::*preset)());
    void initDescriptionsOnly();
    void createPreview();
    template <class Control, class Signal>
    void connectEach(Signal signal);
    template <class Control, class Signal>
    void disconnectEach(Signal signal, char const* what);

    MQuestion* m_samples[maxSamples] = {nullptr, nullptr, nullptr, nullptr};
    int m_numSamples = maxSamples;
    MSystemWatcher* m_watcher; // a child of the dialog
    QLineEdit* m_quantityField = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_addContinueButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_moreExamples = nullptr;
    QLineEdit* m_directionsField = nullptr;
    MPreviewWidget* m_preview = nullptr; // owned by the "preview" scroll area
    bool m_sized = false;
    QScrollArea* m_optionsScrollArea = nullptr;
    bool m_descriptionsOnly = false;
    bool m_updatingExamples = false;
    bool m_examplesPending = false;
};

// An options dialog that offers only the quantity and the choice between free response (0) and multiple
// choice (1).
class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);

    int questionTypeChoice() const override { return m_questionType; }
    void DoDataExchange(CDataExchange* exchange) override;

    int m_questionType = 0;

private:
    QRadioButton* m_freeResponse = nullptr;
};

// Lets the question sets of the document layer reach their dialogs. Called once at start-up.
void installQueryOptionsHooks();
