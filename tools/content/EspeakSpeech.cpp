/*
 * Turns a text into a trimmed WAV file in two steps: a long-lived worker process speaks it into
 * the work file, and a sox run converts that into the output file. speak() takes an idle worker or
 * starts one, sends one request line, reads one reply line and hands the worker back before sox
 * runs. The mutex guards only the idle list; a worker taken from it belongs to one thread until it
 * is returned. Failures travel upwards as text, with an empty string for success.
 */
#include "content/EspeakSpeech.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

extern char** environ;

namespace tam::content {

namespace {

// The limit holds for one readUntil() call, so a worker's answer and the sox run get 60 s each.
constexpr int kTimeoutMs = 60000;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Thousands of short processes start here, from many threads: posix_spawn starts them without
// copying this large, threaded process as fork() (and so QProcess) would.
// `in` and `out` are the child's standard input and output (-1: /dev/null); `err` its errors.
int spawn(const char* program, const QStringList& args, int in, int out, int err, pid_t* pid) {
    std::vector<std::string> storage{program};
    for (const QString& a : args) storage.push_back(QFile::encodeName(a).toStdString());
    // The pointers lead into the strings, so storage must be complete first: a later push_back
    // could move them.
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe ends are opened close-on-exec, but the copies made by dup2 are not, so the child
    // keeps them only as its standard streams.
    const auto connect = [&](int fd, int target, int mode) {
        if (fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", mode, 0);
    };
    connect(in, STDIN_FILENO, O_RDONLY);
    connect(out, STDOUT_FILENO, O_WRONLY);
    connect(err, STDERR_FILENO, O_WRONLY);
    const int result = posix_spawnp(pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// Reads from `fd` until `done` says the bytes so far are enough, the other side closes it, or
// the time is up; false on time-out.
template <typename Done>
bool readUntil(int fd, QByteArray& bytes, Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done(bytes)) {
        // The time already spent counts across rounds: after 45000 ms, poll gets the remaining
        // 15000.
        const int left = int(kTimeoutMs - clock.elapsed());
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return false;
        if (ready < 0) return true;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;  // closed
        bytes.append(buffer, n);
    }
    return true;
}

// Runs a program to its end; returns why it failed, or empty.
QString run(const char* program, const QStringList& args) {
    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0) return QStringLiteral("no pipe: ") + systemError(errno);
    pid_t pid = 0;
    const int spawned = spawn(program, args, -1, -1, err[1], &pid);
    // While this process holds a write end, the read below would not see the end of input when the
    // program exits.
    close(err[1]);
    if (spawned != 0) {
        close(err[0]);
        return QStringLiteral("%1 did not start (%2)")
            .arg(QLatin1String(program), systemError(spawned));
    }
    QByteArray errors;
    // The test is never satisfied, so this reads until the program closes its error output, which
    // also keeps a talkative program from blocking on a full pipe.
    const bool finished = readUntil(err[0], errors, [](const QByteArray&) { return false; });
    close(err[0]);
    // Must come before waitpid, which has no time limit of its own.
    if (!finished) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished)
        return QStringLiteral("%1 did not finish within %2 s")
            .arg(QLatin1String(program))
            .arg(kTimeoutMs / 1000);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QStringLiteral("%1 failed (%2): %3")
            .arg(QLatin1String(program),
                 WIFEXITED(status) ? QStringLiteral("exit code %1").arg(WEXITSTATUS(status))
                                   : QStringLiteral("signal %1").arg(WTERMSIG(status)),
                 QString::fromLocal8Bit(errors).trimmed());
    }
    return {};
}

// The voice files behind the language names: naming the file spares espeak-ng a search
// through every voice it has, and gives the same voice.
QString voiceFile(const QString& voice) {
    if (voice == QLatin1String("en-gb")) return QStringLiteral("gmw/en");
    if (voice == QLatin1String("en-us")) return QStringLiteral("gmw/en-US");
    return voice;
}

}  // namespace

EspeakSpeech::EspeakSpeech(const QString& workerProgram) : program_(workerProgram) {
    // A worker that has died must show as a failed write, not end the generator.
    signal(SIGPIPE, SIG_IGN);
}

// Only the workers in idle_ are stopped, so no speak() call may still be running.
EspeakSpeech::~EspeakSpeech() {
    for (Worker& w : idle_) stopWorker(w, false);
}

QString EspeakSpeech::startWorker(Worker& worker) {
    int requests[2], replies[2];
    // Without O_CLOEXEC, a worker started meanwhile by another thread would inherit these ends,
    // and closing requests would no longer end this worker's input.
    if (pipe2(requests, O_CLOEXEC) != 0) return QStringLiteral("no pipe: ") + systemError(errno);
    if (pipe2(replies, O_CLOEXEC) != 0) {
        close(requests[0]);
        close(requests[1]);
        return QStringLiteral("no pipe: ") + systemError(errno);
    }
    const QByteArray program = QFile::encodeName(program_);
    const int spawned =
        spawn(program.constData(), {}, requests[0], replies[1], STDERR_FILENO, &worker.pid);
    // The child has its own copies. Keeping replies[1] open here would hide the death of the
    // worker, since its output would not appear closed.
    close(requests[0]);
    close(replies[1]);
    if (spawned != 0) {
        close(requests[1]);
        close(replies[0]);
        return QStringLiteral("%1 did not start (%2)").arg(program_, systemError(spawned));
    }
    worker.requests = requests[1];
    worker.replies = replies[0];
    return {};
}

