/*
 * Runs other programs and talks to them over pipes. runProgram runs one to its end under a time
 * limit, while WorkerPool keeps workers alive that answer each request line with one line. Both
 * start the child through spawn and report failure as text, with an empty string for success. A
 * worker belongs to one ask call at a time: it is taken from idle_ or started, and goes back only
 * after a complete answer. The mutex is not held while a worker is written to or read, so calls
 * can run side by side.
 */
#include "content/SpeechWorkers.h"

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

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Thousands of short processes start here, from many threads: posix_spawn starts them without
// copying this large, threaded process as fork() (and so QProcess) would.
// `in` and `out` are the child's standard input and output (-1: /dev/null); `err` its errors.
int spawn(const QString& program, const QStringList& args, int in, int out, int err, pid_t* pid) {
    std::vector<std::string> storage{QFile::encodeName(program).toStdString()};
    for (const QString& a : args) storage.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> argv;
    // The pointers lead into the strings of `storage`, so it must be complete before they are
    // taken; a later push_back could move the strings.
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipes are close-on-exec, so the child keeps just the copies made here on its standard
    // descriptors.
    const auto connect = [&](int fd, int target, int mode) {
        if (fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", mode, 0);
    };
    connect(in, STDIN_FILENO, O_RDONLY);
    connect(out, STDOUT_FILENO, O_WRONLY);
    connect(err, STDERR_FILENO, O_WRONLY);
    // Looks the program up in PATH, and returns the error number itself instead of setting errno.
    const int result =
        posix_spawnp(pid, storage[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// Reads from `fd` until `done` says the bytes so far are enough, the other side closes it, or
// the time is up; false on time-out.
template <typename Done>
bool readUntil(int fd, QByteArray& bytes, int timeoutMs, Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done(bytes)) {
        // The limit covers the whole call, not each wait: with 5000 ms allowed and 4200 gone, poll
        // waits at most 800.
        const int left = int(timeoutMs - clock.elapsed());
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return false;
        if (ready < 0) return true;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // The bytes may still be incomplete here although the result is true, so the caller has to
        // look at them.
        if (n <= 0) return true;  // closed
        bytes.append(buffer, n);
    }
    return true;
}

// Waits until the child has ended and collects it, so that it does not stay behind as a zombie.
void reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

// With a null `output` the program's printing goes to /dev/null. Otherwise `output` is set once
// the program has started, even if it then fails or is stopped.
QString runProgram(const QString& program, const QStringList& args, QByteArray* output,
                   int timeoutMs) {
    int err[2], out[2] = {-1, -1};
    // Close-on-exec keeps these ends out of programs that other threads start meanwhile; an
    // inherited write end would keep the pipe from reaching its end.
    if (pipe2(err, O_CLOEXEC) != 0) return QStringLiteral("no pipe: ") + systemError(errno);
    if (output && pipe2(out, O_CLOEXEC) != 0) {
        close(err[0]);
        close(err[1]);
        return QStringLiteral("no pipe: ") + systemError(errno);
    }
    pid_t pid = 0;
    const int spawned = spawn(program, args, -1, out[1], err[1], &pid);
    // The parent's write ends must be closed, or the loop below would never see the end of either
    // pipe.
    close(err[1]);
    if (out[1] >= 0) close(out[1]);
    if (spawned != 0) {
        close(err[0]);
        if (out[0] >= 0) close(out[0]);
        return QStringLiteral("%1 did not start (%2)").arg(program, systemError(spawned));
    }
    // Both pipes are read to their end together, so that neither side can fill and stall.
    QByteArray errors, printed;
    QElapsedTimer clock;
    clock.start();
    bool finished = true;
    for (bool errOpen = true, outOpen = out[0] >= 0; errOpen || outOpen;) {
        const int left = int(timeoutMs - clock.elapsed());
        if (left <= 0) {
            finished = false;
            break;
        }
        // A closed pipe is left out (a negative descriptor), or poll would report it at once.
        pollfd p[2] = {{errOpen ? err[0] : -1, POLLIN, 0}, {outOpen ? out[0] : -1, POLLIN, 0}};
        const int ready = poll(p, 2, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            finished = ready < 0;
            break;
        }
        // A hang-up counts as readable too: bytes may still wait in the pipe, and only the read of
        // zero bytes marks its end.
        const auto drain = [](pollfd& q, QByteArray& into, bool& open) {
            if (!open || !(q.revents & (POLLIN | POLLHUP | POLLERR))) return;
            char buffer[4096];
            const ssize_t n = read(q.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) return;
            if (n <= 0)
                open = false;
            else
                into.append(buffer, n);
        };
        drain(p[0], errors, errOpen);
        drain(p[1], printed, outOpen);
    }
    close(err[0]);
    if (out[0] >= 0) close(out[0]);
    // The kill must come before the wait, which has no time limit of its own.
    if (!finished) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (output) *output = printed;
    if (!finished)
        return QStringLiteral("%1 did not finish within %2 s").arg(program).arg(timeoutMs / 1000);
    // Only exit code 0 is success. What the program wrote to its error output is quoted on failure
    // and otherwise dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QStringLiteral("%1 failed (%2): %3")
            .arg(program,
                 WIFEXITED(status) ? QStringLiteral("exit code %1").arg(WEXITSTATUS(status))
                                   : QStringLiteral("signal %1").arg(WTERMSIG(status)),
                 QString::fromLocal8Bit(errors).trimmed());
    }
    return {};
}

QString trimIntoContentFormat(const QString& in, const QString& out, const QString& threshold,
                              double fadeOutSeconds) {
    // "silence" trims the start; the same again on the reversed sound trims the end, where a
    // fade-in is the fade-out (sox cannot fade out before it knows the length).
    QStringList args{QStringLiteral("-D"),
                     QStringLiteral("-V1"),
                     in,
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
                     out};
    // Cuts everything before the first 0.005 s of sound above the threshold, so a shorter click
    // does not count as the start.
    const auto trim = [&](double fade) {
        args << QStringLiteral("silence") << QStringLiteral("1") << QStringLiteral("0.005")
             << threshold;
        if (fade > 0)
            args << QStringLiteral("fade") << QStringLiteral("h") << QString::number(fade);
    };
    // Asking for a fade-out also brings a 0.003 s fade-in at the start; with 0 neither end is
    // faded.
    trim(fadeOutSeconds > 0 ? 0.003 : 0);
    args << QStringLiteral("reverse");
    trim(fadeOutSeconds);
    args << QStringLiteral("reverse");
    // The short silence at both ends is added last, or the trims would remove it again.
    args << QStringLiteral("pad") << QStringLiteral("0.005") << QStringLiteral("0.010");
    return runProgram(QStringLiteral("sox"), args);
}

// No worker starts here; ask starts them when none is idle. The signal setting holds for the whole
// process.
WorkerPool::WorkerPool(QStringList command, int timeoutMs)
    : command_(std::move(command)), timeoutMs_(timeoutMs) {
    // A worker that has died must show as a failed write, not end the generator.
    signal(SIGPIPE, SIG_IGN);
}

// Lets each idle worker end by itself and waits for it. A worker in use is not in idle_, so every
// ask must have returned before this runs.
WorkerPool::~WorkerPool() {
    for (Worker& w : idle_) stop(w, false);
}

// Counts every start so far; stopping a worker does not lower it.
int WorkerPool::workersStarted() const {
    QMutexLocker lock(&mutex_);
    return started_;
}

// Either fills in the pid and both pipe ends, or returns an error with no descriptor left open.
QString WorkerPool::start(Worker& worker) {
    if (command_.isEmpty()) return QStringLiteral("no worker program");
    int requests[2], replies[2];
    if (pipe2(requests, O_CLOEXEC) != 0) return QStringLiteral("no pipe: ") + systemError(errno);
    if (pipe2(replies, O_CLOEXEC) != 0) {
        close(requests[0]);
        close(requests[1]);
        return QStringLiteral("no pipe: ") + systemError(errno);
    }
    const int spawned = spawn(command_.first(), command_.mid(1), requests[0], replies[1],
                              STDERR_FILENO, &worker.pid);
    // These ends now belong to the child. With replies[1] still open here, a dead worker would not
    // show as the end of its replies.
    close(requests[0]);
    close(replies[1]);
    if (spawned != 0) {
        close(requests[1]);
        close(replies[0]);
        worker = Worker{};
        return QStringLiteral("%1 did not start (%2)").arg(command_.first(), systemError(spawned));
    }
    worker.requests = requests[1];
    worker.replies = replies[0];
    QMutexLocker lock(&mutex_);
    ++started_;
    return {};
}

void WorkerPool::stop(Worker& worker, bool kill) {
    // Closing comes before the wait: without a kill, the end of its input is what makes the worker
    // finish.
    if (worker.requests >= 0) close(worker.requests);  // the worker ends at the end of its input
    if (worker.replies >= 0) close(worker.replies);
    if (worker.pid > 0) {
        if (kill) ::kill(worker.pid, SIGKILL);
        reap(worker.pid);
    }
    worker = Worker{};
}

// `request` must not contain a newline, since that would reach the worker as two requests. Blocks
// until the answer is there or the worker is given up.
QString WorkerPool::ask(const QByteArray& request, QByteArray* reply) {
    Worker worker;
    {
        QMutexLocker lock(&mutex_);
        if (!idle_.empty()) {
            worker = idle_.back();
            idle_.pop_back();
        }
    }
    // A pid of 0 means that no idle worker was found.
    if (worker.pid == 0) {
        if (const QString error = start(worker); !error.isEmpty()) return error;
    }
    const QByteArray line = request + '\n';
    // A write may take only part of the line: if 4096 of 5000 bytes go out, the next round sends
    // the other 904.
    for (qsizetype done = 0; done < line.size();) {
        const ssize_t n =
            write(worker.requests, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Read before stop, whose own system calls may change errno.
            const QString why = systemError(errno);
            stop(worker, true);
            return QStringLiteral("the speech worker stopped (%1)").arg(why);
        }
        done += n;
    }
    QByteArray answer;
    if (!readUntil(worker.replies, answer, timeoutMs_,
                   [](const QByteArray& b) { return b.contains('\n'); })) {
        // A late worker cannot be reused, as its old answer would be read as the reply to the next
        // request.
        stop(worker, true);
        return QStringLiteral("the speech worker did not answer within %1 s")
            .arg(timeoutMs_ / 1000);
    }
    // The replies ended before a full line came, so what was read is discarded.
    if (!answer.endsWith('\n')) {
        stop(worker, true);
        return QStringLiteral("the speech worker stopped");
    }
    answer.chop(1);
    *reply = answer;
    QMutexLocker lock(&mutex_);
    idle_.push_back(worker);
    return {};
}

}  // namespace tam::content
