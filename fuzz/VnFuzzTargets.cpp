/*
 * Runs one fuzz input through a reader of the program and checks the outcome, often by writing the
 * result, reading it back and comparing bytes. A target is looked up by name in a table and gets
 * raw bytes; input its reader refuses ends quietly, while a broken expectation goes through check
 * to a replaceable failure handler. The archive targets share one cached class list whose order
 * gives the leading choice bytes their meaning, so classes must be registered before its first
 * use. archiveInput encodes what archiveRecord decodes, which is how seeds are made.
 */
#include "fuzz/VnFuzzTargets.h"

#include "app/MHeldFile.h"
#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/MSerializableDataSearch.h"
#include "core/MSerializeHelper.h"
#include "core/VnByteArray.h"
#include "core/VnCompression.h"
#include "core/VnString.h"
#include "core/VnStringList.h"
#include "core/VnText.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionHelpers.h"
#include "math/typeset/MMathObject.h"
#include "output/MPrintable.h"
#include "output/VnPainter.h"
#include "output/VnSvgPath.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/MUserGraphElementList.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vn::fuzz {

namespace {

// The abort is what libFuzzer sees as a crash, and it makes it keep the input.
void abortOnFailure(const char* target, const char* what)
{
    std::fprintf(stderr, "fuzz target %s: check failed: %s\n", target, what);
    std::abort();
}

// A replacement may return instead of aborting, so a failed check does not end a target: code that
// could not go on after one returns by itself.
FailureHandler g_failureHandler = abortOnFailure;

// A deep copy: archives take a pointer to a mutable array, and the fuzzer's buffer must stay
// unchanged.
QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Text up to the first NUL, as the readers of typed text see a C string.
std::string textOf(const std::uint8_t* data, std::size_t size)
{
    // The buffer need not end in a NUL, so the search is bounded by size: the bytes a, b, 0, c
    // give "ab", and without a NUL all the bytes are taken.
    const auto* begin = reinterpret_cast<const char*>(data);
    return std::string(begin, strnlen(begin, size));
}

// --- Archive records --------------------------------------------------------------------------------------

// Classes whose choice byte must not move when classes are added: the kept seeds and reproducers name them
// by this position. New classes need no entry here: every other registered class follows, by name.
constexpr const char* fixedArchiveClasses[] = {"CObList", "MMathObject"};

// Built once, on the first call: the fixed classes, then the others by name, then a filter over
// both. A class registered later is not seen, and positions hold for the life of the process.
const std::vector<const CRuntimeClass*>& archiveClasses()
{
    static const std::vector<const CRuntimeClass*> classes = [] {
        std::vector<const CRuntimeClass*> chosen;
        for (const char* name : fixedArchiveClasses) {
            // A fixed class that is not registered is left out, and those behind it move up.
            if (const CRuntimeClass* record = globalObjectMapLookup(name))
                chosen.push_back(record);
        }
        std::vector<const CRuntimeClass*> others;
        if (g_pObjectMap) {
            for (const CString& name : g_pObjectMap->getClassNames()) {
                const CRuntimeClass* record = globalObjectMapLookup(name);
                // The map names the fixed classes too; without this search they would stand in the
                // list twice.
                if (std::find(chosen.begin(), chosen.end(), record) == chosen.end())
                    others.push_back(record);
            }
        }
        // Sorting makes the positions independent of the map's own order. A new class still shifts
        // the ones sorted behind it.
        std::sort(others.begin(), others.end(), [](const CRuntimeClass* a, const CRuntimeClass* b) {
            return a->className().Compare(b->className()) < 0;
        });
        chosen.insert(chosen.end(), others.begin(), others.end());
        // Each class is made once as a probe, so one whose Create gives null drops out as well.
        // remove_if keeps the order of the rest, so the fixed classes stay in front.
        chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                                    [](const CRuntimeClass* record) {
                                        // The tests register classes named "Test..." that are no part
                                        // of the format.
                                        std::unique_ptr<CObject> probe(record->Create());
                                        return !probe ||
                                               record->schema() == CRuntimeClass::notSerializableSchema ||
                                               record->className().Left(4) == CString("Test");
                                    }),
                     chosen.end());
        return chosen;
    }();
    return classes;
}

