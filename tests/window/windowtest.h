// What the tests of the desktop program share: the application object, a user
// interface that answers from a script, and a main window started in a
// program folder of its own.
#pragma once

#include "support/testsupport.h"
#include "window/mainwindow.h"
#include "window/statusline.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace potomnik::test {

// The one application object of a test program, made at the first use.
inline QApplication &application()
{
    static int argc = 1;
    static char name[] = "window_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// Answers the questions and file dialogs in the order given; records what was
// asked and shown.
class ScriptedUserInterface : public UserInterface {
public:
    struct Shown {
        QString title;
        QString text;
    };
    std::vector<Shown> questions;
    std::vector<Shown> messages;
    std::vector<QString> filters;
    std::deque<bool> answers;
    bool otherAnswers = false;
    std::deque<QString> files; // empty text: cancelled

    void PokazPostep(float, const QString &, bool) override {}
    bool askYesNo(const QString &title, const QString &question) override
    {
        questions.push_back({title, question});
        if (answers.empty())
            return otherAnswers;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString pickFile(const QString &, const QString &filter, const QString &, bool) override
    {
        filters.push_back(filter);
        if (files.empty())
            return {};
        const QString file = files.front();
        files.pop_front();
        return file;
    }
    void showMessage(MessageKind, const QString &title, const QString &text) override
    {
        messages.push_back({title, text});
    }
};

inline QString exampleFile()
{
    return QStringLiteral(POTOMNIK_EXAMPLES_DIR "/rodzina.ged");
}

class WindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString programFolder;
    QString desktop;
    ScriptedUserInterface ui;
    QStringList opened;
    std::vector<QString> statusTexts;
    std::unique_ptr<Mainfrm> window;

    void SetUp() override
    {
        application();
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        desktop = dir.filePath(QStringLiteral("Pulpit"));
        QDir().mkpath(programFolder);
        QDir().mkpath(desktop);
    }

    void writeSettings(const QByteArray &bytes)
    {
        writeFile(dir, QStringLiteral("program/settings.ini"), bytes);
    }

    Mainfrm &start()
    {
        MainWindowSetup setup;
        setup.folder = ProgramFolder(programFolder);
        setup.userStore = dir.filePath(QStringLiteral("user.ini"));
        setup.desktop = desktop;
        setup.dialogs = &ui;
        setup.openFile = [this](const QString &path) { opened << path; };
        window = std::make_unique<Mainfrm>(setup);
        QObject::connect(&window->statusLine(), &StatusLine::shown,
                         [this](float, const QString &text) { statusTexts.push_back(text); });
        return *window;
    }

    // The example family, chosen in the open dialog.
    void loadExample()
    {
        ui.files.push_back(exampleFile());
        window->loadCommand();
    }

    template <class T>
    T *child(const char *name)
    {
        T *w = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    bool menuEnabled(const char *name) { return child<QMenu>(name)->menuAction()->isEnabled(); }
};

} // namespace potomnik::test
