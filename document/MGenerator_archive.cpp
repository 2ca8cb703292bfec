/*
 * Writes a question set to a CArchive and reads it back, and builds byte strings, rollback and
 * copies on that stored form. Serialize stores a version number and a keyed record; on loading,
 * the version decides between that record and an older positional one, and both routes end in
 * adoptLoadedQuestions, which hands the questions to the set. Work that must leave the questions
 * out moves them aside with WithoutQuestions and puts them back on leaving the scope. The set
 * itself is altered during such a call, so nothing else may use it meanwhile.
 */
#include "document/MGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MNestedObjects.h"
#include "core/MSerializeHelper.h"
#include "document/MExpQuestion.h"
#include "document/MGeneratorListSupport.h"
#include "document/MQuestionListReads.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MRecordReading.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>

#include <memory>

namespace {

// Written ahead of the record. A higher number is refused on loading, and a number below 3 selects
// the positional layout.
constexpr unsigned int kGeneratorVersion = 3;
// The spacing every set starts from.
constexpr int kDefaultSpaceTrailing = 480;

// The head is cast unchecked, so the list may hold nothing but MQuestion objects.
int answersShownOfFirst(const CObList& questions)
{
    return questions.isEmpty() ? 0 : static_cast<const MQuestion*>(questions.GetHead())->m_answersShown;
}

} // namespace

// The start number is saved whether or not it is zeroed, so the destructor can restore it
// unconditionally.
MGenerator::WithoutQuestions::WithoutQuestions(MGenerator& set, bool alsoStartNumber)
    : m_set(set)
    , m_startNum(set.m_startNum)
{
    // Only pointers move: RemoveAll empties the list without deleting the questions, which this
    // guard now holds.
    m_questions.AddTail(&set.m_questionList);
    set.m_questionList.RemoveAll();
    if (alsoStartNumber)
        set.m_startNum = 0;
}

MGenerator::WithoutQuestions::~WithoutQuestions()
{
    // Runs on exceptions too. Questions added to the set in the meantime are dropped from its
    // list, not deleted.
    m_set.m_questionList.RemoveAll();
    m_set.m_questionList.AddTail(&m_questions);
    m_set.m_startNum = m_startNum;
}

void MGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kGeneratorVersion;
        MSerializeHelper record;
        record.addValue("startNum", m_startNum);
        record.addValue("directions", m_directions);
        record.addValue("m_nSpaceTrailing", m_spaceTrailing);
        record.addValue("p_strCustomDirections", m_customDirections);
        record.addValue("p_bUseCustomDirections", m_useCustomDirections);
        record.addValue("description", m_description);
        record.addValue("questionList", &m_questionList, 0, 0);
        record.store(ar);
        return;
    }

    unsigned int version = 0;
    ar >> version;
    // Checked before removeAll, so a record refused for its version does not cost the set its
    // present questions.
    if (version > kGeneratorVersion)
        throwPastVersion(version, kGeneratorVersion);
    removeAll();
    // Versions 0 to 2 have no field names; their values are read strictly in order.
    if (version < 3) {
        loadOlderRecord(ar, version);
    } else {
        MSerializeHelper record;
        {
            // A file's sets are read-only copies: their questions may be read later, beside other sets'.
            const MQuestionListReads::Arm arm(dynamic_cast<MReadOnlyGenerator*>(this) != nullptr);
            loadKeyedRecord(ar, record);
        }
        record.getValue("startNum", m_startNum);
        record.getValue("directions", m_directions);
        record.getValue("m_nSpaceTrailing", m_spaceTrailing);
        record.getValue("p_strCustomDirections", m_customDirections);
        record.getValue("p_bUseCustomDirections", m_useCustomDirections);
        record.getValue("description", m_description);
        // Whatever is read under the name is deleted here unless it is a list of distinct questions.
        const auto adopt = [this](std::unique_ptr<CObject> object) {
            CObList* list = dynamic_cast<CObList*>(object.get());
            if (!list)
                throw MArchiveWrongClass();
            // This empties the list, so deleting the list object afterwards leaves the questions
            // alive in the set.
            adoptLoadedQuestions(*list);
            m_answersShown = answersShownOfFirst(m_questionList);
        };
        std::unique_ptr<CObject> object(record.getCObject("questionList", 1));
        // When claim returns true, adopting is left to the callback, which takes ownership of the
        // pointer it is given; the object held here is still deleted at the end of this block. The
        // callback captures this set, so the set must still exist when it runs.
        const bool later = object && MQuestionListReads::claim(object.get(), this, [adopt](CObject* read) {
                               adopt(std::unique_ptr<CObject>(read));
                           });
        if (object && !later)
            adopt(std::move(object));
    }
    // With a claimed list this can run before the questions arrive, which is why adopt sets the
    // value as well.
    m_answersShown = answersShownOfFirst(m_questionList);
}

