#pragma once

#include "core/CArchive.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MMeasurementKit.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "ridoreva/elements/MShape.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <memory>

#include <vector>

// The last bytes an object's Serialize writes: the topic's options after the base record.
template <class Set>
QByteArray trailingArchiveBytes(Set& set, int count)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    return bytes.right(count);
}

// The text of a choice or question list, objects joined.
inline QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString(list[i]->print());
    return text;
}

// The figure a one-object list holds, or null.
inline MShape* listShape(const MMathList& list)
{
    return list.count() > 0 && list[0] ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
}

// The choices a question shows, 0 first.
inline std::vector<MMathList> shownChoices(const MExpQuestion& question, int slots)
{
    std::vector<MMathList> out;
    for (int i = 0; i < slots; ++i) {
        MMathList choice;
        if (question.getChoice(i, choice))
            out.push_back(choice);
    }
    return out;
}

// The algebraic writers of the measurement questions as start-up installs them, for one test.
struct MeasurementKitScope
{
    MeasurementKitScope()
        : m_saved(measurementKit())
    {
        installAlgebraicPartsInMeasurementKit();
    }
    ~MeasurementKitScope() { setMeasurementKit(m_saved); }
    MMeasurementKit m_saved;
};

// The identities of the questions a set makes from the seeds 1 to count, generated on a worker thread when
// asked, as the threaded generation runs a set's archive copy.
template <class Set>
std::vector<std::vector<int>> questionIdsBySeed(Set& set, unsigned count, bool onWorker)
{
    std::vector<std::vector<int>> ids;
    const auto run = [&] {
        for (unsigned seed = 1; seed <= count; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set.generate());
            ids.push_back(q ? std::vector<int>(q->getID(), q->getID() + 6) : std::vector<int>());
        }
    };
    if (!onWorker) {
        run();
        return ids;
    }
    std::unique_ptr<QThread> worker(QThread::create(run));
    worker->start();
    worker->wait();
    return ids;
}
