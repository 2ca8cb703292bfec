/*
 * Turns one question set's record into the JSON object sent to the online service and gathers the
 * pictures of its questions. toJson is the outer call: it writes the record's own texts and
 * settings, lets preferencesToJson choose the preference entries, then asks each question of both
 * lists for its own object. The preference getters translate stored numbers or g's current
 * preferences into names through MPreferences. The record's fields are plain public members, so
 * they have to be filled in before toJson runs.
 */
#include "online/MOvreltGenerator.h"

#include "core/VnNumeric.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltQuestion.h"
#include "online/VnTandrel.h"

#include <QtCore/QJsonArray>

namespace {

QString ovreltPreferenceName(const CString& name)
{
    return name.toUnicode("UTF-8");
}

QString ovreltNotApplicable()
{
    return QStringLiteral("N/A");
}

} // namespace

MOvreltGenerator::MOvreltGenerator(MGenerator* set)
    : generator(set)
{
}

// Both lists hold owning raw pointers, so a question taken from either must not be used after
// this. The set behind generator is left alone.
MOvreltGenerator::~MOvreltGenerator()
{
    qDeleteAll(questions);
    qDeleteAll(additionalQuestions);
}

// Reads the value stored in this record, whereas the style and line thickness getters read g's
// preferences at the moment of the call, so a preference changed between two exports alters their
// answer but not this one.
QString MOvreltGenerator::getUnitsPreference() const
{
    return ovreltPreferenceName(MPreferences::toString(static_cast<MUnits::Type>(units)));
}

QString MOvreltGenerator::getVariablePreferencePreference() const
{
    return ovreltPreferenceName(
        MPreferences::toString(static_cast<MVariablePreference::Type>(variablePreference)));
}

QString MOvreltGenerator::getGreatestIntPreference() const
{
    if (!usesGreatestInt)
        return ovreltNotApplicable();
    return ovreltPreferenceName(
        MPreferences::toString(static_cast<MGreatestIntStyle::Type>(g.preferences().m_greatIntStyle)));
}

QString MOvreltGenerator::getCombinatoricsPreference() const
{
    if (!usesCombinatorics)
        return ovreltNotApplicable();
    return ovreltPreferenceName(
        MPreferences::toString(static_cast<MCombinatoricsStyle::Type>(g.preferences().m_combinatoricsStyle)));
}

QString MOvreltGenerator::getVectorVarPreference() const
{
    if (!usesVectorNotation)
        return ovreltNotApplicable();
    return ovreltPreferenceName(MPreferences::toString(
        static_cast<MVectorNotationStyle::Type>(g.preferences().m_vectorNotationStyle)));
}

QString MOvreltGenerator::getLineThicknessPreference() const
{
    if (!usesLineThickness)
        return ovreltNotApplicable();
    // Sent as text in whole hundredths: a thickness of 1.25 becomes "125".
    return QString::number(roundToInt(g.preferences().m_lineThickness * 100));
}

QJsonObject MOvreltGenerator::preferencesToJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("NumChoices"), numChoices);
    // A zero in units, variablePreference or noneOfThese leaves its key out, while NumChoices is
    // written even when it is 0.
    if (units != 0)
        object.insert(QStringLiteral("Units"), getUnitsPreference());
    if (variablePreference != 0)
        object.insert(QStringLiteral("VariablePreference"), getVariablePreferencePreference());
    if (noneOfThese != 0)
        object.insert(QStringLiteral("NoneOfThese"), ovreltPreferenceName(MPreferences::toString(
                                                         static_cast<MUseNoneOfThese::Type>(noneOfThese))));
    // The getters test the same flags, so "N/A" does not reach this object: an unused feature
    // shows as a missing key.
    if (usesGreatestInt)
        object.insert(QStringLiteral("GreatestIntStyle"), getGreatestIntPreference());
    if (usesCombinatorics)
        object.insert(QStringLiteral("CombinatoricsStyle"), getCombinatoricsPreference());
    if (usesVectorNotation)
        object.insert(QStringLiteral("VectorNotationStyle"), getVectorVarPreference());
    if (usesLineThickness)
        object.insert(QStringLiteral("LineThicknessFactor"), getLineThicknessPreference());
    return object;
}

QJsonObject MOvreltGenerator::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("ClassName"), className);
    object.insert(QStringLiteral("Directions"), directions);
    object.insert(QStringLiteral("Description"), description);
    // The settings are raw bytes, which JSON text cannot carry as they are.
    object.insert(QStringLiteral("Settings"), tandrelBase64Url(settings));
    object.insert(QStringLiteral("Preferences"), preferencesToJson());
    if (modifiedByUser)
        object.insert(QStringLiteral("ModifiedByUser"), true);
    if (!originalProduct.isEmpty())
        object.insert(QStringLiteral("OriginalProduct"), originalProduct);
    // Array order is list order, the order in which addQuestionsToUniquenessMap counts positions.
    // The array is written even when it is empty.
    QJsonArray list;
    for (const MOvreltQuestion* question : questions)
        list.append(question->toJson());
    object.insert(QStringLiteral("Question"), list);
    if (!additionalQuestions.isEmpty()) {
        QJsonArray additional;
        for (const MOvreltQuestion* question : additionalQuestions)
            additional.append(question->toJson());
        object.insert(QStringLiteral("AdditionalQuestions"), additional);
    }
    return object;
}

// Both lists add to the caller's map, so the pictures of additional questions are gathered along
// with the exported ones.
void MOvreltGenerator::collectImages(QHash<QByteArray, MOvreltImage*>& images) const
{
    for (const MOvreltQuestion* question : questions)
        question->collectImages(images);
    for (const MOvreltQuestion* question : additionalQuestions)
        question->collectImages(images);
}
