#pragma once

#include <QString>
#include <vector>

#include "platform/PrintService.h"

namespace tam {

// For tests: no dialog, every document goes to one PDF file (the last one printed wins).
class PdfPrintService final : public PrintService {
  public:
    explicit PdfPrintService(QString file = QString()) : file_(std::move(file)) {}
    void choosePrinter(QWidget* owner, std::function<void(bool chosen)> done) override;
    bool print(const PrintDocument& document) override;

    void setFile(const QString& file) { file_ = file; }
    QString file() const { return file_; }

    // The dialog's answer; false plays a learner who cancels it.
    bool chooses = true;
    int dialogs = 0;
    QWidget* lastOwner = nullptr;
    // Every document handed to print, printed or not.
    std::vector<PrintDocument> documents;

  private:
    QString file_;
};

}  // namespace tam
