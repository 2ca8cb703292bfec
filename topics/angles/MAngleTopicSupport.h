#pragma once

#include "core/CString.h"

#include <initializer_list>

class MExpQuestion;
class MGenerator;
class QWidget;

// What the angle topics share.

// Widgets live on the GUI thread only. Sets are copied there, so a worker never needs to build a dialog;
// a set made elsewhere goes without one and reads its stored options.
bool angleTopicMayBuildDialog();
// The main window, parent of every topic dialog.
QWidget* angleTopicDialogParent();

// A topic's new dialog, a child of the main window pointing back at the set; null off the GUI thread.
template <class Dialog>
Dialog* makeAngleTopicDialog(MGenerator* set)
{
    if (!angleTopicMayBuildDialog())
        return nullptr;
    auto* dialog = new Dialog(angleTopicDialogParent());
    dialog->m_generator = set;
    return dialog;
}
// Releases the set's dialog with a deferred delete.
void releaseAngleTopicDialog(MGenerator& set);

// The question's own directions: the set's without trailing periods and blanks, then ": "; empty stays
// empty.
CString questionDirectionsFrom(CString directions);
// Type, number of choices by the preference and the set's answers-shown flag.
void setupAngleQuestion(MExpQuestion* question, const MGenerator& set, int questionType);

class CArchive;

// The topic's version and option fields after the base record. Loading reads every field before it sets
// any, refuses a newer version before reading one (the future-version exception) and leaves the fields as
// they were on any failure.
void serializeAngleOptions(CArchive& ar, unsigned int version, std::initializer_list<int*> fields);

// The parts every angle topic shares, over its Options block and its dialog's options()/setOptions().
template <class Set>
void angleTopicToDialog(Set& set)
{
    set.m_options = Set::clamped(set.m_options);
    if (auto* dialog = set.getDialog())
        dialog->setOptions(set.m_options);
}

template <class Set>
void angleTopicToGenerator(Set& set)
{
    if (auto* dialog = set.getDialog())
        set.m_options = Set::clamped(dialog->options());
}

// Only the multiple-choice (8) and free-response (9) codes act.
template <class Set>
void angleTopicSetType(Set& set, int type)
{
    if (type != 8 && type != 9)
        return;
    set.MGenerator::setType(type);
    set.m_options.questionType = type == 8 ? 1 : 0;
    set.transferOptionsToDialog();
}

// The dialog's live copy where there is a dialog, else the stored one; clamped either way.
template <class Set>
typename Set::Options angleTopicLiveOptions(const Set& set)
{
    auto* dialog = set.getDialog();
    return Set::clamped(dialog ? dialog->options() : set.m_options);
}
