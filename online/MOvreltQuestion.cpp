#include "online/MOvreltQuestion.h"

#include "online/MOvreltContent.h"

#include <QtCore/QJsonArray>

MOvreltQuestion::MOvreltQuestion() = default;

MOvreltQuestion::~MOvreltQuestion() = default;

void MOvreltQuestion::setChoice(int index, MOvreltContent* content)
{
    std::unique_ptr<MOvreltContent> owned(content);
    if (index >= 0 && index < 5)
        m_choices[static_cast<std::size_t>(index)] = std::move(owned);
}

void MOvreltQuestion::setIdConsts(int a, int b, int c, int d, int e, int f)
{
    m_idConsts = {a, b, c, d, e, f};
}

void MOvreltQuestion::setSimpleBody(MOvreltContent* content)
{
    m_simpleBody.reset(content);
}

void MOvreltQuestion::setPolymorphicBody(MOvreltContent* content, bool freeResponse, bool withAnswer)
{
    m_bodies[freeResponse ? 0 : 1][withAnswer ? 1 : 0].reset(content);
}

const MOvreltContent* MOvreltQuestion::choice(int index) const
{
    return index >= 0 && index < 5 ? m_choices[static_cast<std::size_t>(index)].get() : nullptr;
}

const MOvreltContent* MOvreltQuestion::polymorphicBody(bool freeResponse, bool withAnswer) const
{
    return m_bodies[freeResponse ? 0 : 1][withAnswer ? 1 : 0].get();
}

QJsonObject MOvreltQuestion::toJson() const
{
    QJsonObject object;
    if (m_simpleBody)
        object.insert(QStringLiteral("Body"), m_simpleBody->toJson());
    const char* const modes[2][2] = {{"FreeResponse", "FreeResponseWithAnswer"},
                                     {"MultipleChoice", "MultipleChoiceWithAnswer"}};
    for (int kind = 0; kind < 2; ++kind) {
        for (int answer = 0; answer < 2; ++answer) {
            if (m_bodies[kind][answer])
                object.insert(QLatin1String(modes[kind][answer]), m_bodies[kind][answer]->toJson());
        }
    }
    QJsonArray choices;
    for (const auto& content : m_choices) {
        if (content)
            choices.append(content->toJson());
    }
    if (!choices.isEmpty())
        object.insert(QStringLiteral("Choices"), choices);
    QJsonArray ids;
    for (const int id : m_idConsts)
        ids.append(id);
    object.insert(QStringLiteral("IdConsts"), ids);
    object.insert(QStringLiteral("AnswerIndex"), m_answerIndex);
    object.insert(QStringLiteral("ModifiedByUser"), m_modifiedByUser);
    return object;
}
