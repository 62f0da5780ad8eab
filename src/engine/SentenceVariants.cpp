/*
 * Decides which recording and picture file variant a sentence gets, from tables of rules kept by
 * topic folder. The tables cover pictures, statements, questions, equivalent picks, and right and
 * wrong answers. Each lookup goes through findRule, which takes the folder's first rule whose
 * condition and number pair both hold. The public methods pass the sentence numbers and the two
 * language settings in and turn the rule found into a suffix, a yes or no, or a file name; answer
 * also decides whose sentence is spoken and whether the game goes on.
 */
#include "engine/SentenceVariants.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/FileNames.h"
#include "engine/TopicDefinition.h"

namespace tam {

namespace {

// A set of sentence numbers -1..8 as bits; -1 stands for "no question before".
using Numbers = std::uint32_t;

// Shifted by one so that -1 has a bit: -1 is 1, 0 is 2 and 8 is 512. Numbers below -1 must not be
// passed.
constexpr Numbers bit(int n) {
    return Numbers{1} << (n + 1);
}
constexpr Numbers nums(std::initializer_list<int> list) {
    Numbers s = 0;
    for (int n : list) s |= bit(n);
    return s;
}
// Both ends are included: span(3, 5) sets the bits 16, 32 and 64. If from is above to, the set is
// empty.
constexpr Numbers span(int from, int to) {
    Numbers s = 0;
    for (int n = from; n <= to; ++n) s |= bit(n);
    return s;
}
// Has bits beyond sentence 8 as well, as does any set made with ~; Match::holds ignores them by
// its range check.
constexpr Numbers kAnyNumber = ~Numbers{0};

// Which pairs of numbers a rule takes: the first is the sentence (n or q), the second the
// one asked before (p) or the picture clicked (k). `either` takes both orders.
struct Match {
    Numbers first = kAnyNumber;
    Numbers second = kAnyNumber;
    bool either = false;