// The pipes are closed before the wait, because an idle worker is blocked reading and would not
// exit otherwise. The kill flag is for a worker that may be stuck and not notice the end of its
// input. The reset at the end makes a second call do nothing.
void EspeakSpeech::stopWorker(Worker& worker, bool kill) {
    if (worker.requests >= 0) close(worker.requests);  // the worker ends at the end of its input
    if (worker.replies >= 0) close(worker.replies);
    if (worker.pid > 0) {
        if (kill) ::kill(worker.pid, SIGKILL);
        int status = 0;
        while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    worker = Worker{};
}

QString EspeakSpeech::say(Worker& worker, const QByteArray& request) {
    for (qsizetype done = 0; done < request.size();) {
        const ssize_t n =
            write(worker.requests, request.constData() + done, size_t(request.size() - done));
        if (n < 0 && errno == EINTR) continue;
        // speak() recognises a broken worker by the opening words "the speech worker"; this
        // message and the two below must keep them.
        if (n <= 0) return QStringLiteral("the speech worker stopped (%1)").arg(systemError(errno));
        done += n;
    }
    QByteArray reply;
    if (!readUntil(worker.replies, reply, [](const QByteArray& b) { return b.contains('\n'); }))
        return QStringLiteral("the speech worker did not answer within %1 s")
            .arg(kTimeoutMs / 1000);
    // readUntil() also returns true when the other side closes, so the missing line end is what
    // tells a stopped worker from an answer.
    if (!reply.endsWith('\n')) return QStringLiteral("the speech worker stopped");
    reply.chop(1);
    if (reply == "ok") return {};
    // "error " has six characters: "error no voice" becomes "no voice".
    return QString::fromUtf8(reply.startsWith("error ") ? reply.mid(6) : reply);
}

QString EspeakSpeech::speak(const QString& text, const QString& voice, int wordsPerMinute,
                            const QString& outFile, const QString& workFile) {
    // A request is one line of tab-separated fields.
    const auto plain = [](const QString& s) {
        return !s.contains(QLatin1Char('\t')) && !s.contains(QLatin1Char('\n')) &&
               !s.contains(QLatin1Char('\r'));
    };
    // outFile is not tested because it goes to sox as an argument of its own, not into the request
    // line.
    if (!plain(text) || !plain(workFile) || !plain(voice))
        return QStringLiteral("a tab or line break in the text, the voice or the work folder");
    const QByteArray request =
        voiceFile(voice).toUtf8() + '\t' +
        QByteArray::number(wordsPerMinute > 0 ? wordsPerMinute : kWordsPerMinute) + '\t' +
        QFile::encodeName(workFile) + '\t' + text.toUtf8() + '\n';

    Worker worker;
    {
        // The lock is dropped before a worker is started or spoken to, so threads can speak side
        // by side.
        QMutexLocker lock(&mutex_);
        if (!idle_.empty()) {
            worker = idle_.back();
            idle_.pop_back();
        }
    }
    if (worker.pid == 0) {
        if (const QString error = startWorker(worker); !error.isEmpty()) return error;
    }
    const QString error = say(worker, request);
    // A worker that stopped or timed out is discarded, because a late answer could be taken for
    // the reply to the next request. After an error it reported itself, a worker is kept for
    // reuse.
    if (!error.isEmpty() && error.startsWith(QLatin1String("the speech worker"))) {
        stopWorker(worker, true);
        return error;
    }
    {
        QMutexLocker lock(&mutex_);
        idle_.push_back(worker);
    }
    // The worker has already gone back, so other threads can use it during the sox run. The
    // closing pad puts 5 ms before the trimmed sound and 10 ms after it.
    if (!error.isEmpty()) return error;

    // "silence" trims the start; the same again on the reversed sound trims the end.
    return run("sox", {QStringLiteral("-D"),
                       QStringLiteral("-V1"),
                       workFile,
                       QStringLiteral("-t"),
                       QStringLiteral("wav"),
                       QStringLiteral("-r"),
                       QStringLiteral("22050"),
                       QStringLiteral("-b"),
                       QStringLiteral("16"),
                       QStringLiteral("-c"),
                       QStringLiteral("1"),
                       QStringLiteral("-e"),
                       QStringLiteral("signed-integer"),
                       outFile,
                       QStringLiteral("silence"),
                       QStringLiteral("1"),
                       QStringLiteral("0.005"),
                       QStringLiteral("0.3%"),
                       QStringLiteral("reverse"),
                       QStringLiteral("silence"),
                       QStringLiteral("1"),
                       QStringLiteral("0.005"),
                       QStringLiteral("0.3%"),
                       QStringLiteral("reverse"),
                       QStringLiteral("pad"),
                       QStringLiteral("0.005"),
                       QStringLiteral("0.010")});
}

}  // namespace tam::content
