#pragma once

#include <QtCore/QJsonObject>

// How the teacher posts an assignment: the same questions for every student (optionally shuffled) or
// different ones, delayed choices, additional questions until enough are right, hidden answers. A value
// member of the assignment and of the options dialog.
class MOvreltAssignmentOptions
{
public:
    // Takes the delay only when it is positive and delayed choices are already on.
    void setChoiceDelay(int seconds);
    // A false flag is left out, never written as false.
    QJsonObject toJson() const;

    // 0 the same questions for everybody, 1 different questions.
    int content = 0;
    bool scrambleQuestions = false;
    bool scrambleChoices = false;
    bool delayChoices = false;
    int choiceDelay = 10;
    bool askAdditionalQuestions = false;
    int percentRequired = 0;
    bool hideAnswers = false;
};
