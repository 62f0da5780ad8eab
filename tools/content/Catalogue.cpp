/*
 * Gathers the sounds and pictures to be generated into lists, and what is wrong with them as
 * messages instead of failing at once. An add method checks the name, then the contents, and then
 * calls claim(), whose one map covers sounds and pictures alike; the entry is stored only when the
 * claim succeeds. A refused entry leaves a message in problems_ unless it is an exact repeat.
 * Checks that need the whole catalogue wait for problems(), which is therefore to be called after
 * the last addition.
 */
#include "content/Catalogue.h"

#include <algorithm>

namespace tam::content {

namespace {

// The text stands in for the sequence when claim() compares contents, so whatever changes the
// sound has to appear in it. A track opens with " |" and the number of its timbre; a note of 440
// for 200 ms at volume 0.5 adds " 440/200/0.5".
QString describe(const ToneSequence& s) {
    QString d = QStringLiteral("tones");
    for (const ToneTrack& t : s.tracks) {
        d += QStringLiteral(" |%1").arg(int(t.timbre));
        for (const Note& n : t.notes)
            d += QStringLiteral(" %1/%2/%3").arg(n.frequency).arg(n.durationMs).arg(n.volume);
    }
    return d;
}

QString join(const QString& folder, const QString& name) {
    return folder + QLatin1Char('\\') + name;
}

}  // namespace

const QStringList& Catalogue::soundExtensions() {
    static const QStringList e{QStringLiteral(".wav")};
    return e;
}

const QStringList& Catalogue::pictureExtensions() {
    static const QStringList e{QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                               QStringLiteral(".bmp"), QStringLiteral(".gif")};
    return e;
}

QString Catalogue::nameProblem(const QString& name, const QStringList& extensions) {
    if (name.isEmpty()) return QStringLiteral("the name is empty");
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || QStringLiteral("/<>:\"|?*").contains(c))
            return QStringLiteral("the name has a character that cannot be used in a file name");
    }
    const QStringList parts = name.split(QLatin1Char('\\'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("the name has an empty, \".\" or \"..\" part");
        // Windows drops such endings, so the file would get another name than the one asked for.
        if (part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.')))
            return QStringLiteral("a part of the name ends in a blank or a full stop");
    }
    // Something must stand before the extension within the last part. ".wav" fails the length
    // test, which also keeps the index from going below zero, and "Kitchen\.wav" fails because a
    // backslash comes right before the extension.
    const bool known = std::any_of(extensions.begin(), extensions.end(), [&](const QString& e) {
        return name.endsWith(e, Qt::CaseInsensitive) && name.size() > e.size() &&
               name[name.size() - e.size() - 1] != QLatin1Char('\\');
    });
    if (!known)
        return QStringLiteral("the name does not end in ") + extensions.join(QStringLiteral(", "));
    return {};
}

bool Catalogue::claim(const QString& folder, const QString& name, const QString& what) {
    // Lower case in the key makes "Uhu.wav" and "uhu.wav" meet, as they would be one file on
    // Windows. The folder is part of the key, so the two accents do not clash.
    const QString key = join(folder, name.toLower());
    const auto it = claimed_.find(key);
    if (it == claimed_.end()) {
        claimed_.emplace(key, std::make_pair(name, what));
        return true;
    }
    if (it->second.first != name) {
        problems_ << QStringLiteral("%1 and %2 differ only in letter case")
                         .arg(join(folder, it->second.first), join(folder, name));
    } else if (it->second.second != what || what == QLatin1String("picture")) {
        // Pictures all carry the same description, so two drawing functions cannot be compared and
        // a repeated picture name is reported every time.
        problems_
            << QStringLiteral("%1 is added twice with different contents").arg(join(folder, name));
    }
    return false;  // an exact repeat is simply left out
}

void Catalogue::addRecording(const QString& name, const QString& text, Accent accent,
                             int wordsPerMinute, int sizeWaitDivisor) {
    const QString folder = soundFolder(accent);
    if (const QString p = nameProblem(name, soundExtensions()); !p.isEmpty()) {
        problems_ << QStringLiteral("%1: %2").arg(join(folder, name), p);
        return;
    }
    const QString spoken = text.simplified();
    if (spoken.isEmpty()) {
        problems_ << QStringLiteral("%1: there is nothing to say").arg(join(folder, name));
        return;
    }
    // Holds what shapes the recording except the accent, which the folder already tells apart.
    // Rates are compared as given: 0 and 140 count as different contents. The spoken text goes in
    // last, so a "%1" inside it is not filled in.
    const QString what = QStringLiteral("speech at %1, waited size / %2: %3")
                             .arg(wordsPerMinute)
                             .arg(sizeWaitDivisor)
                             .arg(spoken);
    if (claim(folder, name, what))
        recordings_.push_back({name, spoken, accent, wordsPerMinute, sizeWaitDivisor});
}

void Catalogue::addSpeech(const QString& name, const QString& britishText,
                          const QString& americanText, int wordsPerMinute, int sizeWaitDivisor) {
    addRecording(name, britishText, Accent::British, wordsPerMinute, sizeWaitDivisor);
    addRecording(name, americanText, Accent::American, wordsPerMinute, sizeWaitDivisor);
}

void Catalogue::addTones(const QString& name, const ToneSequence& tones) {
    if (const QString p = nameProblem(name, soundExtensions()); !p.isEmpty()) {
        problems_ << QStringLiteral("%1: %2").arg(name, p);
        return;
    }
    // A track that failed to parse comes back empty.
    const bool emptyTrack = std::any_of(tones.tracks.begin(), tones.tracks.end(),
                                        [](const ToneTrack& t) { return t.notes.empty(); });
    if (tones.durationMs() <= 0 || emptyTrack) {
        problems_
            << QStringLiteral("%1: the tone sequence is empty or has an empty track").arg(name);
        return;
    }
    const QString what = describe(tones);
    // Both claims are made before either is tested, so a clash in each folder is reported. One
    // entry serves both folders, hence it is stored only if both were free.
    const bool british = claim(soundFolder(Accent::British), name, what);
    const bool american = claim(soundFolder(Accent::American), name, what);
    if (british && american) synthSounds_.push_back({name, tones});
}

void Catalogue::addMix(const QString& name, Accent accent, const ToneSequence& backing,
                       const std::vector<MixPart>& parts) {
    const QString folder = soundFolder(accent);
    if (const QString p = nameProblem(name, soundExtensions()); !p.isEmpty()) {
        problems_ << QStringLiteral("%1: %2").arg(join(folder, name), p);
        return;
    }
    if (parts.empty()) {
        problems_ << QStringLiteral("%1: there is nothing to mix").arg(join(folder, name));
        return;
    }
    // The leading words keep a mix from passing as a repeat of plain tones with the same name.
    // Parts are written in the order given, so another order counts as different contents.
    QString what = QStringLiteral("mix of ") + describe(backing);
    for (const MixPart& part : parts) {
        // 0 is allowed for fitMs because it means no fitting. One bad part drops the whole mix
        // before its name is claimed.
        if (part.atMs < 0 || part.fitMs < 0 || part.gain <= 0) {
            problems_ << QStringLiteral("%1: %2 is laid in at a bad moment, length or gain")
                             .arg(join(folder, name), part.recording);
            return;
        }
        what += QStringLiteral(" + %1@%2/%3/%4")
                    .arg(part.recording)
                    .arg(part.atMs)
                    .arg(part.fitMs)
                    .arg(part.gain);
    }
    if (claim(folder, name, what)) mixedSounds_.push_back({name, accent, backing, parts});
}

void Catalogue::addPicture(const QString& name, std::function<QImage()> draw) {
    const QString folder = pictureFolder();
    if (const QString p = nameProblem(name, pictureExtensions()); !p.isEmpty()) {
        problems_ << QStringLiteral("%1: %2").arg(join(folder, name), p);
        return;
    }
    if (!draw) {
        problems_ << QStringLiteral("%1: there is nothing to draw it").arg(join(folder, name));
        return;
    }
    if (claim(folder, name, QStringLiteral("picture")))
        pictures_.push_back({name, std::move(draw)});
}

QStringList Catalogue::soundNames(Accent accent) const {
    QStringList names;
    for (const Recording& r : recordings_)
        if (r.accent == accent) names << r.name;
    for (const SynthSound& s : synthSounds_) names << s.name;
    for (const MixedSound& m : mixedSounds_)
        if (m.accent == accent) names << m.name;
    // problems() searches these lists with binary_search, which needs this order.
    names.sort();
    return names;
}

QStringList Catalogue::problems() const {
    QStringList all = problems_;
    // A mix is made from files of recordings; anything else would never be there to read.
    for (const MixedSound& m : mixedSounds_) {
        for (const MixPart& part : m.parts) {
            // The accent has to match as well: a British mix naming a recording that exists only
            // in Sounds_US is reported. So is a mix built on another mix or on a tone sound.
            const bool recorded =
                std::any_of(recordings_.begin(), recordings_.end(), [&](const Recording& r) {
                    return r.accent == m.accent && r.name == part.recording;
                });
            if (!recorded)
                all << QStringLiteral("%1 is mixed from %2, which is not a recording")
                           .arg(join(soundFolder(m.accent), m.name),
                                join(soundFolder(m.accent), part.recording));
        }
    }
    // The program switches folders with the English variety and plays the same names from
    // either, so a name missing from one folder is a recording missing for half the learners.
    const QStringList british = soundNames(Accent::British);
    const QStringList american = soundNames(Accent::American);
    // Names are compared with their case. "A.wav" in one folder and "a.wav" in the other pass
    // claim(), whose key includes the folder, and give two messages here, one from each loop.
    for (const QString& n : british)
        if (!std::binary_search(american.begin(), american.end(), n))
            all << QStringLiteral("%1 has no American recording in Sounds_US")
                       .arg(join(QStringLiteral("Sounds"), n));
    for (const QString& n : american)
        if (!std::binary_search(british.begin(), british.end(), n))
            all << QStringLiteral("%1 has no British recording in Sounds")
                       .arg(join(QStringLiteral("Sounds_US"), n));
    return all;
}

}  // namespace tam::content
