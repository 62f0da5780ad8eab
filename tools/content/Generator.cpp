/*
 * Brings an output folder of sounds and pictures into line with a catalogue, remaking what differs
 * from the manifest of the last run. Spoken recordings are compared by their inputs before a
 * worker runs; tones, pictures and mixes are made first and compared by a digest of their bytes.
 * Stale files go before the work starts, then speech, tones and pictures share one thread pool,
 * and the mixes follow because they read finished recordings. Workers report through one mutex
 * that guards the manifest and the result, and the manifest is saved after the last of them is
 * done.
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
#include <filesystem>
#include <functional>

#include "content/Manifest.h"
#include "content/PictureFile.h"
#include "content/SoundMix.h"
#include "content/WavFile.h"

namespace tam::content {

namespace {

// Builds the backslash form that serves as the manifest's key; `native` in run() turns it into a
// path on disk.
QString join(const QString& folder, const QString& name) {
    return folder + QLatin1Char('\\') + name;
}

// A made file: the spoken kind runs a speech engine; the other kinds make their bytes in
// memory (cheaply), and are written only when those bytes differ from what was made before.
struct SpeechJob {
    // In the manifest's backslash form, like the paths of a BytesJob.
    QString path;
    const Recording* recording;
    ManifestEntry entry;
};
// One call of `make` serves all of `paths`, which receive the same bytes. `make` reports failure
// by setting its error text or by returning no bytes.
struct BytesJob {
    QStringList paths;
    QString voice;
    std::function<QByteArray(QString* error)> make;
};

// Returns an empty string on success and the reason otherwise, as the other helpers here do. The
// rename replaces a file already at `to`.
QString replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), ec);
    return ec ? QStringLiteral("it could not be moved into place (%1)")
                    .arg(QString::fromStdString(ec.message()))
              : QString();
}

// Run on a finished recording before it is padded or moved, so a file that the engine reported as
// made but that cannot be used does not replace an earlier good one.
QString checkRecording(const QString& file) {
    const WavFile::Info info = WavFile::inspect(file);
    if (!info.error.isEmpty()) return QStringLiteral("the recording is broken: ") + info.error;
    if (!info.isContentFormat())
        return QStringLiteral("the recording is not 22050 Hz 16-bit mono PCM");
    if (info.dataBytes == 0) return QStringLiteral("the recording is empty");
    return {};
}

// Appends silence to a recording until its size / `divisor` ms (the wait that the program
// times from it) ends kSizeWaitMarginMs after the speech: the whole recording as spoken.
QString padForSizeWait(const QString& file, int divisor) {
    // Opened for both, since the samples are read and the longer file is written back through the
    // same handle.
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return QStringLiteral("it could not be padded");
    std::vector<int16_t> samples = WavFile::samples(f.readAll());
    if (samples.empty()) return QStringLiteral("the recording is empty");
    const double speechMs = samples.size() * 1000.0 / WavFile::kSampleRate;
    constexpr qint64 kHeaderBytes = 44;  // as WavFile::encode writes it
    // Example: 1000 ms of speech is 22050 samples. With divisor 56 the file must have (1000 + 100)
    // * 56 = 61600 bytes, so 30778 samples after the header, and 61600 / 56 gives the wait of 1100
    // ms.
    const qint64 bytes = qint64(std::ceil((speechMs + kSizeWaitMarginMs) * divisor));
    // Two bytes make a sample; the + 1 rounds an odd byte count up, so the wait does not come out
    // short.
    const qint64 wanted = (bytes - kHeaderBytes + 1) / 2;
    // With a small divisor the file is long enough as it is: 1000 ms at divisor 40 wants 21978
    // samples and has 22050.
    if (wanted <= qint64(samples.size())) return {};
    samples.resize(size_t(wanted), 0);
    // The file only grows, so writing it again from its start replaces it whole.
    const QByteArray padded = WavFile::encode(samples);
    if (!f.seek(0) || f.write(padded) != padded.size())
        return QStringLiteral("it could not be padded (%1)").arg(f.errorString());
    return {};
}

// A mix, made from the files of the recordings it is made of.
QByteArray mixBytes(const MixedSound& m, const std::function<QString(const QString&)>& native,
                    QString* error) {
    // Filled in the order of m.parts, so that recordings[i] belongs to m.parts[i]. One unreadable
    // part fails the whole mix rather than shifting the rest.
    std::vector<std::vector<int16_t>> recordings;
    for (const MixPart& part : m.parts) {
        QFile f(native(join(soundFolder(m.accent), part.recording)));
        std::vector<int16_t> samples;
        if (f.open(QIODevice::ReadOnly)) samples = WavFile::samples(f.readAll());
        // Covers both a file that did not open and one that yielded no samples.
        if (samples.empty()) {
            *error = QStringLiteral("its part %1 cannot be read").arg(part.recording);
            return {};
        }
        recordings.push_back(std::move(samples));
    }
    return WavFile::encode(mixSounds(m.backing.render(), m.parts, recordings));
}

}  // namespace

// The catalogue and the speech engine are held by reference and must outlive the generator.
Generator::Generator(const Catalogue& catalogue, SpeechEngine& speech, const QString& outputFolder,
                     GeneratorOptions options)
    : catalogue_(catalogue), speech_(speech), out_(outputFolder), options_(options) {}

// A missing output or work folder ends the run early. A file that cannot be made just adds a
// message to the failures, and the others go on.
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
    // A missing or unreadable manifest loads as empty, so the recordings are spoken again and the
    // other files are written again.
    Manifest manifest = Manifest::load(manifestFile);

    std::vector<SpeechJob> speechJobs;
    std::vector<BytesJob> bytesJobs;
    // The paths the catalogue asks for now; it decides below which old files are stale and which
    // folders are needed.
    QSet<QString> wanted;
    for (const Recording& r : catalogue_.recordings()) {
        const QString path = join(soundFolder(r.accent), r.name);
        // Holds what the speech is made from, so a new text, rate, divisor or version makes the
        // entry differ from the stored one and the recording is made again.
        const ManifestEntry entry{r.text, manifestVoiceOf(r), options_.version};
        wanted.insert(path);
        const ManifestEntry* before = manifest.find(path);
        // The file itself must exist too, so one deleted by hand comes back although its entry
        // still matches.
        if (before && *before == entry && QFileInfo::exists(native(path)))
            ++result.unchanged;
        else
            speechJobs.push_back({path, &r, entry});
    }
    for (const SynthSound& s : catalogue_.synthSounds()) {
        // A synthesised sound has no accent: it is rendered once and stored in both sound folders,
        // counting as two files in the result.
        const QStringList paths{join(soundFolder(Accent::British), s.name),
                                join(soundFolder(Accent::American), s.name)};
        for (const QString& p : paths) wanted.insert(p);
        bytesJobs.push_back({paths, QStringLiteral("tones"), [tones = s.tones](QString*) {
                                 return WavFile::encode(tones.render());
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
        // `m` is captured by reference, so the catalogue's mixes must stay in place until the pool
        // has finished.
        mixJobs.push_back({{path}, QStringLiteral("mix"), [native, &m](QString* error) {
                               return mixBytes(m, native, error);
                           }});
    }

    // Files made before whose names are gone; anything else in the folders is left alone.
    for (const QString& path : manifest.paths()) {
        // paths() returned a list of its own, so removing entries inside this loop does not
        // disturb it.
        if (wanted.contains(path)) continue;
        QFile::remove(native(path));
        manifest.remove(path);
        ++result.removed;
    }

    QSet<QString> folders{out_ + QLatin1Char('/') + soundFolder(Accent::British),
                          out_ + QLatin1Char('/') + soundFolder(Accent::American),
                          out_ + QLatin1Char('/') + pictureFolder()};
    // Names may carry subfolders, such as Sounds\Kitchen, which the three fixed folders do not
    // cover.
    for (const QString& path : wanted) folders.insert(QFileInfo(native(path)).path());
    for (const QString& f : folders) QDir().mkpath(f);  // a failure shows on the files inside

    // Placed inside the output folder so that moving a finished recording is a rename within one
    // volume; std::filesystem::rename cannot cross volumes.
    QTemporaryDir work(out_ + QStringLiteral("/.content-work-XXXXXX"));
    if (!work.isValid()) {
        result.failures << QStringLiteral("cannot create a work folder in %1").arg(out_);
        // The manifest on disk still lists the stale files removed above, so the next run simply
        // goes through them again.
        return result;
    }

    QMutex mutex;
    // Takes the mutex itself, and QMutex is not recursive, so a caller must have released it
    // first.
    const auto finish = [&](const QString& path, const ManifestEntry& entry, const QString& error) {
        QMutexLocker lock(&mutex);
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
    // A job count of zero or less still gets one worker.
    pool.setMaxThreadCount(std::max(1, options_.jobs));
    for (size_t i = 0; i < speechJobs.size(); ++i) {
        // `i` is copied because the loop changes it while workers run. It also gives each job its
        // own file names in the work folder.
        pool.start([&, i] {
            const SpeechJob& job = speechJobs[i];
            const QString between = work.filePath(QString::number(i) + QStringLiteral(".in.wav"));
            const QString made = work.filePath(QString::number(i) + QStringLiteral(".wav"));
            // Workers share the one engine, so speak() must bear being called from several threads
            // at once.
            QString error = speech_.speak(job.recording->text, voiceOf(job.recording->accent),
                                          job.recording->wordsPerMinute, made, between);
            // Each step runs only while there is no error. Checking comes before padding and
            // moving comes last, so the output folder receives just finished recordings.
            if (error.isEmpty()) error = checkRecording(made);
            if (error.isEmpty() && job.recording->sizeWaitDivisor > 0)
                error = padForSizeWait(made, job.recording->sizeWaitDivisor);
            if (error.isEmpty()) error = replaceFile(made, native(job.path));
            // Clears up after a failure as well; after a successful move `made` is already gone.
            QFile::remove(between);
            QFile::remove(made);
            finish(job.path, job.entry, error);
        });
    }
    const auto makeBytes = [&](const BytesJob& job) {
        QString error;
        QByteArray bytes;
        // An exception must not leave a pool thread, so it becomes this job's failure message.
        try {
            bytes = job.make(&error);
        } catch (const std::exception& e) {
            error = QStringLiteral("making it threw: ") + QString::fromLocal8Bit(e.what());
        }
        // Also catches a `make` that returns nothing without saying why, as PictureFile::encode
        // does when the GIF writer fails.
        if (error.isEmpty() && bytes.isEmpty()) error = QStringLiteral("nothing was made");
        // The digest stands in the text field, so a drawing or tune that changes is noticed
        // without raising the version.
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
                // Other workers may be changing the manifest, so the entry is compared under the
                // lock. The block ends before finish() locks again.
                QMutexLocker lock(&mutex);
                const ManifestEntry* before = manifest.find(path);
                current = before && *before == entry;
            }
            if (current && QFileInfo::exists(native(path))) {
                QMutexLocker lock(&mutex);
                ++result.unchanged;
                continue;
            }
            // QSaveFile puts the new bytes in place at commit, so a failed write leaves the
            // earlier file as it was.
            QSaveFile file(native(path));
            QString writeError;
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                !file.commit())
                writeError = QStringLiteral("it could not be written (%1)").arg(file.errorString());
            finish(path, entry, writeError);
        }
    };
    // `job` refers to the vector's element, not to a loop copy, so the vector must stay unchanged
    // until waitForDone().
    for (const BytesJob& job : bytesJobs) pool.start([&] { makeBytes(job); });
    pool.waitForDone();
    // The mixes read the recordings' files, so they are made once those all are.
    for (const BytesJob& job : mixJobs) pool.start([&] { makeBytes(job); });
    pool.waitForDone();

    // No worker is left here, so no lock is needed. After failures the manifest is saved too,
    // which keeps the files that did succeed from being remade.
    if (!manifest.save(manifestFile))
        result.failures << QStringLiteral("cannot write the manifest %1").arg(manifestFile);
    // Workers finish in no fixed order; sorting gives the same list from run to run.
    result.failures.sort();
    return result;
}

}  // namespace tam::content
