#pragma once

#include <functional>

#include "platform/Platform.h"
#include "shell/ReportHost.h"
#include "shell/Shared.h"

namespace tam {

// Prints the Work Record: asks the name, lets the learner choose a printer and its
// settings, prints and clears ReportPending. When `then` runs, DialogResult tells how it
// went: Printed, Cancelled (the name box or the print dialog) or PrintFailed (the printer
// failed on the way; ReportPending stays, since nothing complete was printed).
class PrintReport {
  public:
    enum Result { Printed = 1, Cancelled = 2, PrintFailed = 3 };

    PrintReport(Platform& platform, Shared& shared, ReportHost& host)
        : platform_(platform), shared_(shared), host_(host) {}
    PrintReport(const PrintReport&) = delete;
    PrintReport& operator=(const PrintReport&) = delete;

    void run(std::function<void()> then);

  private:
    void printChosen(bool chosen, const std::function<void()>& then);

    Platform& platform_;
    Shared& shared_;
    ReportHost& host_;
};

}  // namespace tam
