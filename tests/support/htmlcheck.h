// Checks an HTML book as a browser follows it: every frame source, link,
// stylesheet, picture and script of every page leads to a file that was
// written and, after "#", to an anchor that stands in that file (an <a name>
// or an id); for a web site also that no page names one anchor twice.
#pragma once

#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace potomnik::test {

// The problems found, one per broken link ("page: link") or, with anchorsOnce,
// anchor named twice ("page: two anchors X"); empty when none. start is the
// frameset page or the start page of a site.
inline QStringList brokenLinks(const QString &start, bool anchorsOnce = false)
{
    static const QRegularExpression linkPattern(
        QStringLiteral("\\s(?:href|src|data-dane)=['\"]([^'\"]*)['\"]"));
    static const QRegularExpression anchorPattern(
        QStringLiteral("(?:<a name|\\sid)=['\"]([^'\"]*)['\"]"));
    QStringList problems;
    QHash<QString, QSet<QString>> anchors; // page -> its anchors
    auto isPage = [](const QString &file) {
        return file.endsWith(QStringLiteral(".htm")) || file.endsWith(QStringLiteral(".html"));
    };
    auto anchorsOf = [&](const QString &page) -> const QSet<QString> & {
        auto it = anchors.find(page);
        if (it == anchors.end()) {
            QSet<QString> names;
            const QString text = QString::fromUtf8(readBytes(page));
            for (const auto &m : anchorPattern.globalMatch(text)) {
                if (anchorsOnce && names.contains(m.captured(1)))
                    problems.append(QFileInfo(page).fileName() + QStringLiteral(": two anchors ")
                                    + m.captured(1));
                names.insert(m.captured(1));
            }
            it = anchors.insert(page, names);
        }
        return *it;
    };
    QStringList queue{QFileInfo(start).absoluteFilePath()};
    QSet<QString> seen(queue.cbegin(), queue.cend());
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QString text = QString::fromUtf8(readBytes(page));
        anchorsOf(page);
        for (const auto &m : linkPattern.globalMatch(text)) {
            const QString link = m.captured(1);
            if (link.contains(u':'))
                continue; // another site
            const QString file = QUrl::fromPercentEncoding(link.section(u'#', 0, 0).toUtf8());
            const QString target = file.isEmpty()
                ? page
                : QFileInfo(QFileInfo(page).dir(), file).absoluteFilePath();
            if (!QFileInfo(target).isFile()) {
                problems.append(QFileInfo(page).fileName() + QStringLiteral(": ") + link);
                continue;
            }
            if (link.contains(u'#')
                && (!isPage(target) || !anchorsOf(target).contains(link.section(u'#', 1))))
                problems.append(QFileInfo(page).fileName() + QStringLiteral(": ") + link);
            if (!seen.contains(target) && isPage(target)) {
                seen.insert(target);
                queue.append(target);
            }
        }
    }
    return problems;
}

} // namespace potomnik::test
