#pragma once

#include <QString>

class QWidget;

namespace tam {

class GetName;

// What printing the Work Record uses of the windows around it; the App implements it.
class ReportHost {
  public:
    virtual ~ReportHost() = default;
    // The name box, created on first use.
    virtual GetName& nameBox() = 0;
    // The menu window, owner of the print dialog (nullptr while there is none).
    virtual QWidget* printDialogOwner() = 0;
    // The caption of the menu's title of a topic as it is shown now.
    virtual QString titleCaption(int topicIndex) = 0;
};

}  // namespace tam
