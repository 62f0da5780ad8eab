/*
 * Brings a whole test App to its menu: the constructor runs Main, moves the manual clock past the
 * title's delays and clicks its button. It then drops the start-up sounds, so a test's first
 * takeSounds() holds just what the test itself caused.
 */
#include "support/StartedApp.h"

#include <QFile>

#include "shell/Titles.h"

namespace tam::test {

Settings withLanguage(int language) {
    Settings s = TestApp::defaultSettings();
    s.HelpLanguage = language;
    return s;
}

StartedApp::StartedApp(Settings s) : t_(true, s) {
    t_.app().Main();
    t_.advance(20 + 7590);  // the title's set-up, then "Start" shows
    t_.app().titles().Command1->click();
    t_.advance(20);
    t_.takeSounds();
}

QByteArray StartedApp::settingsLine(int i) {
    QFile f(t_.settingsFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n').value(i) : QByteArray();
}

QString StartedApp::tip(Form& w, const char* control) {
    auto* c = w.widget()->findChild<QWidget*>(QString::fromLatin1(control));
    return c ? c->toolTip() : QStringLiteral("(no control)");
}

}  // namespace tam::test
