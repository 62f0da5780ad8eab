#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/Forms.h"
#include "shell/IndexPage.h"
#include "support/TestPlatform.h"

namespace tam::test {

// The default test settings with another help language.
Settings withLanguage(int language);

// The whole program started and its menu shown, as the learner sees it after "Start".
class StartedApp : public ::testing::Test {
  protected:
    explicit StartedApp(Settings s = TestApp::defaultSettings());

    IndexPage& menu() { return t_.app().menu(); }
    // A line of the settings file as written (its CR kept), empty when there is none.
    QByteArray settingsLine(int i);
    // The tool tip of a window's control, or "(no control)".
    static QString tip(Form& w, const char* control);

    TestApp t_;
};

}  // namespace tam::test
