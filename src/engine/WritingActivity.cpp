/*
 * Runs a writing game as a chain of steps: the words are drawn, each is put into the topic's
 * writing box and shown modally, and the continuation of that show asks the next word or opens the
 * score box. Nothing here waits in a loop; a step ends when it shows a window and the next begins
 * when that window has gone. Score, place and order of words live in the shared activity state,
 * and how a word is split, masked and marked is left to the page's rules.
 */
#include "engine/WritingActivity.h"

#include "engine/ActivityDialogs.h"
#include "engine/ItemPool.h"
#include "engine/TopicPage.h"
#include "engine/WriterBox.h"
#include "engine/WriterForm.h"

namespace tam {

namespace {

// The American recording of a lead sound: "a" before ".wav".
QString americanSound(const QString& name) {
    // The test is case-sensitive: "cat.wav" becomes "cata.wav", any other ending comes back
    // unchanged.
    return name.endsWith(QLatin1String(".wav"))
               ? name.left(name.size() - 4) + QStringLiteral("a.wav")
               : name;
}

}  // namespace

WritingActivity::WritingActivity(TopicPage& page) : page_(page) {}

// The flag goes down first: hiding a box below can run the continuation it still holds, which must
// then do nothing.
WritingActivity::~WritingActivity() {
    *alive_ = false;
    ActivityDialogs& d = page_.context().dialogs;
    for (const char* name : {"Writer", "Writer2"}) {
        auto* b = static_cast<WriterBox*>(d.existing(QLatin1String(name)));
        // A box that answers to another board, or to none, is not this game's and keeps its
        // pointers.
        if (!b || b->signBoard() != this) continue;
        b->setSignBoard(nullptr);
        b->setPage(nullptr);
        // A page that goes while its word is asked takes its box with it.
        if (b->isModalShowing()) b->hide();
    }
}

// Holds the flag weakly, so the step is skipped both while the destructor runs and after it,
// without touching this object.
template <class F>
auto WritingActivity::whileAlive(F step) {
    return [alive = std::weak_ptr<bool>(alive_), step] {
        if (auto a = alive.lock(); a && *a) step();
    };
}

WriterBox& WritingActivity::box() const {
    ActivityDialogs& d = page_.context().dialogs;
    return page_.definition().WriterLayout == WriterLayout::Wide ? d.writer2() : d.writer();
}

void WritingActivity::TimerFlashTimer() {
    const ActivityState& a = page_.shared().activity;
    if (a.QuestionIndex > 9) return;
    page_.toggleMarker(page_.askedItem());
}

void WritingActivity::start() {
    ActivityState& a = page_.shared().activity;
    Platform& platform = page_.context().platform;
    // The Quiz blinks its markers with the same timer: take it over for this game.
    page_.TimerFlash->setHandler([this] { TimerFlashTimer(); });
    a.ActivityScore = 0;
    a.HintCount = 0;
    box().Command1->setEnabled(true);
    platform.random->reseed();

    const std::vector<int> order =
        drawGame(page_.rules().writingPool(page_), kWords, *platform.random, &page_.WritingUsed);
    // Grown but never shrunk: after a draw of 10, a draw of 7 leaves old entries at 7 to 9, so
    // words_ tells where the game ends.
    if (a.QuestionOrder.size() < order.size()) a.QuestionOrder.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) a.QuestionOrder[i] = order[i];
    words_ = static_cast<int>(order.size());
    if (words_ == 0) {
        showScore();
        return;
    }
    ask(0);
}

void WritingActivity::ask(int index) {
    ActivityState& a = page_.shared().activity;
    const TopicDefinition& d = page_.definition();
    const Settings& s = page_.settings();
    TopicRules& rules = page_.rules();
    // Comes before askedItem(), which takes no argument and must find the new index in the shared
    // state.
    a.QuestionIndex = index;
    const int item = page_.askedItem();

    a.AttemptCount = 0;
    page_.WordList(item);
    if (rules.writingMarker(page_, item)) {
        page_.TimerFlash->start();
        page_.showMarker(item, true);
    }

    QString word;
    rules.writingSplit(page_, item, page_.WritingPrefix, word);
    a.WritingWord = word;

    const LeadPhrase& lead = d.leadPhrase(item, s.USEnglish);
    page_.PlaySound(s.USEnglish && lead.americanRecording ? americanSound(lead.sound) : lead.sound);

    WriterBox& b = box();
    b.setLead(lead.phrase + page_.WritingPrefix, d.WriterAnswerGap);
    QString mask;
    int caret = 0;
    rules.writingMask(page_, item, word, mask, caret);
    b.setAnswer(word, mask, caret);
    b.Command1->setCaption(QStringLiteral("Help me"));
    b.setSignBoard(this);
    b.setPage(&d);

    // Preset so that a box closed without a choice counts as closed by itself; wordReturned() then
    // goes on, since kEnd alone stops the game.
    page_.shared().run.DialogResult = WriterBox::kClosedByItself;
    a.WriterSoundPrefix =
        d.Folder + QLatin1Char('\\') + d.SoundStem + QLatin1Char(d.WritingWordSeries);
    a.WordHintCount = 0;
    rules.writingWord(page_, item);

    b.setTop(page_.dialogTop(ActivityDialog::Writer, item));
    b.setLeft(page_.dialogLeft(ActivityDialog::Writer, item, b.width()));
    b.Text1->setFocus();
    b.showModal(whileAlive([this] { wordReturned(); }));
}

void WritingActivity::wordReturned() {
    Shared& sh = page_.shared();
    const ActivityState& a = sh.activity;
    // Updated after each word, so a game ended early still counts.
    int& best = sh.progress.BestWritingScore[static_cast<size_t>(sh.run.CurrentTopic)];
    if (a.ActivityScore > best) best = a.ActivityScore;

    // The blink may stop in either half, so the marker is hidden as well.
    page_.TimerFlash->stop();
    page_.showMarker(page_.askedItem(), false);
    page_.rules().writingWordDone(page_, page_.askedItem());
    if (sh.run.DialogResult == WriterBox::kEnd) {
        page_.PageMode = TopicPage::Idle;
        page_.Shape3->hide();
        page_.rules().endPressed(page_);
        page_.rules().writingEnded(page_);
        return;
    }
    if (a.QuestionIndex + 1 < words_)
        ask(a.QuestionIndex + 1);
    else
        showScore();
}

void WritingActivity::showScore() {
    const ActivityState& a = page_.shared().activity;
    WriterForm& f = page_.context().dialogs.writerForm();
    f.Label1->setCaption(QStringLiteral("You scored ") + QString::number(a.ActivityScore) +
                         QStringLiteral(" out of 30."));
    f.ComOK->show();
    f.Timer1->start();
    f.setTop(page_.dialogTop(ActivityDialog::WriterForm, page_.askedItem()));
    f.setLeft(page_.dialogLeft(ActivityDialog::WriterForm, page_.askedItem(), f.width()));
    f.showModal(whileAlive([this] { scoreReturned(); }));
}

void WritingActivity::scoreReturned() {
    page_.PageMode = TopicPage::Idle;
    page_.Shape3->hide();
    page_.rules().writingEnded(page_);
    // The page is idle again by now, so another game starts through the same button as the first.
    if (page_.shared().run.DialogResult != WriterForm::kEnd)
        page_.ButtonsClick(TopicPage::ButtonWriting);
}

void WritingActivity::showSign(int item) {
    page_.rules().showWritingSign(page_, item);
}

}  // namespace tam
