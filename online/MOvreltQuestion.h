#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>

class MOvreltContent;
class MOvreltImage;

// One question as the online service models it: one body for every mode or one per mode (free response or
// multiple choice, with or without the answer), up to five choices, the answer index, the identity numbers
// and whether the teacher edited it. The ten content slots own their contents jointly: one content may
// stand in several slots and is deleted with the last slot that holds it.
class MOvreltQuestion
{
public:
    MOvreltQuestion() = default;
    ~MOvreltQuestion();
    MOvreltQuestion(const MOvreltQuestion&) = delete;
    MOvreltQuestion& operator=(const MOvreltQuestion&) = delete;

    // Lets go of one slot, deleting its content when no other slot of this record holds it.
    void deletePointer(MOvreltContent*& slot);
    void setSimpleBody(MOvreltContent* content);
    void setPolymorphicBody(MOvreltContent* content, bool freeResponse, bool withAnswer);
    // Choice 0..4; another index deletes the content unless a slot holds it.
    void setChoice(int index, MOvreltContent* content);
    // The six numbers after the question code, 4 bytes each, least significant first.
    void setIdConsts(int a, int b, int c, int d, int e, int f);
    void setModifiedByUser(bool modified) { modifiedByUser = modified; }
    void setAnswerIndex(int index) { answerIndex = index; }

    QJsonObject toJson() const;
    void collectImages(QHash<QByteArray, MOvreltImage*>& images) const;
    // SHA-256 over the contents' digests, the answer, the identity and the edit flag.
    QByteArray sha256() const;

    MOvreltContent* simpleBody = nullptr;
    MOvreltContent* freeResponseBody = nullptr;
    MOvreltContent* freeResponseWithAnswerBody = nullptr;
    MOvreltContent* multipleChoiceBody = nullptr;
    MOvreltContent* multipleChoiceWithAnswerBody = nullptr;
    MOvreltContent* choices[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    int answerIndex = -1;
    QByteArray idConsts;
    bool modifiedByUser = false;
    bool hasDistinctChoices = true;

private:
    MOvreltContent*& modeBody(bool freeResponse, bool withAnswer);
    int holders(const MOvreltContent* content) const;
};
