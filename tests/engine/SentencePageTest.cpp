#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "engine/ContinueBox.h"
#include "engine/SentencePage.h"
#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/PageFixture.h"
#include "support/TopicByFolder.h"

using namespace tam;
using namespace tam::test;

namespace {

// The Kitchen page over a sound and picture folder of our own, whose recordings have sizes
// the test chooses: 84,000 bytes unless said otherwise, so the waits are 2000 ms for a
// statement, 1500 ms for a question and 2333 ms for an answer.
class SentencesTest : public PageFixture {
  protected:
    explicit SentencesTest(bool us = false) : PageFixture(us), us_(us) {}

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (int n = 0; n < 8; ++n) {
            writeWav(QStringLiteral("Kitchen\\Kitchen2%1.wav").arg(n), 84000);
            writeWav(QStringLiteral("Kitchen\\Kitchen3%1.wav").arg(n), 84000);
        }
        writeWav(QStringLiteral("Kitchen\\Kitchen33a.wav"), 84000);
        writeWav(QStringLiteral("Kitchen\\Kitchen36a.wav"), 84000);
        // Sentence 3 only as ".jpg"; sentence 5 in neither form.
        for (int n = 0; n < 8; ++n)
            if (n != 3 && n != 5) writePicture(QStringLiteral("Kitchen\\Kitchen2%1.bmp").arg(n));
        writePicture(QStringLiteral("Kitchen\\Kitchen23.jpg"));

        const QString root = toWindowsStyle(dir_.path());
        shared().paths.SoundPath =
            root + (us_ ? QStringLiteral("\\Sounds_US\\") : QStringLiteral("\\Sounds\\"));
        shared().paths.PicturePath = root + QStringLiteral("\\Pictures\\");
        shared().run.FeedbackVariant = 1;
        open();
    }

    // A recording of `bytes` bytes in the current sound folder: a 44-byte WAV header and
    // silence (0: an empty file). Its header declares `declared` bytes of sound, or all that
    // follows it when negative; it is cut after `cutAt` bytes when that is set.
    void writeWav(const QString& name, int bytes, int declared = -1, int cutAt = -1) {
        const QString folder = us_ ? QStringLiteral("/Sounds_US/") : QStringLiteral("/Sounds/");
        QString path = dir_.path() + folder + name;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const int sound = declared >= 0 ? declared : std::max(0, bytes - 44);
        QByteArray data = QByteArray::fromHex("524946460000000057415645666d7420"
                                              "10000000010001002256000044ac0000"
                                              "020010006461746100000000");
        qToLittleEndian<quint32>(quint32(36 + sound), data.data() + 4);
        qToLittleEndian<quint32>(quint32(sound), data.data() + 40);
        data.append(QByteArray(std::max(0, bytes - 44), '\0'));
        data.truncate(cutAt >= 0 ? cutAt : bytes);
        f.write(data);
    }
    void removeWav(const QString& name) {
        const QString folder = us_ ? QStringLiteral("/Sounds_US/") : QStringLiteral("/Sounds/");
        QString path = dir_.path() + folder + name;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QFile::remove(path);
    }
    void writePicture(const QString& name, const QColor& colour = Qt::darkGreen) {
        QString path = dir_.path() + QStringLiteral("/Pictures/") + name;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QDir().mkpath(QFileInfo(path).path());
        QImage img(274, 198, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(path));
    }
    // Cuts a picture of the folder to its first half, as a copy broken off half way.
    void cutPicture(const QString& name) {
        QString path = dir_.path() + QStringLiteral("/Pictures/") + name;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }

    SentencePage& sp() { return dialogs_.sentencePage(); }
    ContinueBox& box() { return dialogs_.continueBox(); }
    void click(Control* c) { QTest::mouseClick(c->widget(), Qt::LeftButton); }
    void pick(int picture) { click(sp().SentencePicture[static_cast<size_t>(picture)]); }
    QString statementShown() { return sp().Label->caption(); }

    static QString kitchen(const char* series, int n, const char* suffix = "") {
        return QStringLiteral("Kitchen\\Kitchen") + QLatin1String(series) + QString::number(n) +
               QLatin1String(suffix) + QStringLiteral(".wav");
    }
    QString said(const QString& name) { return (us_ ? QStringLiteral("US:") : QString()) + name; }

