// A headless Chromium driven as a person would use it, through its DevTools
// protocol over a pipe: a page opened at a given window width, text typed into
// the focused box, a script of the page's own asked for a value. Tests skip
// when no Chromium is installed.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace potomnik::test {

class HeadlessChromium {
public:
    // The browser's program; empty when none is installed.
    static QString executable()
    {
        for (const char *name : {"chromium", "chromium-browser", "google-chrome"}) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (!path.isEmpty())
                return path;
        }
        return {};
    }

    HeadlessChromium()
    {
        const QString program = executable();
        if (program.isEmpty() || !m_profile.isValid())
            return;
        int toBrowser[2];
        int fromBrowser[2];
        if (pipe2(toBrowser, O_CLOEXEC) != 0 || pipe2(fromBrowser, O_CLOEXEC) != 0)
            return;
        const QList<QByteArray> arguments{
            program.toLocal8Bit(), "--headless", "--no-sandbox", "--disable-gpu",
            "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--hide-scrollbars",
            "--user-data-dir=" + m_profile.path().toLocal8Bit(), "--remote-debugging-pipe",
            "about:blank"};
        std::vector<char *> argv;
        for (const QByteArray &a : arguments)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toBrowser[0], 3);
        posix_spawn_file_actions_adddup2(&actions, fromBrowser[1], 4);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toBrowser[0]);
        close(fromBrowser[1]);
        m_toBrowser = toBrowser[1];
        m_fromBrowser = fromBrowser[0];
        if (spawned != 0)
            m_pid = -1;
    }

    ~HeadlessChromium()
    {
        if (m_pid > 0) {
            call(QStringLiteral("Browser.close"), {}, false);
            for (int i = 0; i < 50 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
                QThread::msleep(100);
            if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
        if (m_toBrowser >= 0)
            close(m_toBrowser);
        if (m_fromBrowser >= 0)
            close(m_fromBrowser);
    }

    bool isRunning() const { return m_pid > 0; }

    // Opens the page in a window of the given size (a phone's below 600
    // pixels) and waits until it is loaded.
    bool open(const QString &url, int width, int height)
    {
        if (m_session.isEmpty()) {
            const QJsonObject target =
                call(QStringLiteral("Target.createTarget"), {{QStringLiteral("url"), QStringLiteral("about:blank")}}, false);
            const QJsonObject attached =
                call(QStringLiteral("Target.attachToTarget"),
                     {{QStringLiteral("targetId"), target[QStringLiteral("targetId")]}, {QStringLiteral("flatten"), true}}, false);
            m_session = attached[QStringLiteral("sessionId")].toString();
            if (m_session.isEmpty())
                return false;
        }
        call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
             {{QStringLiteral("width"), width}, {QStringLiteral("height"), height}, {QStringLiteral("deviceScaleFactor"), 1},
              {QStringLiteral("mobile"), width < 600}});
        call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}});
        for (int i = 0; i < 200; ++i) {
            if (evaluate(QStringLiteral("document.readyState === 'complete' && location.href !== 'about:blank'"))
                    .toBool())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The value of a script run in the page (null when it fails).
    QJsonValue evaluate(const QString &expression)
    {
        const QJsonObject result =
            call(QStringLiteral("Runtime.evaluate"),
                 {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true},
                  {QStringLiteral("awaitPromise"), true}});
        return result[QStringLiteral("result")].toObject()[QStringLiteral("value")];
    }

    // Types the text into the element that has the focus, as a keyboard does.
    void type(const QString &text) { call(QStringLiteral("Input.insertText"), {{QStringLiteral("text"), text}}); }

private:
    // Sends one command and waits for its answer, passing over the events.
    QJsonObject call(const QString &method, const QJsonObject &params, bool inPage = true)
    {
        if (m_pid <= 0)
            return {};
        const int id = m_nextId++;
        QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
        if (inPage && !m_session.isEmpty())
            message[QStringLiteral("sessionId")] = m_session;
        QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
        bytes.append('\0');
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t n = write(m_toBrowser, bytes.constData() + written,
                                    size_t(bytes.size() - written));
            if (n <= 0)
                return {};
            written += n;
        }
        for (;;) {
            const qsizetype end = m_pending.indexOf('\0');
            if (end >= 0) {
                const QJsonObject answer = QJsonDocument::fromJson(m_pending.left(end)).object();
                m_pending.remove(0, end + 1);
                if (answer[QStringLiteral("id")].toInt() == id)
                    return answer[QStringLiteral("result")].toObject();
                continue;
            }
            pollfd fd{m_fromBrowser, POLLIN, 0};
            if (poll(&fd, 1, 30000) <= 0)
                return {};
            char chunk[65536];
            const ssize_t n = read(m_fromBrowser, chunk, sizeof chunk);
            if (n <= 0)
                return {};
            m_pending.append(chunk, n);
        }
    }

    QTemporaryDir m_profile;
    pid_t m_pid = -1;
    int m_toBrowser = -1;
    int m_fromBrowser = -1;
    int m_nextId = 1;
    QString m_session;
    QByteArray m_pending;
};

} // namespace potomnik::test
