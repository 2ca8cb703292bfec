#include "document/MDocument.h"

#include "core/FileFailureTestSupport.h"
#include "core/VnSaveFile.h"
#include "document/DocumentFileTestSupport.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MReadOnlyGenerator.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <zlib.h>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether the document is what init makes of the current preferences.
void expectAsInit(MDocument& document)
{
    MDocument fresh;
    fresh.init();
    EXPECT_EQ(document.getStartNum(), fresh.getStartNum());
    EXPECT_EQ(document.getPageSizeId(), fresh.getPageSizeId());
    EXPECT_EQ(document.getPageOrientation(), fresh.getPageOrientation());
    EXPECT_EQ(document.getMargins(), fresh.getMargins());
    EXPECT_EQ(document.getRevealAnswers(), fresh.getRevealAnswers());
    EXPECT_EQ(document.getNumColumns(), fresh.getNumColumns());
    EXPECT_EQ(document.getHeading(), fresh.getHeading());
    EXPECT_TRUE(document.generators().isEmpty());
}

QByteArray savedBytes(MDocument& document)
{
    QByteArray bytes;
    EXPECT_TRUE(document.saveToBuffer(bytes));
    return bytes;
}

} // namespace

TEST(MDocumentFileTest, SavedFileHasTheFixedHeaderAndItsChecksum)
{
    MDocument document;
    document.init();
    const QByteArray bytes = savedBytes(document);
    ASSERT_GT(bytes.size(), 28);
    EXPECT_EQ(bytes.left(24).toHex(' '),
              QByteArray("e6 40 7a 00 67 ca 2f 00 c8 63 7c 00 5a 49 3e 00 03 00 00 00 02 00 00 00"));
    const auto storedChecksum = static_cast<unsigned short>(static_cast<unsigned char>(bytes[24]) |
                                                            static_cast<unsigned char>(bytes[25]) << 8);
    const QByteArray packed = bytes.mid(30);
    EXPECT_EQ(storedChecksum, crc16X25(packed));
    EXPECT_EQ(crc16X25(QByteArrayView("123456789")), 0x906E);
    EXPECT_EQ(crc16X25(QByteArrayView()), 0);
}

