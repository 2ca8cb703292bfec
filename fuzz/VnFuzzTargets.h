#pragma once

#include <cstddef>
#include <cstdint>

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <vector>

class CObject;
class CRuntimeClass;
class MDocument;

// The entry points of the coverage-guided fuzzers, one per reader of outside data. The fuzz binaries
// (fuzz/CMakeLists.txt, scripts/fuzz.sh) call them from libFuzzer; the test suite replays the kept seeds
// and reproducers through the same functions. Each takes any bytes: a crash, a sanitizer report or a
// failed check is a finding. A check states what a sound reader must give beyond not crashing (a record
// that reads writes, reads back and writes the same bytes).
namespace vn::fuzz {

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target
{
    const char* name;
    Entry run;
};

// Every target, in a fixed order; the names are the folder names under fuzz/corpus and fuzz/repro.
const Target* targets(std::size_t* count);
// Null for an unknown name.
const Target* findTarget(const char* name);

// Called with the target's name and what went wrong when a check fails; the default prints and aborts,
// which is what libFuzzer needs to keep the input. The suite installs one that records a failure.
using FailureHandler = void (*)(const char* target, const char* what);
void setFailureHandler(FailureHandler handler);
// Hands a failed check to the handler.
void check(bool condition, const char* target, const char* what);

// archive: the first byte chooses an archivable class (fixed names first, then every other registered
// class by name); the rest are that object's fields, read through ReadObject behind the class's own tag.
// An object that reads is printed, measured, drawn without a device and must write, read back and write
// the same bytes.
void archiveRecord(const std::uint8_t* data, std::size_t size);
// document: the first byte chooses the form of the rest: even, a whole assignment file; odd, an uncompressed
// payload that the target first puts into a current file (compressed, behind its checksum), so that mutations
// reach the records behind the checksum and the compression. The file is opened as File > Open opens it
// (MDocument::open into the open document); one that opens is laid out, its first pages are drawn on a page
// image, and it is saved, opened and saved again: both saves give the same bytes. One that does not open
// must give its reason and leave the open document as it was.
void documentFile(const std::uint8_t* data, std::size_t size);
// The file the document target opens for an input (empty for an empty input).
QByteArray documentFileBytes(const std::uint8_t* data, std::size_t size);
// keyed: a keyed record (MSerializeHelper); one that loads must store, load back and store the same bytes.
void keyedRecord(const std::uint8_t* data, std::size_t size);
// typedmath: typed mathematics, cut at typedMathLimit bytes: parsed, simplified in the default mode,
// printed; both trees must write, read back and write the same expression record.
void typedMath(const std::uint8_t* data, std::size_t size);
// svgpath: SVG path data; what reads must be finite.
void svgPathData(const std::uint8_t* data, std::size_t size);
// svgsource: an SVG document's path elements; what reads must be finite.
void svgSource(const std::uint8_t* data, std::size_t size);
// decompress: the compressed container (both readers) and gzip; whatever expands must compress and expand
// to the same bytes.
void decompress(const std::uint8_t* data, std::size_t size);
// strings: UTF-8 and Windows-1252 repair, the quick checks of typed text, group, call and block scanners.
void stringParsers(const std::uint8_t* data, std::size_t size);
// numbers: the first byte chooses a base or a format and precision; the rest is parsed as an integer and as
// a decimal, and what parses is written with that format and must parse back to within its rounding. Cut at
// typedMathLimit bytes, it is also read as typed math to a number in degrees and radians (strToDouble and a
// call's arguments): a number read is finite, a refusal gives its reason.
void numberParsers(const std::uint8_t* data, std::size_t size);

// usergraph: the first byte chooses: even, the rest is a teacher's graph command (cut at userGraphLimit
// bytes, beyond the language's own limit) drawn on a -10..10 plane with a thickness factor the byte picks;
// odd, the rest is a list of such commands, loaded and drawn. A refused command adds no element; a list that
// loads writes, reads back and writes the same bytes.
void userGraph(const std::uint8_t* data, std::size_t size);

// lockfile: the lock file beside an assignment, as another instance, a copy to another computer or a cut
// write leaves it: who holds the file is told, and the file held with the teacher's consent to take over a
// lock that cannot be checked. A lock of a live window of this program stays as it was; any other is taken.
void lockFile(const std::uint8_t* data, std::size_t size);

constexpr std::size_t typedMathLimit = 300;
constexpr std::size_t userGraphLimit = 2100;

// The archive target's choices: the fixed classes first, then every other registered class by name.
std::vector<const CRuntimeClass*> archiveClassChoices();
// The choice an archive input starts with: a byte below 255 is the index; each leading 255 adds 255, so
// inputs written with fewer classes keep their class. `used` gets the bytes the choice took.
std::size_t archiveChoice(const std::uint8_t* data, std::size_t size, std::size_t& used);
// Every registered question-set class of a topic (presets included), by name: the seed writer gives each
// its assignments, and the suite checks that they are among the seeds.
QList<QByteArray> topicClassNames();

// The archive target's input that reads back as the object: its class choice and the fields that its
// Serialize writes. Empty when the object's class is not among the choices.
QByteArray archiveInput(const CObject* object);
// The document target's inputs for a document: its whole file, and its uncompressed payload.
QByteArray documentFileInput(MDocument& document);
QByteArray documentPayloadInput(MDocument& document);

} // namespace vn::fuzz
