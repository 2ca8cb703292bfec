/*
 * Identifies questions by a byte key, numbers them across sets and makes extra ones that repeat no
 * known key. A caller passes one map and one running counter through its sets in order. The
 * exported questions have to be filed with addQuestionsToUniquenessMap before
 * generateAdditionalQuestions runs, because that refuses only keys the map already holds. Accepted
 * questions enter the map too, so later sets sharing it are checked against them.
 */
#include "online/MOvreltGenerator.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "online/MOvreltExport.h"
#include "online/MOvreltQuestion.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace {

// Constructions are drawn, never chosen from a list.
const char* const kOvreltConstructionSets[] = {
    "MConstructLineSegmentsGenerator", "MConstructMediansGenerator",      "MConstructPerpBisectorGenerator",
    "MConstructTrianglesGenerator",    "MConstructAltitudesGenerator",    "MConstructAngleBisectorGenerator",
    "MConstructAnglesGenerator",       "MConstructCirclesGenerator",
};

bool ovreltIsConstructionSet(const QString& className)
{
    for (const char* name : kOvreltConstructionSets) {
        if (className == QLatin1String(name))
            return true;
    }
    return false;
}

QString ovreltGeneratorText(const char* text)
{
    return QCoreApplication::translate("MOvreltGenerator", text);
}

constexpr int kOvreltAttemptsPerQuestion = 5;
constexpr int kOvreltFewestAdditional = 5;
constexpr int kOvreltFirstPerSetValue = 901;

} // namespace

QByteArray MOvreltGenerator::questionKey(const MOvreltQuestion& question) const
{
    return settings + question.idConsts;
}

void MOvreltGenerator::addQuestionsToUniquenessMap(QHash<QByteArray, QList<int>>& map, int& position) const
{
    // The counter is raised before use: starting from 0, a set of 3 gets 1 to 3 and the next set
    // begins at 4. A repeated key collects its positions in one list, such as {2, 5}.
    for (const MOvreltQuestion* question : questions) {
        ++position;
        map[questionKey(*question)].append(position);
    }
}

void MOvreltGenerator::getQuestionsWithoutChoices(QList<QString>& list, int& position) const
{
    const bool construction = ovreltIsConstructionSet(className);
    for (const MOvreltQuestion* question : questions) {
        // Unlisted questions are counted too, so a counter started at the same value gives the
        // numbers filed in the uniqueness map.
        ++position;
        if (construction || !question->hasDistinctChoices)
            list.append(QString::number(position));
    }
}

bool MOvreltGenerator::capableOfGeneratingQuestions() const
{
    return generator && !isReadOnlyQuestionSet(generator) && !generator->isCustomQuestionSet();
}

// Null is ignored. The uniqueness map is not consulted here, so checking and filing the key is up
// to the caller.
void MOvreltGenerator::addAdditionalQuestion(MOvreltQuestion* question)
{
    if (question)
        additionalQuestions.append(question);
}

QString MOvreltGenerator::generateAdditionalQuestions(QHash<QByteArray, QList<int>>& map)
{
    if (!capableOfGeneratingQuestions())
        return ovreltGeneratorText("Additional questions are not possible");
    // A set of 3 questions asks for 5 more, a set of 12 for 12.
    const int target = std::max(int(questions.size()), kOvreltFewestAdditional);
    for (int k = 0; k < target; ++k) {
        bool made = false;
        // A failed generation, a failed conversion and a repeated key each use up one attempt,
        // which keeps a set with few possible questions from looping forever.
        for (int attempt = 0; attempt < kOvreltAttemptsPerQuestion && !made; ++attempt) {
            std::unique_ptr<MQuestion> generated(generator->safeGenerate());
            if (!generated)
                continue;
            std::unique_ptr<MOvreltQuestion> converted(exportAnyQuestionToOvrelt(*generated));
            if (!converted)
                continue;
            const QByteArray key = questionKey(*converted);
            if (map.contains(key))
                continue;
            // The value comes from the slot, not from a position: k = 0 files 901 and k = 4 files
            // 905.
            map.insert(key, QList<int>{k + kOvreltFirstPerSetValue});
            addAdditionalQuestion(converted.release());
            made = true;
        }
        if (made)
            continue;
        // One slot without success ends the run, but what was made before stays in the list and
        // the map. With a target of 12, stopping at k = 4 gives 33 and the "few" text, k = 5 gives
        // 41 and "about half", k = 9 gives 75 and "most".
        const int percent = 100 * k / target;
        if (percent == 0)
            return ovreltGeneratorText("Could not generate any additional questions");
        if (percent < 35)
            return ovreltGeneratorText("Could only generate a few additional questions");
        if (percent < 70)
            return ovreltGeneratorText("Generated about half of desired number of additional questions");
        return ovreltGeneratorText("Generated most but not all additional questions");
    }
    return QString();
}
