// Helpers shared by the tests.
#pragma once

#include "app/userinterface.h"
#include "support/printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace potomnik::test {

// Path of a file among the real GEDCOM files kept beside the project.
QString realFile(const QString &relative);
bool realFilesAvailable();
// Path of a file in tests/data.
QString dataFile(const QString &relative);
// Path inside the source tree (examples/...).
QString sourceFile(const QString &relative);

QByteArray readBytes(const QString &path);
// Writes the bytes to a file in dir and returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

// Remembers everything the core showed or asked.
class RecordingUserInterface : public UserInterface {
public:
    struct Progress {
        float fraction;
        QString text;
        bool withPercent;
    };
    std::vector<Progress> progress;
    std::vector<QString> messages;
    bool answer = true;
    QString fileToPick;

    void PokazPostep(float fraction, const QString &text, bool withPercent) override
    {
        progress.push_back({fraction, text, withPercent});
    }
    bool askYesNo(const QString &, const QString &question) override
    {
        messages.push_back(question);
        return answer;
    }
    QString pickFile(const QString &, const QString &, const QString &, bool) override
    {
        return fileToPick;
    }
    void showMessage(MessageKind, const QString &, const QString &text) override
    {
        messages.push_back(text);
    }
};

} // namespace potomnik::test

// Skips the current test when the real GEDCOM files are not at hand.
#define POTOMNIK_REQUIRE_REAL_FILES()                                                   \
    do {                                                                                 \
        if (!potomnik::test::realFilesAvailable())                                       \
            GTEST_SKIP() << "real GEDCOM files not found at " << POTOMNIK_TESTDATA;      \
    } while (0)
