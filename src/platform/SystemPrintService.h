#pragma once

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/PrintService.h"

namespace tam {

// Qt's print dialog and the printer it sets up; the dialog also offers printing to a PDF
// file. The printer and its settings are kept between reports, as the current printer.
class SystemPrintService final : public PrintService {
  public:
    SystemPrintService();
    ~SystemPrintService() override;
    void choosePrinter(QWidget* owner, std::function<void(bool chosen)> done) override;
    bool print(const PrintDocument& document) override;

    // Made on first use: setting up a printer asks the print system, which takes time that
    // the start of the program should not wait for.
    QPrinter& printer();
    // The dialog while it is shown.
    QPrintDialog* dialog() const { return dialog_; }

  private:
    std::unique_ptr<QPrinter> printer_;
    QPointer<QPrintDialog> dialog_;
};

}  // namespace tam
