#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// A shopper outside a shop, carrying what is bought there.
SentenceArt atShop(const char* front, const char* bought) {
    return {{{0, 0, 4110, 2500, QColor(165, 95, 75)}, {0, 2500, 4110, 470, QColor(175, 170, 165)}},
            {{QRect(150, 250, 2600, 2150), shape(front)},
             {QRect(2800, 900, 700, 1850), glyph("🧍")},
             {QRect(3350, 1350, 700, 700), glyph(bought)}}};
}

}  // namespace

TopicSentenceArt shopsSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // You buy flowers at the florist's.
        atShop("florist's front", "💐"),
        // You buy bread at the baker's.
        atShop("baker's front", "🍞"),
        // You book a holiday at the travel agent's.
        atShop("travel agent's front", "🧳"),
        // You buy medicines at the chemist's.
        atShop("chemist's front", "💊"),
        // You buy meat at the butcher's.
        atShop("butcher's front", "🥩"),
        // You buy jewellery at the jeweller's.
        atShop("jeweller's front", "💍"),
        // You buy books at the book shop.
        atShop("bookshop front", "📚"),
        // You get money at the bank (the same picture in both varieties: no currency shown).
        atShop("money front", "🪙"),
    };
    return a;
}

}  // namespace tam::content
