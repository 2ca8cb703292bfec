/*
 * Turns argv into a VnCommandLine in two steps. commandLineArguments makes text of the raw bytes,
 * and parseCommandLine reads that text into an action with file names or a message. Neither prints
 * nor exits: the caller writes the message and picks the exit code.
 */
#include "app/VnCommandLine.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <fcntl.h>

namespace {

QString commandLineText(const char* text)
{
    return QCoreApplication::translate("VnCommandLine", text);
}

} // namespace

QStringList commandLineArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int index = 0; index < argc && argv[index]; ++index) {
        const QByteArray bytes(argv[index]);
        const QString text = QFile::decodeName(bytes);
        // Text that encodes back to the same bytes still names the same file. In UTF-8 a lone byte
        // 0xFF decodes to U+FFFD, which encodes as EF BF BD, so the comparison fails and the name
        // goes through a descriptor.
        if (index == 0 || bytes.startsWith('-') || QFile::encodeName(text) == bytes) {
            arguments.append(text);
            continue;
        }
        // A path only, kept open for the program's life: nothing is read from it until it is opened by this
        // name, as a file or whatever it is.
        const int descriptor = ::open(bytes.constData(), O_PATH | O_CLOEXEC);
        // Descriptor 5 gives /proc/self/fd/5. If the open failed, the altered text is passed on.
        arguments.append(descriptor < 0 ? text : QStringLiteral("/proc/self/fd/%1").arg(descriptor));
    }
    return arguments;
}

VnCommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(commandLineText("Makes printable geometry worksheets."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // One assignment is open at a time: a second file is not opened.
    parser.addPositionalArgument(QStringLiteral("file"), commandLineText("The assignment file to open."),
                                 QStringLiteral("[file]"));

    VnCommandLine result;
    // parse() returns false on an unknown option, where process() would print the error and end
    // the program itself.
    if (!parser.parse(arguments)) {
        result.action = VnCommandLine::Action::Refuse;
        result.message =
            parser.errorText() + QLatin1Char('\n') +
            commandLineText("Try '%1 --help' for the options.")
                .arg(arguments.isEmpty() ? QCoreApplication::applicationName() : arguments.first());
        return result;
    }
    // Help is tested before the version, so a line with both options shows the help.
    if (parser.isSet(help)) {
        result.action = VnCommandLine::Action::ShowHelp;
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = VnCommandLine::Action::ShowVersion;
        result.message = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    result.files = parser.positionalArguments();
    return result;
}
