#pragma once

#include <memory>

#include "platform/Forms.h"
#include "platform/Platform.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

class QuizForm;
class TestForm;
class TestNextForm;
class WriterBox;
class WriterForm;
class SentencePage;
class ContinueBox;

// The activity dialogs shared by every topic page: created on first use, then only
// hidden, so they keep their state between pages. Each accessor is defined beside its
// dialog's class.
class ActivityDialogs {
  public:
    ActivityDialogs(Platform& platform, Shared& shared, Sound& sound)
        : platform(platform), shared(shared), sound(sound) {}
    ~ActivityDialogs();
    ActivityDialogs(const ActivityDialogs&) = delete;
    ActivityDialogs& operator=(const ActivityDialogs&) = delete;

    QuizForm& quizForm();
    TestForm& testForm();
    TestNextForm& testNextForm();
    WriterBox& writer();   // the narrow box, `Writer`
    WriterBox& writer2();  // the wide box, `Writer2`
    WriterForm& writerForm();
    SentencePage& sentencePage();
    ContinueBox& continueBox();

    // The dialog of that name if it has been created (the tool tips reach them by name).
    Form* existing(const QString& name) const;

    Platform& platform;
    Shared& shared;
    Sound& sound;

  private:
    std::unique_ptr<Form> quizForm_, testForm_, testNextForm_, writer_, writer2_, writerForm_,
        sentencePage_, continueBox_;
};

}  // namespace tam
