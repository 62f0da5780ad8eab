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
#include <vector>

extern char** environ;

namespace tam::content {

namespace {

constexpr int kTimeoutMs = 60000;

// Thousands of short processes run here, from many threads: posix_spawn starts them without
// copying this (large, threaded) process the way fork() would, which QProcess does.
// Returns why the program failed, or empty.
QString run(const char* program, const QStringList& args, const QByteArray& input) {
    std::vector<std::string> storage{program};
    for (const QString& a : args) storage.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);

    int in[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0) return QStringLiteral("no pipe: %1").arg(std::strerror(errno));
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return QStringLiteral("no pipe: %1").arg(std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(err[1]);
    if (spawned != 0) {
        close(in[1]);
        close(err[0]);
        return QStringLiteral("%1 did not start (%2)").arg(program, std::strerror(spawned));
    }

    // The texts are short, far below a pipe's buffer, so writing first cannot block on a
    // child that waits for us to read its errors.
    for (qsizetype done = 0; done < input.size();) {
        const ssize_t n = write(in[1], input.constData() + done, size_t(input.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child closed its input early; its exit code tells
        done += n;
    }
    close(in[1]);

    QByteArray errors;
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    for (;;) {
        pollfd p{err[0], POLLIN, 0};
        const int left = int(kTimeoutMs - clock.elapsed());
        if (left <= 0) {
            timedOut = true;
            break;
        }
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[4096];
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child has finished writing
        errors.append(buffer, n);
    }
    close(err[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut)
        return QStringLiteral("%1 did not finish within %2 s").arg(program).arg(kTimeoutMs / 1000);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QStringLiteral("%1 failed (%2): %3")
            .arg(program,
                 WIFEXITED(status) ? QStringLiteral("exit code %1").arg(WEXITSTATUS(status))
                                   : QStringLiteral("signal %1").arg(WTERMSIG(status)),
                 QString::fromLocal8Bit(errors).trimmed());
    }
    return {};
}

// The voice files behind the language names: naming the file spares espeak-ng a scan of
// every voice it has on each start, and says the same.
QString voiceFile(const QString& voice) {
    if (voice == QLatin1String("en-gb")) return QStringLiteral("gmw/en");
    if (voice == QLatin1String("en-us")) return QStringLiteral("gmw/en-US");
    return voice;
}

}  // namespace

QString EspeakSpeech::speak(const QString& text, const QString& voice, int wordsPerMinute,
                            const QString& outFile, const QString& workFile) {
    // The text goes in on standard input, so nothing in it can be taken for an option.
    const QString said =
        run("espeak-ng",
            {QStringLiteral("-v"), voiceFile(voice), QStringLiteral("-s"),
             QString::number(wordsPerMinute > 0 ? wordsPerMinute : kWordsPerMinute),
             QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("-w"), workFile,
             QStringLiteral("--stdin")},
            text.toUtf8());
    if (!said.isEmpty()) return said;
    // "silence" trims the start; the same again on the reversed sound trims the end.
    return run("sox",
               {QStringLiteral("-D"),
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
                QStringLiteral("0.010")},
               {});
}

}  // namespace tam::content
