/*
 * Builds the data and behaviour of a family tree in which the same 15 places carry different words
 * depending on who is looking. An item number packs both facts, as hot spot plus 15 times the
 * person, and the word table, the click handling and the choice of recordings rest on that
 * packing. The definition is built once from the tables at the top. The rules object keeps
 * ChosenPerson, which turns a bare hot spot under the pointer into an item. Its load has to run
 * before the other handlers, since it creates the controls they show and hide.
 */
#include "topics/home/family/Family.h"

#include <array>

#include "engine/FileNames.h"
#include "engine/MarkerPictures.h"
#include "engine/PolishTipPicture.h"
#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;

using enum family::Spot;

// Hot spots in stacking order: the group areas (Grandchildren, Grandparents) at the back, the
// pairs (Cousins, Parents) below the persons in them.
const HotSpot kHotSpots[] = {
    {Peter, 2805, 5880, 1530, 1815},       {Grandmother, 9045, 360, 1680, 1815},
    {Uncle, 8715, 3015, 1710, 1980},       {Mother, 5835, 3015, 1890, 2055},
    {Father, 3195, 3015, 1905, 1935},      {Cousin2, 10980, 5880, 1815, 1815},
    {Cousin1, 9195, 5880, 1455, 1815},     {Brother, 6675, 5880, 1500, 1815},
    {Sister, 4590, 5880, 1695, 1815},      {Cousins, 9165, 5880, 3615, 1815},
    {Parents, 3165, 3120, 4545, 2055},     {Grandfather, 6195, 360, 1695, 1935},
    {Aunt, 11160, 2925, 1935, 2085},       {Grandchildren, 2805, 5880, 10095, 1815},
    {Grandparents, 6285, 360, 4455, 1815},
};

// The words of each hot spot seen from Peter, Wilma and Robert; "" where it has none.
const char* const kWords[family::kHotSpots][family::kPersons] = {
    {"Peter", "her nephew", "his grandson"},
    {"his sister", "her niece", "his granddaughter"},
    {"his brother", "her nephew", "his grandson"},
    {"his cousin", "her son", "his grandson"},
    {"his cousin", "her daughter", "his granddaughter"},
    {"his father", "her brother", "his son"},
    {"his mother", "her sister-in-law", "his daughter-in-law"},
    {"his uncle", "her husband", "his son-in-law"},
    {"his aunt", "Wilma", "his daughter"},
    {"his grandfather", "her father", "Robert"},
    {"his grandmother", "her mother", "his wife"},
    {"", "", "his grandchildren"},
    {"", "her children", "his grandchildren"},
    {"his parents", "", ""},
    {"his grandparents", "her parents", ""},
};

// Where each person stands in the tree: hot spot, picture and name label.
struct PersonDesign {
    const char* name;
    // The spot where this person stands; seenWord compares an item with it to know that the word
    // is a name, with no "his " or "her " to cut off.
    int hotSpot;
    int left, top, width, height;  // the picture; the name label stands at labelTop
    // Wilma's picture ends at 2940 + 2190 = 5130, exactly where her label begins; Peter's and
    // Robert's labels overlap their pictures by 15.
    int labelTop;
    // Measured inside the chooser panel, not in the scene like the other positions. The values put
    // Robert at the top and Peter at the bottom, the reverse of the person numbers.
    int optionTop;
    const char* glyph;  // the person's picture, as in the tree
};
// Indexed by person number, so the rows have to keep the order of FromPeter, FromWilma,
// FromRobert.
const PersonDesign kPersonDesigns[family::kPersons] = {
    {"Peter", Peter, 2700, 5835, 1650, 1860, 7680, 1800, "👦"},
    {"Wilma", Aunt, 11130, 2940, 2040, 2190, 5130, 1320, "👩🏼\u200D🦰"},
    {"Robert", Grandfather, 6150, 285, 1740, 1980, 2250, 840, "👴"},
};

