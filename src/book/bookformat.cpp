#include "book/bookformat.h"

#include "language/ordinals.h"

namespace potomnik {

QString generationOrdinal(qint32 C)
{
    return Porzadkowy(C, 1).toLower();
}

} // namespace potomnik
