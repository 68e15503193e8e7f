#include "cli/commands.h"

namespace potomnik::cli {

int cmdInfo(const QStringList &, Streams io)
{
    io.err << "Polecenie info nie jest jeszcze dostępne.\n";
    return ExitUsage;
}

int cmdOsoby(const QStringList &, Streams io)
{
    io.err << "Polecenie osoby nie jest jeszcze dostępne.\n";
    return ExitUsage;
}

int cmdOsoba(const QStringList &, Streams io)
{
    io.err << "Polecenie osoba nie jest jeszcze dostępne.\n";
    return ExitUsage;
}

} // namespace potomnik::cli
