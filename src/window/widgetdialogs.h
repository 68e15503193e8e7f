// The questions, messages and file dialogs of the desktop program: message
// boxes and the system's file dialogs, owned by a window.
#pragma once

#include "app/userinterface.h"

#include <QPointer>
#include <QWidget>

namespace potomnik {

// A filter in the program's form "description|patterns|description|patterns|"
// (patterns joined by ";") as the file dialog takes it: one line per pair,
// the patterns in the parentheses at its end. Text without "|" is taken as it
// stands.
QString qtFileFilter(const QString &filter);

// Message texts use CR LF between their lines; the boxes show plain line breaks.
QString messageText(const QString &text);

class WidgetDialogs : public UserInterface {
public:
    explicit WidgetDialogs(QWidget *owner) : m_owner(owner) {}

    // The dialogs show nothing of progress; the window draws it.
    void PokazPostep(float, const QString &, bool) override {}
    bool askYesNo(const QString &title, const QString &question) override;
    QString pickFile(const QString &title, const QString &filter, const QString &start,
                     bool forSaving) override;
    void showMessage(MessageKind kind, const QString &title, const QString &text) override;

private:
    QPointer<QWidget> m_owner;
};

} // namespace potomnik
