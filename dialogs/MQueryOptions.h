#pragma once

#include "core/CString.h"

#include <QtWidgets/QDialog>

class MGenerator;

// The base of every topic options dialog. A topic's constructor makes its dialog and the two point at each
// other; the question set copies its options in and out (transferOptionsToDialog and
// transferOptionsToGenerator) and runs it. Results: 1 "OK", 909 the continue button, 0 cancel.
class MQueryOptions : public QDialog
{
public:
    // The result of the continue button.
    static constexpr int addAndContinueResult = 909;

    explicit MQueryOptions(QWidget* parent = nullptr);

    // The question-type choice the dialog offers (0 free response, 1 multiple choice); -1 without one.
    virtual int questionTypeChoice() const { return -1; }
    // Ends the dialog with the continue button's result.
    void addAndContinue();

    // The set the dialog edits; not owned.
    MGenerator* m_generator = nullptr;
    int m_showContinueButton = 0;
    CString m_continueCaption;
    int m_quantity = 0;
    CString m_customDirections;
    int m_useCustomDirections = 0;
};

// An options dialog that offers only the quantity and the choice between free response (0) and multiple
// choice (1).
class MStandardQueryOptions : public MQueryOptions
{
public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);

    int questionTypeChoice() const override { return m_questionType; }

    int m_questionType = 0;
};

// Lets the question sets of the document layer reach their dialogs. Called once at start-up.
void installQueryOptionsHooks();