    // From the "Sentences" button through all eight sentences to the first question.
    void presentAll() {
        page().ButtonsClick(TopicPage::ButtonSentences);
        advance(20 + 400);
        for (int n = 0; n < 8; ++n) {
            advance(2000);
            ASSERT_TRUE(sp().ComNext->enabled()) << "sentence " << n;
            click(sp().ComNext);
            if (n < 7) advance(20);
        }
    }
    int asked() { return shared().activity.QuestionOrder[size_t(shared().activity.QuestionIndex)]; }
    // The question recording for q after p in British English.
    QString questionSound(int q, int p) {
        const bool a = !us_ && ((q == 3 && p == 6) || (q == 6 && p == 3));
        return said(kitchen("3", q, a ? "a" : ""));
    }
    // Answers every question right, from its recording on; the last answer is spoken.
    void answerAllRight() {
        while (shared().activity.QuestionIndex < 8) {
            const int q = asked();
            advance(1500);
            pick(q);
            advance(800 + 2333);
        }
    }

    bool us_;
    QTemporaryDir dir_;
};

class AmericanSentencesTest : public SentencesTest {
  protected:
    AmericanSentencesTest() : SentencesTest(true) {}
};

}  // namespace

TEST_F(SentencesTest, TheButtonOpensThePageOverTheTopicPageWithTheKitchensSentences) {
    page().ButtonsClick(TopicPage::ButtonSentences);
    EXPECT_EQ(page().mode(), TopicPage::Sentences);
    EXPECT_FALSE(page().highlight().visible());
    EXPECT_TRUE(sp().visible());
    EXPECT_TRUE(sp().isModalShowing());
    EXPECT_EQ(sp().left(), page().left());
    EXPECT_EQ(sp().top(), page().top() + 375);
    EXPECT_EQ(sp().width(), 13980);
    EXPECT_EQ(sp().height(), 10110);

    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Kitchen"));
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("To fry eggs you use a frying pan."));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("To cook vegetables you use a saucepan."));
    EXPECT_EQ(t.SentenceQuestions[7], QStringLiteral("What do you use to clean the floor?"));
}

TEST_F(SentencesTest, APresentationUnlocksBackAndNextWhenEachRecordingIsOver) {
    page().ButtonsClick(TopicPage::ButtonSentences);
    advance(20);  // set-up and the first sentence
    PictureBox& picture = *sp().SentencePicture[SentencePage::kPresentationPicture];
    EXPECT_TRUE(picture.visible());
    EXPECT_EQ(picture.left(), 4920);
    EXPECT_EQ(picture.top(), 2640);
    EXPECT_FALSE(picture.picture().isNull());
    EXPECT_EQ(statementShown(), QStringLiteral(" To fry eggs you use a frying pan. "));
    EXPECT_TRUE(sp().LabelFrame->visible());
    EXPECT_EQ(sp().LabelFrame->top(), 10110 - 3900);
    EXPECT_EQ(sp().LabelFrame->left(), (13980 - sp().LabelFrame->width()) / 2);
    EXPECT_EQ(sp().LabelFrame->width(), sp().Label->width());
    EXPECT_FALSE(sp().ComNext->enabled());
    EXPECT_FALSE(sp().ComBack->enabled());

    // The first recording after 400 ms, then 2000 ms for 84,000 bytes.
    advance(399);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{kitchen("2", 0)});
    advance(1999);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(1);
    EXPECT_TRUE(sp().ComNext->enabled());
    EXPECT_FALSE(sp().ComBack->enabled());  // nothing before the first sentence
    EXPECT_EQ(sp().widget()->focusWidget(), sp().ComNext->widget());

    // Next: 20 ms to the recording, Back usable from the second sentence on.
    click(sp().ComNext);
    EXPECT_EQ(shared().sentences.SentenceIndex, 1);
    EXPECT_EQ(statementShown(), QStringLiteral(" To make toast you use a toaster. "));
    advance(20);
    EXPECT_EQ(sounds(), QStringList{kitchen("2", 1)});
    advance(2000);
    EXPECT_TRUE(sp().ComBack->enabled());

    // Back: the buttons come back after 2000 ms even though the recording's wait is longer.
    click(sp().ComBack);
    EXPECT_EQ(shared().sentences.SentenceIndex, 0);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(20);
    EXPECT_EQ(sounds(), QStringList{kitchen("2", 0)});
    advance(1979);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(1);
    EXPECT_TRUE(sp().ComNext->enabled());

    // A click on the sentence speaks it again at once.
    click(sp().Label);
    EXPECT_EQ(sounds(), QStringList{kitchen("2", 0)});
}

