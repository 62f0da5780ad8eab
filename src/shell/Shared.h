#pragma once

#include <QString>

#include <array>
#include <vector>

#include "shell/TopicCount.h"  // kTopicCount, made by the build from the list of pages

namespace tam {

// A Boolean of the records is written and read as a number as -1 (true) or 0 (false).
inline constexpr int asNumber(bool b) { return b ? -1 : 0; }

// The saved preferences, in the order of the settings file.
struct Settings {
    int HelpLanguage = 0;  // -1 not chosen yet, 0 English, 1 French, 2 German, 3 Spanish, 4 Polish
    bool ChristianWords = false;
    bool USEnglish = false;
};

// Folder names end in "\" and are joined with "\"; the platform layer makes them native.
struct Paths {
    QString AppPath;
    QString SoundPath;
    QString PicturePath;
    QString WindowsPath;
    QString SettingsPath;
};

struct WindowPlacement {
    bool WindowMaximised = false;
    int WindowLeft = 0;
    int WindowTop = 0;
};

struct TopicProgress {
    std::array<bool, kTopicCount> Visited{};
    std::array<bool, kTopicCount> ListenedWords{};
    std::array<bool, kTopicCount> SentencesDone{};
    std::array<int, kTopicCount> BestQuizScore{};
    std::array<int, kTopicCount> BestWritingScore{};
    std::array<int, kTopicCount> BestTestScore{};
    std::array<int, kTopicCount> TestLength{};

    // Start of a run and "New user?": nothing visited, nothing played. TestLength stays.
    void reset() {
        Visited.fill(false);
        ListenedWords.fill(false);
        SentencesDone.fill(false);
        BestQuizScore.fill(-1);
        BestWritingScore.fill(-1);
        BestTestScore.fill(-1);
    }
};

struct RunState {
    int CurrentTopic = 0;
    int FeedbackVariant = 0;
    bool ReportPending = false;
    bool MusicOn = false;
    QString LearnerName;
    int DialogResult = 0;
    bool MessageAnswer = false;
};

// The activity running on the open page, shared by the page and its dialogs.
struct ActivityState {
    QString SoundName;
    int ActivityScore = 0;
    bool AnswersAccepted = false;
    int QuestionIndex = 0;
    // Sized by whoever fills them: the longest test has 49 items, the sentences nine.
    std::vector<int> QuestionOrder = std::vector<int>(64, 0);
    std::vector<bool> TestResults = std::vector<bool>(64, false);
    int AttemptCount = 0;
    int LastMouseButton = 0;
    QString WritingWord;
    int HintCount = 0;
    int WordHintCount = 0;
    QString WriterSoundPrefix;
};

struct SentenceTable {
    std::array<QString, 9> SentenceStatements;
    std::array<QString, 9> SentenceQuestions;
    int SentenceCount = 0;
    int SentenceIndex = 0;
    QString TopicFolder;
};

// The program-wide records, owned by the App for the whole run.
struct Shared {
    Settings settings;
    Paths paths;
    WindowPlacement placement;
    TopicProgress progress;
    RunState run;
    ActivityState activity;
    SentenceTable sentences;
};

}  // namespace tam
