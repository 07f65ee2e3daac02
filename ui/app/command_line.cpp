// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/command_line.h"

#include "ui/app/file_name_bytes.h"
#include "ui/app/version.h"
#include "ui/windows/deal_code_dialog.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// The options QApplication takes for itself, with a value or without.
const char* const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "session"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Parser {
    // help and version are declared after parser, so parser is already built when addHelpOption
    // and addVersionOption are called on it in the initialiser list.
    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.addOption(records);
        parser.addOption(exportGames);
        parser.addOption(deal);
        parser.addOption(review);
        parser.addOption(mute);
        // Qt's own options are words after a single dash, as -platform is.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // Each of Qt's own options is registered but hidden from help. A command line meant for
        // QApplication, such as -platform xcb, then parses here without an unknown-option fault,
        // and the word after a value-taking option is read as its value rather than as the game
        // file.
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
        // Declared only so that the help text names the file; more than one positional word is
        // refused later, in ReadCommandLine.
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
    QCommandLineOption deal{QStringLiteral("deal"),
        QStringLiteral("Start with the board of a deal code, such as 4x4-K7Q2M9AB."), QStringLiteral("code")};
    QCommandLineOption review{QStringLiteral("review"),
        QStringLiteral("Print the moves of a saved game, or of a game written as one line, against the fewest "
                       "possible, and exit."),
        QStringLiteral("file or game")};
    QCommandLineOption mute{QStringLiteral("mute"),
        QStringLiteral("Play without sound this time; View > Sound stays as it was for the next start.")};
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
    // help-all is checked by its name because only --help has an option object kept here.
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
    // The last segment after a slash, so "/usr/bin/tilvane" gives "tilvane"; an empty list falls
    // back to the fixed name.
    return arguments.isEmpty() ? QStringLiteral("tilvane") : arguments.first().section(QLatin1Char('/'), -1);
}

// An option the parser does not know may be a file whose name begins with a dash, which the usual
// "--" before it opens: the first such argument, as given, or nothing.
QString DashedArgument(const QStringList& arguments, const QStringList& unknownNames)
{
    // The program's own path is skipped, and a "--" ends the search because every word after it is
    // positional.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        QString name = argument;
        // Every leading dash is stripped and only the part before '=' is compared, so both "-x"
        // and "--x=1" match an unknown name "x". In single-dash word mode, "-old.puz" is reported
        // unknown as "old.puz" and is returned whole.
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && unknownNames.contains(name.section(QLatin1Char('='), 0, 0)))
            return argument;
    }
    return QString();
}

QString Usage(const QString& program)
{
    return QStringLiteral("Usage: %1 [--help] [--version] [--mute] [--deal CODE] [--records] [--export-games file.csv] "
                          "[--review file.puz|game] [file]\n")
        .arg(program);
}

QString Refusal(const Parser& p, const QStringList& arguments, bool understood)
{
    const QString program = ProgramName(arguments);
    // When the parser understood the line, the only fault left is a second file; otherwise the
    // parser's own error text is quoted.
    QString text = QStringLiteral("%1: %2\n")
                       .arg(program,
                           understood ? QStringLiteral("Only one game can be opened.") : p.parser.errorText());
    // The hint appears only when an unknown option looks like a dashed file name.
    if (const QString dashed = DashedArgument(arguments, p.parser.unknownOptionNames()); !dashed.isEmpty())
        text += QStringLiteral("To open a file whose name starts with a dash: %1 -- %2\n").arg(program, dashed);
    return text + Usage(program);
}

// A game file and a deal are two boards to start with: only one can be.
QString Refusal(const QStringList& arguments, const QString& reason)
{
    const QString program = ProgramName(arguments);
    return QStringLiteral("%1: %2\n").arg(program, reason) + Usage(program);
}

} // namespace

// Help and version are answered before the parse result is checked, so --help still prints help on
// an otherwise faulty line. Any refusal prints to standard error and exits with status 2. Review
// comes first, then export, then records, and only then a game file or a deal.
CommandLine ReadCommandLine(const QStringList& arguments)
{
    Parser p;
    const bool understood = p.parser.parse(arguments);
    if (const std::optional<int> status = Answered(p, ProgramName(arguments)))
        return {.ExitStatus = status};
    const QStringList files = p.parser.positionalArguments();
    if (!understood || files.size() > 1) {
        Print(stderr, Refusal(p, arguments, understood));
        return {.ExitStatus = 2};
    }
    // The review option carries its game as its value, so a positional file as well would be a
    // second game.
    if (p.parser.isSet(p.review)) {
        if (!files.isEmpty()) {
            Print(stderr,
                Refusal(arguments, QStringLiteral("Only one game can be reviewed, and none opened with it.")));
            return {.ExitStatus = 2};
        }
        return {.ReviewFile = p.parser.value(p.review)};
    }
    // Export outranks records when both are given; mute matters only when the window opens.
    if (p.parser.isSet(p.exportGames))
        return {.Games = GamesCommand::ExportGames, .ExportFile = p.parser.value(p.exportGames)};
    if (p.parser.isSet(p.records))
        return {.Games = GamesCommand::PrintRecords};
    const bool mute = p.parser.isSet(p.mute);
    if (!p.parser.isSet(p.deal))
        return {.GameFile = files.value(0), .Mute = mute};
    const QString code = p.parser.value(p.deal);
    const CodeReading reading = ReadDealCodeText(code);
    // A faulty deal code is reported before any clash with a file, so each refusal names just one
    // reason.
    QString reason = reading.Fault == CodeFault::None ? QString() : DealCodeWords::Refusal(code, reading);
    if (reason.isEmpty() && !files.isEmpty())
        reason = QStringLiteral("Only one game can be opened.");
    if (!reason.isEmpty()) {
        Print(stderr, Refusal(arguments, reason));
        return {.ExitStatus = 2};
    }
    return {.Deal = reading.Code, .Mute = mute};
}