TEST_F(SentencesTest, TheLastNextTurnsThePageIntoTheMatchingGame) {
    presentAll();
    EXPECT_FALSE(sp().ComNext->visible());
    EXPECT_FALSE(sp().ComBack->visible());
    EXPECT_FALSE(sp().SentencePicture[SentencePage::kPresentationPicture]->visible());
    EXPECT_EQ(sp().ComStop->left(), 360);
    EXPECT_EQ(sp().ComStop->top(), 9290);

    // Eight pictures in the eight places of the layout for eight, each place once.
    const std::set<std::pair<int, int>> places = {{375, 90},    {4920, 90},   {9465, 90},
                                                  {375, 3090},  {9465, 3090}, {375, 6090},
                                                  {4920, 6090}, {9465, 6090}};
    std::set<std::pair<int, int>> used;
    for (int i = 0; i < 8; ++i) {
        PictureBox& p = *sp().SentencePicture[static_cast<size_t>(i)];
        EXPECT_TRUE(p.visible());
        used.insert({p.left(), p.top()});
    }
    EXPECT_EQ(used, places);
    std::set<int> order(shared().activity.QuestionOrder.begin(),
                        shared().activity.QuestionOrder.begin() + 8);
    EXPECT_EQ(order, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // The first question, shown in the middle gap and spoken at once.
    const int q = asked();
    EXPECT_EQ(sounds().last(), questionSound(q, -1));
    EXPECT_EQ(sp().Label->caption(), QStringLiteral(" ") +
                                         shared().sentences.SentenceQuestions[size_t(q)] +
                                         QStringLiteral(" "));
    EXPECT_EQ(sp().LabelFrame->top(), 10110 - 5700);
    EXPECT_EQ(sp().LabelFrame->left(), (13980 - sp().LabelFrame->width()) / 2 - 30);
}

TEST_F(SentencesTest, AWholeMatchingGameWithWrongThenRightPicks) {
    presentAll();
    sounds();
    int previous = -1;
    for (int i = 0; i < 8; ++i) {
        const int q = asked();
        const int wrong = (q + 1) % 8;
        // The pictures stay closed while the question's recording plays (1500 ms).
        advance(1499);
        pick(q);
        EXPECT_TRUE(sounds().isEmpty());
        advance(1);
        pick(wrong);
        EXPECT_FALSE(sp().LabelFrame->visible());
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
        // The asked sentence's statement 800 ms later, then the same question again.
        advance(800);
        EXPECT_EQ(sounds(), QStringList{kitchen("2", q)});
        advance(2332);
        EXPECT_TRUE(sounds().isEmpty());
        advance(1);
        EXPECT_EQ(sounds(), QStringList{questionSound(q, q)});
        EXPECT_EQ(asked(), q);
        EXPECT_TRUE(sp().LabelFrame->visible());

        advance(1500);
        pick(q);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen002.wav")});
        advance(800);
        EXPECT_EQ(sounds(), QStringList{kitchen("2", q)});
        advance(2333);
        previous = q;
        if (i < 7) {
            EXPECT_EQ(sounds(), QStringList{questionSound(asked(), previous)});
        }
    }
    // Done: the fanfare, the topic's sentences marked, "Play again?" 3600 ms later.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("success.wav")});
    EXPECT_TRUE(shared().progress.SentencesDone[2]);
    advance(3599);
    EXPECT_FALSE(box().visible());
    advance(1);
    ASSERT_TRUE(box().visible());
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("Play again?"));
    EXPECT_EQ(box().Label1->toolTip(), QStringLiteral("Again?"));
    EXPECT_EQ(box().left(), sp().left() + (13980 - 3495) / 2);
    EXPECT_EQ(box().top(), sp().top() + 3360);
}

