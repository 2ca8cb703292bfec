#pragma once

#include "core/CArchive.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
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

// Screen page 1 of a document holding only the set with up to `count` questions drawn from the seed, kept
// as an artefact under the name; the document is emptied again (it owns the set).
inline QImage renderTopicSampleSheet(MGenerator* set, int count, unsigned seed, const QString& name)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    vnSrand(seed);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> question(set->generate());
        if (question && set->addQuestion(question.get()))
            question.release();
    }
    document.generators().AddTail(set);
    const QImage page = renderScreenPage(1, name);
    document.init();
    return page;
}

// The identity numbers of the questions drawn from seeds 1 to n (all zero for a failed attempt), here or on
// a worker thread: a worker's archive copy must draw what the set draws.
inline std::vector<std::vector<int>> questionIdsFromSeeds(MGenerator& set, unsigned seeds, bool onWorker)
{
    std::vector<std::vector<int>> out;
    const auto draw = [&] {
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set.generate());
            std::vector<int> ids(7, 0);
            for (int i = 0; q && i < 7; ++i)
                ids[i] = q->getID()[i];
            out.push_back(ids);
        }
    };
    if (!onWorker) {
        draw();
        return out;
    }
    std::unique_ptr<QThread> worker(QThread::create(draw));
    worker->start();
    worker->wait();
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
