#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tam {

// When a variant of a topic's data applies.
enum class Variety { Any, British, American };

struct Condition {
    Variety variety = Variety::Any;
    // Set: applies only when ChristianWords has this value.
    std::optional<bool> christianWords;

    bool holds(bool usEnglish, bool christian) const {
        if (variety == Variety::British && usEnglish) return false;
        if (variety == Variety::American && !usEnglish) return false;
        if (christianWords && *christianWords != christian) return false;
        return true;
    }
};

// The words a page's sentence-variant rules are written in (see SentenceVariantTable).
namespace variants {

// A set of sentence numbers -1..8 as bits; -1 stands for "no question before".
using Numbers = std::uint32_t;

constexpr Numbers bit(int n) {
    return Numbers{1} << (n + 1);
}
constexpr Numbers nums(std::initializer_list<int> list) {
    Numbers s = 0;
    for (int n : list) s |= bit(n);
    return s;
}
constexpr Numbers span(int from, int to) {
    Numbers s = 0;
    for (int n = from; n <= to; ++n) s |= bit(n);
    return s;
}
constexpr Numbers kAnyNumber = ~Numbers{0};

// Which pairs of numbers a rule takes: the first is the sentence (n or q), the second the
// one asked before (p) or the picture clicked (k). `either` takes both orders.
struct Match {
    Numbers first = kAnyNumber;
    Numbers second = kAnyNumber;
    bool either = false;

    bool holds(int a, int b) const {
        auto in = [](Numbers s, int n) { return n >= -1 && n <= 8 && (s & bit(n)) != 0; };
        if (in(first, a) && in(second, b)) return true;
        return either && in(first, b) && in(second, a);
    }
};

inline Match any() {
    return {};
}
inline Match only(Numbers first) {
    return {first, kAnyNumber, false};
}
inline Match only(int n) {
    return only(bit(n));
}
// The two numbers, in either order.
inline Match pairOf(int a, int b) {
    return {bit(a), bit(b), true};
}
inline Match both(Numbers s) {
    return {s, s, false};
}
inline Match split(Numbers a, Numbers b) {
    return {a, b, true};
}
inline Match ordered(Numbers q, Numbers k) {
    return {q, k, false};
}
inline Match ordered(int q, int k) {
    return ordered(bit(q), bit(k));
}
inline Match clicked(Numbers k) {
    return {kAnyNumber, k, false};
}

// Whose statement a wrong pick is answered with: the asked sentence's (Q) or the clicked
// picture's (K).
enum class Said { Asked, Clicked };
inline constexpr Said Q = Said::Asked;
inline constexpr Said K = Said::Clicked;

inline constexpr Condition kAlways{};
inline constexpr Condition kBritish{Variety::British, std::nullopt};
inline constexpr Condition kAmerican{Variety::American, std::nullopt};
inline constexpr Condition kNoChristian{Variety::Any, false};

// One rule: where it matches and holds, the first rule of a list gives the suffix.
struct Rule {
    Match match;
    const char* suffix = "";
    Condition when = kAlways;
    Said said = Said::Asked;
};

}  // namespace variants

// A page's sentence variants: which sentence pictures and recordings take a letter suffix,
// and which pictures count as equivalent answers. Each list is tried in order and its first
// rule that matches and holds decides; a page without rules has no variants.
struct SentenceVariantTable {
    std::vector<variants::Rule> pictures;      // the "a" pictures, by sentence n
    std::vector<variants::Rule> statements;    // statement recordings in the presentation, by n
    std::vector<variants::Rule> questions;     // question recordings, by q and the one before, p
    std::vector<variants::Rule> equivalents;   // pictures that answer a question besides its own
    std::vector<variants::Rule> rightAnswers;  // the statement said after a right pick, by q
    // The statement said after a wrong pick (an equivalent pair included), by q and k; without
    // a matching rule, the clicked sentence's plain statement.
    std::vector<variants::Rule> wrongAnswers;

    bool empty() const {
        return pictures.empty() && statements.empty() && questions.empty() &&
               equivalents.empty() && rightAnswers.empty() && wrongAnswers.empty();
    }
};

}  // namespace tam
