/*
 * Chains the name box, the printer choice and the printing through callbacks, so run() may return
 * before the report is done. Each ending sets or keeps DialogResult before calling `then`. The
 * object must outlive the chain, as the callbacks hold `this`.
 */
#include "shell/PrintReport.h"

#include <QDate>

#include "shell/GetName.h"
#include "shell/WorkRecord.h"

namespace tam {

void PrintReport::run(std::function<void()> then) {
    GetName& box = host_.nameBox();
    box.showModal([this, then = std::move(then)] {
        // Results above Ok end the run, and DialogResult stays as the name box left it.
        if (shared_.run.DialogResult > GetName::Ok) {
            if (then) then();
            return;
        }
        platform_.printer->choosePrinter(host_.printDialogOwner(),
                                         [this, then](bool chosen) { printChosen(chosen, then); });
    });
}

void PrintReport::printChosen(bool chosen, const std::function<void()>& then) {
    if (!chosen) {
        shared_.run.DialogResult = Cancelled;
        if (then) then();
        return;
    }
    std::array<QString, kTopicCount> captions;
    for (int i = 0; i < kTopicCount; ++i) captions[i] = host_.titleCaption(i);
    const PrintDocument doc = workRecord(shared_.progress, captions,
                                         shortDate(QDate::currentDate()), shared_.run.LearnerName);
    if (platform_.printer->print(doc)) {
        shared_.run.DialogResult = Printed;
        shared_.run.ReportPending = false;
    } else {
        shared_.run.DialogResult = PrintFailed;
    }
    if (then) then();
}

}  // namespace tam