// The bytes that name the class at the start of a record. archiveRecord puts them before its input
// and archiveInput cuts them off, so the fuzzer spends no effort on finding a valid header.
QByteArray classHeader(const CRuntimeClass* record)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar.WriteClass(record);
    return bytes;
}

// Every object reachable from root through lists, each once.
QList<CObject*> reachableObjects(CObject* root)
{
    // The set ends the walk when lists share items or contain each other, and the explicit pending
    // list keeps deep nesting off the call stack.
    QSet<CObject*> reached;
    QList<CObject*> order;
    QList<CObject*> pending{root};
    while (!pending.isEmpty()) {
        CObject* current = pending.takeLast();
        if (!current || reached.contains(current))
            continue;
        reached.insert(current);
        order.append(current);
        if (auto* list = dynamic_cast<CObList*>(current)) {
            for (CPtrList::Position position = list->headPosition(); position;)
                pending.append(static_cast<CObject*>(list->GetNext(position)));
        }
    }
    return order;
}

// Everything a read made: what ReadObject returned and every object that no field owns (the items that
// lists only refer to); owners release the rest.
class Graph
{
public:
    Graph() = default;
    // The destructor deletes what the pointers name, so a copy would delete the same objects a
    // second time.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    ~Graph()
    {
        delete m_root;
        // The root can be among the loose objects too; without the test below it would be deleted
        // twice.
        for (CObject* object : m_loose) {
            if (object != m_root)
                delete object;
        }
    }

    // For one call per Graph: a second would overwrite the pointers without freeing their objects.
    // If ReadObject throws, neither member is set and the destructor has nothing to delete.
    void read(QByteArray bytes, const CRuntimeClass* requested)
    {
        CArchive ar(&bytes, CArchive::load);
        m_root = ar.ReadObject(requested);
        m_loose = ar.unownedObjects();
    }
    CObject* get() const { return m_root; }

private:
    CObject* m_root = nullptr;
    QList<CObject*> m_loose;
};

QByteArray writeGraph(const CObject* object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar.WriteObject(object);
    return bytes;
}

// Printing, MathJax text, measuring and drawing: what a document does with a math object it has read.
void exercisePrintables(CObject* root)
{
    // The results are dropped: this part looks for crashes and sanitizer reports, not for wrong
    // output.
    for (CObject* current : reachableObjects(root)) {
        if (auto* object = dynamic_cast<MMathObject*>(current)) {
            (void)object->print();
            (void)object->getManualEditFormat();
        }
        auto* printable = dynamic_cast<MPrintable*>(current);
        if (!printable)
            continue;
        for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath})
            (void)printable->getForMathJax(type);
        (void)printable->getSize();
        // A sink-mode painter without a sink takes every drawing call and draws nothing.
        VnPainter painter(nullptr, 1000, 1000);
        CPoint origin(0, 0);
        (void)printable->PDOutput(&painter, origin, 0);
    }
}

// --- Checks shared by several targets ---------------------------------------------------------------------

QByteArray expressionRecord(MExpression& expression)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << expression;
    return bytes;
}

// Compares bytes and not expressions, so a written field that is altered by reading shows even
// where two expressions would count as equal.
void checkExpressionRoundTrip(MExpression& expression, const char* target)
{
    const QByteArray written = expressionRecord(expression);
    // The archive reads from this copy, which leaves written untouched as the reference.
    QByteArray readable = written;
    MExpression back;
    try {
        CArchive ar(&readable, CArchive::load);
        ar >> back;
    } catch (const MArchiveException&) {
        // With a handler that returns, back may be only partly read, so the comparison is skipped.
        check(false, target, "an expression record that was written does not read back");
        return;
    }
    check(expressionRecord(back) == written, target, "an expression record changes when read back");
}

// Control points of curves are covered too, since QPainterPath stores each as an element of its
// own. An empty path passes.
bool pathIsFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!std::isfinite(element.x) || !std::isfinite(element.y))
            return false;
    }
    return true;
}

