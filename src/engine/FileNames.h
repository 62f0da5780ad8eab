#pragma once

#include <QString>

#include "engine/TopicDefinition.h"

namespace tam {

// Names of the recordings (relative to the sound folder) and pictures (relative to the
// picture folder), built with "\" separators.
namespace names {

// The decimal text of n with a "0" in front when n is below 10.
QString NN(int n);

QString TitleSound(const TopicDefinition& d);
// TopicSound: stem + "0" + two digits (02..09).
QString TopicSound(const TopicDefinition& d, int number);
// The WordSound of a hot spot (an alias plays its own index's file), by the topic's rule.
QString WordSound(const TopicDefinition& d, int hotSpot);
QString PromptSound(const TopicDefinition& d, int item);
QString AnswerWordSound(const TopicDefinition& d, int item);
// A general sound "gen" + three digits, "a" for the American recording.
QString GeneralSound(int number, bool american);
// Praise for a right Quiz answer: by the score after the points were added, on the first
// attempt gen101..gen110, on a later one gen207.
QString PraiseSound(int scoreAfter, int attempt, bool american);
QString SentenceSound(const QString& folder, int n, const QString& suffix = QString());
QString SentenceQuestionSound(const QString& folder, int n, const QString& suffix = QString());
// The ".bmp" name; SentencePictureJpg gives the name tried when that one cannot be loaded.
QString SentencePictureFile(const QString& folder, int n, bool aVariant);
QString SentencePictureJpg(const QString& bmpName);
// A picture of one item: folder + "\" + stem + NN(item), "A" for the American picture, ".bmp".
QString ItemPicture(const QString& folder, const QString& stem, int item, bool american);
// A name with a suffix put before its extension ("x.wav" with "a" gives "xa.wav").
QString WithSuffix(const QString& name, const QString& suffix);
// A recording of an item (or of a hot spot of it), with the item's variant suffix where its
// condition holds for the settings.
QString ItemRecording(const TopicDefinition& d, int hotSpotOrItem, const QString& name,
                      bool usEnglish, bool christianWords);
// The scene picture for the settings; empty when the page draws its own scene.
QString BackgroundPicture(const TopicDefinition& d, bool usEnglish, bool christianWords);

}  // namespace names
}  // namespace tam
