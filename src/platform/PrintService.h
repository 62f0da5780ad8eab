#pragma once

#include <QWidget>
#include <functional>

#include "platform/PrintDocument.h"

namespace tam {

// The system's print dialog and the printing of a text document on the printer chosen.
class PrintService {
  public:
    virtual ~PrintService() = default;
    // Shows the print dialog owned by `owner` (none: a top-level dialog) and returns at
    // once; `done(true)` runs when a printer and its settings were chosen, `done(false)` on
    // cancel or when no dialog can be shown. The choice holds for later prints.
    virtual void choosePrinter(QWidget* owner, std::function<void(bool chosen)> done) = 0;
    // Prints the document on the chosen printer and ends it. False when the printer failed
    // on the way: the document is then not to be counted as printed.
    virtual bool print(const PrintDocument& document) = 0;
};

}  // namespace tam
