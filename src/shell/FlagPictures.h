#pragma once

#include <QImage>
#include <QSize>

namespace tam {

enum class Flag { British, American, French, German, Spanish, Polish };

// The flags on the language and English-variety buttons, drawn at the size asked.
class FlagPictures {
  public:
    static QImage draw(Flag flag, QSize pixels);
};

}  // namespace tam
