#include "app/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace potomnik {

QString fromCp1250(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1250");
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray toCp1250(QStringView text)
{
    QStringEncoder encoder("windows-1250");
    Q_ASSERT(encoder.isValid());
    return encoder.encode(text);
}

} // namespace potomnik
