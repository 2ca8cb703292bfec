/*
 * Postpones the question lists met while sets are read, then reads their bytes in batches and
 * hands over the results. take stores the bytes and returns an empty KeptQuestionList as a ticket,
 * claim ties that ticket to a set and its callback, and readAll uses only entries that have both.
 * They share m_kept, whose positions are the ticket numbers, so entries are blanked rather than
 * removed until readAll. The static methods find the scope through the current taker, so they need
 * the thread that made it.
 */
#include "document/MQuestionListReads.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "core/MArchiveException.h"
#include "document/MGenerator.h"
#include "document/MGeneratorListSupport.h"
#include "document/MSetBatches.h"

#include <QtCore/QSet>

#include <exception>
#include <vector>

namespace {

// What a kept list's item holds until the list is read: an empty list that knows which bytes it stands for.
class KeptQuestionList : public CObList
{
public:
    KeptQuestionList(const MQuestionListReads* owner, qsizetype index)
        : m_owner(owner)
        , m_index(index)
    {
    }
    const MQuestionListReads* const m_owner;
    const qsizetype m_index;
};

// Reading a range costs more than handing it to a thread from about this many bytes on.
constexpr qsizetype minimumBytesPerBatch = 256 * 1024;

// Frees a list's items before the list; a null, left where an object was handed over or never
// read, passes through without effect.
void release(CObject* read)
{
    if (auto* list = dynamic_cast<CObList*>(read))
        releaseListItems(*list);
    delete read;
}

} // namespace

MQuestionListReads::MQuestionListReads()
    : m_previous(MNestedObjectTaker::set(this))
{
}

MQuestionListReads::~MQuestionListReads()
{
    stop();
}

void MQuestionListReads::stop()
{
    // Both readAll and the destructor come here; the flag lets the previous taker be put back only
    // once, so the second call cannot displace a taker set in between.
    if (m_taking)
        MNestedObjectTaker::set(m_previous);
    m_taking = false;
}

MQuestionListReads::Arm::Arm(bool wanted)
{
    if (auto* reads = dynamic_cast<MQuestionListReads*>(MNestedObjectTaker::current()))
        reads->m_armed = wanted;
}

MQuestionListReads::Arm::~Arm()
{
    if (auto* reads = dynamic_cast<MQuestionListReads*>(MNestedObjectTaker::current()))
        reads->m_armed = false;
}

CObject* MQuestionListReads::take(const CString& name, const QByteArray& bytes)
{
    if (!m_armed || name != CString("questionList"))
        return nullptr;
    // Only the set's own list: lists inside what it holds are read with it.
    m_armed = false;
    m_kept.append(Kept{bytes, nullptr, {}});
    // The index is the position just appended, so the append must come first: the first list kept
    // gets 1 - 1 = 0.
    return new KeptQuestionList(this, m_kept.size() - 1);
}

bool MQuestionListReads::claim(CObject* object, MGenerator* set, std::function<void(CObject* read)> adopt)
{
    auto* kept = dynamic_cast<KeptQuestionList*>(object);
    if (!kept)
        return false;
    // Questions kept by a reading that no longer takes them would be lost: the set does not read.
    auto* reads = dynamic_cast<MQuestionListReads*>(MNestedObjectTaker::current());
    if (!reads || reads != kept->m_owner || !reads->m_taking || kept->m_index < 0 ||
        kept->m_index >= reads->m_kept.size())
        throw MArchiveBadIndex();
    // -1 means no earlier claim. A set that claimed entry 2 and now claims entry 5 has entry 2
    // blanked, so only the later list reaches it.
    const qsizetype earlier = reads->m_claims.value(set, -1);
    if (earlier >= 0)
        reads->m_kept[earlier] = Kept{};
    reads->m_claims.insert(set, kept->m_index);
    Kept& entry = reads->m_kept[kept->m_index];
    entry.set = set;
    entry.adopt = std::move(adopt);
    return true;
}

void MQuestionListReads::forget(const MGenerator* set)
{
    auto* reads = dynamic_cast<MQuestionListReads*>(MNestedObjectTaker::current());
    if (!reads)
        return;
    const auto claimed = reads->m_claims.constFind(set);
    if (claimed == reads->m_claims.constEnd())
        return;
    // Blanked in place, since removing the entry would shift the positions that tickets and
    // m_claims hold.
    reads->m_kept[claimed.value()] = Kept{};
    reads->m_claims.erase(claimed);
}

void MQuestionListReads::readAll(const QList<MGenerator*>& sets)
{
    stop();
    const QSet<MGenerator*> wanted(sets.begin(), sets.end());
    QList<Kept> kept;
    for (Kept& entry : m_kept) {
        // Entries without a set were never claimed or have been blanked. The rest keep the order
        // of m_kept, which is the order of reading.
        if (entry.set && entry.adopt && wanted.contains(entry.set))
            kept.append(std::move(entry));
    }
    m_kept.clear();
    m_claims.clear();

    QList<qsizetype> weights;
    for (const Kept& entry : kept)
        weights.append(entry.bytes.size());
    QList<CObject*> read(kept.size(), nullptr);
    std::vector<std::exception_ptr> failures(size_t(kept.size()));
    forEachBatch(weights, minimumBytesPerBatch, [&](qsizetype first, qsizetype end) {
        for (qsizetype index = first; index < end; ++index) {
            try {
                read[index] = readNestedObject(kept[index].bytes);
            } catch (...) {
                failures[size_t(index)] = std::current_exception();
                // The rest of this batch stays null with no failure noted. Those nulls never reach
                // adopt, because the loop below stops at this lower index first.
                return;
            }
        }
    });

    std::exception_ptr failure;
    for (qsizetype index = 0; index < kept.size() && !failure; ++index) {
        if (failures[size_t(index)]) {
            failure = failures[size_t(index)];
            break;
        }
        try {
            CObject* object = read[index];
            // Ownership goes to adopt, so the slot is cleared before the call; if adopt throws,
            // the release loop must not delete the object again.
            read[index] = nullptr;
            kept[index].set->m_recordBytes = kept[index].bytes.size();
            kept[index].adopt(object);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure)
        return;
    for (CObject* object : read)
        release(object);
    std::rethrow_exception(failure);
}
