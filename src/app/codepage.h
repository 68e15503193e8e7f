// The single-byte code page of the program's own text files (settings, name
// dictionaries, log, lists): Windows-1250, the Polish Windows code page.
#pragma once

#include <QByteArray>
#include <QString>

namespace potomnik {

QString fromCp1250(QByteArrayView bytes);
// Characters the code page lacks become "?".
QByteArray toCp1250(QStringView text);

} // namespace potomnik
