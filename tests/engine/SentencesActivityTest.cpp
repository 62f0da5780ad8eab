/*
 * Checks which sentence pairs remain when those marked christianOnly are filtered by the setting.
 * The setting is stored before the page opens, LoadSentences then fills the shared table, and its
 * count and order are compared with the definition. The limit of nine is checked on shownPairs
 * directly.
 */
#include "support/PageFixture.h"
#include "engine/SentencesActivity.h"

using namespace tam;
using namespace tam::test;

namespace {

// The Kitchen's sentences with a pair kept only with Christian words in the middle and one
// at the end.
const TopicDefinition& withChristianPairs() {
    static const TopicDefinition d = [] {
        TopicDefinition k = kitchenDefinition();
        // Six pairs put the marked one at index 2 in the middle and the added one at index 6, the
        // end.
        k.SentencePairs.resize(6);
        k.SentencePairs[2].christianOnly = true;
        SentencePair last;
        last.statement = QStringLiteral("Santa's coming.");
        last.question = QStringLiteral("Who's coming?");
        last.christianOnly = true;
        k.SentencePairs.push_back(last);
        return k;
    }();
    return d;
}

class ChristianSentences : public PageFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        shared().settings.ChristianWords = GetParam();
        open(withChristianPairs());
    }
};

}  // namespace

TEST_P(ChristianSentences, APairKeptOnlyWithChristianWordsIsLeftOutWithoutThem) {
    const bool christian = GetParam();
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    const auto& pairs = withChristianPairs().SentencePairs;
    // Seven pairs less the two marked ones leave five; the test stops on a wrong count because the
    // loop below indexes the table.
    ASSERT_EQ(t.SentenceCount, christian ? 7 : 5);
    // Without them the later pairs move up into the places left.
    const std::vector<int> shown =
        christian ? std::vector<int>{0, 1, 2, 3, 4, 5, 6} : std::vector<int>{0, 1, 3, 4, 5};
    for (size_t n = 0; n < shown.size(); ++n) {
        EXPECT_EQ(t.SentenceStatements[n], pairs[size_t(shown[n])].statement) << n;
        EXPECT_EQ(t.SentenceQuestions[n], pairs[size_t(shown[n])].question) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, ChristianSentences, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "Christian" : "NoChristian");
                         });

// The limit is applied after the filter: without pair 0 ten of the eleven remain and nine are
// returned, where cutting first would leave eight.
TEST(ShownPairs, AtMostNineAreShown) {
    TopicDefinition d;
    d.SentencePairs.resize(11);
    d.SentencePairs[0].christianOnly = true;
    EXPECT_EQ(SentencesActivity::shownPairs(d, true).size(), 9u);
    const auto without = SentencesActivity::shownPairs(d, false);
    ASSERT_EQ(without.size(), 9u);
    // The result points into d.SentencePairs, so it holds only while that vector is neither
    // changed nor destroyed.
    EXPECT_EQ(without.front(), &d.SentencePairs[1]);
}