// Statement and question about the same picture. The order matters: "His" refers back to Michael
// in a sentence before it, and familySentenceArt lists its pictures in this same order.
const char* const kSentences[][2] = {
    {"This is Michael. He's playing the recorder.", "Who's playing the recorder?"},
    {"Michael's brother is eating.", "Who's eating?"},
    {"His sister is drinking.", "Who's drinking?"},
    {"His cousin is writing.", "Who's writing?"},
    {"Michael's mother is ironing.", "Who's ironing?"},
    {"His father is shaving.", "Who's shaving?"},
    {"Michael's uncle is jogging.", "Who's jogging?"},
    {"His aunt is working.", "Who's working?"},
    {"His grandfather is sleeping.", "Who's sleeping?"},
};

// Searches by the index field, because the position in the table is the stacking order:
// hotSpot(1), the sister, is found in the ninth entry.
const HotSpot& hotSpot(int index) {
    for (const HotSpot& h : kHotSpots)
        if (h.index == index) return h;
    // Gives a valid reference even for an index that is not in the table, at the price of
    // returning Peter's spot. The marker loop asks for 0 to 14, which are all there.
    return kHotSpots[0];
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(nums({2, 3, 5}) | span(7, 8)), "c"}};
    v.rightAnswers = {{any(), "a"}};
    v.wrongAnswers = {{clicked(bit(0)), "c", kAlways, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Family");
    d.TopicIndex = 5;
    d.MenuTitle = {TopicGroup::Home, 1350, 5220, s("The Family"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Family");
    d.Folder = s("Family");
    d.SoundStem = s("Family");
    d.WordSoundRule = WordSoundRule::StemIndex;  // by item: the hot spot seen from a person
    d.Backgrounds.base = s("Family\\Background.bmp");
    // 15 spots times 3 persons make 45 items, those without a word included, so an item can be
    // computed instead of looked up. The loop below takes its limit from this.
    d.ItemCount = family::kHotSpots * family::kPersons;

    // Appended in item order, so the position in WordTable is the item number: item 16 is person 1
    // on hot spot 1, "her niece". Empty words are stored too, or the later items would shift.
    for (int item = 0; item < d.ItemCount; ++item)
        d.WordTable.push_back({s(kWords[family::hotSpotOf(item)][family::personOf(item)])});
    d.HotSpots.assign(std::begin(kHotSpots), std::end(kHotSpots));

    // By asked item, the further items (seen from the same person) that answer it.
    using namespace family;
    // Needed where a word fits more than one spot: "his cousin" stands on both cousins, but
    // Cousin2 is excluded from the questions, so a click on it has to count for Cousin1. A group
    // also accepts the persons in it: item 13, "his parents", takes items 5 and 6.
    d.AcceptedClicks = {
        {itemOf(FromPeter, Cousin1), {itemOf(FromPeter, Cousin2)}},
        {itemOf(FromPeter, Parents), {itemOf(FromPeter, Father), itemOf(FromPeter, Mother)}},
        {itemOf(FromPeter, Grandparents),
         {itemOf(FromPeter, Grandfather), itemOf(FromPeter, Grandmother)}},
        {itemOf(FromWilma, Peter), {itemOf(FromWilma, Brother)}},
        {itemOf(FromWilma, Cousins), {itemOf(FromWilma, Cousin1), itemOf(FromWilma, Cousin2)}},
        {itemOf(FromWilma, Grandparents),
         {itemOf(FromWilma, Grandfather), itemOf(FromWilma, Grandmother)}},
        {itemOf(FromRobert, Peter), {itemOf(FromRobert, Brother), itemOf(FromRobert, Cousin1)}},
        {itemOf(FromRobert, Sister), {itemOf(FromRobert, Cousin2)}},
        {itemOf(FromRobert, Grandchildren),
         {itemOf(FromRobert, Peter), itemOf(FromRobert, Sister), itemOf(FromRobert, Brother),
          itemOf(FromRobert, Cousin1), itemOf(FromRobert, Cousin2), itemOf(FromRobert, Cousins)}},
    };

    // One rounded outline around each hot spot; every item seen on it shares it.
    for (int h = 0; h < family::kHotSpots; ++h) {
        const HotSpot& spot = hotSpot(h);
        ItemMarker m;
        m.kind = ItemMarker::Kind::Shape2;
        m.shape = ItemMarker::ShapeKind::RoundedRectangle;
        // Moving out by 60 on each side makes the sizes grow by 120: Peter's spot runs from 2805
        // to 4335, his outline from 2745 to 4395.
        m.left = spot.left - 60;
        m.top = spot.top - 60;
        m.width = spot.width + 120;
        m.height = spot.height + 120;
        m.colour = bgr(0x00C00000);
        m.borderWidth = 4;
        // Pushed for hot spots 0 to 14 in turn, so a marker's position equals its hot spot.
        // markerOf relies on this to give items 1, 16 and 31 the sister's one outline.
        d.ItemMarkers.push_back(m);
    }

    // The persons themselves and the items repeating another's word are never asked.
    const std::vector<int> excluded = {
        itemOf(FromPeter, Cousin2),      itemOf(FromPeter, Grandchildren),
        itemOf(FromPeter, Cousins),      itemOf(FromWilma, Brother),
        itemOf(FromWilma, Aunt),         itemOf(FromWilma, Grandchildren),
        itemOf(FromWilma, Parents),      itemOf(FromRobert, Brother),
        itemOf(FromRobert, Cousin1),     itemOf(FromRobert, Cousin2),
        itemOf(FromRobert, Grandfather),
    };
    // The 41 items from 1 on end at item 41, "his grandchildren" seen from Robert; item 42 repeats
    // that word, and 43 and 44 have none. Less the 11 excluded this leaves 30, the same number as
    // TestSize, so a change to the list touches both.
    d.QuizPool = {itemOf(FromPeter, Sister), 41, excluded};
    d.TestSize = 30;
    // Writing needs the same exclusions, because writingSplit cuts four characters off a word and
    // would spoil a plain name or find nothing in an empty one.
    d.WritingPool = {itemOf(FromPeter, Sister), 41, excluded};

    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    d.DefaultLeadPhrase = {s("That's "), s("gen203.wav")};
    // These items have plural words, such as "his parents" or "her children", which "That's "
    // would not fit.
    for (int item :
         {itemOf(FromPeter, Parents), itemOf(FromPeter, Grandparents), itemOf(FromWilma, Cousins),
          itemOf(FromWilma, Grandparents), itemOf(FromRobert, Grandchildren)})
        d.LeadPhrases[item] = {s("They're "), s("gen204.wav")};
    d.PrefixRule.clear();  // the person's name is the prefix (FamilyRules::writingSplit)
    d.WritingWordSeries = '4';

    for (const auto& pair : kSentences) d.SentencePairs.push_back({s(pair[0]), s(pair[1])});
    d.PageFeatures = {s("FamilyPersons")};
    return d;
}

// The caption's tool tip by help language; Polish shows its picture instead.
const char* const kCaptionTips[5] = {"", " Choisis une personne! ", " Wähle eine Person! ",
                                     " Eige una persona ", ""};

// The tree seen from one person at a time: the person chooser in Words mode, each question,
// writing word and reviewed item choosing its own.
class FamilyRules final : public TopicRules {
  public:
    // Sets the control pointers that the other overrides use without testing them for null.
    void load(TopicPage& page) override;
    void languageTips(TopicPage& page) override;
    void hovered(TopicPage& page, int hotSpot) override;
    // Ignores its argument and returns what hovered stored, so hovered has to run first for the
    // same spot; otherwise the word of the spot before would come back.
    int hoverWord(const TopicPage& page, int hotSpot) const override { return HoveredItem; }
    int click(const TopicPage& page, int hotSpot) const override;
    QString prompt(const TopicPage& page, int item) const override;
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override;
    int markerOf(const TopicPage& page, int item) const override { return family::hotSpotOf(item); }
    void buttonPressed(TopicPage& page, int index) override;
    void questionShown(TopicPage& page, int item) override;
    void writingWord(TopicPage& page, int item) override;
    void endPressed(TopicPage& page) override;
    void reviewItem(TopicPage& page, int item) override;
    QString reviewSound(const TopicPage& page, int item) const override;
    void reviewItemClosed(TopicPage& page, int item) override;
    void pointerLeft(TopicPage& page) override { hidePolish(); }

    // Page state.
    int ChosenPerson = 0;
    // Worked out with the person chosen at the time of the hover; a later change of person leaves
    // it as it is until the next hover.
    int HoveredItem = 0;
    // The value -1 equals no person, which makes reviewSound take the recording with the name.
    int PreviousPerson = -1;  // the review's person to compare with

  private:
    void showPerson(int person);
    void hidePersons();
    void hidePolish();
    void Option1Click(int person);
    void Label1MouseMove(int x, int y);
    void TimerLabelTimer();

    // For handlers that get no page argument, such as Label1MouseMove.
    TopicPage* page_ = nullptr;
    PictureBox* Picture2 = nullptr;
    tam::Label* Label1 = nullptr;
    std::array<OptionButton*, family::kPersons> Option1{};
    PictureBox* Polish = nullptr;
    std::array<tam::Label*, family::kPersons> PersonLabel{};
    std::array<ImageBox*, family::kPersons> Image1{};
    Timer* TimerLabel = nullptr;
    // Pointer position over the caption, in Label1's own coordinates, kept until the timer places
    // the tip.
    QPoint polishPoint_;
};

void FamilyRules::load(TopicPage& page) {
    page_ = &page;
    Picture2 = &page.add<PictureBox>(page.scene(), s("Picture2"));
    Picture2->setGeometry(240, 240, 2415, 2415);
    Picture2->setBackColor(bgr(0x00E0E0E0));
    Picture2->setBorder(true);
    // Moving from the caption to the bare panel takes the tip away, or cancels one still waiting.
    Picture2->onMouseMove = [this](int, int) { hidePolish(); };
    Picture2->hide();

    Label1 = &page.add<tam::Label>(*Picture2, s("Label1"));
    Label1->setGeometry(0, 240, 2295, 375);
    Label1->setFont(s("Comic Sans MS"), 14.25);
    Label1->setCaption(s(" Choose a person"));
    Label1->onMouseMove = [this](int x, int y) { Label1MouseMove(x, y); };

    for (int p = 0; p < family::kPersons; ++p) {
        const PersonDesign& person = kPersonDesigns[p];
        auto& option = page.add<OptionButton>(*Picture2, QStringLiteral("Option1_%1").arg(p));
        option.setGeometry(240, person.optionTop, 1935, 375);
        option.setCaption(s(person.name));
        option.setFont(s("Comic Sans MS"), 14.25);
        // The number is captured by value, so each button keeps its own person after the loop
        // variable is gone.
        option.onClick = [this, p] { Option1Click(p); };
        Option1[static_cast<size_t>(p)] = &option;
    }
    // Agrees with ChosenPerson, which starts at 0.
    Option1[0]->setValue(true);

    Polish = &page.add<PictureBox>(*Picture2, s("Polish"));
    // The size stays as set here; left and top are replaced each time the timer shows the tip.
    Polish->setGeometry(960, 120, 1245, 255);
    Polish->setPicture(polishTipPicture(s("Wybierz osobę!"), 1245, 255));
    Polish->hide();

    for (int p = 0; p < family::kPersons; ++p) {
        const PersonDesign& person = kPersonDesigns[p];
        // The picture lies over the person in the tree; the hot spot below still takes
        // the pointer.
        ItemMarker look;
        // Just a carrier for the size and the glyph that markerPicture draws; it is not added to
        // the page's markers.
        look.width = person.width;
        look.height = person.height;
        look.picture = s(person.glyph);
        auto& image = page.add<ImageBox>(page.scene(), QStringLiteral("Image1_%1").arg(p));
        image.setGeometry(person.left, person.top, person.width, person.height);
        image.setPicture(markerPicture(look));
        image.setStretch(true);
        image.widget()->setAttribute(Qt::WA_TranslucentBackground, true);
        image.widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        image.hide();
        Image1[static_cast<size_t>(p)] = &image;

        auto& label = page.add<tam::Label>(page.scene(), QStringLiteral("PersonLabel_%1").arg(p));
        label.setGeometry(person.left, person.labelTop, person.width, 405);
        label.setCaption(s(person.name));
        label.setBackColor(QColor(255, 255, 255));
        label.setForeColor(QColor(0, 0, 0));
        label.setBorder(true);
        label.setAlignment(Qt::AlignCenter);
        label.setFont(s("Comic Sans MS"), 12.75);
        // The label covers part of the tree too, so pointer events have to pass through it as they
        // do through the picture.
        label.widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        label.hide();
        PersonLabel[static_cast<size_t>(p)] = &label;
    }

    // Serves as a single delay before the tip, since the handler's first act is to stop the timer.
    TimerLabel = &page.addTimer(s("TimerLabel"), 700, [this] { TimerLabelTimer(); });
}

void FamilyRules::languageTips(TopicPage& page) {
    const int lang = page.settings().HelpLanguage;
    // Keeps the index inside the five entries. Entry 4 is empty because Label1MouseMove brings up
    // the picture for that language.
    if (lang < 0 || lang > 4) return;
    Label1->setToolTip(QString::fromUtf8(kCaptionTips[lang]));
}

// The same sum as in click: hot spot 6 with Wilma chosen gives 6 + 15 = 21, "her sister-in-law".
void FamilyRules::hovered(TopicPage& page, int hotSpot) {
    HoveredItem = hotSpot + family::kHotSpots * ChosenPerson;
}

// Relies on questionShown having set ChosenPerson to the person of the asked item, so that a click
// lands in the same block of 15 items as the question and its AcceptedClicks.
int FamilyRules::click(const TopicPage& page, int hotSpot) const {
    const int item = hotSpot + family::kHotSpots * ChosenPerson;
    // A place without a word says nothing and is no answer in the Quiz; in the Test every
    // click answers.
    if (page.mode() != TopicPage::TestMode && !page.wordOf(item)) return -1;
    return item;
}

// The person is named because the next question may be seen from another one: item 16 asks for
// "Wilma's niece". addFamilySounds takes its spoken prompts from seenWord as well, so text and
// sound agree.
QString FamilyRules::prompt(const TopicPage& page, int item) const {
    const TopicDefinition& d = page.definition();
    return d.FindPromptPrefix + family::seenWord(item) + d.FindPromptSuffix;
}

// Both "his " and "her " have four characters, and the name takes their place: item 1, "his
// sister", becomes "Peter's " and "sister". A person's own item would be damaged, "Peter" leaving
// just "r", so WritingPool has to keep those out.
void FamilyRules::writingSplit(const TopicPage& page, int item, QString& prefix,
                               QString& word) const {
    prefix = family::namePrefix(family::personOf(item));
    word = page.wordOf(item).value_or(QString()).mid(4);
}

void FamilyRules::buttonPressed(TopicPage& page, int index) {
    Picture2->hide();
    page.hideAllMarkers();
    hidePersons();
    // The other buttons stop here with a bare tree; questionShown or writingWord then brings in
    // the person.
    if (index != TopicPage::ButtonWords) return;
    Picture2->show();
    ChosenPerson = 0;
    Option1[0]->setValue(true);
    // In Words mode all three names stay up while the picture marks the chosen person, so
    // Option1Click has to swap pictures only.
    for (auto* label : PersonLabel) label->show();
    Image1[0]->show();
}

// Hides the person of the question before, then sets ChosenPerson, which click needs to read the
// answer from the right point of view.
void FamilyRules::questionShown(TopicPage& page, int item) {
    hidePersons();
    ChosenPerson = family::personOf(item);
    showPerson(ChosenPerson);
}

void FamilyRules::writingWord(TopicPage& page, int item) {
    hidePersons();
    ChosenPerson = family::personOf(item);
    showPerson(ChosenPerson);
    // The outline starts hidden and shows at the first blink.
    page.showMarker(item, false);
}

// Leaves ChosenPerson alone, because reviewItem still compares with the person of the last
// question.
void FamilyRules::endPressed(TopicPage& page) {
    page.hideAllMarkers();
    hidePersons();
}

void FamilyRules::reviewItem(TopicPage& page, int item) {
    // Questions answered right leave ChosenPerson alone, so it is the person of the item
    // reviewed before, or of the Test's last question; the first question has none before it.
    const ActivityState& a = page.shared().activity;
    const bool first = !a.QuestionOrder.empty() && a.QuestionOrder.front() == item;
    // Has to be saved before the next line overwrites ChosenPerson.
    PreviousPerson = first ? -1 : ChosenPerson;
    ChosenPerson = family::personOf(item);
    Image1[static_cast<size_t>(ChosenPerson)]->show();
    Image1[static_cast<size_t>(ChosenPerson)]->bringToFront();
}

// Needs reviewItem to have run for this item. Item 16 reviewed after item 20, both Wilma's, says
// "her niece"; after item 5, which is Peter's, it says "Wilma's niece".
QString FamilyRules::reviewSound(const TopicPage& page, int item) const {
    // The same person again: "his sister"; another person: "Wilma's niece".
    const TopicDefinition& d = page.definition();
    return ChosenPerson == PreviousPerson ? names::WordSound(d, item)
                                          : names::AnswerWordSound(d, item);
}

// ChosenPerson keeps its value for the next reviewItem to compare with.
void FamilyRules::reviewItemClosed(TopicPage& page, int item) {
    Image1[static_cast<size_t>(ChosenPerson)]->hide();
}

void FamilyRules::showPerson(int person) {
    PersonLabel[static_cast<size_t>(person)]->show();
    Image1[static_cast<size_t>(person)]->show();
}

void FamilyRules::hidePersons() {
    for (auto* image : Image1) image->hide();
    for (auto* label : PersonLabel) label->hide();
}

// Stops the timer as well, or a tip still waiting would appear after the pointer had gone.
void FamilyRules::hidePolish() {
    TimerLabel->stop();
    Polish->hide();
}

void FamilyRules::Option1Click(int person) {
    for (auto* image : Image1) image->hide();
    ChosenPerson = person;
    hidePolish();
    Image1[static_cast<size_t>(person)]->show();
}

void FamilyRules::Label1MouseMove(int x, int y) {
    // While the tip is up further moves are ignored, so it stays where it first appeared.
    if (page_->settings().HelpLanguage != 4 || Polish->visible()) return;
    polishPoint_ = QPoint(x, y);
    TimerLabel->start();
}

void FamilyRules::TimerLabelTimer() {
    TimerLabel->stop();
    // In the panel's coordinates, below the pointer: the caption's top 240, a pointer at 100 and
    // the 315 give 655.
    Polish->setTop(Label1->top() + polishPoint_.y() + 315);
    // Keeps the tip inside the panel: a pointer at 100 gives -140 and so 0, one at 500 gives 260,
    // one at 2000 is held at 360, where the tip ends at 360 + 1245 = 1605 of 2415.
    Polish->setLeft(std::clamp(Label1->left() + polishPoint_.x() - 240, 0, 360));
    Polish->show();
    Polish->bringToFront();
}

}  // namespace

// Built on the first call and kept, so the reference stays good and addFamilySounds reads the same
// tables as the page.
const TopicDefinition& familyDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeFamilyRules() {
    return std::make_unique<FamilyRules>();
}

namespace family {

int personOf(int item) {
    return item < kHotSpots ? 0 : item < 2 * kHotSpots ? 1 : 2;
}

// Item 20 gives 20 - 15 = 5, the father's spot. There is no range check, so callers that index a
// table with the result have to keep to 0 to 44.
int hotSpotOf(int item) {
    return item - kHotSpots * personOf(item);
}

QString personName(int person) {
    // A number out of range takes the nearest person: -1 gives "Peter" and 3 gives "Robert".
    return s(kPersonDesigns[std::clamp(person, 0, kPersons - 1)].name);
}

QString namePrefix(int person) {
    return personName(person) + QStringLiteral("'s ");
}

QString seenWord(int item) {
    // Item 45 would count as person 2 on hot spot 45 - 30 = 15, one past the end of the word
    // table.
    if (item < 0 || item >= kHotSpots * kPersons) return QString();
    const int person = personOf(item);
    const QString word = s(kWords[hotSpotOf(item)][person]);
    // Wilma's own item is 8 + 15 = 23; without this test her name would be cut down to "Wilma's
    // a".
    if (word.isEmpty() || item == kPersonDesigns[person].hotSpot + kHotSpots * person) return word;
    return namePrefix(person) + word.mid(4);
}

}  // namespace family
}  // namespace tam
