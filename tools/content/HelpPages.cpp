#include "content/Contributors.h"
#include "shell/HelpTexts.h"
#include "shell/PolishHelpPages.h"

namespace tam::content {

// The help window shows its Polish pages as pictures from the picture folder, drawn from
// the Polish text that the program keeps.
void addHelpPages(Catalogue& catalogue) {
    for (int page = 0; page < HelpTexts::kPageCount; ++page) {
        const QString name = HelpTexts::polishPicture(page);
        if (!name.isEmpty())
            catalogue.addPicture(name, [page] { return PolishHelpPages::render(page); });
    }
}

}  // namespace tam::content
