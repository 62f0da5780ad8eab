/*
 * Runs the print dialog and prints documents through one QPrinter, which both share, so that what
 * the dialog sets is still there when print paints.
 */
#include "platform/SystemPrintService.h"

#include <QPrintDialog>

#include "platform/DocumentPainter.h"

namespace tam {

SystemPrintService::SystemPrintService() = default;

SystemPrintService::~SystemPrintService() {
    // An owner destroyed earlier has taken its dialog along; the pointer is then null and this
    // does nothing. Otherwise the dialog goes before the printer it refers to.
    delete dialog_.data();
}

QPrinter& SystemPrintService::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void SystemPrintService::choosePrinter(QWidget* owner, std::function<void(bool chosen)> done) {
    if (dialog_) {  // one dialog at a time
        if (done) done(false);
        return;
    }
    auto* dialog = new QPrintDialog(&printer(), owner);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog_ = dialog;
    // open(), not exec(): the program runs no nested event loops.
    QObject::connect(dialog, &QDialog::finished, dialog, [done = std::move(done)](int result) {
        if (done) done(result == QDialog::Accepted);
    });
    dialog->open();
}

bool SystemPrintService::print(const PrintDocument& document) {
    QPrinter& p = printer();
    // A document painted to the end still fails when the printer reports an error.
    return paintDocument(p, document) && p.printerState() != QPrinter::Error;
}

}  // namespace tam
