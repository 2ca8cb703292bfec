#pragma once

#include "document/MGeneratorThreadController.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

class MOvreltGenerator;

// Generates the additional questions of an assignment's sets on the generation framework's workers: each
// generated question is converted to its online form and kept by its set's record unless its key is
// already in the assignment's uniqueness map, which then grows by it (values from 1001 in order of
// acceptance). Per set it asks for max(ceil(questions x multiplier), 5): 4 with both options, 3 for
// different questions alone, 1 for additional questions alone.
class MOvreltGenerateAdditionalQuestionsThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    // uniquenessMap is the assignment's and outlives the controller.
    MOvreltGenerateAdditionalQuestionsThreadController(QHash<QByteArray, QList<int>>* uniquenessMap,
                                                       bool differentQuestions, bool askAdditionalQuestions,
                                                       QObject* parent = nullptr);
    // Stops the workers before the records they fill can go away.
    ~MOvreltGenerateAdditionalQuestionsThreadController() override;

    // Before the run; the record is not owned.
    void addOvreltGenerator(MOvreltGenerator* ovreltGenerator);
    // Converts and deletes question; true when its record took the conversion. Under the framework's lock.
    bool validateQuestion(MGenerator* generator, MQuestion* question) override;
    // "%1 -- Missing %2 of %3" for every set that has fewer than it asked for, in the order added.
    QStringList getWarnings() const;

    double multiplier() const { return m_multiplier; }
    // The number asked of a set of count questions.
    int targetFor(int count) const;

private:
    QHash<QByteArray, QList<int>>* m_uniquenessMap;
    QHash<MGenerator*, MOvreltGenerator*> m_ovreltGenerators;
    bool m_differentQuestions;
    bool m_askAdditionalQuestions;
    double m_multiplier;
    int m_nextAdditionalValue = 1001;
    // Guards the tallies below, which the GUI thread reads for the warnings.
    mutable QMutex m_tallyLock;
    QList<MOvreltGenerator*> m_order;
    QHash<MOvreltGenerator*, int> m_requested;
    QHash<MOvreltGenerator*, int> m_accepted;
};
