/*
 * Describes the Shape page: 24 coloured shapes in four rows of six, with their words, hot spots,
 * markers and quiz settings, and eight sentences about dresses. An item's kind, obtained from
 * shapeKind(), decides its size, its marker's form and colour, and which recording names a wrong
 * click. The definition is built once on first request and then shared. The rules class holds no
 * data and changes a single behaviour, the naming of a wrongly clicked shape.
 */
#include "topics/education/shape/Shape.h"

#include "engine/FileNames.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::bgr;
using record::pair;
using record::s;
using record::word;

using namespace shape;

constexpr int kItems = 24;
enum Kind { Square = 0, Circle = 1, Triangle = 2, Oval = 3, Rectangle = 4 };

// Each kind's size in the scene, in twips: the hot spot lies just around the shape.
struct Size {
    int width, height;
};
// Indexed by Kind. Each size must stay within a cell of 2300 by 1800, the row height less its 250
// gap, or the centring in make() would give a negative margin and push the shape over its
// neighbour.
constexpr Size kSizes[5] = {{1500, 1500}, {1600, 1600}, {1800, 1560}, {2000, 1250}, {2100, 1200}};
// Four rows end at 250 + 4 * 2050 = 8450, just above the prompt at 8610.
constexpr int kColumn = 2300, kRowHeight = 2050, kTop = 250;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    // The numbers are positions in d.SentencePairs, where neighbours contrast: 0 and 1 are dark
    // and pale blue, 2 and 3 the greens, 4 and 5 the spots, 6 and 7 the stripes. The second
    // statement of each couple takes the suffix.
    v.statements = {{only(nums({1, 3, 5, 7})), "a"}};
    v.questions = {
        {pairOf(0, 1), "a"},
        {pairOf(2, 3), "a"},
        {pairOf(4, 5), "a"},
        {pairOf(6, 7), "a"},
    };
    v.wrongAnswers = {
        {pairOf(0, 1), "a", kAlways, K},
        {pairOf(2, 3), "a", kAlways, K},
        {pairOf(4, 5), "a", kAlways, K},
        {pairOf(6, 7), "a", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Shape");
    d.TopicIndex = 14;
    d.MenuTitle = {TopicGroup::Education, 5700, 3240, s("Shape and Colour"),
                       s("Shape and Color"), 2, true};
    d.MenuTitle.PolishPicture = {s("Kształty i kolory"), 1395, 285};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Shape and Colour");
    d.WindowCaptionUS = s("Tamberlin - Shape and Color");
    d.Folder = s("Shape");
    d.SoundStem = s("Shape");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Shape\\Background.bmp");
    d.ItemCount = kItems;
    // The words go round the five kinds in the order of Kind, so entry 7, a blue triangle, is 5 +
    // 2. The kind returned by shapeKind() has to agree with this order, since size and marker come
    // from it. A second argument gives the American spelling.
    d.WordTable = {
        word("a yellow square"),
        word("a pink circle"),
        word("a red triangle"),
        word("a black oval"),
        word("a grey rectangle", "a gray rectangle"),
        word("a green square"),
        word("a brown circle"),
        word("a blue triangle"),
        word("a purple oval"),
        word("an orange rectangle"),
        word("a pink square"),
        word("a red circle"),
        word("a purple triangle"),
        word("a grey oval", "a gray oval"),
        word("a yellow rectangle"),
        word("a red square"),
        word("a white circle"),
        word("a brown triangle"),
        word("a green oval"),
        word("a pink rectangle"),
        word("a blue square"),
        word("a purple circle"),
        word("an orange triangle"),
        word("a blue oval"),
    };

    // Four rows of six, left to right, each shape centred in its column; the outline of a
    // circle or an oval is an oval, the circles' dark purple, the others' the toolkit's
    // default black.
    for (int i = 0; i < kItems; ++i) {
        const Size sz = kSizes[shapeKind(i)];
        const int column = i % 6, row = i / 6;
        // Half the spare room goes on each side. The purple oval, item 8, is in column 2 of row 1:
        // left 120 + 4600 + (2300 - 2000) / 2 = 4870, top 250 + 2050 + (1800 - 1250) / 2 = 2575.
        const HotSpot h{i, 120 + column * kColumn + (kColumn - sz.width) / 2,
                        kTop + row * kRowHeight + (kRowHeight - 250 - sz.height) / 2, sz.width,
                        sz.height};
        // Item i is stored at position i in this list, and its marker at the same position in the
        // other.
        d.HotSpots.push_back(h);
        const int kind = shapeKind(i);
        const bool round = kind == Circle || kind == Oval;
        d.ItemMarkers.push_back(record::around(
            h, kind == Circle ? bgr(0x00400040) : QColor(0, 0, 0), 4,
            round ? ItemMarker::ShapeKind::Oval : ItemMarker::ShapeKind::RoundedRectangle));
    }

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    // One lead phrase serves the whole page, as the words bring their own article.
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    // Each entry of the word table starts with one of these two articles, so a new word without
    // one would not fit the rule.
    d.PrefixRule = {s("an "), s("a ")};
    d.WritingWordSeries = '1';
    // The blue square and the purple circle lie low in the scene: their review box stands
    // higher.
    d.DialogPlacement.reviewTop = {{BlueSquare, 4485}, {PurpleCircle, 4485}};

    // The order is statement, question, then the American statement and question: "white spots"
    // becomes "white polka dots".
    SentencePair redSpots{s("That dress is red with white spots."),
                          s("Which dress is red with white spots?"),
                          s("That dress is red with white polka dots."),
                          s("Which dress is red with white polka dots?")};
    SentencePair blackSpots{s("That dress is black with white spots."),
                            s("Which dress is black with white spots?"),
                            s("That dress is black with white polka dots."),
                            s("Which dress is black with white polka dots?")};
    // Keep the contrasting sentences next to each other, as sentenceVariants() addresses them by
    // position and in couples.
    d.SentencePairs = {
        pair("That dress is dark blue.", "Which dress is dark blue?"),
        pair("That dress is pale blue.", "Which dress is pale blue?"),
        pair("That dress is dark green.", "Which dress is dark green?"),
        pair("That dress is pale green.", "Which dress is pale green?"),
        redSpots,
        blackSpots,
        pair("That dress has red and white stripes.", "Which dress has red and white stripes?"),
        pair("That dress has black and white stripes.", "Which dress has black and white stripes?"),
    };
    return d;
}

class ShapeRules final : public TopicRules {
  public:
    // A wrong shape of the asked kind is named by its second recording, which tells it by
    // its colour.
    QString sayClicked(const TopicPage& page, int asked, int clicked) const override {
        // The general rule decides first whether anything is said. An empty name is returned
        // untouched, because a suffix would turn silence into the name of a recording. Asked for
        // the red triangle, a click on the blue triangle gets the suffix, while a click on the
        // pink circle keeps the plain name.
        const QString name = TopicRules::sayClicked(page, asked, clicked);
        if (name.isEmpty() || shapeKind(asked) != shapeKind(clicked)) return name;
        return names::WithSuffix(name, s("a"));
    }
};

}  // namespace

const TopicDefinition& shapeDefinition() {
    // Made on the first call and never changed afterwards, so the reference stays valid for the
    // rest of the run.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeShapeRules() {
    return std::make_unique<ShapeRules>();
}

}  // namespace tam
