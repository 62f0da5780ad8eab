#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <atomic>
#include <optional>
#include <thread>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "shell/SettingsFile.h"

using tam::Settings;

namespace {

Settings startValues() {
    Settings s;
    s.HelpLanguage = -1;
    s.ChristianWords = true;
    s.USEnglish = false;
    return s;
}

// The file is closed, and so flushed, when f goes out of scope; a caller can open the returned
// path at once and find all the bytes.
QString writeRaw(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.path() + QStringLiteral("/wintmb.dat");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

}  // namespace

// A number that is not negative gets a blank where the minus sign would stand, and a blank follows
// in both cases: 30 becomes " 30 ", -1 becomes "-1 ".
TEST(SettingsFile, NumbersAreWrittenAsAPrintStatementWritesThem) {
    EXPECT_EQ(tam::printNumber(0), QStringLiteral(" 0 "));
    EXPECT_EQ(tam::printNumber(-1), QStringLiteral("-1 "));
    EXPECT_EQ(tam::printNumber(3), QStringLiteral(" 3 "));
    EXPECT_EQ(tam::printNumber(30), QStringLiteral(" 30 "));
}

TEST(SettingsFile, WritesThreeCrLfLinesByteForByteAndReadsThemBack) {
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the write succeeds only if the writer creates it.
    const QString path = dir.path() + QStringLiteral("/sub/wintmb.dat");
    Settings s;
    s.HelpLanguage = 2;
    s.ChristianWords = false;
    s.USEnglish = true;
    ASSERT_TRUE(tam::writeSettingsFile(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The order is HelpLanguage, ChristianWords, USEnglish, with true written as -1 and false as
    // 0. Here 2, false, true gives " 2 ", " 0 ", "-1 ".
    EXPECT_EQ(f.readAll(), QByteArray(" 2 \r\n 0 \r\n-1 \r\n"));

    // All three start values differ from the saved ones, so each match below must have come from
    // the file.
    Settings back = startValues();
    ASSERT_TRUE(tam::readSettingsFile(path, back));
    EXPECT_EQ(back.HelpLanguage, 2);
    EXPECT_FALSE(back.ChristianWords);
    EXPECT_TRUE(back.USEnglish);
}

TEST(SettingsFile, NoFileIsAFirstStart) {
    QTemporaryDir dir;
    Settings s = startValues();
    // False means that there is no file to read. An empty or garbled file still returns true, as
    // the table test below requires.
    EXPECT_FALSE(tam::readSettingsFile(dir.path() + QStringLiteral("/wintmb.dat"), s));
}

struct HandEdited {
    const char* what;
    // A QByteArray keeps its length, so the bytes may include a zero, as the binary case does.
    QByteArray bytes;
    int help;
    bool christian;
    bool us;
};

TEST(SettingsFile, HandEditedFilesLeaveEachBadFieldAtItsStartValue) {
    const QByteArray junk = QByteArray::fromHex("00ff13a7fe0d0a00bb");
    // This is 1,048,576 digits without a line end, far beyond the range of an int, so the field
    // must keep its start value.
    const QByteArray huge(1 << 20, '7');
    // Each line is judged alone: a language must lie in -1 to 4 among the values tried, a Boolean
    // must be 0 or -1. So " 1 " three times sets the language to 1 but leaves the Booleans at true
    // and false.
    const HandEdited cases[] = {
        {"the three lines -1, 0, -1", "-1 \r\n 0 \r\n-1 \r\n", -1, false, true},
        {"two lines keep British", " 3 \r\n 0 \r\n", 3, false, false},
        {"empty file", "", -1, true, false},
        {"garbage words", "French\r\nyes\r\nUSA\r\n", -1, true, false},
        {"blanks only", "   \r\n \r\n\r\n", -1, true, false},
        {"1 is no Boolean", " 1 \r\n 1 \r\n 1 \r\n", 1, true, false},
        {"7 is no language", " 7 \r\n-1 \r\n 0 \r\n", -1, true, false},
        {"unix line ends, no blanks", "4\n0\n-1\n", 4, false, true},
        {"binary junk", junk, -1, true, false},
        {"a 1 MB line", huge, -1, true, false},
        {"bad middle line does not stop the next", " 2 \r\nxx\r\n-1 \r\n", 2, true, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        Settings s = startValues();
        ASSERT_TRUE(tam::readSettingsFile(writeRaw(dir, c.bytes), s)) << c.what;
        EXPECT_EQ(s.HelpLanguage, c.help) << c.what;
        EXPECT_EQ(s.ChristianWords, c.christian) << c.what;
        EXPECT_EQ(s.USEnglish, c.us) << c.what;
    }
}

TEST(SettingsFile, AnUnwritableFolderChangesNothingAndKeepsTheOldFile) {
    if (geteuid() == 0) {
        // root writes everywhere: stand in with a path whose parent is a file.
        QTemporaryDir dir;
        const QString blocker = writeRaw(dir, "x");
        EXPECT_FALSE(tam::writeSettingsFile(blocker + QStringLiteral("/wintmb.dat"), startValues()));
        return;
    }
    QTemporaryDir dir;
    const QString path = writeRaw(dir, " 1 \r\n-1 \r\n 0 \r\n");
    // Write permission is taken from the folder, not from the file. A writer that opened the old
    // file in place would still succeed here; one that needs a new file beside it cannot.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Settings s;
    s.HelpLanguage = 4;
    EXPECT_FALSE(tam::writeSettingsFile(path, s));
    // Permission is given back before dir is destroyed, or the temporary folder could not be
    // emptied and removed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray(" 1 \r\n-1 \r\n 0 \r\n"));
}

TEST(SettingsFile, ARewriteReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "an old and rather longer text that must go entirely\r\n");
    Settings s = startValues();
    ASSERT_TRUE(tam::writeSettingsFile(path, s));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    // The new text is only 15 bytes, so writing over the longer old one without dropping its tail
    // would show here.
    EXPECT_EQ(f.readAll(), QByteArray("-1 \r\n-1 \r\n 0 \r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("wintmb.dat")});
}

// A rewrite killed half way may leave its temporary beside the file; the next write removes
// such leftovers, but not a temporary that a write still running may own, nor other files.
TEST(SettingsFile, TheNextWriteRemovesTemporariesThatAKilledRewriteLeft) {
    QTemporaryDir dir;
    const auto make = [&](const QString& name, int ageSeconds) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 4 \r\n");
        f.flush();  // before the time is set, or the last write sets it
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                  QFileDevice::FileModificationTime));
    };
    // The two old leftovers, 3600 and 120 seconds of age, must go, while the one of age 0 stays.
    // The last two are old enough as well, but ".bak" lacks the six-character ending and
    // "other.dat" belongs to a different file.
    make(QStringLiteral("wintmb.dat.AbCdEf"), 3600);
    make(QStringLiteral("wintmb.dat.zYxWvU"), 120);
    make(QStringLiteral("wintmb.dat.GhIjKl"), 0);  // a write in progress elsewhere
    make(QStringLiteral("wintmb.dat.bak"), 3600);
    make(QStringLiteral("other.dat.AbCdEf"), 3600);
    ASSERT_TRUE(tam::writeSettingsFile(dir.filePath(QStringLiteral("wintmb.dat")), startValues()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("other.dat.AbCdEf"), QStringLiteral("wintmb.dat"),
                           QStringLiteral("wintmb.dat.GhIjKl"), QStringLiteral("wintmb.dat.bak")}));
}

namespace {

// While it lives, the kernel refuses every byte written to a file by this process: its
// file-size limit is nothing, and SIGXFSZ is ignored so the refusal comes back as an error.
class NoRoomForBytes {
  public:
    NoRoomForBytes() {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit none = old_;
        none.rlim_cur = 0;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        active_ = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~NoRoomForBytes() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    bool active() const { return active_; }

  private:
    rlimit old_{};
    void (*handler_)(int) = SIG_DFL;
    bool active_ = false;
};

// A real 64 KiB tmpfs over `dir`, holding `path` with `old` and filled to its last block.
// It is mounted in a mount namespace of the calling thread, so nothing else sees it; only
// where the test may mount (as root), else inactive.
class FullTmpfs {
  public:
    FullTmpfs(const QString& dir, const QString& path, const QByteArray& old) : dir_(dir) {
        const QByteArray at = QFile::encodeName(dir);
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k") != 0)
            return;
        mounted_ = true;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(old) != old.size() || !f.flush()) return;
        QFile filler(dir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        full_ = true;
    }
    ~FullTmpfs() {
        if (mounted_) umount2(QFile::encodeName(dir_).constData(), MNT_DETACH);
    }
    bool active() const { return full_; }