    bool holds(int a, int b) const {
        // The range is tested before bit is called, which keeps the shift valid for whatever
        // number comes in. A number outside -1..8 matches no set, not even kAnyNumber.
        auto in = [](Numbers s, int n) { return n >= -1 && n <= 8 && (s & bit(n)) != 0; };
        if (in(first, a) && in(second, b)) return true;
        return either && in(first, b) && in(second, a);
    }
};

Match any() {
    return {};
}
// The second number is free, so the rule also holds where a lookup has none and passes -1.
Match only(Numbers first) {
    return {first, kAnyNumber, false};
}
Match only(int n) {
    return only(bit(n));
}
// Takes both orders of two different numbers: pair(0, 1) holds for 0, 1 and for 1, 0, but not for
// 0, 0.
Match pair(int a, int b) {
    return {bit(a), bit(b), true};
}
// Holds when both numbers are in the set, equal ones included: for 1, 4 and 7 it takes 1, 7 and
// also 4, 4. The sets are the same, so `either` would add nothing.
Match both(Numbers s) {
    return {s, s, false};
}
// One number from each set, in either order, but not two from the same set when the sets share no
// number.
Match split(Numbers a, Numbers b) {
    return {a, b, true};
}
// Direction counts here: the question must be in q and the clicked picture in k.
Match ordered(Numbers q, Numbers k) {
    return {q, k, false};
}
Match ordered(int q, int k) {
    return ordered(bit(q), bit(k));
}
// Looks at the clicked picture alone, whatever was asked.
Match clicked(Numbers k) {
    return {kAnyNumber, k, false};
}

// Whose statement a wrong pick is answered with.
enum class Said { Asked, Clicked };

constexpr Condition kAlways{};
constexpr Condition kBritish{Variety::British, std::nullopt};
constexpr Condition kAmerican{Variety::American, std::nullopt};
constexpr Condition kNoChristian{Variety::Any, false};

// One rule: where it matches and holds, the first rule of a topic gives the suffix.
struct Rule {
    // Because the first match wins, special rules must stand above general ones, and an any()
    // without a condition has to come last in its topic.
    Match match;
    const char* suffix = "";
    Condition when = kAlways;
    Said said = Said::Asked;
};

struct FolderRules {
    const char* folder;
    std::vector<Rule> rules;
};
using Table = std::vector<FolderRules>;

const Rule* findRule(const Table& table, const QString& folder, int a, int b, bool us,
                     bool christian) {
    for (const FolderRules& t : table) {
        // Folder names must match exactly. The search ends at the first row for a folder, so all
        // rules of a topic belong in one row. The pointer returned stays valid because the tables
        // are static.
        if (folder != QLatin1String(t.folder)) continue;
        for (const Rule& r : t.rules)
            if (r.when.holds(us, christian) && r.match.holds(a, b)) return &r;
        return nullptr;
    }
    return nullptr;
}

// The "a" pictures, by sentence n.
const Table& pictureTable() {
    // Only whether a rule is found counts here: pictureVariant never reads the suffix, so other
    // text in its place would change nothing.
    static const Table t = {
        {"Seasons", {{only(0), "a", kNoChristian}, {only(nums({2, 7})), "a", kAmerican}}},
        {"Town", {{only(7), "a", kNoChristian}, {only(nums({4, 5})), "a", kAmerican}}},
        {"Jobs2", {{only(4), "a", kAmerican}}},
        {"Going", {{only(4), "a", kAmerican}}},
        {"Time", {{only(nums({2, 3})), "a", kAmerican}}},
        {"Transport", {{any(), "a", kAmerican}}},
        {"FoodAndDrink", {{only(4), "a", kAmerican}}},
        {"Road", {{only(nums({0, 6, 7})), "a", kAmerican}}},
        {"Subjects", {{only(2), "a", kAmerican}}},
    };
    return t;
}

// Statement recordings in the presentation, by sentence n.
const Table& statementTable() {
    // Sentences that are not listed use the plain recording. In "Family", the joined sets give 2,
    // 3, 5, 7 and 8 the suffix "c".
    static const Table t = {
        {"Bathroom", {{only(1), "a"}}},
        {"Clothes", {{only(nums({2, 6})), "a"}}},
        {"Shape", {{only(nums({1, 3, 5, 7})), "a"}}},
        {"House", {{only(nums({2, 7})), "a"}}},
        {"Station", {{only(nums({4, 7})), "a", kBritish}}},
        {"Zoo", {{only(1), "b"}}},
        {"Family", {{only(nums({2, 3, 5}) | span(7, 8)), "c"}}},
        {"Numbers", {{only(span(1, 6)), "a", kBritish}}},
        {"Seasons", {{only(0), "a", kNoChristian}}},
        {"Town", {{only(7), "a", kNoChristian}}},
        {"Road", {{only(nums({1, 3, 5})), "a"}}},
        {"Body", {{only(2), "a"}, {only(nums({1, 3})), "b"}}},
        {"Europe", {{only(span(3, 5)), "a"}}},
        {"World", {{only(nums({3, 6})), "a"}}},
        {"Sport", {{only(8), "c"}, {only(span(5, 7)), "b"}}},
        {"FruitAndVeg", {{only(5), "b"}}},
        {"Going", {{only(7), "a"}}},
    };
    return t;
}

// Question recordings, by the question q and the one asked before it, p.
const Table& questionTable() {
    // Mostly a different wording when a related question came just before: in "Shape", question 1
    // after 0 takes "a", but after 5 it is plain. The first question of a round has p = -1, which
    // no pair or both rule lists, while only rules still apply to it.
    static const Table t = {
        {"Shape", {{pair(0, 1), "a"}, {pair(2, 3), "a"}, {pair(4, 5), "a"}, {pair(6, 7), "a"}}},
        {"Clothes", {{pair(0, 2), "a"}, {pair(1, 3), "a"}, {pair(4, 6), "a"}, {pair(5, 7), "a"}}},
        {"House", {{pair(0, 3), "a"}, {pair(1, 2), "a"}, {pair(6, 7), "a"}}},
        {"Living", {{pair(0, 3), "a"}, {both(nums({1, 4, 7})), "a"}}},
        {"Road", {{pair(0, 1), "a"}, {pair(2, 3), "a"}, {pair(4, 5), "a"}}},
        {"Kitchen", {{pair(3, 6), "a", kBritish}}},
        {"Bathroom", {{pair(0, 1), "a"}}},
        {"Alphabet", {{pair(0, 1), "a"}}},
        {"Zoo", {{pair(0, 1), "a"}}},
        {"Going", {{pair(6, 7), "a"}}},
        {"Numbers", {{both(span(0, 3)), "a", kBritish}, {pair(5, 6), "a", kBritish}}},
        {"Seasons", {{only(0), "a", kNoChristian}}},
        {"Town", {{only(7), "a", kNoChristian}}},
        {"Europe", {{both(span(2, 5)), "a"}}},
        {"Station", {{both(span(3, 4)), "a", kBritish}, {both(span(6, 7)), "a", kBritish}}},
        {"Sport", {{both(span(4, 7)), "a"}, {pair(7, 8), "b"}}},
        {"FruitAndVeg", {{pair(4, 5), "b"}}},
    };
    return t;
}

// Pictures that answer a question besides its own: (q, k).
const Table& equivalentTable() {
    // A pair works in one direction unless its reverse is listed too: in "Bedroom" picture 4
    // answers question 0, but picture 0 does not answer question 4. The suffixes are not read.
    static const Table t = {
        {"Body", {{ordered(0, 8)}}},
        {"Europe", {{ordered(5, 1)}}},
        {"Bedroom", {{ordered(0, 4)}}},
        {"Sport",
         {{ordered(bit(0), nums({5, 6}))},
          {ordered(1, 4)},
          {ordered(bit(2), nums({7, 8}))},
          {ordered(4, 1)},
          {ordered(7, 2)}}},
    };
    return t;
}

// The statement said after a right pick, by the question q.
const Table& rightAnswerTable() {
    // In "Bedroom" questions 3 to 8 take "a", while 0 to 2 find no rule and use the plain
    // statement.
    static const Table t = {
        {"Bedroom", {{only(span(3, 8)), "a"}}},
        {"Farm", {{any(), "a"}}},
        {"Family", {{any(), "a"}}},
        {"Alphabet", {{any(), "a"}}},
        {"FruitAndVeg", {{any(), "a"}}},
        {"Zoo", {{any(), "a"}}},
        {"Sport", {{any(), "a"}}},
        {"Jobs1", {{any(), "a"}}},
        {"Jobs2", {{any(), "a"}}},
        {"Jobs3", {{any(), "a"}}},
        {"Music", {{any(), "a", kBritish}}},
        {"FoodAndDrink", {{any(), "a", kBritish}}},
        {"Subjects", {{any(), "a", kBritish}}},
        {"Europe", {{only(span(2, 8)), "b"}}},
        {"Seasons", {{only(0), "a", kNoChristian}}},
        {"Town", {{only(7), "a", kNoChristian}}},
    };
    return t;
}

// The statement said after a wrong pick (an equivalent pair included), by q and k. A topic
// without a row, or without a matching rule, says the clicked sentence's plain statement.
const Table& wrongAnswerTable() {
    constexpr Said Q = Said::Asked;
    constexpr Said K = Said::Clicked;
    // The order within a topic decides. In "Zoo", 0 and 1 say the clicked sentence with "b", 0 and
    // 2 fall to the second rule and say it plainly, and 0 and 5 reach any(), which says the asked
    // sentence with "a". In "Numbers", the conditional rule for 5 and 6 must precede the
    // unconditional one, or it would never be reached.
    static const Table t = {
        {"Kitchen", {{any(), "", kAlways, Q}}},
        {"DiningRoom", {{any(), "", kAlways, Q}}},
        {"Shops", {{any(), "", kAlways, Q}}},
        {"Time", {{any(), "", kAlways, Q}}},
        {"Bedroom",
         {{ordered(0, 4), "", kAlways, Q},
          {only(span(0, 2)), "", kAlways, Q},
          {any(), "a", kAlways, Q}}},
        {"Numbers",
         {{pair(5, 6), "a", kBritish, K},
          {pair(5, 6), "", kAlways, K},
          {clicked(~nums({5, 6})), "", kAlways, K},
          {only(span(7, 8)), "", kAlways, K},
          {any(), "", kAlways, Q}}},
        {"Seasons", {{only(0), "a", kNoChristian, Q}, {any(), "", kAlways, Q}}},
        {"Music",
         {{pair(5, 6), "b", kBritish, Q},
          {split(span(0, 4), span(5, 8)), "", kAmerican, Q},
          {split(span(0, 4), span(5, 8)), "a", kBritish, Q},
          {any(), "", kAlways, K}}},
        {"DepStore", {{only(nums({2, 5, 6})), "", kAlways, Q}, {any(), "", kAlways, K}}},
        {"Zoo",
         {{both(span(0, 1)), "b", kAlways, K},
          {both(nums({0, 2, 7})), "", kAlways, K},
          {both(span(5, 6)), "", kAlways, K},
          {any(), "a", kAlways, Q}}},
        {"Europe",
         {{only(span(0, 1)), "", kAlways, Q},
          {ordered(5, 1), "b", kAlways, Q},
          {both(span(2, 5)), "a", kAlways, K},
          {any(), "b", kAlways, Q}}},
        {"World",
         {{pair(2, 3), "a", kAlways, Q}, {pair(5, 6), "a", kAlways, Q}, {any(), "", kAlways, Q}}},
        {"Sport",
         {{both(span(4, 7)), "b", kAlways, K},
          {pair(7, 8), "c", kAlways, K},
          {both(span(0, 3)), "", kAlways, K},
          {ordered(0, 5), "c", kAlways, Q},
          {ordered(2, 8), "c", kAlways, Q},
          {ordered(0, 6), "d", kAlways, Q},
          {ordered(1, 4), "a", kAlways, Q},
          {ordered(2, 7), "a", kAlways, Q},
          {ordered(4, 1), "a", kAlways, Q},
          {ordered(7, 2), "a", kAlways, Q},
          {ordered(span(0, 3), span(4, 8)), "b", kAlways, Q},
          {any(), "a", kAlways, Q}}},
        {"Clothes",
         {{pair(0, 2), "a", kAlways, K},
          {pair(1, 3), "a", kAlways, K},
          {pair(4, 6), "a", kAlways, K},
          {pair(5, 7), "a", kAlways, K}}},
        {"Shape",
         {{pair(0, 1), "a", kAlways, K},
          {pair(2, 3), "a", kAlways, K},
          {pair(4, 5), "a", kAlways, K},
          {pair(6, 7), "a", kAlways, K}}},
        {"House",
         {{pair(0, 3), "a", kAlways, K},
          {pair(1, 2), "a", kAlways, K},
          {pair(6, 7), "a", kAlways, K}}},
        {"Living", {{pair(0, 3), "a", kAlways, K}, {both(nums({1, 4, 7})), "a", kAlways, K}}},
        {"Bathroom", {{pair(0, 1), "a", kAlways, K}}},
        {"Road",
         {{pair(0, 1), "a", kAlways, K},
          {pair(2, 3), "a", kAlways, K},
          {pair(4, 5), "a", kAlways, K}}},
        {"Family", {{clicked(bit(0)), "c", kAlways, K}}},
        {"Transport", {{ordered(span(4, 8), span(0, 3)), "a", kBritish, K}}},
        {"Alphabet", {{pair(0, 1), "b", kAlways, K}, {any(), "a", kAlways, K}}},
        {"Town", {{clicked(bit(7)), "a", kNoChristian, K}}},
        {"Station", {{both(span(3, 4)), "a", kBritish, K}, {both(span(6, 7)), "a", kBritish, K}}},
        {"Body",
         {{ordered(0, 8), "", kAlways, Q},
          {pair(0, 2), "a", kAlways, K},
          {pair(1, 3), "a", kAlways, K},
          {pair(0, 1), "b", kAlways, K},
          {pair(2, 3), "b", kAlways, K},
          {pair(0, 3), "b", kAlways, K},
          {pair(1, 2), "b", kAlways, K}}},
        {"FruitAndVeg", {{both(span(4, 5)), "b", kAlways, K}}},
        {"Going", {{pair(6, 7), "a", kAlways, K}}},
    };
    return t;
}

QString suffixOf(const Rule* r) {
    // No rule means the plain file, so a topic needs entries only for its exceptions.
    return r ? QString::fromLatin1(r->suffix) : QString();
}

}  // namespace

SentenceVariants::SentenceVariants(QString folder, bool usEnglish, bool christianWords)
    : folder_(std::move(folder)), usEnglish_(usEnglish), christianWords_(christianWords) {}

bool SentenceVariants::pictureVariant(int n) const {
    // Passes -1 as the second number, since a picture depends on its own sentence alone; the
    // statement lookup does the same.
    return findRule(pictureTable(), folder_, n, -1, usEnglish_, christianWords_) != nullptr;
}

QString SentenceVariants::statementSuffix(int n) const {
    return suffixOf(findRule(statementTable(), folder_, n, -1, usEnglish_, christianWords_));
}

QString SentenceVariants::questionSuffix(int q, int previous) const {
    return suffixOf(findRule(questionTable(), folder_, q, previous, usEnglish_, christianWords_));
}

bool SentenceVariants::equivalent(int q, int k) const {
    // The question's own picture is not counted as equivalent, so callers test for k == q
    // separately.
    return q != k &&
           findRule(equivalentTable(), folder_, q, k, usEnglish_, christianWords_) != nullptr;
}

// Gives the sentence to speak, its suffix and whether the game moves on. The own picture uses the
// right-answer table; every other pick uses the wrong-answer table, even one that counts as right.
// In "Sport", question 0 with picture 5 says sentence 0 with "c" and still goes on, because that
// pair is equivalent.
SpokenAnswer SentenceVariants::answer(int q, int k) const {
    if (k == q)
        return {q,
                suffixOf(findRule(rightAnswerTable(), folder_, q, -1, usEnglish_, christianWords_)),
                true};
    const Rule* r = findRule(wrongAnswerTable(), folder_, q, k, usEnglish_, christianWords_);
    // Without a rule the clicked sentence is said, so the learner hears what the chosen picture
    // shows.
    const int said = r && r->said == Said::Asked ? q : k;
    return {said, suffixOf(r), equivalent(q, k)};
}

QString SentenceVariants::pictureFile(int n) const {
    // Gives the bitmap's name without a directory; SentencePage adds the picture path and derives
    // the JPEG name from it.
    return names::SentencePictureFile(folder_, n, pictureVariant(n));
}

QString SentenceVariants::statementSound(int n) const {
    return names::SentenceSound(folder_, n, statementSuffix(n));
}

QString SentenceVariants::questionSound(int q, int previous) const {
    // `previous` is -1 for the first question of a round.
    return names::SentenceQuestionSound(folder_, q, questionSuffix(q, previous));
}

QString SentenceVariants::answerSound(int q, int k) const {
    // Gives the file name alone. A caller that also needs to know whether the game goes on calls
    // answer itself, as SentencePage does.
    const SpokenAnswer a = answer(q, k);
    return names::SentenceSound(folder_, a.sentence, a.suffix);
}

}  // namespace tam
