// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "file_name_bytes.h"
#include "version.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// The options QApplication takes for itself, with a value or without.
const char* const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "session"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Parser {
    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        // Qt's own options are words after a single dash, as -platform is.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char* name : QtOptionsWithValue) {
            QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : QtFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        parser.setApplicationDescription(QStringLiteral("Tilvane, a sliding-tile puzzle."));
        parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A saved game to open."),
            QStringLiteral("[file]"));
    }

    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
};

// An argument quoted back keeps its bytes, so that the line shown can be run as it stands.
void Print(std::FILE* stream, const QString& text)
{
    std::fputs(FileNameBytes(text).constData(), stream);
    std::fflush(stream);
}

// The help and the version go to standard output, as a terminal user expects of any program.
std::optional<int> Answered(const Parser& p, const QString& program)
{
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        // Without an application Qt cannot know the program's name.
        Print(stdout, p.parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(TILVANE_VERSION)));
        return 0;
    }
    return std::nullopt;
}

QString ProgramName(const QStringList& arguments)
{
    return arguments.isEmpty() ? QStringLiteral("tilvane") : arguments.first().section(QLatin1Char('/'), -1);
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    Parser p;
    const bool understood = p.parser.parse(arguments);
    if (const std::optional<int> status = Answered(p, ProgramName(arguments)))
        return {status, QString()};
    const QStringList files = p.parser.positionalArguments();
    if (!understood || files.size() > 1) {
        const QString error = understood ? QStringLiteral("Only one game can be opened.") : p.parser.errorText();
        Print(stderr, QStringLiteral("%1: %2\nUsage: %1 [--help] [--version] [file]\n").arg(ProgramName(arguments), error));
        return {2, QString()};
    }
    return {std::nullopt, files.value(0)};
}
