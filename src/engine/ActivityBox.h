#pragma once

#include "platform/Forms.h"

namespace tam {

// The look the activity boxes share: light yellow, framed by a blue line of width 2. Sizes
// the box's client area and returns the frame, named as the box names it.
Shape& styleActivityBox(Form& box, int widthTwips, int heightTwips, const QString& frameName);

// The tool tip of a box's "Next" button by help language (French, German, Spanish; the
// other languages have none).
QString nextButtonTip(int language);

}  // namespace tam
