#include "app/cli/command_line.h"

#include <QCommandLineParser>

#include <iostream>

#include "app/cli/argument_bytes.h"
#include "app/cli/commands.h"

namespace vesk {
namespace {

const char* const kUsage =
    "usage: vesk                                  open the window\n"
    "       vesk check FILE [--json]              show what FILE holds\n"
    "       vesk freq FILE [--csv OUT] [-o OUT.png|OUT.svg]\n"
    "                                             frequency characteristic\n"
    "       vesk wave FILE [--csv OUT] [-o OUT.png|OUT.svg]\n"
    "                                             waveform response\n"
    "OUT may be - for standard output (--csv only).\n";

int UsageError(const QString& problem) {
    if (!problem.isEmpty()) std::cerr << "vesk: " << problem.toStdString() << '\n';
    std::cerr << kUsage;
    return kExitUsage;
}

bool HasImageExtension(const QString& path) {
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

}  // namespace

void ReportError(const std::string& message) {
    std::cerr << message;
    if (message.empty() || message.back() != '\n') std::cerr << '\n';
    std::cerr.flush();
}

bool CommandLineNeedsGui(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("-o") || argument.startsWith(QStringLiteral("--output")) ||
            (argument.startsWith(QStringLiteral("-o")) && argument.size() > 2)) {
            return true;
        }
    }
    return false;
}

int ExecuteCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("print the record as JSON"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("write the data as CSV"),
                                 QStringLiteral("OUT"));
    const QCommandLineOption image(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                   QStringLiteral("write the graph as PNG or SVG"), QStringLiteral("OUT"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help"));
    parser.addOption(json);
    parser.addOption(csv);
    parser.addOption(image);
    parser.addOption(help);
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.isSet(help)) {
        std::cout << kUsage;
        return kExitSuccess;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) return UsageError(QStringLiteral("expected a command and one FILE"));
    const QString command = positional.at(0);

    CommandRequest request;
    request.file = PathBytes(positional.at(1));
    request.json = parser.isSet(json);
    request.csv = PathBytes(parser.value(csv));
    request.image = PathBytes(parser.value(image));
    if (parser.isSet(csv) && request.csv.empty()) return UsageError(QStringLiteral("--csv needs OUT"));
    if (parser.isSet(image) && !HasImageExtension(parser.value(image))) {
        return UsageError(QStringLiteral("-o needs a file name ending in .png or .svg"));
    }

    if (command == QStringLiteral("check")) {
        if (parser.isSet(csv) || parser.isSet(image)) {
            return UsageError(QStringLiteral("check takes only --json"));
        }
        return RunCheckCommand(request);
    }
    if (parser.isSet(json)) return UsageError(QStringLiteral("--json goes with check"));
    if (command == QStringLiteral("freq")) return RunFreqCommand(request);
    if (command == QStringLiteral("wave")) return RunWaveCommand(request);
    return UsageError(QStringLiteral("unknown command: ") + command);
}

}  // namespace vesk
