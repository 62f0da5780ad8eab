/*
 * Gives the standard behaviour of a topic page: which word an item has, what a click counts as,
 * what is spoken, which answers are right and where the activity dialogs stand. The methods hold
 * no state; they work each answer out afresh from the page's definition and settings, so a changed
 * setting counts from the next call. Several go back through the page, whose wordOf calls the
 * rules' own word, so a topic that overrides word also changes its prompts and its writing words.
 */
#include "engine/TopicRules.h"

#include "engine/AnswerField.h"
#include "engine/FileNames.h"
#include "engine/TopicPage.h"

namespace tam {

namespace {
// A recording of an item's word, in its variant where the item has one for the settings.
QString said(const TopicPage& page, int hotSpotOrItem, const QString& name) {
    const Settings& s = page.settings();
    return names::ItemRecording(page.definition(), hotSpotOrItem, name, s.USEnglish,
                                s.ChristianWords);
}
}  // namespace

std::optional<QString> TopicRules::word(const TopicPage& page, int index) const {
    return page.standardWord(index);
}

// The list is read in order, and the first entry that fits the hot spot and the settings and
// carries an ignoring or remapping action decides. A fitting entry with another action does not
// end the search, so a later one can still silence or remap the click.
int TopicRules::click(const TopicPage& page, int hotSpot) const {
    const TopicDefinition& d = page.definition();
    const Settings& s = page.settings();
    for (const SilentHotSpot& sh : d.SilentHotSpots) {
        if (sh.hotSpot != hotSpot || !sh.when.holds(s.USEnglish, s.ChristianWords)) continue;
        if (sh.action == SilentHotSpot::Action::Ignore ||
            sh.action == SilentHotSpot::Action::NoWordAndIgnore)
            return -1;
        if (sh.action == SilentHotSpot::Action::Remap) return sh.remapTo;
    }
    return hotSpot;
}

int TopicRules::wordSoundDelay(const TopicPage& page) const {
    // A word whose label is up already is said at once; otherwise the label comes with it.
    const bool hovering = !page.definition().HoverDisplay.none;
    // Pages without a hover label also get the short 20 ms, as there is no label to wait for.
    return hovering && !page.wordLabel().visible() ? 200 : 20;
}

QString TopicRules::prompt(const TopicPage& page, int item) const {
    const TopicDefinition& d = page.definition();
    QString word = page.wordOf(item).value_or(QString());
    // A prompt word of the item's own replaces the page's word altogether. Its American form is
    // used only when it is filled in, so an entry needs just one word if both spellings agree.
    if (auto own = d.PromptWords.find(item); own != d.PromptWords.end()) {
        const ItemWord& w = own->second;
        word = page.settings().USEnglish && !w.american.isEmpty() ? w.american : w.word;
    }
    return d.findPromptPrefix(item) + word + d.FindPromptSuffix;
}

QString TopicRules::promptSound(const TopicPage& page, int item) const {
    const TopicDefinition& d = page.definition();
    if (d.PromptStyle == PromptStyle::TwoStepPrompt) return QStringLiteral("gen004.wav");
    return said(page, item, names::PromptSound(d, item));
}

namespace {

bool hintedGroup(const TopicDefinition& d, int asked, int clicked) {
    return d.ItemGroups.otherGroupClick == ItemGroups::OtherGroupClick::Hinted &&
           d.inOtherGroup(asked, clicked);
}

}  // namespace

QString TopicRules::wrongSound(const TopicPage& page, int asked, int clicked) const {
    const TopicDefinition& d = page.definition();
    if (hintedGroup(d, asked, clicked))
        return names::TopicSound(d, d.ItemGroups.firstHint + d.ItemGroups.groupOf(asked));
    return d.WrongSound;
}

QString TopicRules::sayClicked(const TopicPage& page, int asked, int clicked) const {
    const TopicDefinition& d = page.definition();
    if (d.SayClicked.delay <= 0) return QString();
    // The group's hint is all that is said.
    if (hintedGroup(d, asked, clicked)) return QString();
    // Series '4' is recorded by item, so the clicked hot spot is first turned into its item, and
    // one that belongs to no item stays silent. Other series are looked up by the hot spot's own
    // index.
    if (d.SayClicked.series == '4') {
        const int item = d.itemOf(clicked);
        return item < 0 ? QString() : said(page, item, names::AnswerWordSound(d, item));
    }
    return said(page, clicked, names::WordSound(d, clicked));
}

// The two tables run in opposite directions: AliasHotSpots is looked up by the clicked hot spot
// and yields one item, while AcceptedClicks is looked up by the asked item and lists the further
// hot spots that answer it.
bool TopicRules::accepts(const TopicPage& page, int asked, int clicked) const {
    const TopicDefinition& d = page.definition();
    if (clicked == asked) return true;
    auto alias = d.AliasHotSpots.find(clicked);
    if (alias != d.AliasHotSpots.end() && alias->second == asked) return true;
    auto it = d.AcceptedClicks.find(asked);
    if (it != d.AcceptedClicks.end())
        for (int h : it->second)
            if (h == clicked) return true;
    return false;
}

ItemPoolDef TopicRules::quizPool(const TopicPage& page) const {
    return page.definition().QuizPool;
}

ItemPoolDef TopicRules::writingPool(const TopicPage& page) const {
    return page.definition().WritingPool;
}

void TopicRules::writingSplit(const TopicPage& page, int item, QString& prefix,
                              QString& word) const {
    const QString whole = page.wordOf(item).value_or(QString());
    prefix.clear();
    word = whole;
    // The first start that fits wins, so a longer start must be listed before a shorter one that
    // it begins with. With the start "the ", "the cat" splits into "the " and "cat"; without a
    // fitting start the whole word is typed.
    for (const QString& start : page.definition().PrefixRule) {
        if (whole.startsWith(start)) {
            prefix = start;
            word = whole.mid(start.size());
            return;
        }
    }
}

QString TopicRules::reviewSound(const TopicPage& page, int item) const {
    return said(page, item, names::WordSound(page.definition(), item));
}

void TopicRules::writingMask(const TopicPage& page, int item, const QString& word, QString& mask,
                             int& caret) const {
    mask = AnswerField::mask(word);
    const auto& shown = page.definition().ShownParts;
    auto it = shown.find(item);
    if (it == shown.end() || it->second.isEmpty()) return;
    const QString& part = it->second;
    if (word.endsWith(part))
        mask.replace(mask.size() - part.size(), part.size(), part);
    else if (word.startsWith(part)) {
        mask.replace(0, part.size(), part);
        // The learner starts on the first hidden letter after the shown start.
        if (const qsizetype next = mask.indexOf(QLatin1Char('?'), part.size()); next >= 0)
            caret = static_cast<int>(next);
    }
}

int TopicRules::testSize(const TopicPage& page) const {
    return page.definition().TestSize;
}

int TopicRules::centreOffset(const TopicPage& page, ActivityDialog dialog, int item) const {
    const auto& offsets = page.definition().DialogPlacement.centreOffset;
    auto it = offsets.find(dialog);
    return it == offsets.end() ? 0 : it->second;
}

// The most specific place wins: first one for the single item, then one for the dialog, then the
// general tops below. The sentence page's place depends on the window state, so it must be asked
// for again after the window is maximised or restored.
int TopicRules::placement(const TopicPage& page, ActivityDialog dialog, int item) const {
    const DialogPlacement& p = page.definition().DialogPlacement;
    if (dialog == ActivityDialog::Writer)
        if (auto it = p.writerTopByItem.find(item); it != p.writerTopByItem.end())
            return it->second;
    if (dialog == ActivityDialog::TestNextForm)
        if (auto it = p.reviewTop.find(item); it != p.reviewTop.end()) return it->second;
    if (auto it = p.tops.find(dialog); it != p.tops.end()) return it->second;
    switch (dialog) {
        case ActivityDialog::Writer:
            return p.writerTop;
        case ActivityDialog::SentencePage:
            return page.isMaximised() ? p.sentencesMaximised : p.sentencesNormal;
        default:
            return p.resultTop;
    }
}

}  // namespace tam
