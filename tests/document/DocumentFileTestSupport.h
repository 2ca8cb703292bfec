#pragma once

#include "core/CArchive.h"
#include "core/MLogFile.h"
#include "core/MLogFileTestSupport.h"
#include "core/MSerializeHelper.h"
#include "core/VnByteArray.h"
#include "core/VnDigest.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "document/VnTestTopics.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>

// The message boxes and the read-only notice of loading, recorded instead of shown, and the log lines,
// for the life of the scope.
class LoadObserver
{
public:
    struct Box
    {
        QString title;
        QString text;
    };

    LoadObserver()
        : m_log(CString(m_dir.filePath(QStringLiteral("test.log"))), MLogDebug, 0, 0)
        , m_plugged(m_log)
    {
        MDocument::setWarningBoxHook([this](const QString& title, const QString& text) {
            boxes.push_back(Box{title, text});
        });
        MDocument::setReadOnlyNoticeHook([this] { ++notices; });
    }
    ~LoadObserver()
    {
        MDocument::setWarningBoxHook(nullptr);
        MDocument::setReadOnlyNoticeHook(nullptr);
    }
    LoadObserver(const LoadObserver&) = delete;
    LoadObserver& operator=(const LoadObserver&) = delete;

    QByteArray log() const { return readLogFile(m_dir.filePath(QStringLiteral("test.log"))); }

    std::vector<Box> boxes;
    int notices = 0;

private:
    QTemporaryDir m_dir;
    MLogFile m_log;
    PluggedLog m_plugged;
};

// An uncompressed payload: version, heading, then the keyed record that fill builds.
inline QByteArray makePayload(const std::function<void(MSerializeHelper&)>& fill, unsigned int version = 1)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << version;
    MHeading heading;
    heading.Serialize(ar);
    MSerializeHelper record;
    fill(record);
    record.store(ar);
    ar.Close();
    return bytes;
}

// A current-format container around compressed payload bytes, with the given header byte count (extra
// header bytes are zero) and the right checksum.
inline QByteArray wrapPacked(const QByteArray& packed, unsigned int version = 3, unsigned int headerBytes = 2)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    for (const unsigned int magic : {8012006u, 3132007u, 8152008u, 4082010u})
        ar << magic;
    ar << version << headerBytes;
    ar << static_cast<unsigned short>(crc16X25(packed));
    for (unsigned int i = 2; i < headerBytes; ++i)
        ar << static_cast<unsigned char>(0);
    ar << packed;
    ar.Close();
    return bytes;
}

// The same around a payload compressed in the qCompress form.
inline QByteArray makeContainer(const QByteArray& payload, unsigned int version = 3,
                                unsigned int headerBytes = 2)
{
    return wrapPacked(vn::ByteArray::compress(vn::ByteArray(payload), -1).bytes(), version, headerBytes);
}

// The keyed record of a saved file's payload.
inline void readSavedRecord(const QByteArray& file, MSerializeHelper& record)
{
    QByteArray container = file;
    CArchive ar(&container, CArchive::load);
    unsigned int skip = 0;
    for (int i = 0; i < 6; ++i)
        ar >> skip;
    unsigned short checksum = 0;
    ar >> checksum;
    QByteArray packed;
    ar >> packed;
    ar.Close();
    QByteArray payload = vn::ByteArray::uncompress(vn::ByteArray(packed)).bytes();
    CArchive payloadArchive(&payload, CArchive::load);
    unsigned int version = 0;
    payloadArchive >> version;
    MHeading heading;
    heading.Serialize(payloadArchive);
    record.load(payloadArchive);
    payloadArchive.Close();
}

struct LegacyFields
{
    unsigned int formatVersion = 1;
    CSize physical{11950, 16800};
    unsigned short orientation = 2;
    CRect margins{800, 700, 600, 500};
};

// A version 1 file, laid out field by field: an empty set list, then the positional record.
inline QByteArray makeVersion1File(const LegacyFields& fields)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    CObList sets;
    sets.Serialize(ar);
    ar << fields.formatVersion << 4u;
    ar << CSize(9000, 12000) << fields.physical;
    ar << static_cast<unsigned short>(9) << fields.orientation;
    ar << CString("Algebra 1") << CString("Quiz 3");
    ar << 5u << 0u << 1u << 0u << 1u;
    ar << fields.margins << CRect(360, 360, 360, 360);
    ar.Close();
    return bytes;
}

// A version 2 file: the magic numbers, a serial version and a keyed record.
inline QByteArray makeVersion2File(unsigned int serialVersion,
                                   const std::function<void(MSerializeHelper&)>& fill)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    for (const unsigned int magic : {8012006u, 3132007u, 8152008u, 4082010u})
        ar << magic;
    ar << serialVersion;
    MSerializeHelper record;
    record.addValue("GenericList", new CObList, 0, 1);
    fill(record);
    record.store(ar);
    ar.Close();
    return bytes;
}

// A document that differs from what init gives in every stored field.
inline void changeEverything(MDocument& document)
{
    document.init();
    document.setPageSizeId(QPageSize::A4);
    document.setPageOrientation(QPageLayout::Landscape);
    document.setMargins(CRect(1000, 900, 800, 700));
    document.setStartNum(7);
    document.setRevealAnswers(false);
    document.setNumColumns(1);
    MHeading heading = document.getHeading();
    heading.m_title = "Unit 4";
    heading.m_version = 3;
    document.setHeading(heading);
}

// The uncompressed payload of a document with one set of the test topic, written as the set itself (direct)
// or as the read-only copy that saving writes, with every occurrence of the topic's class name replaced by
// the same number of letters of a name this program does not know.
inline QByteArray payloadWithUnknownSet(bool direct)
{
    auto* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    for (int i = 0; i < 2; ++i) {
        MQuestion* question = set->safeGenerate();
        if (question && !set->addQuestion(question))
            delete question;
    }
    auto* list = new CObList;
    if (direct) {
        list->AddTail(set);
    } else {
        list->AddTail(set->copyToReadOnly());
        delete set;
    }
    // The record releases the list with what it holds.
    QByteArray payload = makePayload([&](MSerializeHelper& r) { r.addValue("GenericList", list, 0, 1); });
    return payload.replace("TestTopicGenerator", "TestTopicGeneratoX");
}
