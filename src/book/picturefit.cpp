#include "book/picturefit.h"

namespace potomnik {

QRectF Miniatura(QSizeF picture, QSizeF box)
{
    const float sw = float(picture.width());
    const float sh = float(picture.height());
    const float dw = float(box.width());
    const float dh = float(box.height());
    if (!(sw > 0 && sh > 0 && dw > 0 && dh > 0))
        return {};

    // The side that is relatively longer than the box's sets the scale.
    const float f = sw / sh > dw / dh ? sw / dw : sh / dh;
    const float w = sw / f;
    const float h = sh / f;
    return QRectF((dw - w) / 2, (dh - h) / 2, w, h);
}

} // namespace potomnik