TEST(MDocumentFileTest, PayloadCarriesThePageSetupInBothNumberingsAndTheVersionText)
{
    g.programInfo().appSpecificInit();
    MDocument document;
    changeEverything(document);
    MSerializeHelper record;
    readSavedRecord(savedBytes(document), record);

    CString version;
    EXPECT_TRUE(record.getValue("ProductVersion", version));
    EXPECT_EQ(version, CString("3.07"));
    int value = 0;
    EXPECT_TRUE(record.getValue("PageSize2", value));
    EXPECT_EQ(value, 1003);
    EXPECT_TRUE(record.getValue("PageSize", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(record.getValue("StartNum", value));
    EXPECT_EQ(value, 7);
    CString saveTime;
    EXPECT_TRUE(record.getValue("SaveTime", saveTime));
    EXPECT_EQ(saveTime.GetLength(), 17);
    CRect margins;
    EXPECT_TRUE(record.getValue("DesiredMargins", margins));
    EXPECT_EQ(margins, CRect(1000, 900, 800, 700));
}

TEST(MDocumentFileTest, OnlineExportIsRepeatableAndCarriesNoSaveTime)
{
    MDocument document;
    changeEverything(document);
    const QByteArray first = document.saveForOvrelt();
    const QByteArray second = document.saveForOvrelt();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(document.isExporting());
    MSerializeHelper record;
    readSavedRecord(first, record);
    CString saveTime;
    EXPECT_FALSE(record.getValue("SaveTime", saveTime));
}

TEST(MDocumentFileTest, WrittenFileReadsBackToTheSameDocument)
{
    LoadObserver observer;
    MDocument document;
    changeEverything(document);
    QByteArray bytes = savedBytes(document);

    MDocument copy;
    ASSERT_TRUE(copy.load(bytes));
    EXPECT_EQ(copy.getPageSizeId(), QPageSize::A4);
    EXPECT_EQ(copy.getPageOrientation(), QPageLayout::Landscape);
    EXPECT_EQ(copy.getMargins(), CRect(1000, 900, 800, 700));
    EXPECT_EQ(copy.getStartNum(), 7);
    EXPECT_FALSE(copy.getRevealAnswers());
    EXPECT_EQ(copy.getNumColumns(), 1);
    EXPECT_EQ(copy.getHeading(), document.getHeading());
    EXPECT_TRUE(observer.boxes.empty());
    EXPECT_TRUE(observer.log().contains("Loading from file - Using v3 logic"));
}

TEST(MDocumentFileTest, FurtherHeaderBytesAreSkipped)
{
    QByteArray bytes =
        makeContainer(makePayload([](MSerializeHelper& record) { record.addValue("StartNum", 12); }), 3, 6);
    MDocument document;
    ASSERT_TRUE(document.load(bytes));
    EXPECT_EQ(document.getStartNum(), 12);
}

TEST(MDocumentFileTest, OlderPageSizeCodesAlwaysMapThroughThePreferenceTable)
{
    struct Row
    {
        const char* name;
        const char* productVersion;
        int pageSize;
        int pageSize2;
        QPageSize::PageSizeId expected;
    };
    const Row rows[] = {
        {"legal from 2.5", "2.5", 3, -1, QPageSize::Legal},
        {"legal from 3.1 is not A0", "3.1", 3, -1, QPageSize::Legal},
        {"a4 code 0", "3.1", 0, -1, QPageSize::A4},
        {"other code", "3.1", 2, -1, QPageSize::Letter},
        {"second key wins", "3.1", 3, 1003, QPageSize::A4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = makeContainer(makePayload([&](MSerializeHelper& record) {
            record.addValue("ProductVersion", CString(row.productVersion));
            if (row.pageSize2 >= 0)
                record.addValue("PageSize2", row.pageSize2);
            record.addValue("PageSize", row.pageSize);
        }));
        MDocument document;
        ASSERT_TRUE(document.load(bytes));
        EXPECT_EQ(document.getPageSizeId(), row.expected);
    }
}

TEST(MDocumentFileTest, MissingOrUnusableItemsKeepWhatInitGave)
{
    LoadObserver observer;
    struct Row
    {
        const char* name;
        std::function<void(MSerializeHelper&)> fill;
    };
    const Row rows[] = {
        {"no items", [](MSerializeHelper&) {}},
        {"margins wider than the page",
         [](MSerializeHelper& r) { r.addValue("DesiredMargins", CRect(9000, 0, 9000, 0)); }},
        {"negative margins",
         [](MSerializeHelper& r) { r.addValue("DesiredMargins", CRect(-5, 100, 100, 100)); }},
        {"column count out of range", [](MSerializeHelper& r) { r.addValue("NumColumns", 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = makeContainer(makePayload(row.fill));
        MDocument document;
        ASSERT_TRUE(document.load(bytes));
        expectAsInit(document);
    }
    EXPECT_TRUE(observer.log().contains("leave no usable page; using the preferred margins"));
}

TEST(MDocumentFileTest, MarginsOutsideThePageSetupRulesLoadInsideThemWithOneLogLineAndPrintOnThePage)
{
    struct Row
    {
        const char* name;
        CRect stored;
        CRect loaded;
        const char* logged;
    };
    const CRect preferred = g.preferences().m_defaultMargins;
    const Row rows[] = {
        {"left 8 in", CRect(11520, 720, 0, 720), CRect(9360, 720, 0, 720), "break the page setup's rules"},
        {"left 8 in and top 10 in", CRect(11520, 14400, 0, 0), CRect(9360, 12960, 0, 0),
         "break the page setup's rules"},
        {"left 9 in, right 0.5 in", CRect(12960, 720, 720, 720), preferred, "leave no usable page"},
        {"top of 99999999 twips", CRect(720, 99999999, 720, 720), preferred, "leave no usable page"},
        {"inside the rules", CRect(1000, 900, 800, 700), CRect(1000, 900, 800, 700), nullptr},
    };
    MDocument* document = g.document();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadObserver observer;
        const CRect stored = row.stored;
        QByteArray bytes = makeContainer(
            makePayload([stored](MSerializeHelper& r) { r.addValue("DesiredMargins", stored); }));
        ASSERT_TRUE(document->load(bytes));
        EXPECT_EQ(document->getMargins(), row.loaded);
        const QByteArray log = observer.log();
        EXPECT_EQ(log.count("Loading - margins"), row.logged ? 1 : 0);
        if (row.logged)
            EXPECT_TRUE(log.contains(row.logged));

        // The heading prints inside the paper and its margins.
        MHeading heading = document->getHeading();
        heading.m_title = "Unit 8";
        heading.m_subtitle = "Geometry";
        heading.m_includeName = heading.m_includeDate = heading.m_includePeriod = false;
        heading.m_includeAdditional = heading.m_includeVersion = false;
        document->setHeading(heading);
        constexpr int border = 40;
        const QImage canvas = renderScreenPageOnCanvas(1, border);
        const CRect usable = document->getUsablePageRect();
        const QRect inside(QPoint(usable.left / kScreenTwipsPerPixel + border - 1,
                                  -usable.top / kScreenTwipsPerPixel + border - 1),
                           QPoint(usable.right / kScreenTwipsPerPixel + border + 1,
                                  -usable.bottom / kScreenTwipsPerPixel + border + 1));
        EXPECT_GT(inkInside(canvas, inside), 0);
        EXPECT_EQ(inkInside(canvas, canvas.rect()) - inkInside(canvas, inside), 0)
            << "ink outside the margins";
    }
    document->init();
}

TEST(MDocumentFileTest, LoadFailuresGiveOneReasonAndLeaveTheDocumentAsInitMadeIt)
{
    MDocument source;
    changeEverything(source);
    const QByteArray good = savedBytes(source);
    using Problem = MDocument::LoadProblem;
    struct Row
    {
        const char* name;
        QByteArray bytes;
        Problem problem;
        const char* logLine;
    };
    QByteArray badMagic = good;
    badMagic[5] = char(0x11);
    QByteArray corrupted = good;
    corrupted[40] = char(corrupted[40] ^ 0x01);
    QByteArray wrongEmptyChecksum = makeContainer(QByteArray());
    wrongEmptyChecksum[24] = 1;
    const auto newerWriter = [](MSerializeHelper& record) {
        record.addValue("ProductVersion", CString("99.00"));
    };
    const auto ourWriter = [](MSerializeHelper& record) {
        record.addValue("ProductVersion", g.programInfo().getVersion().print(2));
    };
    // Damage under checksums made again: a version no release reaches, in the heading's place.
    QByteArray farHeading = makePayload([](MSerializeHelper&) {});
    farHeading[7] = char(0x7F);
    // An empty record's stream, whole; below, copies of it are damaged behind container checksums that match.
    const QByteArray fine =
        vn::ByteArray::compress(vn::ByteArray(makePayload([](MSerializeHelper&) {})), -1).bytes();
    // Counts that claim far more than the compressed stream holds.
    QByteArray packed = fine;
    packed[0] = char(0x7F);
    const QByteArray hugeDeclared = wrapPacked(packed);
    packed[0] = char(0x00);
    packed[1] = char(0x10);
    const QByteArray longerDeclared = wrapPacked(packed);
    // One byte off either way: within the room a payload is expanded into at once.
    packed[1] = char(0x00);
    const quint32 actual = qFromBigEndian<quint32>(fine.constData());
    qToBigEndian<quint32>(actual - 1, packed.data());
    const QByteArray oneShortDeclared = wrapPacked(packed);
    qToBigEndian<quint32>(actual + 1, packed.data());
    const QByteArray oneOverDeclared = wrapPacked(packed);
    // The zlib stream itself damaged: its own header and checksum.
    auto packedWith = [&fine](qsizetype at, char byte) {
        QByteArray changed = fine;
        changed[at] = byte;
        return wrapPacked(changed);
    };
    const QByteArray wrongAdler = packedWith(fine.size() - 1, char(fine.back() ^ 0x01));
    const QByteArray noAdler = wrapPacked(fine.left(fine.size() - 4));
    const QByteArray wrongHeaderCheck = packedWith(5, char(fine[5] ^ 0x01));
    // Each with check bits that hold: a preset dictionary, a 64 KB window, a method other than deflate.
    const QByteArray presetDictionary = packedWith(5, char(0xBB));
    QByteArray wideWindow = fine;
    wideWindow[4] = char(0x88);
    wideWindow[5] = char(0x98);
    QByteArray otherMethod = fine;
    otherMethod[4] = char(0x79);
    otherMethod[5] = char(0x94);
    // A payload cut inside its keyed record, behind a checksum that matches what is left.
    const QByteArray fullPayload = makePayload([](MSerializeHelper& r) {
        r.addValue("StartNum", 5);
        r.addValue("ProductName", CString("Solvenna Ridoreva"));
    });
    const QByteArray cutPayload = makeContainer(fullPayload.left(fullPayload.size() - 6));
    auto* otherObjects = new CObList;
    otherObjects->AddTail(new MHeading);
    // One set listed twice: the document would own it twice.
    auto* repeated = new CObList;
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    MReadOnlyGenerator* copy = set->copyToReadOnly();
    repeated->AddTail(copy);
    repeated->AddTail(copy);
    const Row rows[] = {
        {"declared length of two gigabytes", hugeDeclared, Problem::damaged, "the payload does not expand"},
        {"declared length beyond the stream", longerDeclared, Problem::damaged,
         "the payload does not expand"},
        {"declared length a byte short of the stream", oneShortDeclared, Problem::damaged,
         "the payload does not expand"},
        {"declared length a byte past the stream", oneOverDeclared, Problem::damaged,
         "the payload does not expand"},
        {"zlib checksum wrong", wrongAdler, Problem::damaged, "the payload does not expand"},
        {"zlib checksum missing", noAdler, Problem::damaged, "the payload does not expand"},
        {"zlib header check wrong", wrongHeaderCheck, Problem::damaged, "the payload does not expand"},
        {"zlib preset dictionary", presetDictionary, Problem::damaged, "the payload does not expand"},
        {"zlib window over 32 KB", wrapPacked(wideWindow), Problem::damaged, "the payload does not expand"},
        {"zlib method not deflate", wrapPacked(otherMethod), Problem::damaged, "the payload does not expand"},
        {"bad magic", badMagic, Problem::notAnAssignment,
         "Loading error - File is probably corrupted (bad magic number)"},
        {"part of the magic numbers only", good.left(10), Problem::damaged, "File ends inside its header"},
        {"only the fixed header", good.left(24), Problem::damaged, "File ends before its payload"},
        {"header and checksum only", good.left(26), Problem::damaged, "(wrong checksum)"},
        {"payload cut short", good.left(good.size() - 9), Problem::damaged, "(wrong checksum)"},
        {"payload cut inside its record", cutPayload, Problem::damaged, "the payload ends early"},
        {"version 4", makeContainer(makePayload([](MSerializeHelper&) {}), 4), Problem::newerVersion,
         "Loading error - Serialize version unknown: 4.  This is 3."},
        {"header count 1", makeContainer(makePayload([](MSerializeHelper&) {}), 3, 1), Problem::damaged,
         "Loading error - Illegal number of header bytes (1)"},
        {"one payload byte changed", corrupted, Problem::damaged,
         "Loading error - File is probably corrupted (wrong checksum)"},
        {"empty payload with a checksum", wrongEmptyChecksum, Problem::damaged,
         "Loading error - File is probably corrupted (wrong checksum)"},
        // A version past ours is a newer program's only where the file names one as its writer.
        {"payload version 2 of a newer program", makeContainer(makePayload(newerWriter, 2)),
         Problem::newerVersion, "payload version 2 is unknown"},
        {"payload version 2 of no newer program", makeContainer(makePayload([](MSerializeHelper&) {}, 2)),
         Problem::damaged, "a version past ours in a file of no newer program"},
        {"payload version 2 of this program", makeContainer(makePayload(ourWriter, 2)), Problem::damaged,
         "a version past ours in a file of no newer program"},
        {"version no release reaches", makeContainer(makePayload([](MSerializeHelper&) {}), 0x40000003u),
         Problem::damaged, "Loading error - Serialize version unknown"},
        {"payload version no release reaches",
         makeContainer(makePayload([](MSerializeHelper&) {}, 0x01000001u)), Problem::damaged, "is unknown"},
        {"heading version no release reaches", makeContainer(farHeading), Problem::damaged,
         "Loading EXCEPTION: "},
        // A heading whose version is cut short: no newer version, a payload that ends early.
        {"payload that is not a record", makeContainer(QByteArray("\x01\x00\x00\x00\x07", 5)),
         Problem::damaged, "Loading EXCEPTION: "},
        {"sets item is not a list", makeContainer(makePayload([](MSerializeHelper& r) {
             r.addValue("GenericList", new MHeading, 0, 1);
         })),
         Problem::damaged, "the list of question sets holds something else"},
        {"sets item is a list of other objects", makeContainer(makePayload([&](MSerializeHelper& r) {
             r.addValue("GenericList", otherObjects, 0, 1);
         })),
         Problem::damaged, "the list of question sets holds something else"},
        {"one set listed twice",
         makeContainer(makePayload([&](MSerializeHelper& r) { r.addValue("GenericList", repeated, 0, 1); })),
         Problem::damaged, "the list of question sets holds something else"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadObserver observer;
        MDocument document;
        QByteArray bytes = row.bytes;
        EXPECT_FALSE(document.load(bytes));
        EXPECT_EQ(document.loadProblem(), row.problem);
        // The reader shows nothing: the caller gives the one message, naming the file.
        EXPECT_TRUE(observer.boxes.empty());
        EXPECT_TRUE(observer.log().contains(row.logLine)) << observer.log().toStdString();
        expectAsInit(document);
    }
    // Only a real newer version speaks of updating; damage says so.
    EXPECT_TRUE(MDocument::loadProblemText(Problem::newerVersion).contains(QStringLiteral("newer version")));
    for (const Problem problem : {Problem::damaged, Problem::notAnAssignment, Problem::empty})
        EXPECT_FALSE(MDocument::loadProblemText(problem).contains(QStringLiteral("newer")));
    EXPECT_EQ(MDocument::loadProblemText(Problem::damaged),
              QStringLiteral("The file is damaged or incomplete."));
}

// Over a megabyte, the payload's checksum is summed over many blocks of its rows: the blocks must add up to
// the stream's checksum, and a wrong one is found whichever of its bytes is off.
TEST(MDocumentFileTest, ALongPayloadIsCheckedWhole)
{
    QRandomGenerator random(92);
    QByteArray text(1500 * 1000, Qt::Uninitialized);
    for (char& letter : text)
        letter = char('a' + random.bounded(26));
    const QByteArray payload =
        makePayload([&](MSerializeHelper& r) { r.addValue("Notes", CString(text.constData())); });
    ASSERT_GT(payload.size(), qsizetype(1) << 20);
    const QByteArray packed = vn::ByteArray::compress(vn::ByteArray(payload), -1).bytes();
    {
        MDocument document;
        QByteArray bytes = wrapPacked(packed);
        EXPECT_TRUE(document.load(bytes));
    }
    for (const qsizetype fromEnd : {1, 2, 3, 4}) {
        SCOPED_TRACE(fromEnd);
        QByteArray changed = packed;
        changed[changed.size() - fromEnd] = char(changed[changed.size() - fromEnd] ^ 0x40);
        LoadObserver observer;
        MDocument document;
        QByteArray bytes = wrapPacked(changed);
        EXPECT_FALSE(document.load(bytes));
        EXPECT_EQ(document.loadProblem(), MDocument::LoadProblem::damaged);
        EXPECT_TRUE(observer.log().contains("the payload does not expand"));
    }
}

namespace {

// The qCompress form of zero bytes of the given count, deflated a megabyte at a time: a stream whose
// Adler-32 and declared length are right, which expands about a thousand times.
QByteArray packedZeros(quint32 count)
{
    QByteArray packed(4, '\0');
    qToBigEndian<quint32>(count, packed.data());
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_DEFAULT_COMPRESSION), Z_OK);
    const QByteArray zeros(1024 * 1024, '\0');
    char out[64 * 1024];
    quint32 left = count;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        const quint32 step = qMin<quint32>(left, quint32(zeros.size()));
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = step;
        left -= step;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof(out);
            result = deflate(&stream, flush);
            packed.append(out, qsizetype(sizeof(out) - stream.avail_out));
        } while (stream.avail_out == 0);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
    }
    deflateEnd(&stream);
    return packed;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 where the system does not tell.
qint64 residentStatus(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return -1;
}

// Starts the peak of resident memory afresh from what is held now, which it answers.
qint64 restartResidentPeak()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    return residentStatus("VmRSS");
}

} // namespace

// A stranger's file whose payload declares far more than its packed bytes could hold is refused before
// anything is allocated for it; a quarter gigabyte of zeros would otherwise be inflated whole.
TEST(MDocumentFileTest, APayloadDeclaringMoreThanItsBytesCanHoldIsRefusedUpFront)
{
    struct Row
    {
        const char* name;
        quint32 declared;
    };
    const Row rows[] = {
        {"a quarter gigabyte of zeros in 261 KB", quint32(256) * 1024 * 1024},
        {"sixteen megabytes of zeros in 16 KB", quint32(16) * 1024 * 1024},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray file = wrapPacked(packedZeros(row.declared));
        ASSERT_LT(file.size(), qsizetype(row.declared / 200));
        LoadObserver observer;
        MDocument document;
        QByteArray bytes = file;
        const qint64 before = restartResidentPeak();
        EXPECT_FALSE(document.load(bytes));
        const qint64 peak = residentStatus("VmHWM");
        EXPECT_EQ(document.loadProblem(), MDocument::LoadProblem::damaged);
        EXPECT_TRUE(observer.log().contains("bytes, more than")) << observer.log().toStdString();
        ASSERT_GT(before, 0) << "this system does not tell the resident memory";
        ASSERT_GT(peak, 0);
        EXPECT_LT(peak - before, qint64(64) * 1024 * 1024) << "resident memory grew while refusing it";
        expectAsInit(document);
    }
}

TEST(MDocumentFileTest, OpenTakesAFileOverOnlyWhenAllOfItReads)
{
    MDocument source;
    changeEverything(source);
    source.generators().AddTail(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    const QByteArray good = savedBytes(source);

    // The open document: one set, its own page setup, marked modified.
    MDocument open;
    open.init();
    open.setStartNum(3);
    open.setPageSizeId(QPageSize::Legal);
    open.generators().AddTail(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 3));
    open.generators().AddTail(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 4));
    open.setModifiedFlag(true);
    const QByteArray before = open.saveForOvrelt();

    QRandomGenerator random(39);
    QByteArray noise(300, Qt::Uninitialized);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    using Problem = MDocument::LoadProblem;
    struct Row
    {
        const char* name;
        QByteArray bytes;
        Problem problem;
    };
    const Row rows[] = {
        {"empty file", QByteArray(), Problem::empty},
        {"random bytes", noise, Problem::notAnAssignment},
        {"truncated file", good.left(good.size() / 2), Problem::damaged},
        {"only the header", good.left(24), Problem::damaged},
        {"newer version", makeContainer(makePayload([](MSerializeHelper&) {}), 7), Problem::newerVersion},
        {"set of an unknown class", makeContainer(payloadWithUnknownSet(true)), Problem::unknownContent},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadObserver observer;
        int changes = 0;
        const auto connection = open.docChangedSignal.connect([&] { ++changes; });
        EXPECT_FALSE(open.open(row.bytes));
        open.docChangedSignal.disconnect(connection);
        EXPECT_EQ(open.loadProblem(), row.problem);
        EXPECT_FALSE(MDocument::loadProblemText(row.problem).isEmpty());
        EXPECT_TRUE(observer.boxes.empty());
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(open.isModified());
        EXPECT_EQ(open.generators().count(), 2);
        EXPECT_EQ(open.getStartNum(), 3);
        EXPECT_EQ(open.saveForOvrelt(), before);
    }

    // A read-only set whose class this program lacks can be kept as it is: the file opens with the notice.
    {
        LoadObserver observer;
        ASSERT_TRUE(open.open(makeContainer(payloadWithUnknownSet(false))));
        EXPECT_EQ(open.generators().count(), 1);
        EXPECT_TRUE(open.hasAnyReadOnlyGenerators());
        EXPECT_EQ(observer.notices, 1);
    }

    // The sets a file opens over leave the assignment at once and are freed when the window asks (the
    // sanitizers see a set freed too early or never).
    auto* replaced = static_cast<MGenerator*>(open.generators().GetHead());
    ASSERT_TRUE(open.open(good));
    EXPECT_EQ(open.loadProblem(), Problem::none);
    EXPECT_EQ(open.saveForOvrelt(), source.saveForOvrelt());
    EXPECT_EQ(open.getStartNum(), 7);
    EXPECT_EQ(open.getPageSizeId(), QPageSize::A4);
    EXPECT_EQ(open.generators().count(), 1);
    EXPECT_FALSE(open.generators().Find(replaced));
    EXPECT_TRUE(dynamic_cast<MReadOnlyGenerator*>(replaced));
    open.releaseRetiredSets();
    // Opening again over sets never released: the document frees them when it goes.
    ASSERT_TRUE(open.open(good));
}

// Restoring the copy that printing several versions keeps frees the versions' sets a part at a time, as the
// window asks; the restored assignment is the one the copy was made of (the sanitizers see a set freed
// twice, too early or never).
TEST(MDocumentFileTest, RestoringABackupRetiresTheReplacedSetsUntilTheyAreFreedAPartAtATime)
{
    MDocument document;
    changeEverything(document);
    for (int s = 0; s < 4; ++s) {
        auto* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
        for (int i = 0; i < 3; ++i) {
            MQuestion* question = set->safeGenerate();
            if (question && !set->addQuestion(question))
                delete question;
        }
        document.generators().AddTail(set);
    }
    const QByteArray before = document.saveForOvrelt();
    QByteArray backup;
    ASSERT_TRUE(document.saveToBackup(backup));
    auto* replaced = static_cast<MGenerator*>(document.generators().GetHead());
    ASSERT_TRUE(document.restoreBackup(backup));
    EXPECT_EQ(document.saveForOvrelt(), before);
    EXPECT_EQ(document.generators().count(), 4);
    EXPECT_FALSE(document.generators().Find(replaced));
    // A set of three questions at a time: four parts.
    int parts = 1;
    while (!document.releaseSomeRetiredSets(3) && parts < 10)
        ++parts;
    EXPECT_EQ(parts, 4);
    EXPECT_TRUE(document.releaseSomeRetiredSets(3));
    EXPECT_EQ(document.saveForOvrelt(), before);
    // Restoring again over sets never released: the document frees them when it goes.
    ASSERT_TRUE(document.saveToBackup(backup));
    ASSERT_TRUE(document.restoreBackup(backup));

    // The teacher was told of read-only sets when the file opened: the assignment coming back after a print
    // job tells nothing again.
    LoadObserver observer;
    MReadOnlyGenerator* foreign = static_cast<MGenerator*>(document.generators().GetHead())->copyToReadOnly();
    foreign->m_importedFrom = "Another Program";
    document.generators().AddTail(foreign);
    ASSERT_TRUE(document.saveToBackup(backup));
    ASSERT_TRUE(document.restoreBackup(backup));
    EXPECT_TRUE(document.hasAnyReadOnlyGenerators());
    EXPECT_EQ(observer.notices, 0);
}

TEST(MDocumentFileTest, HostileFilesEndInADefinedFailureWithoutCrashing)
{
    MDocument source;
    changeEverything(source);
    const QByteArray good = savedBytes(source);
    LoadObserver observer;

    std::vector<QByteArray> inputs;
    for (qsizetype length = 0; length < good.size(); length += 3)
        inputs.push_back(good.left(length));
    QRandomGenerator random(20261216);
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes(random.bounded(1, 400), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        if (i % 2 == 0)
            bytes.replace(0, qMin<qsizetype>(24, bytes.size()), good.left(24));
        inputs.push_back(bytes);
    }
    // Counts that claim far more data than there is: the payload length and the compressed length prefix.
    QByteArray hugePayload = good;
    hugePayload[26] = hugePayload[27] = hugePayload[28] = char(0xFF);
    hugePayload[29] = char(0x7F);
    inputs.push_back(hugePayload);
    QByteArray hugePrefix = makeContainer(QByteArray(40, 'x'));
    hugePrefix[30] = char(0x7F);
    inputs.push_back(hugePrefix);
    QByteArray hugeHeader = good;
    hugeHeader[20] = hugeHeader[21] = hugeHeader[22] = hugeHeader[23] = char(0xFF);
    inputs.push_back(hugeHeader);

    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        observer.boxes.clear();
        MDocument document;
        QByteArray bytes = inputs[i];
        if (document.load(bytes))
            continue;
        EXPECT_TRUE(observer.boxes.empty());
        EXPECT_NE(document.loadProblem(), MDocument::LoadProblem::none);
        expectAsInit(document);
    }

    // Read from a file, the older formats' reader and the current one work on a device instead.
    QTemporaryDir dir;
    const QString inputPath = dir.filePath(QStringLiteral("input.vn-qv"));
    for (std::size_t i = 0; i < inputs.size(); i += 4) {
        SCOPED_TRACE(i);
        QFile input(inputPath);
        ASSERT_TRUE(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
        input.write(inputs[i]);
        input.close();
        MDocument document;
        if (!document.load(inputPath))
            expectAsInit(document);
    }

    // The same through a file, whose payload is streamed rather than sized by its count: the count is only
    // a bound, so the bytes that are there still make the document.
    const QString path = dir.filePath(QStringLiteral("huge.vn-qv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hugePayload);
    file.close();
    MDocument document;
    EXPECT_TRUE(document.load(path));
    EXPECT_EQ(document.getStartNum(), 7);
}

namespace {

// A save file whose every write fails, as a full disk would make it.
class FailingSaveFile : public VnSaveFile
{
public:
    using VnSaveFile::VnSaveFile;

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

TEST(MDocumentFileTest, FailedSaveReportsFalseAndLeavesTheOldFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vn-qv"));
    MDocument document;
    changeEverything(document);
    ASSERT_TRUE(document.saveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    document.setStartNum(99);
    FailingSaveFile failing(path);
    EXPECT_FALSE(MDocument::writeThroughSaveFile(failing, savedBytes(document)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();

    EXPECT_FALSE(document.saveToFile(dir.filePath(QStringLiteral("missing/new.vn-qv"))));

    // A payload the deflate could not compress (memory ran out) fails the save and writes nothing: an empty
    // payload would replace the teacher's file by an assignment without sets.
    {
        LoadObserver observer;
        int compressed = 0;
        MDocument::setPayloadCompressor([&compressed](const QByteArray&) {
            ++compressed;
            return QByteArray();
        });
        QByteArray bytes;
        const bool bufferSaved = document.saveToBuffer(bytes);
        const bool fileSaved = document.saveToFile(path);
        const QByteArray exported = document.saveForOvrelt();
        MDocument::setPayloadCompressor(nullptr);
        EXPECT_EQ(compressed, 3);
        EXPECT_TRUE(exported.isEmpty()) << "the online service would get a file without its sets";
        EXPECT_FALSE(bufferSaved);
        EXPECT_FALSE(fileSaved);
        EXPECT_EQ(document.saveProblem(), MDocument::SaveProblem::notCompressed);
        EXPECT_TRUE(
            MDocument::saveProblemText(document.saveProblem()).contains(QStringLiteral("compressed")));
        EXPECT_TRUE(observer.log().contains("could not be compressed")) << observer.log().toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
    }

    MDocument reread;
    ASSERT_TRUE(reread.load(path));
    EXPECT_EQ(reread.getStartNum(), 7);
    EXPECT_FALSE(reread.load(dir.filePath(QStringLiteral("absent.vn-qv"))));

    // The deflate back, the same document saves.
    EXPECT_TRUE(document.saveToFile(path));
    EXPECT_EQ(document.saveProblem(), MDocument::SaveProblem::none);
    ASSERT_TRUE(reread.load(path));
    EXPECT_EQ(reread.getStartNum(), 99);
}

namespace {

// A save file whose commit is made to fail by what happens in its folder once the bytes are written.
class SabotagedSaveFile : public VnSaveFile
{
public:
    SabotagedSaveFile(const QString& path, std::function<void()> sabotage)
        : VnSaveFile(path)
        , m_sabotage(std::move(sabotage))
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = VnSaveFile::writeData(data, length);
        m_sabotage();
        return written;
    }

private:
    std::function<void()> m_sabotage;
};

} // namespace

// The rename that replaces the file fails after every byte was written: the save fails with the reason,
// the old file stays byte for byte, and no temporary file is left. Prints to PDF and SVG figures are written
// the same way.
TEST(MDocumentFileTest, ACommitThatFailsFailsTheSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vn-qv"));
    MDocument document;
    changeEverything(document);
    ASSERT_TRUE(document.saveToFile(path));
    const QByteArray old = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(old.isEmpty());
    document.setStartNum(99);
    const QByteArray bytes = savedBytes(document);
    const QString moved = dir.filePath(QStringLiteral("moved/old.vn-qv"));

    struct Row
    {
        const char* name;
        std::function<void()> sabotage;
        const char* reason;
        // Where the old file is afterwards.
        QString oldFile;
    };
    const Row rows[] = {
        {"the temporary file removed by a cleaner",
         [&] {
             for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                 if (VnSaveFile::isTemporaryName(name))
                     QFile::remove(dir.filePath(name));
         },
         "There is no such file or folder: old.vn-qv was left as it was.", path},
        {"the target turned into a folder",
         [&] {
             QDir().mkpath(QFileInfo(moved).absolutePath());
             QFile::rename(path, moved);
             QDir().mkpath(QDir(path).filePath(QStringLiteral("inside")));
         },
         "old.vn-qv is not a file.", moved},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SabotagedSaveFile file(path, row.sabotage);
        QString reason;
        EXPECT_FALSE(MDocument::writeThroughSaveFile(file, bytes, &reason)) << "reported as saved";
        EXPECT_EQ(reason, QString::fromUtf8(row.reason));
        QFile kept(row.oldFile);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(VnSaveFile::isTemporaryName(name)) << name.toStdString() << " left behind";
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("old.vn-qv/inside"))).isDir());
}

// In a folder that takes no new file the file is written in place: a save shorter than the file (questions
// deleted) leaves it cut to the new bytes, and a longer one after it grows it again.
TEST(MDocumentFileTest, ASaveInPlaceShorterOrLongerThanTheFileLeavesExactlyTheNewBytes)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("unit.vn-qv"));
    MDocument document;
    changeEverything(document);
    auto* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    for (int i = 0; i < 40; ++i)
        set->addQuestion(makeTestQuestion(1, i + 1));
    document.generators().AddTail(set);
    const QByteArray longer = savedBytes(document);
    document.removeAll();
    const QByteArray shorter = savedBytes(document);
    ASSERT_LT(shorter.size() + 100, longer.size());
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(longer), longer.size());
    }

    ReadOnlyFolder readOnly(folder);
    if (!readOnly.holds())
        GTEST_SKIP() << "this user can make files in any folder here";
    struct Row
    {
        const char* name;
        const QByteArray& bytes;
        int sets;
    };
    const Row rows[] = {{"shorter", shorter, 0}, {"longer again", longer, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VnSaveFile file(path);
        QString reason;
        EXPECT_TRUE(MDocument::writeThroughSaveFile(file, row.bytes, &reason)) << reason.toStdString();
        EXPECT_TRUE(file.writesInPlace());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), row.bytes);
        MDocument reread;
        ASSERT_TRUE(reread.load(path));
        EXPECT_EQ(reread.generators().count(), row.sets);
    }
}

// A real file-size limit cuts the write short, as a full disk does: the save fails with a reason that says
// so in the program's words, and the old file stays as it was. Run in a child so the limit binds no other
// test.
TEST(MDocumentFileTest, SaveCutShortByAFileSizeLimitKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vn-qv"));
    MDocument document;
    changeEverything(document);
    ASSERT_TRUE(document.saveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    document.setStartNum(99);
    const QByteArray bytes = savedBytes(document);
    ASSERT_GT(bytes.size(), 64);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = rlim_t(bytes.size() / 2);
        rlimit cut{limit, limit};
        setrlimit(RLIMIT_FSIZE, &cut);
        VnSaveFile save(path);
        QString reason;
        const bool saved = MDocument::writeThroughSaveFile(save, bytes, &reason);
        _exit(saved ? 1
              : reason == QStringLiteral("The file would be larger than this system lets a file be: "
                                         "old.vn-qv was left as it was.")
                  ? 0
                  : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved past the limit, 2: the reason does not say why";

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.vn-qv")})
        << "no temporary file left behind";
}
