#pragma once

#include "dialogs/form/VnFormHost.h"
#include "preferences/MPreferencePage.h"

namespace VnUi {
namespace QtLayer {
class MPreferencePageChoices;
} // namespace QtLayer
} // namespace VnUi

// "Multiple Choice": the number of answer choices, "None of these", the letters (a preset or typed) and
// whether scrambling always moves the answer. Whether the typed letters were chosen is the page's own
// setting ("Defaults/CustomLetters"), kept even when the dialog is cancelled.
class MPreferencePageChoices : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageChoices(MPreferences* preferences, QWidget* parent);
    // Remembers whether "Custom:" is selected, accepted or not.
    ~MPreferencePageChoices() override;

    void updateControls();
    bool okToAccept() override;
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

    // What a typed field stores: short text loses its blanks and hyphens, so that a half-typed separator
    // does not end up in the letters.
    static QString normalisedLetters(QString const& text);
    // The number of letters once blanks and hyphens are removed.
    static int letterCount(QString const& text);
    // Whether the field holds one or two sets of five letters, no letter twice within a set: a repeated
    // letter would label two choices alike and leave the key naming neither.
    static bool lettersUsable(QString const& text);
    // The first letter that stands twice within one set of five; empty when there is none.
    static QString repeatedLetter(QString const& text);

public Q_SLOTS:
    void restoreDefaults() override;
    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_presetLettersRadio_clicked(bool checked);
    void on_customLettersRadio_clicked(bool checked);
    void on_letterChoices_currentIndexChanged(int index);
    void on_alwaysChangeAnswers_clicked(bool checked);
    void on_customLetters_textEdited(QString const& text);

private:
    VnUi::QtLayer::MPreferencePageChoices* m_form;
    // Guards updateControls against the change handlers it sets off.
    int m_updateDepth = 0;
};
