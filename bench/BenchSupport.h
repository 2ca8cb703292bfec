#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The repository's root, for benchmarks that read files kept beside the sources: VN_SOURCE_DIR if set, else
// the path the build writes beside the program. Needs the application object.
QString benchSourceDir();

// Benchmarks whose list depends on files or the topic catalogue, registered once the application exists.
void registerTypedMathBenchmarks();
void registerGenerationBenchmarks();
void registerBigAssignmentBenchmarks();

// The 609-question assignment kept with the tests, and a document of its first sets up to at least
// `questions` questions: the same topics, directions and layout (empty if the fixture does not read). `kept`,
// if given, receives the number of questions kept.
QByteArray bigAssignmentFixture();
QByteArray firstSetsOf(const QByteArray& big, int questions, int* kept = nullptr);
