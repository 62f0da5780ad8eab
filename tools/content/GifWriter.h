#pragma once

#include <QByteArray>
#include <QImage>

namespace tam::content {

// Qt reads GIF but cannot write it; the help pages are GIF files, so giflib writes them:
// one GIF89a frame with a global palette of at most 256 colours.
class GifWriter {
  public:
    // An image with more than 256 colours is reduced by Qt's own palette conversion;
    // transparency is flattened onto white. Empty for a null image.
    static QByteArray encode(const QImage& image);
};

}  // namespace tam::content
