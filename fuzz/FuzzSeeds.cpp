// Writes the seed corpus of every target with the project's own writers:
//     vn-fuzz-seeds [-v] fuzz/corpus
// (-v lists the files in the order written).
// The seeds are kept in the repository; write them again when a writer or the archive's class choice
// changes. Kept small: the test suite replays every one under the sanitizers. Every registered class gets
// an archive seed and every topic (presets too) its assignments, found through the class registry: a new
// topic or class needs no entry here.

#include "fuzz/VnFuzzTargets.h"

#include "app/VnStartup.h"

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/MSerializeHelper.h"
#include "core/VnByteArray.h"
#include "core/VnCompression.h"
#include "core/VnDeflateSegments.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSciNumber.h"
#include "math/typeset/MMathObject.h"
#include "output/VnSvgAsset.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/MUserGraphElement.h"
#include "ridoreva/graphs/MUserGraphElementList.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Seeds = std::vector<std::pair<const char*, QByteArray>>;

const char* const typedSamples[] = {
    "2x^2+3x-5",
    "sqrt(x^2+1)/(x-1)*abs(-3)",
    "lim(as [x] approaches [0] of [sin(x)/x] fromtheright)",
    "compose(sin(x), ln(x), root(3, x))",
    "x_\"label\"+y_[2n]-3.25pi",
    "[[1, 2], [3, 4]]+det([[1, 0], [0, 1]])",
    "eval(x^2, 1, 2)+integral(x, x, 0, 1)+vector(1, 2, 3)",
    "(x+1)^3/(x^2-1)",
    "log(2, 8)+e^(ln(3))",
    "2/3+5/6-0.125",
    "arcsin(1/2)+cos(pi/3)",
    "x^(-2)*y^(1/2)/z",
    "factorial(5)+comb(5, 2)+perm(4, 2)",
    "magnitude(vector(3, 4))+floor(2.5)",
    "(a+b)(a-b)=a^2-b^2",
    "ALPHA+BETA*theta",
    "BOX+2ALPHA",
    "[sum from [n = 1] to [5] of [2n + 1]]+[[1, 2, 3], [4, 5, 6]]",
    "[eval [x^2] from [[x = 1]] to [[3]]]-eval(x, 2)",
    "[integral of [t^2] with respect to [t] from [[0]] to [[1]]]+integral(x^2)",
    "2*vector(i)+5*vector(j)-vector(u_1)+norm(vector(AB))+vector(3, x/2)",
};

QByteArray typedText(const char* text)
{
    return QByteArray(text);
}

void seedRandomness()
{
    vnSrand(20261216);
    seedStdRandom(20261216);
    seedRandWithWeights(20261216);
}

// A set of the topic with a few questions, switched to the question type where they can; null when the
// topic makes none.
MGenerator* topicSet(const QByteArray& className, int type)
{
    const CRuntimeClass* record = globalObjectMapLookup(className.constData());
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->Create());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    seedRandomness();
    for (int attempt = 0; attempt < 20 && set->count() < 2; ++attempt) {
        MQuestion* question = set->safeGenerate();
        if (question && !set->addQuestion(question))
            delete question;
    }
    set->setType(type);
    return set;
}

