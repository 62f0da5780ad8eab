/*
 * Flattens a page's record, and its American counterpart's if there is one, into a menu row, and
 * answers by menu position what a title opens.
 */
#include "topics/TopicMenu.h"

namespace tam {

TopicRow menuRow(const TopicDefinition& page, const TopicDefinition* american) {
    const MenuTitle& t = page.MenuTitle;
    TopicRow row;
    row.PageName = page.PageName;
    row.PageNameUS = american ? american->PageName : QString();
    row.Group = t.Group;
    row.Left = t.Left;
    row.Top = t.Top;
    row.MenuCaption = t.MenuCaption;
    row.MenuCaptionUS = t.MenuCaptionUS;
    row.Folder = page.Folder;
    row.SoundStem = page.SoundStem;
    row.BackgroundPicture = page.Backgrounds.base;
    row.FeedbackVariant = t.FeedbackVariant;
    // Filled even without an American page, because feedbackVariant() has no fallback to the
    // British value as pageName() has.
    row.FeedbackVariantUS = (american ? american : &page)->MenuTitle.FeedbackVariant;
    row.PolishTip = t.PolishTip;
    row.PolishPicture = t.PolishPicture;
    row.Height = t.Height;
    row.ToolTip = t.ToolTip;
    return row;
}

// at() throws on an index outside the table; a negative one becomes huge in the cast and throws
// too.
QString topicPageName(int topicIndex, bool usEnglish) {
    return topicTable().at(static_cast<size_t>(topicIndex)).pageName(usEnglish);
}

int topicFeedbackVariant(int topicIndex, bool usEnglish) {
    return topicTable().at(static_cast<size_t>(topicIndex)).feedbackVariant(usEnglish);
}

}  // namespace tam