// --- Number formats ---------------------------------------------------------------------------------------

// How far a number written in the format may lie from the value: half a unit in the last place written,
// plus what parsing a decimal costs.
double formatTolerance(double value, char format, int precision)
{
    const double magnitude = std::fabs(value);
    // The relative part vanishes at zero; DBL_MIN keeps the allowance above zero there.
    const double parsing = magnitude * 4 * DBL_EPSILON + DBL_MIN;
    if (format == 'f')
        return 0.5 * std::pow(10.0, -precision) * (1 + 1e-9) + parsing;
    // The format e writes one digit before the point and precision digits after it, while g counts
    // all significant digits and takes 0 as 1.
    const int significant = format == 'e' ? precision + 1 : std::max(precision, 1);
    // A value is never below its own leading power of ten, so using the magnitude errs on the wide
    // side. For 1234 as e with precision 2 the text is 1.23e+03, off by 4, and the bound is 0.5 *
    // 1234 * 0.01 = 6.17. The factor just above 1 absorbs rounding in this calculation.
    return 0.5 * magnitude * std::pow(10.0, 1 - significant) * (1 + 1e-9) + parsing;
}

} // namespace

// Hands out a copy, so a caller cannot reorder the shared list.
std::vector<const CRuntimeClass*> archiveClassChoices()
{
    return archiveClasses();
}

// Reads a position of any size from leading bytes: each 255 adds 255 and continues, the first
// smaller byte is added and ends it. The bytes 255, 255, 3 give 513 with used = 3. Input that runs
// out among the 255s gives the sum so far, and empty input gives 0 with used = 0.
std::size_t archiveChoice(const std::uint8_t* data, std::size_t size, std::size_t& used)
{
    std::size_t choice = 0;
    used = 0;
    while (used < size && data[used] == 255) {
        choice += 255;
        ++used;
    }
    if (used < size)
        choice += data[used++];
    return choice;
}

// An object of each class is made because the base is tested with dynamic_cast, which needs an
// instance. The names come in the order of archiveClasses.
QList<QByteArray> topicClassNames()
{
    QList<QByteArray> names;
    for (const CRuntimeClass* record : archiveClasses()) {
        std::unique_ptr<CObject> object(record->Create());
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (set && !dynamic_cast<MReadOnlyGenerator*>(set))
            names.append(QByteArray(static_cast<const char*>(record->className())));
    }
    return names;
}

void setFailureHandler(FailureHandler handler)
{
    g_failureHandler = handler ? handler : abortOnFailure;
}

// Returns after a failure if the handler does.
void check(bool condition, const char* target, const char* what)
{
    if (!condition)
        g_failureHandler(target, what);
}

// Makes the input from which archiveRecord rebuilds this object. The result is empty when the
// class is not in the list or the record does not begin with its class header; the object must not
// be null.
QByteArray archiveInput(const CObject* object)
{
    const std::vector<const CRuntimeClass*>& classes = archiveClasses();
    // Matched by the class record itself, so an object of a derived class does not pass as its
    // base.
    const auto found = std::find(classes.begin(), classes.end(), object->GetRuntimeClass());
    if (found == classes.end())
        return QByteArray();
    const QByteArray header = classHeader(*found);
    const QByteArray record = writeGraph(object);
    if (!record.startsWith(header))
        return QByteArray();
    QByteArray choice;
    std::size_t index = std::size_t(found - classes.begin());
    // Position 255 becomes the bytes 255, 0: the closing byte is written even when it is 0, or the
    // reader would take the first data byte for it.
    for (; index >= 255; index -= 255)
        choice.append(char(255));
    choice.append(char(index));
    // The header is left out because archiveRecord restores it from the choice.
    return choice + record.mid(header.size());
}

