/*
 * Turns a catalogue into sound and picture files under an output folder, with a manifest that lets
 * the next run skip what has not changed. run() sorts the catalogue into speech, byte and mix
 * jobs, removes files whose names are gone, and works through the jobs on a thread pool. Mixes
 * wait for a second round because they read finished recordings. The worker threads share the
 * manifest, the result and the progress counters, all under one mutex. A failed file becomes a
 * line in the result's failures and does not stop the others.
 */
#include "content/Generator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <tuple>

#include "content/Manifest.h"
#include "content/PictureFile.h"
#include "content/SoundMix.h"
#include "content/WavFile.h"

namespace tam::content {

namespace {

// Tones are made here, not spoken.
const WavFile::Tags kToneTags{QStringLiteral("tamberlin_content"), {}};

// Paths keep the catalogue's "\" separators in the jobs and as manifest keys; only native() in
// run() turns them into real file paths.
QString join(const QString& folder, const QString& name) {
    return folder + QLatin1Char('\\') + name;
}

// A made file: the spoken kind runs a speech engine; the other kinds make their bytes in
// memory (cheaply), and are written only when those bytes differ from what was made before.
// A speech job is one text in one voice at one rate, spoken once for every file that says it.
struct SpeechTarget {
    QString path;
    int sizeWaitDivisor;
    // What the manifest will hold for this path once the file is written.
    ManifestEntry entry;
};
struct SpeechJob {
    QString spoken;
    Accent accent;
    int wordsPerMinute;
    std::vector<SpeechTarget> targets;
};
// Several paths get the same bytes, as tones do in both sound folders. The voice is just a label
// for the manifest here, and make reports failure through its error string.
struct BytesJob {
    QStringList paths;
    QString voice;
    std::function<QByteArray(QString* error)> make;
};

// Gives the reason a spoken file cannot be used, or an empty string when it can.
QString checkRecording(const QString& file) {
    const WavFile::Info info = WavFile::inspect(file);
    if (!info.error.isEmpty()) return QStringLiteral("the recording is broken: ") + info.error;
    if (!info.isContentFormat())
        return QStringLiteral("the recording is not 22050 Hz 16-bit mono PCM");
    if (info.dataBytes == 0) return QStringLiteral("the recording is empty");
    return {};
}

}  // namespace

// Lengthens a recording with silence until file size / divisor, in milliseconds, outlasts its
// speech by the margin. A divisor of 0 or less means no such wait, and the samples come back as
// they were.
std::vector<int16_t> padForSizeWait(std::vector<int16_t> samples, int divisor,
                                    const WavFile::Tags& tags) {
    if (divisor <= 0) return samples;
    // The last sound: past it, only the silence that sox or this pad laid there.
    size_t end = samples.size();
    while (end > 0 && samples[end - 1] == 0) --end;
    const double soundMs = end * 1000.0 / WavFile::kSampleRate;
    // size / divisor reaches a whole `waitMs`, so that the wait holds however it is rounded.
    const double waitMs = std::ceil(soundMs + kSizeWaitMarginMs);
    // Say waitMs is 1000 and the divisor 60: the whole file, header included, must reach 60000
    // bytes.
    const qint64 bytes = qint64(waitMs) * divisor;
    // Two bytes per sample, with the + 1 rounding up. If the header took 100 bytes, this gives
    // (60000 - 100 + 1) / 2 = 29950 samples.
    const qint64 wanted = (bytes - WavFile::headerBytes(tags) + 1) / 2;
    // Only ever lengthens: a recording that is already big enough keeps its full length.
    if (wanted > qint64(samples.size())) samples.resize(size_t(wanted), 0);
    return samples;
}

namespace {

// A mix, made from the files of the recordings it is made of.
QByteArray mixBytes(const MixedSound& m, const std::function<QString(const QString&)>& native,
                    const WavFile::Tags& tags, QString* error) {
    // Filled in the order of m.parts, because mixSounds receives both lists and they must match
    // up.
    std::vector<std::vector<int16_t>> recordings;
    for (const MixPart& part : m.parts) {
        QFile f(native(join(soundFolder(m.accent), part.recording)));
        std::vector<int16_t> samples;
        if (f.open(QIODevice::ReadOnly)) samples = WavFile::samples(f.readAll());
        // Covers a file that did not open as well as one without samples. A single bad part fails
        // the whole mix.
        if (samples.empty()) {
            *error = QStringLiteral("its part %1 cannot be read").arg(part.recording);
            return {};
        }
        recordings.push_back(std::move(samples));
    }
    return WavFile::encode(mixSounds(m.backing.render(), m.parts, recordings), tags);
}

}  // namespace

Generator::Generator(const Catalogue& catalogue, SpeechEngine& speech, const QString& outputFolder,
                     GeneratorOptions options)
    : catalogue_(catalogue), speech_(speech), out_(outputFolder), options_(options) {}

GeneratorResult Generator::run() {
    GeneratorResult result;
    const auto native = [this](const QString& path) {
        QString p = path;
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return out_ + QLatin1Char('/') + p;
    };
    if (!QDir().mkpath(out_)) {
        result.failures << QStringLiteral("cannot create the output folder %1").arg(out_);
        return result;
    }
    const QString manifestFile = out_ + QLatin1Char('/') + QLatin1String(kManifestName);
    Manifest manifest = Manifest::load(manifestFile);

    std::vector<SpeechJob> speechJobs;
    std::vector<BytesJob> bytesJobs;
    // Each path the catalogue calls for, unchanged ones included; a manifest path that is not in
    // here gets its file removed below.
    QSet<QString> wanted;
    {
        // Finds the job that already says a text. In the British folder, gen006.wav, gen201.wav
        // and gen203.wav all say "That's," at the usual rate, so they share one job.
        std::map<std::tuple<int, int, QString>, size_t> jobOf;  // accent, rate, spoken text
        for (const Recording& r : catalogue_.recordings()) {
            const QString path = join(soundFolder(r.accent), r.name);
            const QString spoken = speech_.spokenForm(r.text);
            const ManifestEntry entry{spoken, manifestVoiceOf(r, speech_), options_.version};
            wanted.insert(path);
            const ManifestEntry* before = manifest.find(path);
            // The file must also still exist, so one that was deleted by hand is made again even
            // though its entry matches.
            if (before && *before == entry && QFileInfo::exists(native(path))) {
                ++result.unchanged;
                continue;
            }
            const auto key = std::make_tuple(int(r.accent), r.wordsPerMinute, spoken);
            // Offers the index a new job would get; when the key is known, the earlier index
            // stays. Either way it->second points at the right job.
            auto [it, added] = jobOf.emplace(key, speechJobs.size());
            if (added) speechJobs.push_back({spoken, r.accent, r.wordsPerMinute, {}});
            speechJobs[it->second].targets.push_back({path, r.sizeWaitDivisor, entry});
        }
    }
    for (const SynthSound& s : catalogue_.synthSounds()) {
        const QStringList paths{join(soundFolder(Accent::British), s.name),
                                join(soundFolder(Accent::American), s.name)};
        for (const QString& p : paths) wanted.insert(p);
        bytesJobs.push_back({paths, QStringLiteral("tones"), [tones = s.tones](QString*) {
                                 return WavFile::encode(tones.render(), kToneTags);
                             }});
    }
    for (const Picture& pic : catalogue_.pictures()) {
        const QString path = join(pictureFolder(), pic.name);
        wanted.insert(path);
        bytesJobs.push_back({{path}, QStringLiteral("picture"), [pic](QString* error) {
                                 return PictureFile::encode(pic.draw(), pic.name, error);
                             }});
    }

    std::vector<BytesJob> mixJobs;
    for (const MixedSound& m : catalogue_.mixedSounds()) {
        const QString path = join(soundFolder(m.accent), m.name);
        wanted.insert(path);
        const WavFile::Tags tags{speech_.software(), speech_.voiceFor(m.accent)};
        // m refers to the catalogue's own element, not to a loop copy, so the reference is still
        // good when the job runs later.
        mixJobs.push_back({{path}, QStringLiteral("mix"), [native, &m, tags](QString* error) {
                               return mixBytes(m, native, tags, error);
                           }});
    }

    // Files made before whose names are gone; anything else in the folders is left alone.
    for (const QString& path : manifest.paths()) {
        if (wanted.contains(path)) continue;
        QFile::remove(native(path));
        manifest.remove(path);
        ++result.removed;
    }

    QSet<QString> folders{out_ + QLatin1Char('/') + soundFolder(Accent::British),
                          out_ + QLatin1Char('/') + soundFolder(Accent::American),
                          out_ + QLatin1Char('/') + pictureFolder()};
    // Names may hold subfolders: Kitchen\Kitchen105.wav needs Sounds/Kitchen to exist before a
    // worker writes there.
    for (const QString& path : wanted) folders.insert(QFileInfo(native(path)).path());
    for (const QString& f : folders) QDir().mkpath(f);  // a failure shows on the files inside

    // Holds the speech engine's files in between, and is deleted with its contents when run()
    // returns.
    QTemporaryDir work(out_ + QStringLiteral("/.content-work-XXXXXX"));
    if (!work.isValid()) {
        result.failures << QStringLiteral("cannot create a work folder in %1").arg(out_);
        return result;
    }

    // Progress counts files, not jobs. Recordings found unchanged above are left out, but tones,
    // pictures and mixes all count, as they are compared only after being made.
    int total = 0, done = 0;
    for (const SpeechJob& job : speechJobs) total += int(job.targets.size());
    for (const auto* jobs : {&bytesJobs, &mixJobs})
        for (const BytesJob& job : *jobs) total += int(job.paths.size());
    QMutex mutex;
    const auto step = [&] {  // under the mutex
        ++done;
        // Called with the mutex held, so calls never overlap, but a slow callback holds up the
        // other workers.
        if (options_.progress) options_.progress(done, total);
    };
    const auto finish = [&](const QString& path, const ManifestEntry& entry, const QString& error) {
        QMutexLocker lock(&mutex);
        step();
        if (error.isEmpty()) {
            manifest.set(path, entry);
            ++result.made;
        } else {
            // Without its entry the next run tries again.
            manifest.remove(path);
            result.failures << QStringLiteral("cannot make %1: %2").arg(path, error);
        }
    };

    QThreadPool pool;
    // Keeps at least one thread when the option is zero or negative.
    pool.setMaxThreadCount(std::max(1, options_.jobs));
    for (size_t i = 0; i < speechJobs.size(); ++i) {
        // i is copied because the loop moves on; the rest is captured by reference and outlives
        // the jobs, since run() waits for the pool. speechJobs must not grow from here on.
        pool.start([&, i] {
            const SpeechJob& job = speechJobs[i];
            const QString between = work.filePath(QString::number(i) + QStringLiteral(".in.wav"));
            const QString made = work.filePath(QString::number(i) + QStringLiteral(".wav"));
            // From here each step runs only while error is empty, so the first failure is the one
            // reported.
            QString error = speech_.speak(job.spoken, speech_.voiceFor(job.accent),
                                          job.wordsPerMinute, made, between);
            if (error.isEmpty()) error = checkRecording(made);
            std::vector<int16_t> samples;
            if (error.isEmpty()) {
                QFile f(made);
                if (f.open(QIODevice::ReadOnly)) samples = WavFile::samples(f.readAll());
                if (samples.empty()) error = QStringLiteral("the recording cannot be read");
            }
            // The samples are in memory by now, so both work files can go, whether or not the
            // speaking succeeded.
            QFile::remove(between);
            QFile::remove(made);
            if (error.isEmpty()) {
                QMutexLocker lock(&mutex);
                // Counts recordings, while made counts files: one text written to three files adds
                // 1 here and 3 there.
                ++result.spoken;
            }
            // Each file that says the text gets the one recording, padded for its own wait.
            const WavFile::Tags tags{speech_.software(), speech_.voiceFor(job.accent)};
            for (const SpeechTarget& t : job.targets) {
                // Starts from the job's error, so a failed recording fails each of its files,
                // while a failed write affects just its own.
                QString fileError = error;
                if (fileError.isEmpty()) {
                    const QByteArray bytes =
                        WavFile::encode(padForSizeWait(samples, t.sizeWaitDivisor, tags), tags);
                    // QSaveFile replaces the old file only on commit, so a failed write leaves the
                    // earlier one in place.
                    QSaveFile file(native(t.path));
                    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                        !file.commit())
                        fileError =
                            QStringLiteral("it could not be written (%1)").arg(file.errorString());
                }
                finish(t.path, t.entry, fileError);
            }
        });
    }
    const auto makeBytes = [&](const BytesJob& job) {
        QString error;
        QByteArray bytes;
        // An exception must not leave a pool thread, as that would end the program; it becomes an
        // ordinary failure instead.
        try {
            bytes = job.make(&error);
        } catch (const std::exception& e) {
            error = QStringLiteral("making it threw: ") + QString::fromLocal8Bit(e.what());
        }
        if (error.isEmpty() && bytes.isEmpty()) error = QStringLiteral("nothing was made");
        // The hash of the bytes stands where a recording has its text, so any change in the
        // content shows. After an error it is meaningless, but finish() then stores no entry.
        const ManifestEntry entry{
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()),
            job.voice, options_.version};
        for (const QString& path : job.paths) {
            if (!error.isEmpty()) {
                finish(path, entry, error);
                continue;
            }
            bool current = false;
            {
                // The entry is looked at only under the lock, because other workers may be
                // changing the manifest; the file check below needs no lock.
                QMutexLocker lock(&mutex);
                const ManifestEntry* before = manifest.find(path);
                current = before && *before == entry;
            }
            if (current && QFileInfo::exists(native(path))) {
                QMutexLocker lock(&mutex);
                // Not through finish(), which would count the file as made.
                step();
                ++result.unchanged;
                continue;
            }
            QSaveFile file(native(path));
            QString writeError;
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                !file.commit())
                writeError = QStringLiteral("it could not be written (%1)").arg(file.errorString());
            finish(path, entry, writeError);
        }
    };
    for (const BytesJob& job : bytesJobs) pool.start([&] { makeBytes(job); });
    pool.waitForDone();
    // The mixes read the recordings' files, so they are made once those all are.
    for (const BytesJob& job : mixJobs) pool.start([&] { makeBytes(job); });
    // Nothing runs past this point, so the manifest and the result can be used without the mutex.
    pool.waitForDone();

    // Saved even when some files failed: the finished ones are then skipped next time, and only
    // the failed ones are tried again.
    if (!manifest.save(manifestFile))
        result.failures << QStringLiteral("cannot write the manifest %1").arg(manifestFile);
    // Workers finish in no fixed order; sorting gives the same list for the same failures.
    result.failures.sort();
    return result;
}

}  // namespace tam::content
