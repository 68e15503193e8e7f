#include "cli/commands.h"

namespace potomnik::cli {

int cmdOdmien(const QStringList &, Streams io)
{
    io.err << "Polecenie odmien nie jest jeszcze dostępne.\n";
    return ExitUsage;
}

} // namespace potomnik::cli
