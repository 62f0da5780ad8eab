/*
 * Builds the page's definition once and hands out that same object. The first call of
 * jobs2Definition() runs make(), which fills a JobsPage with words, places and sentences and
 * passes it to the jobs page builder. Words are matched to people by position, so their order has
 * to follow the Item enum, whose values also key the places, the outline and the women.
 */
#include "topics/home/jobs2/Jobs2.h"

#include "topics/TopicRecord.h"
#include "topics/home/jobs/JobsRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;
using record::word;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    // Picture 4, counting from 0, is the lorry sentence in the list below; the sentence art
    // supplies its truck under the same index.
    v.pictures = {{only(4), "a", kAmerican}};
    v.rightAnswers = {{any(), "a"}};
    return v;
}

TopicDefinition make() {
    using namespace jobs2;
    jobs::JobsPage p;
    p.PageName = s("Jobs2");
    p.TopicIndex = 9;
    p.MenuTitle = {TopicGroup::Home, 1350, 7305, s("Jobs 2"), {}, 2, false};
    p.SentenceVariants = sentenceVariants();
    p.WindowCaption = s("Tamberlin - Occupations (2)");
    p.Folder = s("Jobs2");
    p.Backgrounds.base = s("Jobs2\\Background.bmp");
    p.Backgrounds.american = s("Jobs2\\BackgroundA.bmp");
    // Counts the words, not the people: 18 people plus the empty slot Unused (15), which keeps
    // Dancer, Teacher and Photographer at 16, 17 and 18.
    p.ItemCount = 19;
    p.unusedItem = Unused;
    p.words = {
        word("an optician"),
        word("a shop assistant", "a sales clerk"),
        word("an electrician"),
        word("a surgeon"),
        word("a musician"),
        word("a gardener"),
        word("a dressmaker"),
        word("a model"),
        word("a dentist"),
        word("a driver"),
        word("a bricklayer"),
        word("an artist"),
        word("a cleaner"),
        word("a cook"),
        word("a vet", "a veterinarian"),
        word(""),
        word("a dancer"),
        word("a teacher"),
        word("a photographer"),
    };
    // Three rows of people, the teacher at her board and the driver by his lorry.
    p.people = {
        {Photographer, 240, 240, 1335, 2175},    {Teacher, 1800, 240, 3000, 2500},
        {Model, 5040, 120, 1335, 2775},          {Dancer, 6600, 240, 1700, 2500},
        {Musician, 8500, 240, 1700, 2500},       {Artist, 10400, 240, 1900, 2500},
        {Cook, 12450, 240, 1300, 2500},          {Surgeon, 240, 3000, 1500, 2415},
        {Dentist, 1950, 3000, 2100, 2415},       {Vet, 4300, 3000, 2200, 2415},
        {ShopAssistant, 6750, 3000, 2200, 2415}, {Dressmaker, 9200, 3000, 2000, 2415},
        {Optician, 11520, 3000, 1935, 2415},     {Electrician, 240, 6100, 1900, 2400},
        {Gardener, 2400, 6100, 2200, 2400},      {Bricklayer, 4900, 6100, 2500, 2400},
        {Cleaner, 7700, 6100, 1800, 2400},       {Driver, 9800, 6100, 3800, 2400},
    };
    // Starts 240 units left of the optician's own place and 120 above it, so the frame stands
    // clear of her.
    p.outlines[Optician] = record::outline(11280, 2880, 2535, 2505, QColor(0, 0, 0), 4,
                                           ItemMarker::ShapeKind::RoundedRectangle);
    p.women = {Optician, ShopAssistant, Dressmaker, Model, Vet, Dancer, Teacher};

    SentencePair vet = pair("A vet works with animals.", "Who works with animals?");
    // The question has no American form because it doesn't name the job.
    vet.statementUS = s("A veterinarian works with animals.");
    SentencePair shop = pair("A shop assistant works in a shop.", "Who works in a shop?");
    shop.statementUS = s("A sales clerk works in a store.");
    shop.questionUS = s("Who works in a store?");
    SentencePair lorry = pair("A driver drives a lorry.", "Who drives a lorry?");
    lorry.statementUS = s("A driver drives a truck.");
    lorry.questionUS = s("Who drives a truck?");
    // The order is shared with the picture list in jobs2SentenceArt(), which also adjusts pictures
    // 4 and 6 by index; moving a sentence means moving its picture too.
    p.sentences = {
        vet,
        pair("A gardener works with plants.", "Who works with plants?"),
        shop,
        pair("A surgeon works in a hospital.", "Who works in a hospital?"),
        lorry,
        pair("An optician prescribes glasses.", "Who prescribes glasses?"),
        pair("A teacher works in a school.", "Who works in a school?"),
        pair("A cook works in a kitchen.", "Who works in a kitchen?"),
        pair("An artist paints pictures.", "Who paints pictures?"),
    };
    return jobs::jobsDefinition(p);
}

}  // namespace

const TopicDefinition& jobs2Definition() {
    // A local static is built on the first call, and the reference stays valid until the program's
    // statics are destroyed.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