void archiveRecord(const std::uint8_t* data, std::size_t size)
{
    const std::vector<const CRuntimeClass*>& classes = archiveClasses();
    if (size == 0 || classes.empty())
        return;
    std::size_t used = 0;
    // The remainder lets every choice name a class: with 60 classes, 62 picks position 2. This
    // call also sets used, which the next line needs.
    const CRuntimeClass* record = classes[archiveChoice(data, size, used) % classes.size()];
    const QByteArray input = classHeader(record) + bytesOf(data + used, size - used);
    Graph object;
    try {
        object.read(input, record);
    } catch (const MArchiveException&) {
        // Only MArchiveException counts as a refusal; another exception would leave the target and
        // surface as a finding.
        return;
    }
    if (!object.get())
        return;
    // Done before writing, so that the record compared below also carries any state that printing
    // and measuring leave in the objects.
    exercisePrintables(object.get());
    // This first written form is the reference, not the input, since a reader may accept bytes
    // that the writer would put differently.
    const QByteArray written = writeGraph(object.get());
    Graph back;
    try {
        back.read(written, record);
    } catch (const MArchiveException&) {
        check(false, "archive", "a record that was written does not read back");
        return;
    }
    // The null test comes first, as a record that reads back as nothing is a failure too.
    check(back.get() && writeGraph(back.get()) == written, "archive", "a record changes when read back");
}

void keyedRecord(const std::uint8_t* data, std::size_t size)
{
    QByteArray input = bytesOf(data, size);
    // A text item read where it stands, as a payload whose record does not read gives its writer.
    CString found;
    // Strictly shorter, because the input must also hold the name by which the item was found.
    if (findTextItem(input, "text", found))
        check(qsizetype(found.GetLength()) < input.size(), "keyed", "a text item found is longer than its bytes");
    MSerializeHelper record;
    try {
        CArchive ar(&input, CArchive::load);
        // A record can be refused in two ways, by a false result or by an exception, and both end
        // the run without a finding.
        if (!record.load(ar))
            return;
    } catch (const MArchiveException&) {
        return;
    }
    QByteArray written;
    {
        // The block destroys the archive before written is read again.
        CArchive ar(&written, CArchive::store);
        record.store(ar);
    }
    MSerializeHelper back;
    QByteArray rewritten;
    try {
        QByteArray readable = written;
        CArchive in(&readable, CArchive::load);
        check(back.load(in), "keyed", "a keyed record that was written does not load");
        CArchive out(&rewritten, CArchive::store);
        back.store(out);
    } catch (const MArchiveException&) {
        check(false, "keyed", "a keyed record that was written raises when loaded");
        return;
    }
    check(rewritten == written, "keyed", "a keyed record changes when loaded back");
}

void typedMath(const std::uint8_t* data, std::size_t size)
{
    // Cut before parsing, which bounds the time one input can take.
    const std::string text = textOf(data, std::min(size, typedMathLimit));
    MExpression parsed(text.c_str());
    (void)parsed.print();
    // Simplifying works on a copy, so both the typed and the simplified form go through the round
    // trip.
    MExpression simplified(parsed);
    simplified.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    (void)simplified.print();
    checkExpressionRoundTrip(parsed, "typedmath");
    checkExpressionRoundTrip(simplified, "typedmath");
}

void svgPathData(const std::uint8_t* data, std::size_t size)
{
    QPainterPath path;
    // At most 1048576 bytes are parsed, which also keeps the length within an int.
    const int length = static_cast<int>(std::min<std::size_t>(size, 1 << 20));
    if (vnParseSvgPathData(reinterpret_cast<const char*>(data), length, path))
        check(pathIsFinite(path), "svgpath", "path data read as non-finite coordinates");
}

void svgSource(const std::uint8_t* data, std::size_t size)
{
    QPainterPath path;
    // A refused document leaves the path unchecked.
    if (vnSvgPathFromSvgSource(bytesOf(data, size), path))
        check(pathIsFinite(path), "svgsource", "a document's paths read as non-finite coordinates");
}

