#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <memory>
#include <vector>

class MGenerator;
class MOvreltQuestion;

// The export record of one question set: what lets the online service recognise the topic and its
// settings, show the directions and make variants, with the exported questions. Bound to its set, which it
// does not own; it owns its questions.
class MOvreltGenerator
{
public:
    explicit MOvreltGenerator(MGenerator* set);
    ~MOvreltGenerator();
    MOvreltGenerator(const MOvreltGenerator&) = delete;
    MOvreltGenerator& operator=(const MOvreltGenerator&) = delete;

    MGenerator* generator() const { return m_generator; }
    // Takes the question; additional ones are the variants beyond the assignment's own.
    void addQuestion(MOvreltQuestion* question, bool additional = false);
    const std::vector<std::unique_ptr<MOvreltQuestion>>& questions() const { return m_questions; }

    // "ClassName", "Directions", "Description", "Settings" (base64url), "Preferences", "ModifiedByUser"
    // and "OriginalProduct" when set, "Question" and "AdditionalQuestions".
    QJsonObject toJson() const;

    QString m_className;
    QByteArray m_settings;
    QString m_description;
    QString m_directions;
    QString m_productId;
    int m_numChoices = 0;
    bool m_greatestIntegerUsed = false;
    bool m_combinatoricsUsed = false;
    bool m_vectorNotationUsed = false;
    bool m_lineThicknessUsed = false;
    // 0 none, 1 some, 2 every question uses a "none of these" choice.
    int m_noneOfThese = 0;
    int m_units = 0;
    int m_variablePreference = 0;
    bool m_modifiedByUser = false;

private:
    MGenerator* m_generator;
    std::vector<std::unique_ptr<MOvreltQuestion>> m_questions;
    std::vector<std::unique_ptr<MOvreltQuestion>> m_additionalQuestions;
};
