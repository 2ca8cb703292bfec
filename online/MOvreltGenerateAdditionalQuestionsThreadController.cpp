/*
 * Collects additional questions for sets that already have export records. addOvreltGenerator
 * notes a target for a record and hands its generator to the base class; validateQuestion converts
 * a candidate and keeps it only if its key is new; getWarnings compares the targets with the
 * accepted counts. The uniqueness map belongs to the caller and is both read and extended here, so
 * it must outlive the run.
 */
#include "online/MOvreltGenerateAdditionalQuestionsThreadController.h"

#include "core/VnLog.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "online/MOvreltExport.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltQuestion.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <exception>
#include <memory>

namespace {

constexpr int kAdditionalFewestPerSet = 5;

} // namespace

// The multiplier is 4 when both flags are set, 3 for different questions alone and 1 otherwise;
// askAdditionalQuestions alone changes nothing in it.
MOvreltGenerateAdditionalQuestionsThreadController::MOvreltGenerateAdditionalQuestionsThreadController(
    QHash<QByteArray, QList<int>>* uniquenessMap, bool differentQuestions, bool askAdditionalQuestions,
    QObject* parent)
    : MGeneratorThreadController(parent)
    , m_uniquenessMap(uniquenessMap)
    , m_differentQuestions(differentQuestions)
    , m_askAdditionalQuestions(askAdditionalQuestions)
    , m_multiplier(differentQuestions && askAdditionalQuestions ? 4.0 : differentQuestions ? 3.0 : 1.0)
{
}

MOvreltGenerateAdditionalQuestionsThreadController::~MOvreltGenerateAdditionalQuestionsThreadController()
{
    // The workers must stop while this object's members still exist; in the base destructor they
    // would already be gone.
    shutDownWorkers();
}

int MOvreltGenerateAdditionalQuestionsThreadController::targetFor(int count) const
{
    // Seven questions at 4.0 give 28. One question at 3.0 gives 3, which is raised to the minimum
    // of 5, as is a set without questions.
    const int wanted = int(std::ceil(double(count) * m_multiplier));
    return std::max(wanted, kAdditionalFewestPerSet);
}

void MOvreltGenerateAdditionalQuestionsThreadController::addOvreltGenerator(MOvreltGenerator* ovreltGenerator)
{
    if (!ovreltGenerator || !ovreltGenerator->generator)
        return;
    const int target = targetFor(int(ovreltGenerator->questions.size()));
    {
        // The record is registered before addGenerator, so validateQuestion can find it from the
        // first candidate on. The lock ends with this block and isn't held during that call.
        QMutexLocker lock(&m_tallyLock);
        m_ovreltGenerators.insert(ovreltGenerator->generator, ovreltGenerator);
        if (!m_requested.contains(ovreltGenerator))
            m_order.append(ovreltGenerator);
        // Adding a record again raises its target, 5 and 5 making 10, but lists it only once.
        m_requested[ovreltGenerator] += target;
    }
    addGenerator(ovreltGenerator->generator, target);
}

bool MOvreltGenerateAdditionalQuestionsThreadController::validateQuestion(MGenerator* generator,
                                                                          MQuestion* question)
{
    // Takes ownership, so the question is deleted on every way out, whether accepted or not.
    std::unique_ptr<MQuestion> owned(question);
    MOvreltGenerator* record = m_ovreltGenerators.value(generator, nullptr);
    if (!record || !owned || !m_uniquenessMap)
        return false;
    std::unique_ptr<MOvreltQuestion> converted;
    // A failed conversion only costs this candidate: it is logged and rejected, and the exception
    // doesn't reach the caller.
    try {
        converted.reset(exportAnyQuestionToOvrelt(*owned));
    } catch (const std::exception& error) {
        vnLog(MLogError, "Additional question not converted - %s", error.what());
    } catch (...) {
        vnLog(MLogError, "Additional question not converted");
    }
    owned.reset();
    if (!converted)
        return false;
    const QByteArray key = record->questionKey(*converted);
    // A repeat of a document question or of an additional question taken before.
    if (m_uniquenessMap->contains(key))
        return false;
    // Each accepted key gets the next number, and its presence turns away later repeats. The map,
    // record and counter are used outside m_tallyLock, so calls must not overlap.
    m_uniquenessMap->insert(key, QList<int>{m_nextAdditionalValue++});
    record->addAdditionalQuestion(converted.release());
    QMutexLocker lock(&m_tallyLock);
    ++m_accepted[record];
    return true;
}

QStringList MOvreltGenerateAdditionalQuestionsThreadController::getWarnings() const
{
    QMutexLocker lock(&m_tallyLock);
    QStringList warnings;
    for (MOvreltGenerator* record : m_order) {
        // A record with nothing accepted counts as 0. With 15 requested and 12 accepted, the line
        // reports 3 missing of 15.
        const int requested = m_requested.value(record);
        const int missing = requested - m_accepted.value(record);
        if (missing > 0)
            warnings.append(QCoreApplication::translate("MOvreltGenerateAdditionalQuestionsThreadController",
                                                        "%1 -- Missing %2 of %3")
                                .arg(record->generator->getDescription().toUnicode("UTF-8"))
                                .arg(missing)
                                .arg(requested));
    }
    return warnings;
}