void decompress(const std::uint8_t* data, std::size_t size)
{
    const vn::ByteArray input(bytesOf(data, size));
    // Both expanders get the same bytes. A null result means refused; an empty one that is not
    // null is a valid expansion and is checked.
    for (auto expand : {&vn::ByteArray::uncompress, &vn::ByteArray::uncompressZlib}) {
        const vn::ByteArray expanded = expand(input);
        if (expanded.isNull())
            continue;
        // Whichever expander succeeded, the round trip uses the plain compress and uncompress
        // pair.
        const vn::ByteArray again = vn::ByteArray::uncompress(vn::ByteArray::compress(expanded, -1));
        check(again.bytes() == expanded.bytes(), "decompress", "expanded bytes do not survive compression");
    }
    const QByteArray unzipped = gunzip(input.bytes());
    if (!unzipped.isNull())
        check(gunzip(gzip(unzipped, -1)) == unzipped, "decompress", "gunzipped bytes do not survive gzip");
}

void stringParsers(const std::uint8_t* data, std::size_t size)
{
    // The loop further down calls scanners at every position, so the cost can grow with the square
    // of the length; the cut bounds it.
    const std::string bytes = textOf(data, std::min<std::size_t>(size, 4096));
    const int length = static_cast<int>(bytes.size());

    CString repaired(bytes.c_str());
    // Asked before the repair, since the answer is always expected to be true afterwards.
    const bool wasUtf8 = repaired.allMultiByteSequencesAreUTF8();
    repaired.win1252ToUTF8IfNecessary();
    check(repaired.allMultiByteSequencesAreUTF8(), "strings", "repaired text is not UTF-8");
    // Text that was UTF-8 already must come through byte for byte.
    if (wasUtf8)
        check(std::string(static_cast<const char*>(repaired)) == bytes, "strings", "UTF-8 text was changed");
    const CString again = repaired;
    repaired.win1252ToUTF8IfNecessary();
    check(repaired == again, "strings", "repairing twice changes the text");

    const vn::String decoded = vn::String::fromUtf8(bytes.data(), length);
    // Holds whether UTF-16 units or code points are counted: a two-byte sequence makes one, a
    // four-byte sequence at most two.
    check(decoded.length() <= length, "strings", "decoding made more characters than bytes");
    const std::string encoded = decoded.toStdString8();
    // Starts from the decoded text and not from the bytes, because bytes that are not UTF-8 cannot
    // be expected to come back.
    check(vn::String::fromUtf8(encoded.data(), int(encoded.size())) == decoded, "strings",
          "decoded text does not survive encoding");
    check(decoded.split(vn::String("%")).join(vn::String("%")) == decoded, "strings",
          "split and join do not give the text back");
    (void)decoded.multiArg(vn::StringList{"a", "b"});

    // Made from the bytes before the repair, so the scanners below also meet text that is not
    // UTF-8.
    const CString text(bytes.c_str());
    (void)passesIdiotTest(text);
    (void)parensOK(text);
    (void)bracketsOK(text);
    (void)hasGlobalParen(text);
    (void)hasGlobalParen_correct(text);
    (void)hasGlobalBraces(text);
    (void)hasGlobalBrackets(text);
    // Runs from one before the text to one past its last character, so that both outside positions
    // are asked for too.
    for (int i = -1; i <= length; ++i) {
        const int end = findGroupEnd(text, i);
        // 0 stands for no group.
        check(end == 0 || (end > i && end < length), "strings", "a group ends outside the text");
        const int sequence = beginsMultiByteUTF8Char(text, i);
        // 0 stands for no such character. A two-byte one at 3 in a text of 5 bytes just fits, as 3
        // + 2 = 5.
        check(sequence == 0 || (sequence >= 2 && i + sequence <= length), "strings",
              "a character runs past the text");
    }
    CString error;
    const CString name = getFunctionNameIfValidCall(text, error);
    // Exactly one of the two must be filled: a name for a valid call, a reason for anything else.
    check(name.IsEmpty() == !error.IsEmpty(), "strings", "a call has both a name and an error, or neither");
    CStringArray arguments;
    parseFunctionArgumentsStr(text, arguments, error);
    for (const CString& argument : arguments)
        check(argument.GetLength() <= length, "strings", "an argument is longer than the call");
    int start = 0;
    int end = 0;
    // Continuing at end + 1 moves the search forward even when start equals end, so the loop
    // finishes.
    for (int from = 0; from <= length && findNextMathBlock(text, start, end, from); from = end + 1)
        check(start >= from && start <= end && end <= length, "strings",
              "a math block lies outside the text");
    CStringArray addresses;
    extractAllEmailAddresses(text, addresses);
    for (const CString& address : addresses)
        check(address.GetLength() <= length, "strings", "an address is longer than the text");
    CStringArray pieces;
    split(", ", text, pieces);
    (void)containsCopyrightLanguage(text);
}