// The order of reads is the format. Version 2 differs from the earlier ones by a description
// between the custom directions flag and the question count.
void MGenerator::loadOlderRecord(CArchive& ar, unsigned int version)
{
    unsigned int value = 0;
    ar >> value;
    m_startNum = int(value);
    ar >> m_directions;
    ar >> value;
    m_spaceTrailing = int(value);
    ar >> m_customDirections;
    ar >> value;
    m_useCustomDirections = int(value);
    if (version == 2)
        ar >> m_description;
    // Each question is owned by this set alone: a reference to one read before is refused.
    CObList list;
    // Until they are adopted, the objects read belong to the local list, so a failed read must
    // release them. HasRunOut ends the loop early when the stored count promises more than the
    // archive holds.
    try {
        const unsigned int items = ar.ReadCount();
        for (unsigned int i = 0; i < items && !ar.HasRunOut(); ++i)
            list.AddTail(ar.ReadOwnedObject(nullptr));
    } catch (...) {
        releaseListItems(list);
        throw;
    }
    // Stays outside the try block because it releases the items itself before it throws.
    adoptLoadedQuestions(list);
}

// On success the questions are appended to the set and the passed list is left empty. The set's
// list is not touched until the whole input has been checked.
void MGenerator::adoptLoadedQuestions(CObList& list)
{
    // Anything but distinct questions (a null, another class, one question listed twice) is refused, and
    // each object read is deleted once.
    QSet<CObject*> seen;
    bool acceptable = true;
    for (CPtrList::Position position = list.headPosition(); position;) {
        auto* object = static_cast<CObject*>(list.GetNext(position));
        // For a list A, B, A the third item is already in seen, so the whole list is refused.
        if (!dynamic_cast<MQuestion*>(object) || seen.contains(object))
            acceptable = false;
        seen.insert(object);
    }
    if (!acceptable) {
        releaseListItems(list);
        throw MArchiveWrongClass();
    }
    for (CPtrList::Position position = list.headPosition(); position;)
        m_questionList.AddTail(dynamic_cast<MQuestion*>(static_cast<CObject*>(list.GetNext(position))));
    list.RemoveAll();
}

// Reads the base record and the version number that follows it, as one step that either succeeds
// or puts the set back. The returned version is at most newest.
unsigned int MGenerator::loadBaseAndVersion(CArchive& ar, unsigned int newest)
{
    CObList previous;
    stealQuestionList(&previous);
    const int answersShown = m_answersShown;
    QByteArray base;
    {
        CArchive snapshot(&base, CArchive::store);
        // The qualified name runs this class's Serialize even when a derived class overrides it.
        // The questions have been taken out before, so the snapshot holds only the set's values.
        MGenerator::Serialize(snapshot);
        snapshot.Close();
    }
    const auto restore = [&]() {
        // The snapshot is this set's own bytes, gone once this returns: nothing in it is kept to read later.
        MNestedObjectTaker* const taker = MNestedObjectTaker::set(nullptr);
        const auto putBack = qScopeGuard([taker] { MNestedObjectTaker::set(taker); });
        CArchive snapshot(&base, CArchive::load);
        MGenerator::Serialize(snapshot);
        m_questionList.AddTail(&previous);
        previous.RemoveAll();
        // Loading the snapshot derives this value from a list without questions, so it has to be
        // put back by hand.
        m_answersShown = answersShown;
    };
    unsigned int version = 0;
    try {
        MGenerator::Serialize(ar);
        ar >> version;
    } catch (...) {
        restore();
        throw;
    }
    // With newest 2, a stored 3 restores the set and is then refused.
    if (version > newest) {
        restore();
        throwPastVersion(version, newest);
    }
    // The old questions are deleted only now, when nothing further can call for restore.
    for (CPtrList::Position position = previous.headPosition(); position;)
        delete static_cast<MQuestion*>(previous.GetNext(position));
    return version;
}

