#include "document/MDocumentState.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/MQuestionSetList.h"
#include "document/MSetBatches.h"
#include "document/shell/MGlobalObject.h"

#include <memory>

namespace {

// Null when the record does not hold a question set; the caller owns the set.
MGenerator* readSet(const QByteArray& record)
{
    QByteArray bytes = record;
    // A set an undo step brings back gets its options dialog when first wanted.
    const MGenerator::DeferredDialogs deferred;
    CArchive ar(&bytes, CArchive::load);
    std::unique_ptr<CObject> object(ar.ReadObject(nullptr));
    ar.Close();
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    return set;
}

bool sameBytes(const QByteArray& one, const QByteArray& other)
{
    return one.constData() == other.constData() || one == other;
}

// For each record of now, the index of the equal record of before at the same place counted from the start
// or from the end, or -1. A change to some sets in the middle leaves both ends matched.
QList<int> matchEnds(const QList<QByteArray>& now, const QList<QByteArray>& before)
{
    QList<int> match(now.size(), -1);
    qsizetype head = 0;
    while (head < now.size() && head < before.size() && sameBytes(now[head], before[head])) {
        match[head] = int(head);
        ++head;
    }
    for (qsizetype fromEnd = 1; fromEnd <= now.size() - head && fromEnd <= before.size() - head; ++fromEnd) {
        const qsizetype nowIndex = now.size() - fromEnd;
        const qsizetype beforeIndex = before.size() - fromEnd;
        if (!sameBytes(now[nowIndex], before[beforeIndex]))
            break;
        match[nowIndex] = int(beforeIndex);
    }
    return match;
}

} // namespace

MDocumentState MDocumentState::capture(MDocument& document, const MDocumentState* previous)
{
    MDocumentState state;
    state.m_settings = document.storeSettings();
    // Each set's record is its own archive, so sets are written on several threads in a long document. A
    // record that cannot be written ends the snapshot there, as one thread writing them in turn would.
    QList<QByteArray> records =
        writeEachSetApart(questionSetsIn(document.generators()), "Undo snapshot",
                          [](qsizetype, MGenerator& set, CArchive& ar) { ar.WriteObject(&set); });
    for (qsizetype index = 0; index < records.size(); ++index) {
        if (records[index].isNull()) {
            records.resize(index);
            break;
        }
    }
    state.m_sets = std::move(records);
    if (previous) {
        const QList<int> match = matchEnds(state.m_sets, previous->m_sets);
        for (qsizetype index = 0; index < match.size(); ++index) {
            if (match[index] >= 0)
                state.m_sets[index] = previous->m_sets[match[index]];
        }
    }
    return state;
}

bool MDocumentState::restore(MDocument& document, const MDocumentState* current) const
{
    const QList<MGenerator*> live = questionSetsIn(document.generators());
    // Kept sets were measured for the settings they were made under.
    QList<int> keep(m_sets.size(), -1);
    if (current && current->m_sets.size() == live.size() && sameBytes(current->m_settings, m_settings))
        keep = matchEnds(m_sets, current->m_sets);

    QList<MGenerator*> sets(m_sets.size(), nullptr);
    auto dropRead = [&] {
        for (qsizetype index = 0; index < sets.size(); ++index) {
            if (keep[index] < 0)
                delete sets[index];
        }
    };
    try {
        for (qsizetype index = 0; index < m_sets.size(); ++index) {
            if (keep[index] >= 0)
                sets[index] = live[keep[index]];
            else if (!(sets[index] = readSet(m_sets[index])))
                throw MArchiveWrongClass();
        }
    } catch (const MArchiveException& exception) {
        vnLog(MLogError, "Undo EXCEPTION: %s", exception.what());
        dropRead();
        return false;
    }

    document.generators().RemoveAll();
    QByteArray settings = m_settings;
    if (!document.loadData(settings, false)) {
        dropRead();
        setQuestionSets(document.generators(), live);
        return false;
    }
    QList<bool> kept(live.size(), false);
    for (const int index : keep) {
        if (index >= 0)
            kept[index] = true;
    }
    for (qsizetype index = 0; index < live.size(); ++index) {
        if (!kept[index])
            delete live[index];
    }
    setQuestionSets(document.generators(), sets);
    document.invalidateLayout();
    if (document.hasAnyReadOnlyGenerators() && g.preferences().m_showReadOnlyNotice)
        MDocument::showReadOnlyNotice();
    return true;
}
