#pragma once

#include <QPixmap>
#include <QSize>

namespace tam {

enum class Flag { British, American, French, German, Spanish, Polish };

// The flag of a language for the flag buttons, drawn at the given size in pixels.
QPixmap flagPicture(Flag flag, QSize size);

}  // namespace tam
