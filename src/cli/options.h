// The one option parser of every command: --help, unknown options, missing
// values and the usage text are handled alike for all of them.
#pragma once

#include "cli/commands.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace potomnik::cli {

class CommandOptions {
public:
    // usage: the command's help text, shown for --help and after a usage error.
    CommandOptions(const QString &command, const QString &usage);

    // A flag, or an option with a value (valueName not empty).
    QCommandLineOption add(const QStringList &names, const QString &valueName = {},
                           const QString &defaultValue = {});

    // Parses the arguments that follow the command's name. Nothing when the
    // command goes on; otherwise the exit code to return now (help shown:
    // 0; wrong options or a number of arguments outside min..max: 2, with the
    // reason and the usage on stderr).
    std::optional<int> parse(const QStringList &args, Streams io, qsizetype minArguments,
                             qsizetype maxArguments);

    const QStringList &arguments() const { return m_arguments; }
    bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption &option) const { return m_parser.value(option); }
    QStringList values(const QCommandLineOption &option) const { return m_parser.values(option); }

    // Reports a wrong use of the command: the message, the way to its help.
    int usageError(Streams io, const QString &message) const;

private:
    QString m_command;
    QString m_usage;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QStringList m_arguments;
};

} // namespace potomnik::cli