  private:
    QString dir_;
    bool mounted_ = false, full_ = false;
};

}  // namespace

// A full disk: the new text cannot be written. The old file stays whole (the next start
// reads it, with no first-start box) and the caller hears of the failure.
TEST(SettingsFile, ARefusedWriteKeepsTheOldFileWholeAndFails) {
    const QByteArray old(" 1 \r\n 0 \r\n-1 \r\n");
    Settings changed;
    changed.HelpLanguage = 3;
    changed.ChristianWords = true;
    changed.USEnglish = false;
    std::atomic<int> tried = 0;
    const auto attempt = [&](bool onTmpfs) {
        const char* what = onTmpfs ? "a full tmpfs" : "no room for a byte";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wintmb.dat"));
        std::optional<FullTmpfs> tmpfs;
        std::optional<NoRoomForBytes> limit;
        if (onTmpfs) {
            tmpfs.emplace(dir.path(), path, old);
            if (!tmpfs->active()) return;  // the test may not mount here
        } else {
            writeRaw(dir, old);
            limit.emplace();
            ASSERT_TRUE(limit->active());
        }
        const bool wrote = tam::writeSettingsFile(path, changed);
        limit.reset();
        ++tried;
        EXPECT_FALSE(wrote) << what;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << what;
        EXPECT_EQ(f.readAll(), old) << what;
        Settings next;
        ASSERT_TRUE(tam::readSettingsFile(path, next)) << what;
        EXPECT_EQ(next.HelpLanguage, 1) << what;
        EXPECT_FALSE(next.ChristianWords) << what;
        EXPECT_TRUE(next.USEnglish) << what;
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("wintmb.dat*")},
                                             QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("wintmb.dat")})
            << what << ": the temporary goes";
    };
    attempt(false);
    // On a thread of its own, whose mount namespace (and the tmpfs in it) ends with it.
    std::thread(attempt, true).join();
    EXPECT_GE(tried, 1);
}