TEST_F(SentencesTest, PlayAgainYesStartsAFreshGameAndNoClosesThePage) {
    presentAll();
    answerAllRight();
    advance(3600);
    ASSERT_TRUE(box().visible());
    sounds();

    click(box().CommandYes);
    EXPECT_EQ(shared().run.DialogResult, -1);
    EXPECT_FALSE(box().visible());
    advance(99);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    // All questions again from the first, the presentation not repeated.
    EXPECT_EQ(shared().activity.QuestionIndex, 0);
    EXPECT_EQ(sounds(), QStringList{questionSound(asked(), -1)});
    EXPECT_FALSE(sp().ComNext->visible());
    EXPECT_TRUE(shared().progress.SentencesDone[2]);

    answerAllRight();
    advance(3600);
    ASSERT_TRUE(box().visible());
    click(box().CommandNo);
    EXPECT_EQ(shared().run.DialogResult, 0);
    EXPECT_FALSE(sp().visible());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    sounds();
    advance(20000);
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(SentencesTest, StopLeavesNothingPendingAndAFreshStartWaitsForTheQuestion) {
    presentAll();
    advance(1500);  // the pictures are open
    EXPECT_TRUE(sp().ClicksAllowed);
    click(sp().ComStop);
    EXPECT_FALSE(sp().visible());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_TRUE(sp().SentencePicture[SentencePage::kPresentationPicture]->picture().isNull());
    sounds();
    advance(20000);
    EXPECT_TRUE(sounds().isEmpty());

    // A new session starts from the first sentence; its first question keeps the pictures
    // closed until its recording has played.
    presentAll();
    EXPECT_EQ(sounds().first(), kitchen("2", 0));
    const int q = asked();
    pick(q);
    advance(1499);
    pick(q);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    pick(q);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen002.wav")});
}

TEST_F(SentencesTest, StopRightAfterPlayAgainCancelsTheNewGame) {
    presentAll();
    answerAllRight();
    advance(3600);
    click(box().CommandYes);
    click(sp().ComStop);
    sounds();
    advance(20000);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(sp().visible());
}

TEST_F(SentencesTest, BackAndNextEachWaitForTheirOwnRecording) {
    // Sentences 0 and 1 are short (1000 ms), 2 is long (2000 ms).
    writeWav(kitchen("2", 0), 42000);
    writeWav(kitchen("2", 1), 42000);
    page().ButtonsClick(TopicPage::ButtonSentences);
    advance(20 + 400 + 1000);
    click(sp().ComNext);
    advance(20 + 1000);
    click(sp().ComNext);
    advance(20 + 2000);
    ASSERT_EQ(shared().sentences.SentenceIndex, 2);

    // Back to a short sentence unlocks after its recording, before Back's 2000 ms; the
    // Next that follows waits for its own recording, not for what is left of Back's time.
    click(sp().ComBack);
    advance(1100);
    ASSERT_TRUE(sp().ComNext->enabled());
    click(sp().ComNext);
    advance(1000);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(1020);
    EXPECT_TRUE(sp().ComNext->enabled());

    // Back twice in a row: the second Back is not unlocked by the first one's 2000 ms.
    click(sp().ComBack);
    advance(1100);
    ASSERT_TRUE(sp().ComBack->enabled());
    click(sp().ComBack);
    EXPECT_EQ(shared().sentences.SentenceIndex, 0);
    advance(1019);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(1);
    EXPECT_TRUE(sp().ComNext->enabled());
    EXPECT_FALSE(sp().ComBack->enabled());
}

TEST_F(SentencesTest, AMissingOrEmptyRecordingWaitsAShortFloorInsteadOfNothing) {
    removeWav(kitchen("2", 0));
    page().ButtonsClick(TopicPage::ButtonSentences);
    advance(20 + 400);
    advance(SentencePage::kFloorWait - 1);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(1);
    EXPECT_TRUE(sp().ComNext->enabled());

    EXPECT_EQ(sp().recordingWait(kitchen("2", 1), 42), 2000);
    EXPECT_EQ(sp().recordingWait(kitchen("3", 1), 56), 1500);
    EXPECT_EQ(sp().recordingWait(kitchen("2", 1), 36), 2333);
    writeWav(kitchen("3", 4), 0);
    EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 56), SentencePage::kFloorWait);
    writeWav(kitchen("3", 4), 44);  // a header without samples
    EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 56), SentencePage::kFloorWait);
}