// The first byte steers base, format, precision, cursor and flags at once; the rest is the text.
// Input of that one byte alone is tried as empty text.
void numberParsers(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::uint8_t choice = data[0];
    const std::string bytes = textOf(data + 1, std::min<std::size_t>(size - 1, 512));
    const vn::String text = vn::String::fromUtf8(bytes.data(), int(bytes.size()));

    // Bases 0 and 2-36, and a few the parsers must refuse.
    const int base = choice % 40;
    bool ok = false;
    const long long whole = text.toLongLongImpl(&ok, base);
    // Base 0 takes the base from the text's prefix, so nothing can be written in it. Negative
    // values are compared in base 10 only.
    if (ok && base >= 2 && base <= 36 && (whole >= 0 || base == 10)) {
        bool back = false;
        check(vn::String::number(whole, base).toLongLongImpl(&back, base) == whole && back, "numbers",
              "an integer does not survive writing");
    }
    (void)text.toInt(&ok, base);
    (void)text.toUInt(&ok, base);

    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value)) {
        // A choice of 10 gives 10 % 3 = 1, the format e, and 10 / 3 = 3 as precision; the
        // precision stays within 0 to 23.
        const char format = "feg"[choice % 3];
        const int precision = (choice / 3) % 24;
        bool back = false;
        const double parsed = vn::String::number(value, format, precision).toDouble(&back);
        check(back && std::fabs(parsed - value) <= formatTolerance(value, format, precision), "numbers",
              "a number does not survive writing");
        (void)addCommasToNumber(value, choice & 1);
    }

    const CString cstring(bytes.c_str());
    QDate date;
    if (stringToDate(cstring, date))
        check(date.isValid(), "numbers", "a date reads as an invalid one");
    // The divisor is the length plus one, so the cursor may also stand behind the last character:
    // choice 10 with "123" gives 10 % 4 = 2. Empty text gives 0.
    int cursor = static_cast<int>(choice % (bytes.size() + 1));
    const CString laidOut = formatStringNumber(cstring, cursor, choice & 1, (choice >> 1) & 1);
    check(cursor >= 0 && cursor <= laidOut.GetLength(), "numbers", "the cursor left the laid-out number");
    (void)addCommasToNumber(cstring);

    // Typed text read as a number, as graph commands read their arguments, cut as typed math is.
    const CString typed(textOf(data + 1, std::min(size - 1, typedMathLimit)).c_str());
    // Each pass has its own error text, so a reason given for degrees cannot stand in for a
    // missing one for radians.
    for (int units : {int(TUDEGREES), int(TURADIANS)}) {
        double read = 0;
        CString error;
        if (strToDouble(typed, read, error, units))
            check(std::isfinite(read) && error.IsEmpty(), "numbers", "typed text read as a non-finite number");
        else
            check(!error.IsEmpty(), "numbers", "typed text refused as a number without a reason");
        CString name;
        int count = 0;
        // The caller owns the returned array, and unique_ptr frees it with delete[]. The loop
        // tests it for null before using count.
        const std::unique_ptr<double[]> arguments(parseExpDoubleFunction(typed, name, count, error, units));
        for (int i = 0; arguments && i < count; ++i)
            check(std::isfinite(arguments[i]), "numbers", "a call's argument read as a non-finite number");
    }
}

