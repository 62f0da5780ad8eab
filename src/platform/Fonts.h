#pragma once

namespace tam {

// The windows are designed in "Comic Sans MS", "Verdana" and "Times New Roman"; these map
// them onto the free fonts installed with the program, wherever it runs.
void installFontSubstitutions();

}  // namespace tam
