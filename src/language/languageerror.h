// The error that the language services raise when they are asked for something
// that has no answer: a date text that denotes no date, an ordinal of a negative
// number, an argument outside its range. Callers that write a book catch it around
// the whole run and report the number and the description; the services never
// catch it themselves.
#pragma once

#include <QString>

#include <stdexcept>

namespace potomnik {

class LanguageError : public std::runtime_error {
public:
    enum class Kind {
        InvalidDate = 1,     // a date text that denotes no date
        InvalidArgument = 2, // a number or a code outside what the operation accepts
    };

    LanguageError(Kind kind, const QString &description)
        : std::runtime_error(description.toStdString()), kind_(kind), description_(description)
    {
    }

    Kind kind() const { return kind_; }
    // The number shown in an error report.
    int number() const { return static_cast<int>(kind_); }
    const QString &description() const { return description_; }

private:
    Kind kind_;
    QString description_;
};

} // namespace potomnik