void addArchiveSeeds(Seeds& seeds)
{
    std::vector<std::unique_ptr<MMathObject>> objects;
    objects.push_back(std::make_unique<MMathObject>("x"));
    objects.push_back(std::make_unique<MMathObject>("plain text \xC3\xA9"));
    for (const char* text : typedSamples)
        objects.push_back(std::make_unique<MMathObject>(MExpression(text), 0));
    objects[2]->setBaseFontSize(300);
    // A comparison keeps the simplified copy, which is written too.
    (void)(*objects[3] == *objects[3]);
    for (const auto& object : objects)
        seeds.emplace_back("archive", vn::fuzz::archiveInput(object.get()));

    // Value objects as records of their own, with the flags and parts a leaf does not show.
    MMatrix augmented("[[1, 2, 5], [3, 4, 6]]");
    augmented.setAugmented(true);
    augmented.setDeterminant(true);
    seeds.emplace_back("archive", vn::fuzz::archiveInput(&augmented));
    MSciNumber scientific(-4.5, -7, 0);
    seeds.emplace_back("archive", vn::fuzz::archiveInput(&scientific));
    MEvaluation evaluation("[eval [x + 1] from [[a]]]");
    seeds.emplace_back("archive", vn::fuzz::archiveInput(&evaluation));

    // A drawn coordinate plane: axes, grid, labels, a plot with its asymptotes, a hole and a shaded
    // inequality, on its own and as the child of a shape (read back by class name).
    MRidorevaGraph plane(-6, 6, -5, 5, 2160, 2592, 1, 1, 0, 1, CString("Plane"), 1, 1, 0);
    plane.addGraphElement(MExpression("(x^2-1)/((x-1)(x+2))"), 0xC80000, 0x0000C8, 1, 1, 1, 1, 0, nullptr);
    plane.addGraphElement(MInequality("y < x/2 + 1"), 0x800000, 0x0000C8, 0xFFC0C0, 60, 1, 1, 1, 0.01);
    plane.addGraphElement(MPoint(2, 3));
    seeds.emplace_back("archive", vn::fuzz::archiveInput(&plane));
    MShape holder(CString("Holder"));
    holder.addElement(new MRidorevaGraph(plane));
    seeds.emplace_back("archive", vn::fuzz::archiveInput(&holder));

    CObList inner;
    inner.AddTail(objects[0].get());
    CObList outer;
    outer.AddTail(objects[1].get());
    outer.AddTail(&inner);
    outer.AddTail(objects[1].get());
    outer.AddTail(objects[4].get());
    seeds.emplace_back("archive", vn::fuzz::archiveInput(&outer));

    // Every other registered class as it is made, and each topic's set with questions of both types.
    for (const CRuntimeClass* record : vn::fuzz::archiveClassChoices()) {
        std::unique_ptr<CObject> object(record->Create());
        QByteArray input;
        try {
            input = vn::fuzz::archiveInput(object.get());
        } catch (const MArchiveException&) {
            input.clear();
        }
        if (input.isEmpty())
            std::fprintf(stderr, "no archive seed for %s\n", static_cast<const char*>(record->className()));
        else
            seeds.emplace_back("archive", input);
    }
    for (const QByteArray& name : vn::fuzz::topicClassNames()) {
        for (const int type : {8, 9}) {
            std::unique_ptr<MGenerator> set(topicSet(name, type));
            if (set && set->count() > 0)
                seeds.emplace_back("archive", vn::fuzz::archiveInput(set.get()));
        }
    }
}

void addDocument(Seeds& seeds, MDocument& document, bool withPayload)
{
    seeds.emplace_back("document", vn::fuzz::documentFileInput(document));
    if (withPayload)
        seeds.emplace_back("document", vn::fuzz::documentPayloadInput(document));
}

void addDocumentSeeds(Seeds& seeds)
{
    // One assignment per topic and preset and question type: the file, and (multiple choice) its payload.
    for (const QByteArray& name : vn::fuzz::topicClassNames()) {
        for (const int type : {8, 9}) {
            MDocument document;
            document.init();
            if (MGenerator* set = topicSet(name, type))
                document.generators().AddTail(set);
            document.renumberGenerators();
            addDocument(seeds, document, type == 8);
        }
    }

    // Every heading line and page setting away from what a new document has.
    MDocument document;
    document.init();
    MHeading heading;
    heading.m_title = "Unit 4 \xE2\x80\x93 Angles";
    heading.m_subtitle = "Review";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_additionalLabel = "Score";
    heading.m_version = 7;
    heading.m_includeName = true;
    heading.m_includeDate = false;
    heading.m_includePeriod = true;
    heading.m_includeAdditional = true;
    heading.m_includeVersion = true;
    document.setHeading(heading);
    document.setPageSizeId(QPageSize::Legal);
    document.setPageOrientation(QPageLayout::Landscape);
    document.setMargins(CRect(1000, 900, 800, 700));
    document.setStartNum(11);
    document.setRevealAnswers(false);
    document.setNumColumns(1);
    const QList<QByteArray> topics = vn::fuzz::topicClassNames();
    for (int i = 0; i < std::min<int>(2, int(topics.size())); ++i) {
        if (MGenerator* set = topicSet(topics[i], 8 + i))
            document.generators().AddTail(set);
    }
    document.renumberGenerators();
    addDocument(seeds, document, true);

    // The two older formats: a version 2 file (a keyed record behind the magic numbers) and a version 1
    // file (a set list and the positional fields).
    {
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::store);
        for (const unsigned int magic : {8012006u, 3132007u, 8152008u, 4082010u})
            ar << magic;
        ar << 1u;
        MSerializeHelper record;
        record.addValue("GenericList", new CObList, 0, 1);
        record.addValue("Title", CString("Quiz 3"));
        record.addValue("StartNum", 4);
        record.store(ar);
        ar.Close();
        seeds.emplace_back("document", char(0) + bytes);
    }
    {
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::store);
        CObList sets;
        sets.Serialize(ar);
        ar << 1u << 4u;
        ar << CSize(9000, 12000) << CSize(11950, 16800);
        ar << static_cast<unsigned short>(9) << static_cast<unsigned short>(2);
        ar << CString("Algebra 1") << CString("Quiz 3");
        ar << 5u << 0u << 1u << 0u << 1u;
        ar << CRect(800, 700, 600, 500) << CRect(360, 360, 360, 360);
        ar.Close();
        seeds.emplace_back("document", char(0) + bytes);
    }
}

