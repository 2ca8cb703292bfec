#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

class MGenerator;
class MOvreltImage;
class MOvreltQuestion;

// The export record of one question set: what lets the online service recognise the topic and its
// settings, show the directions and make variants, with the exported questions. Bound to its set, which it
// does not own; it owns the questions of both lists.
class MOvreltGenerator
{
public:
    explicit MOvreltGenerator(MGenerator* set);
    ~MOvreltGenerator();
    MOvreltGenerator(const MOvreltGenerator&) = delete;
    MOvreltGenerator& operator=(const MOvreltGenerator&) = delete;

    // "ClassName", "Directions", "Description", "Settings" (base64url), "Preferences", "ModifiedByUser"
    // and "OriginalProduct" when set, "Question", and "AdditionalQuestions" when there are any.
    QJsonObject toJson() const;
    // The preference values in force now for the features the set's questions use.
    QJsonObject preferencesToJson() const;
    void collectImages(QHash<QByteArray, MOvreltImage*>& images) const;

    // The names the service knows, "N/A" where the set does not use the feature.
    QString getUnitsPreference() const;
    QString getVariablePreferencePreference() const;
    QString getGreatestIntPreference() const;
    QString getCombinatoricsPreference() const;
    QString getVectorVarPreference() const;
    QString getLineThicknessPreference() const;

    // Identical questions and additional questions (MOvreltGenerator_additional.cpp). A question's key is
    // the set's settings followed by its identity bytes; equal keys are the same question, across sets too.
    QByteArray questionKey(const MOvreltQuestion& question) const;
    // Counts position on for each question and files it under the question's key.
    void addQuestionsToUniquenessMap(QHash<QByteArray, QList<int>>& map, int& position) const;
    // Counts position on for each question and lists those that cannot be asked as multiple choice: all of
    // a construction set, otherwise those whose choices are not distinct.
    void getQuestionsWithoutChoices(QList<QString>& list, int& position) const;
    // Neither a read-only nor a custom-question set.
    bool capableOfGeneratingQuestions() const;
    // Takes ownership.
    void addAdditionalQuestion(MOvreltQuestion* question);
    // Generates up to max(questions, 5) additional questions on this thread, refusing repeats of the keys in
    // map; empty when all were made, else a sentence saying how far it got.
    QString generateAdditionalQuestions(QHash<QByteArray, QList<int>>& map);

    MGenerator* generator = nullptr;
    QString className;
    QByteArray settings;
    QString directions;
    QString description;
    QString originalProduct;
    int numChoices = 0;
    // Owned.
    QList<MOvreltQuestion*> questions;
    QList<MOvreltQuestion*> additionalQuestions;
    bool modifiedByUser = false;
    bool usesGreatestInt = false;
    bool usesCombinatorics = false;
    bool usesVectorNotation = false;
    bool usesLineThickness = false;
    // 0 no question, 1 some, 2 all have a "None of these" choice.
    int noneOfThese = 0;
    // 0 either, 1 metric, 2 imperial.
    int units = 0;
    int variablePreference = 0;
};