void userGraph(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::uint8_t choice = data[0];
    MRidorevaGraph graph(-10, 10, -10, 10, 2880, 2880, CString("Plane"), 0);
    // The lowest bit picks the reader: even for a typed command, odd for a stored list.
    if (!(choice & 1)) {
        const std::string text = textOf(data + 1, std::min(size - 1, userGraphLimit));
        // Zero, negative, huge and NaN factors stand beside ordinary ones. The bits above the
        // lowest choose: 4 gives (4 >> 1) % 6 = 2, which is 2.5.
        const double factors[] = {1.0, 0.0, 2.5, -3.0, 1e300, std::nan("")};
        const int before = graph.count();
        CString error;
        MRidorevaElement* drawn =
            graph.addUserFeature(CString(text.c_str()), 0xAA0000, factors[(choice >> 1) % 6], CString("n"), error);
        // An error must come with no element and an unchanged count; without an error nothing is
        // claimed about either.
        check(error.IsEmpty() || (!drawn && graph.count() == before), "usergraph",
              "a refused command added an element");
    } else {
        const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
        MUserGraphElementList list;
        try {
            QByteArray copy = bytes;
            CArchive ar(&copy, CArchive::load);
            list.Serialize(ar);
        } catch (const MArchiveException&) {
            return;
        }
        // The list is written, read and written again, and the two written forms are compared; the
        // input is not, since it may be put differently.
        QByteArray first;
        {
            CArchive ar(&first, CArchive::store);
            list.Serialize(ar);
        }
        MUserGraphElementList back;
        {
            // An MArchiveException is not caught here: from bytes just written it is a failure,
            // not a refusal.
            QByteArray copy = first;
            CArchive ar(&copy, CArchive::load);
            back.Serialize(ar);
        }
        QByteArray second;
        {
            CArchive ar(&second, CArchive::store);
            back.Serialize(ar);
        }
        check(first == second, "usergraph", "a graph list wrote different bytes after reading back");
        // Adds the list that was read back, so what gets drawn has been through the round trip.
        back.addAllToGraph(graph);
    }
    // Both branches end here, so a graph is laid out even after a refused command.
    VnPainter measuring(VnPainter::MeasureTag{});
    graph.PDOutputOrigin(&measuring, CPoint(0, 0), 0);
}

// Writes the input as the lock file of a target, then tries to take that target. A lock of a live
// window must survive unchanged; with every other holder the target must end up locked.
void lockFile(const std::uint8_t* data, std::size_t size)
{
    // Gone with the process.
    static const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("held.vn-qv"));
    const QString lockPath = MHeldFile::lockPathFor(target);
    const QByteArray lock(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        // The block closes the file, so the bytes are on disk before the lock is examined.
        QFile file(lockPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(lock);
    }
    MHeldFile held;
    // Asked before hold, which may replace the lock that the answer describes.
    const MHeldFile::Holder holder = held.holderOf(target);
    held.hold(target, QByteArray("bytes"), true);
    if (holder.kind == MHeldFile::Holder::Kind::otherWindow) {
        QFile file(lockPath);
        // Compared byte for byte with what was written above.
        check(file.open(QIODevice::ReadOnly) && file.readAll() == lock, "lockfile",
              "the lock of a live window was changed");
    } else {
        check(held.locked(), "lockfile", "a lock that is stale or cannot be checked was not taken");
    }
    // The file names are the same on each run, so the lock is given up and then removed, including
    // one that hold left alone; otherwise it would still be there for the next input.
    held.release();
    QFile::remove(lockPath);
}

// The names are also the words passed to check and the folder names of the seeds, so renaming one
// means changing those too. count must not be null.
const Target* targets(std::size_t* count)
{
    static const Target all[] = {
        {"archive", archiveRecord}, {"document", documentFile}, {"keyed", keyedRecord},
        {"typedmath", typedMath},   {"svgpath", svgPathData},   {"svgsource", svgSource},
        {"decompress", decompress}, {"strings", stringParsers}, {"numbers", numberParsers},
        {"usergraph", userGraph},   {"lockfile", lockFile},
    };
    *count = std::size(all);
    return all;
}

// Matches the whole name, case included, and gives null for an unknown one. The result points into
// the static table and stays valid for the life of the process.
const Target* findTarget(const char* name)
{
    std::size_t count = 0;
    const Target* all = targets(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(all[i].name, name) == 0)
            return &all[i];
    }
    return nullptr;
}

} // namespace vn::fuzz
