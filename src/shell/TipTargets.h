#pragma once

#include <QString>

namespace tam {

class Form;

// The windows whose controls the help-language tool tips reach, by window name. The App
// implements it: a window that does not exist yet is created hidden, as setting any of its
// properties would; a window this program has not got returns nullptr and is left out.
class TipTargets {
  public:
    virtual ~TipTargets() = default;
    virtual Form* tipWindow(const QString& windowName) = 0;
};

}  // namespace tam
