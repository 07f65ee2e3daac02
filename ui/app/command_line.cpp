// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/command_line.h"

#include "ui/app/file_name_bytes.h"
#include "ui/app/version.h"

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
        parser.addOption(records);
        parser.addOption(exportGames);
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
    QCommandLineOption records{QStringLiteral("records"),
        QStringLiteral("Print the records and averages of every board size played, and exit.")};
    QCommandLineOption exportGames{QStringLiteral("export-games"),
        QStringLiteral("Write every game played to <file> as CSV, and exit."), QStringLiteral("file")};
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

// An option the parser does not know may be a file whose name begins with a dash, which the usual
// "--" before it opens: the first such argument, as given, or nothing.
QString DashedArgument(const QStringList& arguments, const QStringList& unknownNames)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        QString name = argument;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && unknownNames.contains(name.section(QLatin1Char('='), 0, 0)))
            return argument;
    }
    return QString();
}

QString Refusal(const Parser& p, const QStringList& arguments, bool understood)
{
    const QString program = ProgramName(arguments);
    QString text = QStringLiteral("%1: %2\n")
                       .arg(program,
                           understood ? QStringLiteral("Only one game can be opened.") : p.parser.errorText());
    if (const QString dashed = DashedArgument(arguments, p.parser.unknownOptionNames()); !dashed.isEmpty())
        text += QStringLiteral("To open a file whose name starts with a dash: %1 -- %2\n").arg(program, dashed);
    return text
           + QStringLiteral("Usage: %1 [--help] [--version] [--records] [--export-games file.csv] [file]\n")
                 .arg(program);
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    Parser p;
    const bool understood = p.parser.parse(arguments);
    if (const std::optional<int> status = Answered(p, ProgramName(arguments)))
        return {status, QString(), GamesCommand::None, QString()};
    const QStringList files = p.parser.positionalArguments();
    if (!understood || files.size() > 1) {
        Print(stderr, Refusal(p, arguments, understood));
        return {2, QString(), GamesCommand::None, QString()};
    }
    if (p.parser.isSet(p.exportGames))
        return {std::nullopt, QString(), GamesCommand::ExportGames, p.parser.value(p.exportGames)};
    if (p.parser.isSet(p.records))
        return {std::nullopt, QString(), GamesCommand::PrintRecords, QString()};
    return {std::nullopt, files.value(0), GamesCommand::None, QString()};
}