// A recording that is there but broken (cut to its header, or shorter than its header says)
// is as missing: the floor, not a wait from its few bytes.
TEST_F(SentencesTest, ABrokenRecordingWaitsTheFloorAsAMissingOneDoes) {
    const struct {
        const char* what;
        int bytes, declared, cutAt;
    } cases[] = {
        {"cut to its header", 84000, -1, 44},
        {"cut after a few samples", 84000, -1, 60},
        {"its sound cut to half", 84000, -1, 42000},
        {"a header declaring more than the file holds", 84000, 100000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeWav(kitchen("3", 4), c.bytes, c.declared, c.cutAt);
        EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 42), SentencePage::kFloorWait);
        EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 56), SentencePage::kFloorWait);
        EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 36), SentencePage::kFloorWait);
    }

    // The first statement cut to a 60-byte header: "Next" comes after the floor.
    writeWav(kitchen("2", 0), 84000, -1, 60);
    page().ButtonsClick(TopicPage::ButtonSentences);
    advance(20 + 400);
    advance(SentencePage::kFloorWait - 1);
    EXPECT_FALSE(sp().ComNext->enabled());
    advance(1);
    EXPECT_TRUE(sp().ComNext->enabled());
}

// The waits follow the file's size only as far as any real recording could last; a file
// the player refuses (far above any real one) waits as a missing one does.
TEST_F(SentencesTest, AWaitFromAHugeFileIsBoundedAndNeverWrapsAround) {
    const qint64 kMB = 1024 * 1024;
    const struct {
        const char* what;
        qint64 bytes;
        int statement, question, answer;  // size / 42, / 56, / 36, bounded
    } cases[] = {
        {"a real recording", 84000, 2000, 1500, 2333},
        {"a 1 MB recording", kMB, 20000, 18725, 20000},
        {"a 40 MB recording", 40 * kMB, 20000, 20000, 20000},
        {"a 60 MB file", 60 * kMB, SentencePage::kFloorWait, SentencePage::kFloorWait,
         SentencePage::kFloorWait},
        {"a 200 GB file", 200 * 1024 * kMB, SentencePage::kFloorWait, SentencePage::kFloorWait,
         SentencePage::kFloorWait},
    };
    QString path = dir_.path() + QStringLiteral("/Sounds/") + kitchen("3", 4);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeWav(kitchen("3", 4), 84000);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (!f.resize(c.bytes)) continue;  // a file system without room for so large a file
        f.close();
        EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 42), c.statement);
        EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 56), c.question);
        EXPECT_EQ(sp().recordingWait(kitchen("3", 4), 36), c.answer);
    }
    EXPECT_EQ(SentencePage::kLongestWait, 20000);
}

TEST_F(SentencesTest, APictureMissingInBothFormsLeavesAFramedSlotThatCanStillBePicked) {
    presentAll();
    PictureBox& missing = *sp().SentencePicture[5];
    PictureBox& jpg = *sp().SentencePicture[3];
    EXPECT_TRUE(missing.visible());
    EXPECT_TRUE(missing.picture().isNull());
    EXPECT_TRUE(missing.border());
    EXPECT_FALSE(jpg.picture().isNull());
    EXPECT_FALSE(jpg.border());

    sounds();
    while (asked() != 5) {
        const int q = asked();
        advance(1500);
        pick(q);
        advance(800 + 2333);
    }
    sounds();
    advance(1500);
    pick(5);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen002.wav")});
}

