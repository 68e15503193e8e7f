// The portraits of a web book: each picture file read once, turned as its Exif
// orientation says, scaled down to the size a page shows it at (twice over, for
// sharp screens) and written as JPEG into the site's folder of portraits under
// a safe name of its own, however many persons share it.
#pragma once

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace potomnik {

// The largest portrait written, in pixels.
inline constexpr QSize WebPortraitBox{360, 480};

// A portrait in the site: its path from the site's folder and its size.
struct WebPortrait {
    QString name;
    QSize size;
};

class WebPortraits {
public:
    // write receives each portrait's path from the site's folder and its
    // bytes; it throws when the file cannot be written.
    using Writer = std::function<void(const QString &name, const QByteArray &bytes)>;
    explicit WebPortraits(Writer write) : m_write(std::move(write)) {}

    // The portrait made of the picture file (made at the first request for the
    // file). Nothing, with the reason in problem, when the file cannot be read
    // as a picture.
    std::optional<WebPortrait> add(const QString &file, QString *problem = nullptr);

    // The folder of the portraits within the site.
    static QString folder() { return QStringLiteral("portrety"); }

private:
    Writer m_write;
    QHash<QString, WebPortrait> m_made;  // by the picture file's canonical path
    QHash<QString, QString> m_failed;    // the same, with the reason
    QSet<QString> m_names;
};

} // namespace potomnik
