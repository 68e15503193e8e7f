// Loading a GEDCOM file for a command, as the program loads it.
#pragma once

#include "cli/commands.h"
#include "gedcom/reader.h"

namespace potomnik::cli {

struct Loaded {
    Genealogy g;
    LoadResult result;
    qint64 milliseconds = 0;
};

// Loads the file as the program does, log included; reports a failure on stderr.
bool load(const QString &path, Loaded &loaded, Streams io);

} // namespace potomnik::cli
