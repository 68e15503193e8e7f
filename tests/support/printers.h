// How Qt values print in test failures. Every test file is compiled with this
// header included first, so that all of them print a QString the same way.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
