#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tam::content {

// The bytes of a picture file in the format its name asks for: ".jpg"/".jpeg", ".bmp" or
// ".gif". Transparent parts become white, as the program's windows show them on white.
class PictureFile {
  public:
    static QByteArray encode(const QImage& image, const QString& name, QString* error);
};

}  // namespace tam::content
