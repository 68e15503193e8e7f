// Runs the built potomnik-cli for the tests of its commands.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace potomnik::test {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment of a run: the user's settings store in a folder of its own,
// empty unless a test puts something there, so that no developer's stored
// options reach the tests.
inline QProcessEnvironment cliEnvironment(const QString &configFolder = QString())
{
    static const QTemporaryDir emptyConfig;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"),
               configFolder.isEmpty() ? emptyConfig.path() : configFolder);
    return env;
}

inline CliRun runCli(const QStringList &args,
                     const QProcessEnvironment &environment = cliEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(POTOMNIK_CLI), args);
    EXPECT_TRUE(process.waitForFinished(60000)) << "potomnik-cli did not finish";
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace potomnik::test
