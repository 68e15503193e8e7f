// What the core needs from the person at the screen. The desktop window, the
// command-line tool and the tests each provide their own implementation.
#pragma once

#include <QString>
#include <QStringList>

namespace potomnik {

class UserInterface {
public:
    enum class MessageKind { Information, Warning, Error };

    virtual ~UserInterface() = default;

    // The status line: fraction 0..1 for a running task (100 for a finished
    // one), the message, and whether the percentage follows the message.
    virtual void PokazPostep(float fraction, const QString &text, bool withPercent) = 0;
    // Let pending window events run during a long task.
    virtual void letEventsRun() {}
    virtual bool askYesNo(const QString &title, const QString &question) = 0;
    // A file to open or save; empty when the person cancels.
    virtual QString pickFile(const QString &title, const QString &filter, const QString &start,
                             bool forSaving) = 0;
    virtual void showMessage(MessageKind kind, const QString &title, const QString &text) = 0;
    // Shows a photograph while it goes into a book (the window's photo box).
    virtual void showPhoto(const QString &path) { Q_UNUSED(path); }
    // Opens a finished document with the desktop's application for its type.
    virtual void openDocument(const QString &path) { Q_UNUSED(path); }
};

// Answers nothing and shows nothing: for batch work and benchmarks.
class SilentUserInterface : public UserInterface {
public:
    void PokazPostep(float, const QString &, bool) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
    QString pickFile(const QString &, const QString &, const QString &, bool) override { return {}; }
    void showMessage(MessageKind, const QString &, const QString &) override {}
};

} // namespace potomnik