void addKeyedSeeds(Seeds& seeds)
{
    MMathObject object(MExpression("x^2+1"), 0);
    MSerializeHelper record;
    record.addValue("int", 1);
    record.addValue("text", CString("text"));
    record.addValue("double", 2.5);
    record.addValue("rect", CRect(1, 2, 3, 4));
    record.addValue("size", CSize(5, 6));
    record.addValue("time", QDateTime::fromSecsSinceEpoch(1000000000));
    record.addValue("long long", 1LL << 40);
    record.addValue("long", 7L);
    record.addValue("point", CPoint(7, 8));
    record.addValue("bool", true);
    record.addValue("bytes", QByteArray("bytes"));
    record.addValue("object", &object, 0, 0);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        record.store(ar);
    }
    seeds.emplace_back("keyed", bytes);

    MSerializeHelper small;
    small.addValue("n", 3);
    QByteArray smallBytes;
    {
        CArchive ar(&smallBytes, CArchive::store);
        small.store(ar);
    }
    seeds.emplace_back("keyed", smallBytes);

    // A text item behind bytes that are no record, found only where it stands.
    MSerializeHelper writer;
    writer.addValue("text", CString("3.07"));
    QByteArray writerBytes("no record");
    {
        CArchive ar(&writerBytes, CArchive::store);
        writer.store(ar);
    }
    seeds.emplace_back("keyed", writerBytes);
}

void addSvgSeeds(Seeds& seeds)
{
    for (const char* data :
         {"M10 10L20 20z", "M0 0 C 10 10 20 10 30 0 S 50 -10 60 0", "m1,2 h3 v4 H5 V6 z",
          "M10 10 A 5 5 0 1 0 20 20 a2 3 45 0 1 4 4", "M0,0 Q 5 5 10 0 T 20 0 t 5 5", "M1e2.5.5-1E-1l.1.2Z"})
        seeds.emplace_back("svgpath", QByteArray(data));
    for (const char* stem : {"apple", "cheese"}) {
        if (const VnSvgAsset* asset = vn_svgAssetForStem(stem))
            seeds.emplace_back("svgsource", QByteArray(asset->svg, static_cast<qsizetype>(asset->size)));
    }
    seeds.emplace_back("svgsource",
                       QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><g><path d=\"M0 0h10v10z\"/>"
                                  "<path d='m5 5 l1 1'/></g></svg>"));
}

QByteArray editedSegmentsSeed()
{
    QByteArray payload;
    for (int line = 0; payload.size() < 150000; ++line)
        payload += "Question " + QByteArray::number(line) + ": the angle is " +
                   QByteArray::number(line % 7 * 15) + " degrees.\n";
    vn::DeflateSegments segments;
    segments.compress(payload);
    return segments.compress(payload.replace(70000, 5, "edit!"));
}

void addCompressedSeeds(Seeds& seeds)
{
    const vn::ByteArray text(QByteArray("The quick brown fox jumps over the lazy dog. 0123456789"));
    seeds.emplace_back("decompress", vn::ByteArray::compress(text, -1).bytes());
    seeds.emplace_back("decompress", vn::ByteArray::compressZlib(text, 9).bytes());
    seeds.emplace_back("decompress", vn::ByteArray::compress(vn::ByteArray(QByteArray("")), 0).bytes());
    seeds.emplace_back("decompress", gzip(text.bytes(), 6));
    // Segments deflated apart, as a save after an edit writes them.
    seeds.emplace_back("decompress", editedSegmentsSeed());
}

void addUserGraphSeeds(Seeds& seeds)
{
    // A zero choice byte makes the rest one command.
    for (const char* command :
         {"line(-5, -4, 7, 3)", "circle(2, 1, 3)", "system(y < x+1, y >= -2x)", "shadebetween(e^-xx, 0, -3, 0)",
          "y < -x/2 + 1", "(1, 1)", "rectangle(-1, -1, 3, 5)", "LINE(0, 0, 1, 1)", "arcsin(x)", "y = arcsin(x)",
          "circle(1,,3)", "circle(a, 2, 3)", "circle(0, 0, 0)", "circle(20, 0, 1)", "arc(20, 0, 1, 0, 90)",
          "line(1, 2, 3)", "system(y < x)", "system(y < x, 2 <)", "shadebetween(x^2, x = 3)",
          "shadebetween(x^2, y = 3)", "shadebetween(y = x + z, x, 0, 1)", "shadebetween(x, y = x + z, 0, 1)",
          "Piecewise [x] if [x < 0]", "piecewise [x^2] if [x < 0], [x] if [x >= 0]", "function(x^2, x > 0)",
          "function (x^2, x > 0)", "triangle(0, 0, 4, 0, 0, 3)", "ellipse(0, 0, 4, 2)", "arc(0, 0, 3, 0, 90)"})
        seeds.emplace_back("usergraph", QByteArray(1, '\0') + QByteArray(command));
    // An odd choice byte makes the rest a list record.
    MUserGraphElementList list;
    list.add(new MUserGraphElement(CString("circle(0, 0, 3)"), 0xAA0000, 1.0, CString("c")));
    list.add(new MUserGraphElement(CString("function(x^2, x > 0)"), 0x00AA00, 1.5, CString("f")));
    list.add(new MUserGraphElement());
    QByteArray bytes(1, '\1');
    QByteArray record;
    {
        CArchive ar(&record, CArchive::store);
        list.Serialize(ar);
    }
    seeds.emplace_back("usergraph", bytes + record);
}

