// A picture drawn into a box as large as the box allows, its proportions kept,
// centred; a small picture is enlarged.
#pragma once

#include <QRectF>
#include <QSizeF>

namespace potomnik {

// The rectangle, inside a box of the given size, into which the picture is
// drawn. Arithmetic in single precision, as the photo box has always drawn.
QRectF Miniatura(QSizeF picture, QSizeF box);

} // namespace potomnik
