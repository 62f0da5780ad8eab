#include "content/Contributors.h"
#include "content/TopicArt.h"
#include "engine/FileNames.h"
#include "topics/TopicRegistry.h"

namespace tam::content {

namespace {

// The word of a hot spot for one variety, as the page shows it (with Christian words).
QString wordOf(const TopicDefinition& d, int hotSpot, bool american) {
    const ItemWord* w = d.wordsOf(hotSpot);
    if (!w) return QString();
    return american && !w->american.isEmpty() ? w->american : w->word;
}

// The word of an item for the settings, as the page's WordList gives it.
QString wordFor(const ItemWord& w, bool american, bool christian) {
    QString word = w.word;
    if (!christian && !w.noChristian.isEmpty()) word = w.noChristian;
    if (american && !w.american.isEmpty()) word = w.american;
    return word;
}

// The second recordings of items with a variant: the word as the page shows it while the
// variant's condition holds, in each accent.
void addVariantRecordings(Catalogue& c, const TopicDefinition& d) {
    for (const VariantRecording& v : d.VariantRecordings) {
        if (v.item < 0 || v.item >= static_cast<int>(d.WordTable.size())) continue;
        const ItemWord& w = d.WordTable[static_cast<size_t>(v.item)];
        const bool christian = v.when.christianWords.value_or(true);
        const QString uk = wordFor(w, v.when.variety == Variety::American, christian);
        const QString us = wordFor(w, v.when.variety != Variety::British, christian);
        if (uk.isEmpty()) continue;
        auto add = [&](const QString& name, const QString& british, const QString& american) {
            c.addSpeech(names::WithSuffix(name, v.suffix), british, american);
        };
        for (const HotSpot& h : d.HotSpots)
            if (d.itemOf(h.index) == v.item) add(names::WordSound(d, h.index), uk, us);
        add(names::PromptSound(d, v.item), QStringLiteral("Find ") + uk + QLatin1Char('.'),
            QStringLiteral("Find ") + us + QLatin1Char('.'));
        add(names::AnswerWordSound(d, v.item), uk, us);
    }
}

// The Find prompt as the label shows it: the article a bare word is asked with, and the
// item's own prompt word where it has one.
QString promptText(const TopicDefinition& d, int item, bool american) {
    QString word = wordOf(d, item, american);
    if (auto own = d.PromptWords.find(item); own != d.PromptWords.end())
        word =
            american && !own->second.american.isEmpty() ? own->second.american : own->second.word;
    const QString find =
        d.findPromptPrefix(item).trimmed().remove(QLatin1Char('"')) + QLatin1Char(' ');
    return find + word + QLatin1Char('.');
}

void addRecordings(Catalogue& c, const TopicDefinition& d) {
    if (d.WordSoundRule != WordSoundRule::StemIndex) return;  // those pages add their own
    // Words seen from a person are spoken with that person's name, by the page's own sounds.
    if (d.hasFeature(QStringLiteral("FamilyPersons"))) return;
    // Words asked by group are said in their group's own way, by the page's own sounds.
    if (d.hasFeature(QStringLiteral("ItemGroup"))) return;
    for (const HotSpot& h : d.HotSpots) {
        const QString uk = wordOf(d, h.index, false);
        if (uk.isEmpty()) continue;
        c.addSpeech(names::WordSound(d, h.index), uk, wordOf(d, h.index, true));
    }
    for (int item = 0; item < d.ItemCount; ++item) {
        const QString uk = wordOf(d, item, false);
        if (uk.isEmpty()) continue;
        const QString us = wordOf(d, item, true);
        const TopicArt* art = topicArtFor(d.PageName);
        if (art && art->spokenPrompt) {
            c.addSpeech(names::PromptSound(d, item), art->spokenPrompt(d, item, false),
                        art->spokenPrompt(d, item, true));
        } else {
            c.addSpeech(names::PromptSound(d, item), promptText(d, item, false),
                        promptText(d, item, true));
        }
        c.addSpeech(names::AnswerWordSound(d, item), uk, us);
    }
    addVariantRecordings(c, d);
}

void addScenes(Catalogue& c, const TopicDefinition& d) {
    const SceneArt* art = sceneArtFor(d.PageName);
    if (!art) return;
    const Backgrounds& b = d.Backgrounds;
    // Each file once, drawn for the first case that loads it.
    QStringList files;
    const std::pair<QString, bool> cases[] = {{b.base, true},
                                              {b.american, true},
                                              {b.withoutChristian, false},
                                              {b.americanWithoutChristian, false}};
    for (const auto& [f, christian] : cases) {
        if (f.isEmpty() || files.contains(f)) continue;
        files << f;
        const TopicDefinition* def = &d;
        const bool withChristian = christian;
        const bool american = f == b.american || f == b.americanWithoutChristian;
        c.addPicture(f, [def, art, withChristian, american] {
            return paintScene(*def, *art, withChristian, american);
        });
    }
}

}  // namespace

void addTopicContent(Catalogue& c) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        addRecordings(c, d);
        addScenes(c, d);
    }
}

}  // namespace tam::content
