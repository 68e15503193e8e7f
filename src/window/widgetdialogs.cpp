/*
 * Converts the program's filter and message texts into Qt's forms and shows them through
 * QMessageBox and QFileDialog, each parented to the owner window that WidgetDialogs holds.
 */
#include "window/widgetdialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace potomnik {

QString qtFileFilter(const QString &filter)
{
    if (!filter.contains(u'|'))
        return filter;
    // "Strony|*.htm;*.html|Wszystkie (*.*)|*.*|" splits into five parts, the last empty and
    // unpaired, so the loop stops before it; the result is "Strony (*.htm *.html);;Wszystkie
    // (*.*)", the old parentheses of the second description replaced by its patterns.
    const QStringList parts = filter.split(u'|');
    QStringList lines;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        // A pair with both halves empty, as from "||", adds no line.
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        // The dialog filters by the parentheses at the end of the line: they
        // must name every pattern.
        static const QRegularExpression trailing(u"\\s*\\([^()]*\\)\\s*$"_s);
        description.remove(trailing);
        lines << description + u" ("_s + patterns + u')';
    }
    return lines.join(u";;"_s);
}

QString messageText(const QString &text)
{
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

bool WidgetDialogs::askYesNo(const QString &title, const QString &question)
{
    // The question of moving the other photographs is a plain question; the
    // others warn about something that went wrong.
    const QMessageBox::Icon icon = title == u"Zmiana lokalizacji"_s ? QMessageBox::Question
                                                                     : QMessageBox::Warning;
    // If the owner window is gone the QPointer is null and the box has no parent.
    QMessageBox box(icon, title, messageText(question), QMessageBox::Yes | QMessageBox::No,
                    m_owner);
    // Yes is the default, so Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString WidgetDialogs::pickFile(const QString &title, const QString &filter,
                                const QString &start, bool forSaving)
{
    const QString qtFilter = qtFileFilter(filter);
    if (forSaving)
        return QFileDialog::getSaveFileName(m_owner, title, start, qtFilter);
    return QFileDialog::getOpenFileName(m_owner, title, start, qtFilter);
}

void WidgetDialogs::showMessage(MessageKind kind, const QString &title, const QString &text)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    // Any kind other than Warning or Error shows the information icon.
    if (kind == MessageKind::Warning)
        icon = QMessageBox::Warning;
    else if (kind == MessageKind::Error)
        icon = QMessageBox::Critical;
    QMessageBox box(icon, title, messageText(text), QMessageBox::Ok, m_owner);
    box.exec();
}

} // namespace potomnik