// A ".bmp" cut short cannot be loaded whole: its ".jpg" is shown instead, and without one the
// slot is framed and empty as for a missing picture, never half a picture.
TEST_F(SentencesTest, ACutBmpIsTakenFromItsJpgOrLeftAsAMissingPicture) {
    cutPicture(QStringLiteral("Kitchen\\Kitchen20.bmp"));
    writePicture(QStringLiteral("Kitchen\\Kitchen20.jpg"), Qt::red);
    cutPicture(QStringLiteral("Kitchen\\Kitchen21.bmp"));
    presentAll();
    const PictureBox& fromJpg = *sp().SentencePicture[0];
    ASSERT_FALSE(fromJpg.picture().isNull());
    for (const QPoint p : {QPoint(2, 2), QPoint(137, 99), QPoint(270, 195)}) {
        const QColor c = fromJpg.picture().toImage().pixelColor(p);
        EXPECT_GT(c.red(), 200) << p.x() << "," << p.y();
        EXPECT_LT(c.green(), 60) << p.x() << "," << p.y();
    }
    const PictureBox& none = *sp().SentencePicture[1];
    EXPECT_TRUE(none.picture().isNull());
    EXPECT_TRUE(none.border());
}

TEST_F(AmericanSentencesTest, AmericanTextsRecordingsAndTheFeedbackVariant) {
    shared().run.FeedbackVariant = 2;
    page().ButtonsClick(TopicPage::ButtonSentences);
    advance(20);
    EXPECT_EQ(statementShown(), QStringLiteral(" To fry eggs you use a skillet. "));
    EXPECT_EQ(shared().sentences.SentenceStatements[5],
              QStringLiteral("To cook vegetables you use a cooking pot."));
    advance(400);
    EXPECT_EQ(sounds(), QStringList{said(kitchen("2", 0))});
    click(sp().ComStop);

    // Kitchen's own variant (1) keeps the British right and wrong sounds.
    for (int variant : {2, 1}) {
        shared().run.FeedbackVariant = variant;
        presentAll();
        sounds();
        const int q = asked();
        advance(1500);
        pick((q + 1) % 8);
        EXPECT_EQ(sounds(), QStringList{said(variant == 2 ? QStringLiteral("gen001a.wav")
                                                          : QStringLiteral("gen001.wav"))});
        advance(800 + 2333 + 1500);
        pick(q);
        EXPECT_EQ(sounds().last(), said(variant == 2 ? QStringLiteral("gen002a.wav")
                                                     : QStringLiteral("gen002.wav")));
        click(sp().ComStop);
    }
}

// The equivalent pictures, on a topic that has them: Europe's picture 1 answers question 5.
TEST_F(SentencesTest, AnEquivalentPictureCountsAsRightAndTheGameGoesOn) {
    SentenceTable& t = shared().sentences;
    t.TopicFolder = QStringLiteral("Europe");
    sp().setTopic(topicByFolder(t.TopicFolder));
    t.SentenceCount = 6;
    for (int n = 0; n < 6; ++n) {
        t.SentenceStatements[size_t(n)] = QStringLiteral("Statement %1.").arg(n);
        t.SentenceQuestions[size_t(n)] = QStringLiteral("Question %1?").arg(n);
    }
    sp().Timer1->start();
    sp().showModal({});
    advance(20 + 400);
    for (int n = 0; n < 6; ++n) {
        advance(SentencePage::kFloorWait);
        click(sp().ComNext);
        if (n < 5) advance(20);
    }
    // Six pictures in the layout for six.
    EXPECT_EQ(sp().LabelFrame->top(), 10110 - 1620);
    sounds();
    bool sawFive = false;
    while (shared().activity.QuestionIndex < 6) {
        const int q = asked();
        advance(SentencePage::kFloorWait);
        sounds();
        const int index = shared().activity.QuestionIndex;
        pick(q == 5 ? 1 : q);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen002.wav")});
        advance(800);
        if (q == 5) {
            sawFive = true;
            EXPECT_EQ(sounds(), QStringList{QStringLiteral("Europe\\Europe25b.wav")});
            EXPECT_EQ(shared().activity.QuestionIndex, index + 1);
        } else {
            sounds();
        }
        advance(SentencePage::kFloorWait);
    }
    EXPECT_TRUE(sawFive);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("success.wav")});
}