// Locks as QLockFile writes them, here and as from another computer, and as a power loss or a copy leaves
// them: empty, zeros, cut.
void addLockFileSeeds(Seeds& seeds)
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("vn-fuzz-seeds-%1.lock").arg(QCoreApplication::applicationPid()));
    QByteArray written;
    {
        QLockFile lock(path);
        if (lock.tryLock(0)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                written = file.readAll();
        }
    }
    seeds.emplace_back("lockfile", written);
    seeds.emplace_back("lockfile", written.left(written.indexOf('\n') + 1));
    seeds.emplace_back("lockfile", QByteArray("25235\nsolvenna-ridoreva\nfaraway-host\n\n\n"));
    seeds.emplace_back("lockfile",
                       QByteArray("1\nsolvenna-ridoreva\n") + QSysInfo::machineHostName().toUtf8() + '\n');
    seeds.emplace_back("lockfile", QByteArray(64, '\0'));
    seeds.emplace_back("lockfile", QByteArray("\n"));
}

void addTextSeeds(Seeds& seeds)
{
    for (const char* text : typedSamples)
        seeds.emplace_back("typedmath", typedText(text));
    // Sums raised to powers up to 30, as the benchmark draws them, but shorter, so that the suite replays them
    // quickly: the growth budget's ground. Drawn last of all that draw, so the seeds before them keep their
    // bytes.
    vnSrand(93);
    for (int k = 0; k < 8; ++k)
        seeds.emplace_back("typedmath", typedText(getRandomRaisedTypedText(10, 120)));
    for (const char* text : {"plot(line(1, [2,3]), \"a,b\", [x] of [y])", "caf\xC3\xA9 na\xEFve \x80\x93",
                             "mail a.b@example.com, (c) 2024 All rights reserved", "%1 and %2 [[x]] {y}"})
        seeds.emplace_back("strings", QByteArray(text));
    // The first byte chooses base, format and precision.
    const std::pair<char, const char*> numbers[] = {
        {10, "123"},
        {10, "-42"},
        {16, "0x1F"},
        {3 * 6, "1e300"},
        {3 * 6, "1e56"},
        {2, "3.14159"},
        {1, "  7  "},
        {10, "1,234,567.89"},
        {5, "March 3, 2024"},
        {8, "12/25/2023"},
        {3 * 4 + 1, "-0.000123"},
        {0, "0777"},
    };
    for (const auto& [choice, text] : numbers)
        seeds.emplace_back("numbers", char(choice) + QByteArray(text));
}

} // namespace

int main(int argc, char** argv)
{
    const bool verbose = argc == 3 && std::strcmp(argv[1], "-v") == 0;
    if (argc != 2 && !verbose) {
        std::fprintf(stderr, "usage: %s [-v] CORPUS_DIR\n", argv[0]);
        return 2;
    }
    // The topics' question sets make their options dialogs; there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installReadingAndDrawingServices();
    Seeds seeds;
    addArchiveSeeds(seeds);
    addDocumentSeeds(seeds);
    addKeyedSeeds(seeds);
    addSvgSeeds(seeds);
    addCompressedSeeds(seeds);
    addTextSeeds(seeds);
    addUserGraphSeeds(seeds);
    addLockFileSeeds(seeds);

    const QDir root(QString::fromLocal8Bit(argv[argc - 1]));
    for (const auto& [target, bytes] : seeds) {
        if (bytes.isEmpty()) {
            std::fprintf(stderr, "empty %s seed\n", target);
            return 1;
        }
        const QString folder = root.filePath(QString::fromLatin1(target));
        QDir().mkpath(folder);
        // Named by content, as libFuzzer names what it keeps.
        const QString name =
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        if (verbose)
            std::printf("%s\n", qPrintable(file.fileName()));
    }
    std::printf("%zu seeds written\n", seeds.size());
    return 0;
}