QByteArray MGenerator::getSerializeGeneratorBytes()
{
    // The guard is destroyed after the return value has been built, so the bytes are taken while
    // the questions are detached and the start number is 0.
    WithoutQuestions detached(*this, true);
    return getSerializeBytes(false, 0);
}

// Returns what follows the base record. This relies on getSerializeBytes putting that record
// first, and on its length being the same for every set once its fields hold the fixed values
// below. With a base of 120 bytes and 300 in all, the last 180 are returned.
QByteArray MGenerator::stripDownSerialize()
{
    // Shared by all sets: the first call measures the base record, and the lock keeps two threads
    // from measuring at once.
    static QMutex s_lock;
    static int s_baseLength = -1;
    static QByteArray s_baseRecord;

    QByteArray bytes;
    int baseLength = 0;
    {
        WithoutQuestions detached(*this, true);
        const int space = m_spaceTrailing;
        const CString description = m_description;
        const CString directions = m_directions;
        const CString customDirections = m_customDirections;
        const int useCustom = m_useCustomDirections;
        // A field added to the base record must be fixed here too, or its length would vary and
        // the cut would fall in the wrong place.
        m_spaceTrailing = kDefaultSpaceTrailing;
        m_description = CString();
        m_directions = CString();
        m_customDirections = CString();
        m_useCustomDirections = 0;
        {
            QMutexLocker locker(&s_lock);
            if (s_baseLength < 0) {
                CArchive ar(&s_baseRecord, CArchive::store);
                MGenerator::Serialize(ar);
                ar.Close();
                s_baseLength = s_baseRecord.size();
            }
            baseLength = s_baseLength;
        }
        bytes = getSerializeBytes(false, 0);
        m_spaceTrailing = space;
        m_description = description;
        m_directions = directions;
        m_customDirections = customDirections;
        m_useCustomDirections = useCustom;
    }
    return bytes.mid(baseLength);
}

// Serializes once and reads the record n times. The caller owns the copies, and there are fewer
// than n if a record does not come back as a MGenerator.
QList<MGenerator*> MGenerator::copyWithoutQuestions(int n)
{
    QByteArray record;
    {
        WithoutQuestions detached(*this);
        record = toBytes(false, 0);
    }
    QList<MGenerator*> copies;
    // The copies generate or hold questions and are never shown: an options dialog for each (a long
    // assignment's regeneration makes one per set and worker) costs the window its turns twice, when it is
    // built and when its deferred deletion comes due. One is still made on demand (queryBox).
    const DeferredDialogs deferred;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<CObject> copy(fromBytes(record, false));
        if (auto* set = dynamic_cast<MGenerator*>(copy.get())) {
            copy.release();
            copies.append(set);
        }
    }
    return copies;
}

// With deepQuestions false both sets list the same question objects, so they must not both delete
// them. The other set must not be this one, whose questions are removed first.
void MGenerator::copyValuesAndQuestions(const MGenerator& other, bool deepQuestions)
{
    removeAll();
    for (CPtrList::Position position = other.m_questionList.headPosition(); position;) {
        auto* question = static_cast<MQuestion*>(other.m_questionList.GetNext(position));
        // Expression questions are the only concrete questions.
        auto* expQuestion = dynamic_cast<MExpQuestion*>(question);
        if (expQuestion)
            m_questionList.AddTail(deepQuestions ? new MExpQuestion(*expQuestion) : expQuestion);
    }
    m_startNum = other.m_startNum;
    m_directions = other.m_directions;
    m_customDirections = other.m_customDirections;
    m_useCustomDirections = other.m_useCustomDirections;
    m_description = other.m_description;
    m_answersShown = other.m_answersShown;
    m_spaceTrailing = other.m_spaceTrailing;
}
