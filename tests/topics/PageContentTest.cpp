#include <QFileInfo>
#include <set>

#include "engine/FileNames.h"
#include "engine/SentenceVariants.h"
#include "engine/WritingRules.h"
#include "platform/NativePath.h"
#include "support/PageFixture.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::test;

namespace {

// One of the four cases a learner can set: British or American English, with or without
// Christian words.
struct Setting {
    bool american, christian;
};

class EveryPageContent : public PageFixture, public ::testing::WithParamInterface<Setting> {
  protected:
    EveryPageContent() : PageFixture(GetParam().american) {
        shared().settings.ChristianWords = GetParam().christian;
    }

    void openPage(const TopicEntry& e) {
        page_.reset();
        open(e.definition(), e.rules ? e.rules() : nullptr);
    }

    // The recordings a learner can make the open page play, asked of the page itself, so
    // that its own rules (second recordings, variants by setting) are asked too.
    std::set<QString> recordings() {
        TopicPage& p = page();
        const TopicDefinition& d = p.definition();
        const TopicRules& r = p.rules();
        const bool american = GetParam().american;
        std::set<QString> out{names::TitleSound(d)};

        // Words: a left click on every hot spot that has a word.
        for (const HotSpot& h : d.HotSpots) {
            if (!p.wordOf(h.index)) continue;
            p.ClickFrameMouseDown(h.index, 1);
            p.ClickFrameClick(h.index);
            advance(250);
            for (const QString& s : sounds()) out.insert(s);
            if (p.mode() != TopicPage::Words) p.ButtonsClick(TopicPage::ButtonWords);
        }

        // The Quiz and the Test: every askable item's prompt, every wrong click's sound and
        // what is said after it, the review of a wrong answer. The page is asked as in the
        // Quiz, where a click may count as another hot spot than in Words mode.
        probe(p).PageMode() = TopicPage::QuizMode;
        // What a Quiz click counts as: each hot spot as the page takes it or, on a page that
        // takes its answers on hot spots of its own, one per item, each item with a word.
        std::set<int> answerSpots;
        for (const HotSpot& h : d.HotSpots)
            if (const int spot = r.click(p, h.index); spot >= 0) answerSpots.insert(spot);
        if (answerSpots.empty())
            for (int item = 0; item < d.ItemCount; ++item)
                if (p.wordOf(item)) answerSpots.insert(item);
        const ItemPoolDef quiz = r.quizPool(p);
        for (int asked = quiz.first; asked < quiz.first + quiz.count; ++asked) {
            if (quiz.isExcluded(asked)) continue;
            out.insert(r.promptSound(p, asked));
            if (d.PromptStyle == PromptStyle::TwoStepPrompt) out.insert(names::WordSound(d, asked));
            out.insert(r.reviewSound(p, asked));
            for (int spot : answerSpots) {
                if (r.accepts(p, asked, spot)) continue;
                out.insert(r.wrongSound(p, asked, spot));
                out.insert(r.sayClicked(p, asked, spot));
            }
        }

        probe(p).PageMode() = TopicPage::Words;

        // Writing: the lead sound and the word as the box names it.
        const ItemPoolDef writing = r.writingPool(p);
        const QString prefix =
            d.Folder + QLatin1Char('\\') + d.SoundStem + QLatin1Char(d.WritingWordSeries);
        for (int item = writing.first; item < writing.first + writing.count; ++item) {
            if (writing.isExcluded(item)) continue;
            const LeadPhrase& lead = d.leadPhrase(item);
            out.insert(american && lead.americanRecording
                           ? lead.sound.left(lead.sound.size() - 4) + QStringLiteral("a.wav")
                           : lead.sound);
            out.insert(WritingRules::wordSound(d.WriterLayout, d, prefix, item, american,
                                               GetParam().christian));
        }

        // Sentences: every statement, question and spoken answer of the page's folder.
        const SentenceVariants v(d, american, GetParam().christian);
        const int count = std::min(static_cast<int>(d.SentencePairs.size()), 9);
        for (int n = 0; n < count; ++n) {
            out.insert(v.statementSound(n));
            for (int before = -1; before < count; ++before) out.insert(v.questionSound(n, before));
            for (int k = 0; k < count; ++k) out.insert(v.answerSound(n, k));
        }
        out.erase(QString());
        return out;
    }

    // The pictures the open page can load: its scene and its sentence pictures.
    QStringList pictures() {
        const TopicDefinition& d = page().definition();
        QStringList out;
        if (!d.Backgrounds.none)
            out << names::BackgroundPicture(d, GetParam().american, GetParam().christian);
        const SentenceVariants v(d, GetParam().american, GetParam().christian);
        for (int n = 0; n < std::min(static_cast<int>(d.SentencePairs.size()), 9); ++n)
            out << v.pictureFile(n);
        return out;
    }

    static bool generated(const QString& relative) {
        return QFileInfo::exists(
            nativePath(QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/') + relative));
    }
};

}  // namespace

// A recording or picture missing from the generated content would play the alert sound or
// leave a picture grey: each one a page can ask for, in each setting, is there.
TEST_P(EveryPageContent, WhatThePageCanPlayOrShowIsGenerated) {
    for (const TopicEntry* e : allTopics()) {
        openPage(*e);
        SCOPED_TRACE(page().definition().PageName.toStdString());
        for (const QString& name : recordings())
            for (const char* folder : {"Sounds/", "Sounds_US/"})
                EXPECT_TRUE(generated(QLatin1String(folder) + name))
                    << folder << name.toStdString();
        for (const QString& name : pictures()) {
            // A sentence picture may be a JPEG where no bitmap is.
            const QString jpeg = name.left(name.size() - 4) + QStringLiteral(".jpg");
            EXPECT_TRUE(generated(QStringLiteral("Pictures/") + name) ||
                        generated(QStringLiteral("Pictures/") + jpeg))
                << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, EveryPageContent,
                         ::testing::Values(Setting{false, true}, Setting{true, true},
                                           Setting{false, false}, Setting{true, false}),
                         [](const auto& info) {
                             return std::string(info.param.american ? "American" : "British") +
                                    (info.param.christian ? "" : "WithoutChristianWords");
                         });
