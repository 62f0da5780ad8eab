#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace tam::test {

// A named pipe at `path` that hands `bytes` to whoever opens it for reading, then ends. Code
// that opens it gets the bytes at once instead of blocking, so a test can tell whether the
// pipe was read at all without waiting on time; a pipe nobody opened is let go at the end.
class FifoFeeder {
  public:
    // `bytes`: less than the pipe holds (64 KB), so that the writer never waits on a reader.
    FifoFeeder(const QString& path, QByteArray bytes)
        : own_(QFileInfo(path).absolutePath() + QStringLiteral("/.fifo-XXXXXX")),
          fifo_(QFile::encodeName(own_.filePath(QStringLiteral("pipe")))),
          path_(QFile::encodeName(path)) {
        // The pipe also has a name of its own, by which it is let go even after the code
        // under test has put a file in its place at `path`.
        made_ = own_.isValid() && mkfifo(fifo_.constData(), 0600) == 0 &&
                link(fifo_.constData(), path_.constData()) == 0;
        if (!made_) return;
        writer_ = std::thread([this, bytes = std::move(bytes)] {
            const int fd = open(fifo_.constData(), O_WRONLY);  // waits for a reader
            if (fd < 0) return;
            if (!released_) opened_ = true;
            for (qsizetype done = 0; done < bytes.size();) {
                const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
                if (n <= 0) break;
                done += n;
            }
            close(fd);
        });
    }
    ~FifoFeeder() {
        if (!made_) return;
        // Our own reader lets the writer through if nothing else opened the pipe.
        released_ = true;
        const int fd = open(fifo_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0) close(fd);
        struct stat st;
        if (stat(path_.constData(), &st) == 0 && S_ISFIFO(st.st_mode)) unlink(path_.constData());
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    bool made() const { return made_; }
    // Whether something other than the feeder itself opened the pipe so far.
    bool opened() const { return opened_; }

  private:
    QTemporaryDir own_;
    QByteArray fifo_;
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> released_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};

}  // namespace tam::test
