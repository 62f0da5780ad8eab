/*
 * Looks up a dialog by its form name among those already created, never creating one, and gives
 * null for no match.
 */
#include "engine/ActivityDialogs.h"

namespace tam {

ActivityDialogs::~ActivityDialogs() = default;

Form* ActivityDialogs::existing(const QString& name) const {
    for (const auto* p : {&quizForm_, &testForm_, &testNextForm_, &writer_, &writer2_, &writerForm_,
                          &sentencePage_, &continueBox_}) {
        if (*p && (*p)->name() == name) return p->get();
    }
    return nullptr;
}

}  // namespace tam
