/*
 * Parses one subcommand's command line on top of QCommandLineParser. The constructor registers
 * -h/--help, add registers each further option, and all options must be added before parse. parse
 * reports bad options, help or a wrong argument count as an exit code, and otherwise stores the
 * positional arguments for arguments().
 */
#include "cli/options.h"

using namespace Qt::StringLiterals;

namespace potomnik::cli {

CommandOptions::CommandOptions(const QString &command, const QString &usage)
    : m_command(command), m_usage(usage), m_help(QStringList{u"h"_s, u"help"_s})
{
    // Makes "-help" read as one long option rather than as the flags -h -e -l -p.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
}

QCommandLineOption CommandOptions::add(const QStringList &names, const QString &valueName,
                                       const QString &defaultValue)
{
    QCommandLineOption option(names, QString(), valueName, defaultValue);
    m_parser.addOption(option);
    return option;
}

std::optional<int> CommandOptions::parse(const QStringList &args, Streams io,
                                         qsizetype minArguments, qsizetype maxArguments)
{
    // The parser treats the first element as the program name, so this prefix keeps every real
    // argument in play.
    if (!m_parser.parse(QStringList{u"potomnik-cli "_s + m_command} + args)) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return usageError(io, u"Nieznana opcja: "_s
                                      + (unknown.first().size() == 1 ? u"-"_s : u"--"_s)
                                      + unknown.first());
        return usageError(io, u"Błędne opcje polecenia "_s + m_command + u" (brak wartości opcji?)."_s);
    }
    // Help is checked before the argument count, so --help returns ExitOk even with too many
    // positionals.
    if (m_parser.isSet(m_help)) {
        io.out << m_usage;
        return ExitOk;
    }
    m_arguments = m_parser.positionalArguments();
    if (m_arguments.size() < minArguments || m_arguments.size() > maxArguments)
        return usageError(io, u"Nieprawidłowa liczba argumentów."_s);
    return std::nullopt;
}

int CommandOptions::usageError(Streams io, const QString &message) const
{
    io.err << message << "\n\n" << m_usage;
    return ExitUsage;
}

} // namespace potomnik::cli
