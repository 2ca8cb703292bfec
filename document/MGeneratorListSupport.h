#pragma once

class CObList;
class CObject;

// Lists of question sets read from files. Outside data names any class it likes, so every element is
// checked by class record before the list is used as a list of sets.

// True for a CObList whose elements are all question sets (an empty list included).
bool isListOfQuestionSets(const CObject* object);
// The answers-shown flag of the list's first set; fallback when the list is empty.
int answersShownOfFirstSet(const CObList& sets, int fallback);
// Empties the list, deleting every object it holds once, and lists inside it with their objects.
void releaseListItems(CObList& list);
// The same, and deletes the list.
void deleteObjectList(CObList* list);
// Takes an object read as the list of sets: its sets move to the end of target when it is a list of
// question sets; in every case the object and anything left in it are deleted.
void takeQuestionSets(CObject* list, CObList& target);
// True when some set is a read-only set (its class is not available to this program).
bool hasAnyReadOnlyGenerators(const CObList& sets);
// Replaces, in place and in order, every read-only set whose class is available by the rebuilt set.
void convertReadOnlyGeneratorsBackToOriginalForm(CObList& sets);
