#include "topics/outandabout/shops/Shops.h"

#include <array>

#include "engine/AnswerField.h"
#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

using record::s;
using record::word;

namespace {

using namespace shops;

constexpr int kItems = 23;

// The shop fronts' places: four rows of five, the supermarket over the middle three of the
// last row. Each front's outline stands 60 twips around it.
constexpr int kColumnLeft[5] = {135, 2895, 5655, 8415, 11175};
constexpr int kRowTop[4] = {120, 2385, 4650, 6960};
constexpr int kFrontWidth = 2685;
constexpr int kFrontHeight = 1860;
// The signs across the top of the fronts.
constexpr int kSignLeft[5] = {120, 2880, 5640, 8400, 11160};
constexpr int kSignTop[4] = {225, 2475, 4755, 7035};

struct Shop {
    int item;
    int row, column;
    const char* sign;
    const char* americanSign;  // empty: the same
};

const Shop kShops[] = {
    {Butcher, 0, 0, "Butcher", ""},
    {Chemist, 0, 1, "Chemist", "Pharmacy"},
    {Hairdresser, 0, 2, "Hairdresser", ""},
    {Newsagent, 0, 3, "Newsagent", "Newsdealer"},
    {Bank, 0, 4, "Bank", ""},
    {Florist, 1, 0, "Florist", ""},
    {Restaurant, 1, 1, "Restaurant", ""},
    {Baker, 1, 2, "Baker", ""},
    {TravelAgent, 1, 3, "Travel Agent", "Travel Agency"},
    {Stationer, 1, 4, "Stationer", ""},
    {Fishmonger, 2, 0, "Fishmonger", ""},
    {ToyShop, 2, 1, "Toy Shop", "Toy Store"},
    {Jeweller, 2, 2, "Jeweller", "Jeweler"},
    {Bookshop, 2, 3, "Bookshop", "Bookstore"},
    {PostOffice, 2, 4, "Post Office", ""},
    {Greengrocer, 3, 0, "Greengrocer", ""},
    {Supermarket, 3, 1, "S u p e r m a r k e t                      S u p e r m a r k e t", ""},
    {TouristInformation, 3, 4, "Tourist Information", ""},
};

const Shop* shopOf(int item) {
    for (const Shop& shop : kShops)
        if (shop.item == item) return &shop;
    return nullptr;
}

HotSpot frontOf(const Shop& shop) {
    const int left = kColumnLeft[shop.column];
    if (shop.item == Supermarket) return {shop.item, 2880, kRowTop[shop.row], 8205, kFrontHeight};
    return {shop.item, left, kRowTop[shop.row], kFrontWidth, kFrontHeight};
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.wrongAnswers = {{any(), "", kAlways, Q}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Shops");
    d.TopicIndex = 23;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 1710, s("The Shops"), s("Stores"), 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Shops");
    d.WindowCaptionUS = s("Tamberlin - Stores");
    d.Folder = s("Shops");
    d.SoundStem = s("Shops");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Shops\\Background.bmp");
    d.Backgrounds.american = s("Shops\\BackgroundA.bmp");
    d.ItemCount = kItems;

    // The shops are named without an article; 4, 11, 14, 16 and 17 name nothing.
    d.WordTable = {
        word("butcher's"),
        word("chemist's", "pharmacy"),
        word("hairdresser's"),
        word("newsagent's", "newsdealer"),
        {},
        word("bank"),
        word("florist's"),
        word("restaurant"),
        word("baker's"),
        word("travel agent's", "travel agency"),
        word("stationer's"),
        {},
        word("fishmonger's"),
        word("toy shop", "toy store"),
        {},
        word("jeweller's", "jeweler's"),
        {},
        {},
        word("bookshop", "bookstore"),
        word("greengrocer's"),
        word("supermarket"),
        word("post office"),
        word("tourist information office", "tourist information center"),
    };

    // No front overlaps another, so the order is free.
    for (const Shop& shop : kShops) d.HotSpots.push_back(frontOf(shop));

    // A black outline with curved corners around each front.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (const HotSpot& h : d.HotSpots)
        d.ItemMarkers[static_cast<size_t>(h.index)] =
            record::around(h, QColor(0, 0, 0), 4, ItemMarker::ShapeKind::RoundedRectangle);

    const ItemPoolDef pool{0, kItems, {4, 11, 14, 16, 17}};
    d.QuizPool = pool;
    d.TestSize = 18;
    d.WritingPool = pool;
    d.FindPromptPrefix = s("  Find the ");
    d.PromptTop = 8790;
    d.TestPromptTop = 8880;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    d.WriterSettle.showsSign = true;
    // The topic's own lead recording for most shops; the general one for a few.
    d.DefaultLeadPhrase = {s("That's "), s("Shops\\Shops002.wav"), false};
    for (int item : {Hairdresser, Bank, Restaurant, TravelAgent, PostOffice, TouristInformation})
        d.LeadPhrases[item] = {s("That's "), s("gen201.wav"), true};
    d.WritingWordSeries = '1';

    SentencePair holiday{
        s("You book a holiday at the travel agent's."), s("Where do you book a holiday?"),
        s("You book a vacation at the travel agency."), s("Where do you book a vacation?")};
    SentencePair medicines =
        record::pair("You buy medicines at the chemist's.", "Where do you buy medicines?");
    medicines.statementUS = s("You buy medicines at the pharmacy.");
    SentencePair jewellery{s("You buy jewellery at the jeweller's."),
                           s("Where do you buy jewellery?"), s("You buy jewelry at the jeweler's."),
                           s("Where do you buy jewelry?")};
    SentencePair books = record::pair("You buy books at the book shop.", "Where do you buy books?");
    books.statementUS = s("You buy books at the bookstore.");
    d.SentencePairs = {
        record::pair("You buy flowers at the florist's.", "Where do you buy flowers?"),
        record::pair("You buy bread at the baker's.", "Where do you buy bread?"),
        holiday,
        medicines,
        record::pair("You buy meat at the butcher's.", "Where do you buy meat?"),
        jewellery,
        books,
        record::pair("You get money at the bank.", "Where do you get money?"),
    };
    // The supermarket lies low in the scene: its review box stands higher, clear of it.
    d.DialogPlacement.reviewTop = {{Supermarket, 5505}};
    return d;
}

// The page's signs: a sign shows over its front when the pointer rests there, for each shop
// clicked in the Quiz, at the third miss and once a written word is settled; a click on a
// showing sign is a click on its shop.
class ShopsRules final : public TopicRules {
  public:
    void load(TopicPage& page) override {
        for (const Shop& shop : kShops) {
            auto& l =
                page.add<tam::Label>(page.scene(), QStringLiteral("Label1_%1").arg(shop.item));
            l.setTransparent(true);
            l.setAlignment(Qt::AlignCenter);
            l.setFont(s("Arial"), 12, true);
            l.setCaption(s(shop.sign));
            l.setGeometry(signLeft(shop), kSignTop[shop.row], signWidth(shop),
                          shop.item == TouristInformation ? 375 : 255);
            l.hide();
            const int item = shop.item;
            // The sign takes its own presses, so its click reads its own button.
            l.onMouseDown = [&page, item](int button, int, int) {
                page.ClickFrameMouseDown(item, button);
            };
            l.onClick = [&page, item] { page.ClickFrameClick(item); };
            Label1[static_cast<size_t>(item)] = &l;
        }
    }

    void languageTips(TopicPage& page) override {
        if (!page.settings().USEnglish) return;
        for (const Shop& shop : kShops)
            if (*shop.americanSign)
                Label1[static_cast<size_t>(shop.item)]->setCaption(s(shop.americanSign));
    }

    // Still on the shop whose sign shows, or not naming things: nothing to do.
    bool hotSpotMoved(TopicPage& page, int hotSpot, int, int) override {
        if (page.mode() != TopicPage::Words) return true;
        return page.hoveredHotSpot() == hotSpot && signShows(hotSpot);
    }
    void hovered(TopicPage&, int) override { hideSigns(); }
    bool hover(TopicPage&, int hotSpot) override {
        showSign(hotSpot);
        return true;
    }
    void pointerLeft(TopicPage& page) override {
        if (page.mode() == TopicPage::Words) hideSigns();
    }

    void hotSpotClicked(TopicPage& page, int hotSpot) override {
        clicked_ = hotSpot;
        const ActivityState& a = page.shared().activity;
        if (page.mode() == TopicPage::QuizMode && a.AnswersAccepted &&
            a.LastMouseButton == LeftButton)
            showSign(hotSpot);
    }
    // The word comes at once when its sign is up already.
    int wordSoundDelay(const TopicPage&) const override { return signShows(clicked_) ? 20 : 200; }

    void quizBoxClosed(TopicPage&, QuizBox, int, bool) override { hideSigns(); }
    void thirdMiss(TopicPage&, int item) override { showSign(item); }
    void buttonPressed(TopicPage&, int) override { hideSigns(); }

    // The article is the page's: "the" before the tourist information office, "a" before
    // every other shop; the whole name is written.
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        prefix = item == TouristInformation ? s("the ") : s("a ");
        word = page.wordOf(item).value_or(QString());
    }
    // The last word of the tourist information office, and the "s" of a name in "'s", are
    // shown.
    void writingMask(const TopicPage&, int item, const QString& word, QString& mask,
                     int&) const override {
        mask = AnswerField::mask(word);
        if (item == TouristInformation && word.size() >= 6)
            mask.replace(mask.size() - 6, 6, word.right(6));
        else if (word.endsWith(QLatin1String("'s")))
            mask[mask.size() - 1] = QLatin1Char('s');
    }
    void showWritingSign(TopicPage&, int item) override { showSign(item); }
    void writingWordDone(TopicPage&, int item) override {
        if (tam::Label* l = signOf(item)) l->hide();
    }

  private:
    static int signLeft(const Shop& shop) {
        return shop.item == Fishmonger ? 240 : kSignLeft[shop.column];
    }
    static int signWidth(const Shop& shop) {
        if (shop.item == Supermarket) return 8145;
        if (shop.item == Fishmonger) return 2505;
        if (shop.item == Florist || shop.item == Greengrocer) return 2745;
        return 2625;
    }
    tam::Label* signOf(int item) const {
        return item >= 0 && item < kItems ? Label1[static_cast<size_t>(item)] : nullptr;
    }
    bool signShows(int item) const {
        const tam::Label* l = signOf(item);
        return l && l->visible();
    }
    void showSign(int item) {
        if (tam::Label* l = signOf(item)) {
            l->show();
            l->bringToFront();
        }
    }
    void hideSigns() {
        for (tam::Label* l : Label1)
            if (l) l->hide();
    }

    std::array<tam::Label*, kItems> Label1{};
    int clicked_ = -1;
};

}  // namespace

const TopicDefinition& shopsDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeShopsRules() {
    return std::make_unique<ShopsRules>();
}

QString shopSign(int item, bool american) {
    const Shop* shop = shopOf(item);
    if (!shop) return QString();
    return s(american && *shop->americanSign ? shop->americanSign : shop->sign);
}

}  // namespace tam
