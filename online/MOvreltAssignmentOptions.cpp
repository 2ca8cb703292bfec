/*
 * Turns the posting choices into the JSON object for an assignment, leaving out the settings that
 * are switched off.
 */
#include "online/MOvreltAssignmentOptions.h"

void MOvreltAssignmentOptions::setChoiceDelay(int seconds)
{
    // The flag has to be set before the delay: with delayChoices still false, a call with 30
    // leaves the default of 10 in place.
    if (seconds > 0 && delayChoices)
        choiceDelay = seconds;
}

QJsonObject MOvreltAssignmentOptions::toJson() const
{
    QJsonObject object;
    // Shuffling is written for the same questions alone; with content 1, both scramble flags are
    // ignored even when true.
    const bool same = content == 0;
    object.insert(QStringLiteral("Content"),
                  same ? QStringLiteral("SameQuestions") : QStringLiteral("DifferentQuestions"));
    if (same && scrambleQuestions)
        object.insert(QStringLiteral("ScrambleQuestions"), true);
    if (same && scrambleChoices)
        object.insert(QStringLiteral("ScrambleChoices"), true);
    if (askAdditionalQuestions) {
        object.insert(QStringLiteral("AskAdditionalQuestions"), true);
        object.insert(QStringLiteral("AdditionalQuestionsRule"),
                      QJsonObject{{QStringLiteral("PercentRequired"), percentRequired}});
    }
    if (delayChoices) {
        object.insert(QStringLiteral("DelayChoices"), true);
        object.insert(QStringLiteral("ChoiceDelay"), choiceDelay);
    }
    if (hideAnswers)
        object.insert(QStringLiteral("HideAnswers"), true);
    return object;
}
