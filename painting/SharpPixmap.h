#pragma once

#include <QPixmap>

namespace tavo {

// A pixmap for an icon of width x height pixels, drawn at four times that so that the icon
// stays sharp on screens with a device pixel ratio above 1.
inline QPixmap sharpPixmap(int width, int height) {
    constexpr int kResolution = 4;
    QPixmap pixmap(width * kResolution, height * kResolution);
    pixmap.setDevicePixelRatio(kResolution);
    return pixmap;
}

}  // namespace tavo
