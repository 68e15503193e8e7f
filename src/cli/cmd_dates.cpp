#include "cli/commands.h"

namespace potomnik::cli {

int cmdData(const QStringList &, Streams io)
{
    io.err << "Polecenie data nie jest jeszcze dostępne.\n";
    return ExitUsage;
}

int cmdWiek(const QStringList &, Streams io)
{
    io.err << "Polecenie wiek nie jest jeszcze dostępne.\n";
    return ExitUsage;
}

} // namespace potomnik::cli
