#include "document/MExpQuestion.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/typeset/MMathFigure.h"

#include <memory>

namespace {

constexpr unsigned int kExpQuestionVersion = 4;

void storeFigure(CArchive& ar, MMathFigure* figure)
{
    ar << static_cast<unsigned int>(figure ? 1 : 0);
    // Read back by type code alone: a figure of a class that adds fields (a coordinate plane drawn as a
    // figure) writes only what that type code reads, or nothing after it would read.
    if (figure)
        figure->serializeInMathObject(ar);
}

// The figure behind a presence flag, made empty by the layer that owns its class and filled from the
// archive; null when the flag says there is none.
MMathFigure* loadFigure(CArchive& ar, int kind)
{
    unsigned int present = 0;
    ar >> present;
    if (!present)
        return nullptr;
    std::unique_ptr<MMathFigure> figure(MMathFigure::create(kind));
    if (!figure || figure->mathObjectType() != kind)
        throw MArchiveCreateObjectFailed();
    figure->Serialize(ar);
    return figure.release();
}

} // namespace

void MExpQuestion::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        load(ar);
        return;
    }
    MQuestion::Serialize(ar);
    ar << kExpQuestionVersion;
    ar << m_question;
    for (MMathList& choice : m_choices)
        ar << choice;
    ar << static_cast<unsigned int>(m_answerIndex);
    storeFigure(ar, m_workGraph);
    storeFigure(ar, m_workLineGraph);
    storeFigure(ar, m_supplementaryGraph);
    storeFigure(ar, m_workShape);
    if (m_workShape)
        ar << static_cast<unsigned int>(m_alwaysShowWorkShape);
    storeFigure(ar, m_answerShape);
    storeFigure(ar, m_multipleChoiceShape);
    ar << m_specialFreeResponseAnswer;
    ar << static_cast<unsigned int>(m_showAnswerWithWorkShape);
}

void MExpQuestion::load(CArchive& ar)
{
    // A newer content record must leave the whole question as it was, base fields included.
    QByteArray base;
    {
        CArchive snapshot(&base, CArchive::store);
        MQuestion::Serialize(snapshot);
        snapshot.Close();
    }
    MQuestion::Serialize(ar);
    unsigned int version = 0;
    ar >> version;
    if (version > kExpQuestionVersion) {
        CArchive snapshot(&base, CArchive::load);
        MQuestion::Serialize(snapshot);
        throwPastVersion(version, kExpQuestionVersion);
    }
    deleteFigures();
    m_alwaysShowWorkShape = 0;
    m_showAnswerWithWorkShape = 0;
    m_specialFreeResponseAnswer.removeAll();

    ar >> m_question;
    for (MMathList& choice : m_choices)
        ar >> choice;
    unsigned int answer = 0;
    ar >> answer;
    // Every reader of the answer indexes the five choices with it.
    m_answerIndex = answer <= 4 ? int(answer) : 0;
    m_workGraph = loadFigure(ar, graphKind);
    m_workLineGraph = loadFigure(ar, lineGraphKind);
    m_supplementaryGraph = loadFigure(ar, graphKind);
    if (version >= 2) {
        m_workShape = loadFigure(ar, shapeKind);
        if (m_workShape) {
            unsigned int always = 0;
            ar >> always;
            m_alwaysShowWorkShape = int(always);
        }
        m_answerShape = loadFigure(ar, shapeKind);
    }
    if (version >= 3) {
        m_multipleChoiceShape = loadFigure(ar, shapeKind);
        ar >> m_specialFreeResponseAnswer;
    }
    if (version >= 4) {
        unsigned int show = 0;
        ar >> show;
        m_showAnswerWithWorkShape = int(show);
    }
    resetSizeData();
}
