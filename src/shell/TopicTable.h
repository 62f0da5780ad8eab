#pragma once

#include <QString>

#include <array>

#include "shell/Shared.h"

namespace tam {

enum class TopicGroup { Home, Education, OutAndAbout };

// A title's Polish picture tip: its Polish name drawn into a picture of this size (twips).
struct PolishPicture {
    QString name;
    int width = 0;
    int height = 0;
};

// A page's title on the menu, as the page's record gives it.
struct MenuTitle {
    TopicGroup Group = TopicGroup::Home;
    int Left = 0;
    int Top = 0;
    QString MenuCaption;
    QString MenuCaptionUS;    // empty when the caption is the same
    int FeedbackVariant = 0;  // what the title's click leaves for the opened page
    bool PolishTip = false;   // the title has a Polish picture tip
    tam::PolishPicture PolishPicture{};  // PolishTip: the picture
    int Height = 390;         // twips: 750 for a title of two lines
    QString ToolTip{};        // the title's tip until a help language sets its own; empty: none
};

// The per-topic data the menu uses, one row per menu position. The App gives the menu the
// rows, made from the topic pages' records in the order of the list of pages.
struct TopicRow {
    QString PageName;    // the British page
    QString PageNameUS;  // the page a title opens in American English; empty: the same page
    TopicGroup Group = TopicGroup::Home;
    int Left = 0;
    int Top = 0;
    QString MenuCaption;
    QString MenuCaptionUS;  // empty when the caption is the same
    QString Folder;
    QString SoundStem;
    QString BackgroundPicture;  // the base picture, under the picture folder
    int FeedbackVariant = 0;    // the British page's
    int FeedbackVariantUS = 0;  // the American page's
    bool PolishTip = false;     // the title has a Polish picture tip
    tam::PolishPicture PolishPicture;
    int Height = 390;           // twips
    QString ToolTip;            // the tip the menu starts with; empty: none

    QString TitleSound() const {
        return Folder + QLatin1Char('\\') + SoundStem + QStringLiteral("001.wav");
    }
    QString caption(bool usEnglish) const {
        return usEnglish && !MenuCaptionUS.isEmpty() ? MenuCaptionUS : MenuCaption;
    }
    // The name of the page the title opens, by the English variety.
    QString pageName(bool usEnglish) const {
        return usEnglish && !PageNameUS.isEmpty() ? PageNameUS : PageName;
    }
    // The FeedbackVariant the title's click leaves for the opened page.
    int feedbackVariant(bool usEnglish) const {
        return usEnglish ? FeedbackVariantUS : FeedbackVariant;
    }
};

using TopicTable = std::array<TopicRow, kTopicCount>;

}  // namespace tam
