#pragma once

#include <QtCore/QJsonObject>

#include <array>
#include <memory>

class MOvreltContent;

// One question as the online service models it: a body for every mode or one per mode (free response or
// multiple choice, with or without the answer), up to five choices, the answer index, the identity numbers
// and whether the teacher edited it. It owns its contents.
class MOvreltQuestion
{
public:
    MOvreltQuestion();
    ~MOvreltQuestion();
    MOvreltQuestion(const MOvreltQuestion&) = delete;
    MOvreltQuestion& operator=(const MOvreltQuestion&) = delete;

    // Choice 0..4; another index deletes the content.
    void setChoice(int index, MOvreltContent* content);
    void setIdConsts(int a, int b, int c, int d, int e, int f);
    void setAnswerIndex(int index) { m_answerIndex = index; }
    void setModifiedByUser(bool modified) { m_modifiedByUser = modified; }
    void setSimpleBody(MOvreltContent* content);
    void setPolymorphicBody(MOvreltContent* content, bool freeResponse, bool withAnswer);

    const MOvreltContent* choice(int index) const;
    const MOvreltContent* simpleBody() const { return m_simpleBody.get(); }
    const MOvreltContent* polymorphicBody(bool freeResponse, bool withAnswer) const;
    const std::array<int, 6>& idConsts() const { return m_idConsts; }
    int answerIndex() const { return m_answerIndex; }
    bool modifiedByUser() const { return m_modifiedByUser; }

    QJsonObject toJson() const;

    // False when two choices have the same content; such a question is exported without choices.
    bool m_allChoicesDistinct = true;

private:
    std::array<std::unique_ptr<MOvreltContent>, 5> m_choices;
    std::unique_ptr<MOvreltContent> m_simpleBody;
    // [free response ? 0 : 1][with answer ? 1 : 0]
    std::unique_ptr<MOvreltContent> m_bodies[2][2];
    std::array<int, 6> m_idConsts{};
    int m_answerIndex = -1;
    bool m_modifiedByUser = false;
};
