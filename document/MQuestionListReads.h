#pragma once

#include "core/MNestedObjects.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>

#include <functional>

class MGenerator;

// Opening a long file: each question set's questions are an archive of their own in the set's record. While
// this lives on a thread, the sets read there that arm it keep their questions as bytes, and readAll reads
// them on several threads at once and hands each set its own, in the order the sets were read, as reading
// them in turn would have. The kept bytes are views of the data read: readAll runs while it lives.
class MQuestionListReads : public MNestedObjectTaker
{
public:
    MQuestionListReads();
    ~MQuestionListReads() override;
    MQuestionListReads(const MQuestionListReads&) = delete;
    MQuestionListReads& operator=(const MQuestionListReads&) = delete;

    // While one lives, the next question list the calling thread's reads meet is kept as bytes (when wanted
    // and a scope is on the thread).
    class Arm
    {
    public:
        explicit Arm(bool wanted);
        ~Arm();
        Arm(const Arm&) = delete;
        Arm& operator=(const Arm&) = delete;
    };

    // For a set's reader: when object stands for kept questions, the set claims them and true is returned;
    // adopt gets what is read (ownership with it) and may throw as reading does. Kept questions that this
    // thread's reading can no longer take raise an archive exception rather than go missing.
    static bool claim(CObject* object, MGenerator* set, std::function<void(CObject* read)> adopt);
    // For a set going away: what it claimed on this thread is dropped, so that a set made later at the same
    // address cannot be handed it.
    static void forget(const MGenerator* set);

    // Ends keeping lists on this thread, then reads what the sets among sets claimed (the others' bytes are
    // dropped) and hands it over. The first failure, in the order of the sets, is thrown once everything read
    // is released; the sets before it have their questions then, the others none.
    void readAll(const QList<MGenerator*>& sets);

private:
    void stop();
    CObject* take(const CString& name, const QByteArray& bytes) override;

    struct Kept
    {
        QByteArray bytes;
        MGenerator* set = nullptr;
        std::function<void(CObject*)> adopt;
    };
    QList<Kept> m_kept;
    // The latest claim of each set: a set read again drops what it claimed before, as it drops its questions.
    QHash<const MGenerator*, qsizetype> m_claims;
    bool m_armed = false;
    MNestedObjectTaker* m_previous = nullptr;
    bool m_taking = true;
};
