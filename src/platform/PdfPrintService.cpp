/*
 * Answers the printer choice immediately from a stored value, without a dialog, and paints
 * documents into a PDF file.
 */
#include "platform/PdfPrintService.h"

#include <QPrinter>

#include "platform/DocumentPainter.h"

namespace tam {

void PdfPrintService::choosePrinter(QWidget* owner, std::function<void(bool chosen)> done) {
    ++dialogs;
    lastOwner = owner;
    if (done) done(chooses);
}

bool PdfPrintService::print(const PrintDocument& document) {
    // Recorded before the file name check, so a print that returns false is still listed.
    documents.push_back(document);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_);
    if (file_.isEmpty()) return false;
    return paintDocument(printer, document) && printer.printerState() != QPrinter::Error;
}

}  // namespace tam
