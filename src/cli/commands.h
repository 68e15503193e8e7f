// The commands of potomnik-cli. Each takes the arguments that follow its name
// and returns the exit code: 0 success, 1 a failed load or lookup, 2 wrong usage.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace potomnik::cli {

struct Streams {
    QTextStream &out;
    QTextStream &err;
};

int cmdInfo(const QStringList &args, Streams io);
int cmdOsoby(const QStringList &args, Streams io);
int cmdOsoba(const QStringList &args, Streams io);
int cmdOdmien(const QStringList &args, Streams io);
int cmdMiejsce(const QStringList &args, Streams io);
int cmdData(const QStringList &args, Streams io);
int cmdWiek(const QStringList &args, Streams io);
int cmdSpis(const QStringList &args, Streams io);
int cmdKsiega(const QStringList &args, Streams io);

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

} // namespace potomnik::cli
