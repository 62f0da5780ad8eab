#include "content/Contributors.h"

namespace tam::content {

namespace {

// The sounds at the top of the sound folders that the pages, the writing boxes and the
// sentences page play. Plain names take the British text in Sounds\ and the American text in
// Sounds_US\. An "a" name is the American recording the program picks for American English;
// it lies in both folders, with the American text in each.
struct GeneralText {
    const char* name;
    const char* british;
    const char* american;
    bool withAmericanForm;  // there is also name + "a"
    int wordsPerMinute;     // 0: the usual rate
};

// The lead words end in a comma: the word they lead to follows (as its own recording).
constexpr const char* kTheyre = "They're,";

// Several of these are cut by the next sound after a fixed wait, so they are kept short:
// gen001 by the clicked thing's word 600 ms later, gen002 by the written word 600 ms later,
// gen004 by the asked word 400 ms later (American English), gen005 after 1150 ms, gen007
// after 550 ms, gen003 after 1100 ms. The neural voices sample their timing afresh on every
// run (the British one by up to a third on a short word), so the three with the least room are
// said faster, and every timed one is spoken with the voice's own phoneme lengths (a text given
// a rate is), to end inside its wait on every run.
const GeneralText kGeneralTexts[] = {
    {"gen001.wav", "No.", "No.", true, 150},      // a wrong click; a wrong picture
    {"gen002.wav", "Good!", "Good!", true, 150},  // a right written word; a right picture
    {"gen003.wav", "Try again.", "Try again.", false, 140},  // a wrong click on two-step pages
    {"gen004.wav", "Find,", "Find,", false, 210},            // the first step of a two-step prompt
    // Where a page's WriterSettle says "That's right!": a right written word (gen005), the word
    // shown after the third miss (gen007); gen006 is a lead sound of the writing box.
    {"gen005.wav", "That's right!", "That's right!", false, 140},
    {"gen006.wav", "That's,", "That's,", false, 0},
    {"gen007.wav", "Look.", "Look.", false, 150},
    // Praise for a first-attempt quiz answer, rising with the score (score \ 3 = 1..10).
    {"gen101.wav", "Good.", "Good.", true, 0},
    {"gen102.wav", "Yes, good.", "Yes, good.", true, 0},
    {"gen103.wav", "That's right.", "That's right.", true, 0},
    {"gen104.wav", "Very good.", "Very good.", true, 0},
    {"gen105.wav", "Well done.", "Good job.", true, 0},
    {"gen106.wav", "Great!", "Great!", true, 0},
    {"gen107.wav", "Excellent!", "Excellent!", true, 0},
    {"gen108.wav", "Brilliant!", "Terrific!", true, 0},
    {"gen109.wav", "Fantastic!", "Awesome!", true, 0},
    {"gen110.wav", "Perfect! Well done!", "Perfect! Great job!", true, 0},
    // The lead sounds the writing box plays as it shows its label.
    {"gen201.wav", "That's,", "That's,", true, 0},
    {"gen202.wav", kTheyre, kTheyre, true, 0},
    {"gen203.wav", "That's,", "That's,", true, 0},
    {"gen204.wav", kTheyre, kTheyre, true, 0},
    {"gen205.wav", "He's,", "He's,", true, 0},
    {"gen206.wav", "She's,", "She's,", true, 0},
    // Praise for a quiz answer found on the second or third attempt.
    {"gen207.wav", "That's it.", "You got it.", true, 0},
    // A wrong written answer.
    {"Uhu.wav", "Uh-uh.", "Uh-uh.", false, 0},
};

QString americanName(const char* name) {
    QString n = QString::fromLatin1(name);
    return n.insert(n.size() - 4, QLatin1Char('a'));
}

}  // namespace

void addGeneralSounds(Catalogue& catalogue) {
    for (const GeneralText& g : kGeneralTexts) {
        const QString name = QString::fromLatin1(g.name);
        const QString british = QString::fromUtf8(g.british);
        const QString american = QString::fromUtf8(g.american);
        catalogue.addSpeech(name, british, american, g.wordsPerMinute);
        if (g.withAmericanForm)
            catalogue.addSpeech(americanName(g.name), american, american, g.wordsPerMinute);
    }

    // "Blank.wav" cuts whatever plays by playing nothing for a moment.
    catalogue.addTones(QStringLiteral("Blank.wav"),
                       ToneSequence{{ToneTrack{Timbre::Sine, {{0, 50, 0}}}}});
    // The test's answer click.
    catalogue.addTones(QStringLiteral("Click.wav"),
                       ToneSequence{{ToneTrack{Timbre::Click, {{1500, 25, 0.9}}}}});
    // The sentences exercise done: a short fanfare in C.
    constexpr int beat = 110;
    catalogue.addTones(
        QStringLiteral("success.wav"),
        ToneSequence{
            {ToneTrack::parse(Timbre::Brass, QStringLiteral("G4:1 C5:1 E5:1 G5:3 E5:1 G5:6"), beat,
                              0.45),
             ToneTrack::parse(Timbre::Brass, QStringLiteral("R:3 E5:3 C5:1 E5:6"), beat, 0.22),
             ToneTrack::parse(Timbre::Bass, QStringLiteral("C3:3 C3:3 G2:1 C3:6"), beat, 0.5)}});
}

}  // namespace tam::content
