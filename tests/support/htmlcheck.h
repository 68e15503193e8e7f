// Checks an HTML book as a browser follows it: every frame source and link of
// every page leads to a file that was written and, after "#", to an anchor
// that stands in that file.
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

// The problems found, one per broken link ("page: link"); empty when none.
inline QStringList brokenLinks(const QString &framesetPath)
{
    static const QRegularExpression linkPattern(QStringLiteral("(?:href|src)=['\"]([^'\"]*)['\"]"));
    static const QRegularExpression anchorPattern(QStringLiteral("<a name=['\"]([^'\"]*)['\"]"));
    QStringList problems;
    QHash<QString, QSet<QString>> anchors; // page -> its anchors
    QStringList queue{QFileInfo(framesetPath).absoluteFilePath()};
    QSet<QString> seen(queue.cbegin(), queue.cend());
    auto anchorsOf = [&](const QString &page) -> const QSet<QString> & {
        auto it = anchors.find(page);
        if (it == anchors.end()) {
            QSet<QString> names;
            const QString text = QString::fromUtf8(readBytes(page));
            for (const auto &m : anchorPattern.globalMatch(text))
                names.insert(m.captured(1));
            it = anchors.insert(page, names);
        }
        return *it;
    };
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QString text = QString::fromUtf8(readBytes(page));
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
            if (link.contains(u'#') && !anchorsOf(target).contains(link.section(u'#', 1)))
                problems.append(QFileInfo(page).fileName() + QStringLiteral(": ") + link);
            if (!seen.contains(target)) {
                seen.insert(target);
                queue.append(target);
            }
        }
    }
    return problems;
}

} // namespace potomnik::test
