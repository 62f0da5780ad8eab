#pragma once

#include <QString>

#include <array>

#include "shell/Shared.h"

namespace tam {

enum class TopicGroup { Home, Education, OutAndAbout };

// The per-topic data the menu uses, one row per menu position.
struct TopicRow {
    const char* PageName;  // for row 24 the British page; the American one is "Town_USA"
    TopicGroup Group;
    int Left;
    int Top;
    const char* MenuCaption;
    const char* MenuCaptionUS;  // empty when the caption is the same
    const char* Folder;
    const char* SoundStem;
    const char* BackgroundPicture;  // the base picture, under the picture folder
    int FeedbackVariant;            // row 24: the British page's; the American page has 1
    bool PolishTip;                 // the title has a Polish picture tip

    QString TitleSound() const {
        return QString::fromLatin1(Folder) + QLatin1Char('\\') + QString::fromLatin1(SoundStem) +
               QStringLiteral("001.wav");
    }
    QString caption(bool usEnglish) const {
        return QString::fromUtf8(usEnglish && *MenuCaptionUS ? MenuCaptionUS : MenuCaption);
    }
};

const std::array<TopicRow, kTopicCount>& topicTable();

inline constexpr int kTownTopic = 24;
inline constexpr int kRestaurantTopic = 29;

// The name of the page a title opens, by the English variety for the town.
QString topicPageName(int topicIndex, bool usEnglish);
// The FeedbackVariant the topic click leaves for the opened page.
int topicFeedbackVariant(int topicIndex, bool usEnglish);

}  // namespace tam
