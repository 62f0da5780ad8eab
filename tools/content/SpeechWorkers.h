#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <vector>

namespace tam::content {

// Helper processes that each answer one request line with one reply line, for speech engines
// that take longer to start than to say a text: each worker starts once and then serves
// request after request. A thread that asks takes an idle worker, or starts one, so that as
// many run side by side as threads ask at once.
class WorkerPool {
  public:
    // `command`: the program and its arguments; `timeoutMs`: how long one answer may take.
    explicit WorkerPool(QStringList command, int timeoutMs = 60000);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Sends `request` (one line, without its line break) and gives the reply line in `reply`;
    // returns why there is none, or empty. A worker that fails to answer is ended.
    QString ask(const QByteArray& request, QByteArray* reply);
    int workersStarted() const;

  private:
    struct Worker {
        pid_t pid = 0;
        int requests = -1;  // its standard input
        int replies = -1;   // its standard output
    };
    QString start(Worker& worker);
    static void stop(Worker& worker, bool kill);

    QStringList command_;
    int timeoutMs_;
    mutable QMutex mutex_;
    std::vector<Worker> idle_;
    int started_ = 0;
};

// Runs a program to its end (at most `timeoutMs`); returns why it failed, or empty. Its
// standard output goes into `output` when given.
QString runProgram(const QString& program, const QStringList& args, QByteArray* output = nullptr,
                   int timeoutMs = 60000);

// Converts a speech engine's raw recording to the content format with sox, trimming the
// silence at both ends (below `threshold`, e.g. "0.3%"), then fading out over `fadeOutSeconds`
// and keeping a few milliseconds of silence at each end so that nothing is clipped.
QString trimIntoContentFormat(const QString& in, const QString& out, const QString& threshold,
                              double fadeOutSeconds);

}  // namespace tam::content
