#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// What the program was asked on its command line: to run (opening the first assignment file named, as one
// is open at a time), or only to print its help or its version, or nothing at all because the line holds an
// option it does not know.
struct VnCommandLine
{
    enum class Action
    {
        Run,
        ShowHelp,
        ShowVersion,
        Refuse
    };

    Action action = Action::Run;
    QStringList files;
    // The help, the version line, or why the line was refused and where to find the options.
    QString message;
};

// The program's arguments as text. One whose bytes are no text (a file name that is not UTF-8, whose bytes
// the text would replace) names the file it names through an open file of this process, /proc/self/fd/N,
// which keeps leading to that very file.
QStringList commandLineArguments(int argc, const char* const* argv);

// Reads the arguments (the program's path first) the way Qt programs do: "--help"/"-h", "--version"/"-v",
// the file names, and "--" before names that begin with a dash. The application's name and version must be
// set.
VnCommandLine parseCommandLine(const QStringList& arguments);
