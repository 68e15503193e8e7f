#pragma once
// Placeholder until the ANSEL table lands: bytes as Latin-1.
#include <QString>
namespace potomnik {
inline QString CzytajAnsel(QByteArrayView bytes) { return QString::fromLatin1(bytes); }
}
