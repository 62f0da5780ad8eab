#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "content/ToneSequence.h"

namespace tam::content {

// British recordings go into Sounds\, American ones into Sounds_US\.
enum class Accent { British, American };

inline QString soundFolder(Accent a) {
    return a == Accent::British ? QStringLiteral("Sounds") : QStringLiteral("Sounds_US");
}
inline QString pictureFolder() {
    return QStringLiteral("Pictures");
}

struct Recording {
    QString name;  // relative to the sound folder, "\" separators: "Kitchen\Kitchen105.wav"
    QString text;  // what is spoken, blanks simplified
    Accent accent = Accent::British;
    int wordsPerMinute = 0;  // 0: the usual rate; faster where a sound must end before the next
    // Above 0: the program waits file size / this many ms from the start of the recording
    // before it goes on, so the file ends in enough silence for that wait to outlast the speech.
    int sizeWaitDivisor = 0;
};

// Goes into both sound folders, the same bytes in each.
struct SynthSound {
    QString name;
    ToneSequence tones;
};

// A recording laid into a mixed sound.
struct MixPart {
    int atMs = 0;       // where it starts in the mix
    QString recording;  // a recording of the catalogue in the mix's own folder
    int fitMs = 0;      // above 0: a longer recording is sped up to last this long
    double gain = 1.0;
};

// A tone backing with recordings of its own sound folder laid in at their moments. It is made
// after the recordings, from the files made of them.
struct MixedSound {
    QString name;
    Accent accent = Accent::British;
    ToneSequence backing;
    std::vector<MixPart> parts;
};

struct Picture {
    QString name;                  // relative to Pictures\; the extension picks the format
    std::function<QImage()> draw;  // called on a worker thread: it must only use its captures
};

// Everything the generator makes. Contributors add to it; the names are the names the program
// plays and loads. Whatever a contributor gets wrong (a bad name, a name with two different
// contents, a recording in one sound folder only) is collected in problems() so that the
// generator can refuse to run and say why.
class Catalogue {
  public:
    void addRecording(const QString& name, const QString& text, Accent accent,
                      int wordsPerMinute = 0, int sizeWaitDivisor = 0);
    // One name in both folders: the British text spoken into Sounds\, the American into Sounds_US\.
    void addSpeech(const QString& name, const QString& britishText, const QString& americanText,
                   int wordsPerMinute = 0, int sizeWaitDivisor = 0);
    void addSpeech(const QString& name, const QString& text) { addSpeech(name, text, text); }
    void addTones(const QString& name, const ToneSequence& tones);
    void addMix(const QString& name, Accent accent, const ToneSequence& backing,
                const std::vector<MixPart>& parts);
    void addPicture(const QString& name, std::function<QImage()> draw);

    const std::vector<Recording>& recordings() const { return recordings_; }
    const std::vector<SynthSound>& synthSounds() const { return synthSounds_; }
    const std::vector<MixedSound>& mixedSounds() const { return mixedSounds_; }
    const std::vector<Picture>& pictures() const { return pictures_; }

    // The sound names of one folder, sorted; both folders must give the same list.
    QStringList soundNames(Accent accent) const;
    // Empty when everything can be generated.
    QStringList problems() const;

    // Why a name cannot be used (empty when it can): relative, "\" separators, no empty,
    // "." or ".." parts, printable ASCII without the characters Windows forbids, and an
    // extension from `extensions`.
    static QString nameProblem(const QString& name, const QStringList& extensions);
    static const QStringList& soundExtensions();
    static const QStringList& pictureExtensions();

  private:
    bool claim(const QString& folder, const QString& name, const QString& what);

    std::vector<Recording> recordings_;
    std::vector<SynthSound> synthSounds_;
    std::vector<MixedSound> mixedSounds_;
    std::vector<Picture> pictures_;
    QStringList problems_;
    // folder + "\" + lower-case name -> the name as first added and what it holds
    std::map<QString, std::pair<QString, QString>> claimed_;
};

}  // namespace tam::content
