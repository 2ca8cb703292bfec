#include "online/MOvreltGenerator.h"

#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltQuestion.h"

#include <QtCore/QJsonArray>

#include <cmath>

namespace {

QString preferenceName(const CString& name)
{
    return name.toUnicode("UTF-8");
}

} // namespace

MOvreltGenerator::MOvreltGenerator(MGenerator* set)
    : m_generator(set)
{
}

MOvreltGenerator::~MOvreltGenerator() = default;

void MOvreltGenerator::addQuestion(MOvreltQuestion* question, bool additional)
{
    (additional ? m_additionalQuestions : m_questions).emplace_back(question);
}

QJsonObject MOvreltGenerator::toJson() const
{
    const MPreferences& preferences = g.preferences();
    QJsonObject settings;
    settings.insert(QStringLiteral("NumChoices"), m_numChoices);
    if (m_units != 0)
        settings.insert(QStringLiteral("Units"),
                        preferenceName(MPreferences::toString(static_cast<MUnits::Type>(m_units))));
    if (m_variablePreference != 0)
        settings.insert(QStringLiteral("VariablePreference"),
                        preferenceName(MPreferences::toString(
                            static_cast<MVariablePreference::Type>(m_variablePreference))));
    if (m_noneOfThese != 0)
        settings.insert(
            QStringLiteral("NoneOfThese"),
            preferenceName(MPreferences::toString(static_cast<MUseNoneOfThese::Type>(m_noneOfThese))));
    if (m_greatestIntegerUsed)
        settings.insert(QStringLiteral("GreatestIntStyle"),
                        preferenceName(MPreferences::toString(
                            static_cast<MGreatestIntStyle::Type>(preferences.m_greatIntStyle))));
    if (m_combinatoricsUsed)
        settings.insert(QStringLiteral("CombinatoricsStyle"),
                        preferenceName(MPreferences::toString(
                            static_cast<MCombinatoricsStyle::Type>(preferences.m_combinatoricsStyle))));
    if (m_vectorNotationUsed)
        settings.insert(QStringLiteral("VectorNotationStyle"),
                        preferenceName(MPreferences::toString(
                            static_cast<MVectorNotationStyle::Type>(preferences.m_vectorNotationStyle))));
    if (m_lineThicknessUsed)
        settings.insert(QStringLiteral("LineThicknessFactor"),
                        std::round(preferences.m_lineThickness * 100) / 100);

    QJsonObject object;
    object.insert(QStringLiteral("ClassName"), m_className);
    object.insert(QStringLiteral("Directions"), m_directions);
    object.insert(QStringLiteral("Description"), m_description);
    object.insert(QStringLiteral("Settings"),
                  QString::fromLatin1(
                      m_settings.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    object.insert(QStringLiteral("Preferences"), settings);
    if (m_modifiedByUser)
        object.insert(QStringLiteral("ModifiedByUser"), true);
    if (!m_productId.isEmpty())
        object.insert(QStringLiteral("OriginalProduct"), m_productId);
    QJsonArray questions;
    for (const auto& question : m_questions)
        questions.append(question->toJson());
    object.insert(QStringLiteral("Question"), questions);
    QJsonArray additional;
    for (const auto& question : m_additionalQuestions)
        additional.append(question->toJson());
    object.insert(QStringLiteral("AdditionalQuestions"), additional);
    return object;
}
