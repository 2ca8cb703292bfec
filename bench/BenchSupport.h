#pragma once

#include <QtCore/QString>

// The repository's root, for benchmarks that read files kept beside the sources: VN_SOURCE_DIR if set, else
// the path the build writes beside the program. Needs the application object.
QString benchSourceDir();

// Benchmarks whose list depends on files or the topic catalogue, registered once the application exists.
void registerTypedMathBenchmarks();
void registerGenerationBenchmarks();
void registerBigAssignmentBenchmarks();
