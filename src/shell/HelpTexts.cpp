/*
 * Turns a language number and a page number into the title and text of a help page, or into the
 * file name of its picture for Polish. Most texts come from one constant table, searched by
 * language and page and joined from paragraphs into a single string with line feeds. Two pages are
 * the same in each language: Test is always English, and About is put together from MakerInfo. A
 * caller showing Polish needs both public functions, page for the title and polishPicture for the
 * body. Both answer with empty strings when the page number is out of range.
 */
#include "shell/HelpTexts.h"

#include <vector>

#include "shell/MakerInfo.h"

namespace tam {

namespace {

// These numbers are the values kept in the HelpLanguage setting, and they follow the order of the
// flag buttons in the help window. They are also the keys of the table below, so a change here
// must be made in both places, and settings already saved would then point to another language.
constexpr int kEnglish = 0;
constexpr int kFrench = 1;
constexpr int kGerman = 2;
constexpr int kSpanish = 3;
constexpr int kPolish = 4;

// How a paragraph meets the next one: an empty line between them, run on in the same
// paragraph, or nothing at all after the last one.
enum class Join { EmptyLine, RunOn, End };

// A piece of page text together with what follows it. The text is a string literal, so the bare
// pointer stays valid for the life of the program and nothing needs to free it.
struct Paragraph {
    // UTF-8 bytes, as joined reads them that way. Reading them as Latin-1 would break the accented
    // letters in the French, German and Spanish pages.
    const char* text;
    // Belongs to the gap after this paragraph, not the one before it, so moving a paragraph within
    // a page may call for a new value here and in its neighbour.
    Join join;
};

// One table entry: a page in one language. The pair of language and page is the key and should
// occur once, since find stops at the first match and a second entry with the same pair would
// never be shown.
struct PageText {
    int language;
    // Counted from 0, in the same numbering as the Topics menu and HelpPage: 0 is the
    // introduction, 1 Words, 5 Test and 7 Language.
    int page;
    const char* title;
    // Kept in reading order. The number of paragraphs differs from page to page, from one on the
    // Language pages to four on several others, so the list has no fixed length.
    std::vector<Paragraph> paragraphs;
};

// The texts stand letter for letter as the translators wrote them, double blanks included.
const std::vector<PageText>& pageTexts() {
    // Built on the first call and kept until the program ends, so later calls pay nothing and the
    // returned reference stays valid. English has pages 0 to 7, while French, German and Spanish
    // each have 0 to 4, 6 and 7, which makes 8 + 3 * 7 = 29 entries. The gap at 5 is covered by
    // HelpTexts::page, which takes the Test page from English, and Polish has no entries because
    // its pages are pictures. A new language needs the same seven pages, or the missing ones will
    // come out empty.
    static const std::vector<PageText> texts = {
        {kEnglish,
         0,
         "Tamberlin",
         {{"This program is accessible to learners from anywhere in the world as it teaches "
           "English words and sentences entirely through pictures.  The user can test themself in "
           "understanding and in writing and, at the end of each session, can print a report of "
           "their progress.",
           Join::EmptyLine},
          {"The menu page offers a choice of 36 topics which can be taken in any order.  ",
           Join::RunOn},
          {"For each topic there are two learning activities - Words and Sentences, and three "
           "testing activities - Quiz, Writing and Test.",
           Join::EmptyLine},
          {"Pressing CTRL R on the menu screen brings up an option in exclude Christian words, "
           "e.g. church, priest, Christmas.",
           Join::End}}},
        {kEnglish,
         1,
         "Words",
         {{"This is the normal starting point for each topic and is automatically selected on "
           "arriving at the page.",
           Join::EmptyLine},
          {"Point at any object in the picture to find out what it is called in English.  Click on "
           "it to hear the English spoken.",
           Join::EmptyLine},
          {"The learner should be encouraged to keep doing this until they feel fairly confident "
           "that they know all of the words.",
           Join::EmptyLine}}},
        {kEnglish,
         2,
         "Sentences",
         {{"In this activity the learner is presented with a number of sentences related to the "
           "topic, with accompanying pictures to assist comprehension. These introduce a variety "
           "of verbs to connect the (mostly) nouns on the picture pages, as well as some "
           "adjectives and prepositions.",
           Join::EmptyLine},
          {"The voice can be heard repeatedly by clicking on the text, and the learner should be "
           "encouraged to practise saying it aloud.",
           Join::EmptyLine},
          {"After all of the sentences have been heard there is a matching activity to reinforce "
           "the language structures.",
           Join::End}}},
        {kEnglish,
         3,
         "Quiz",
         {{"Once the learner knows most of the words in the picture, they can test themself with "
           "the Quiz.",
           Join::EmptyLine},
          {"They are asked to \"Find the .....\" and must click on the correct object. Three "
           "attempts are allowed before the correct item is indicated and the next question asked.",
           Join::EmptyLine},
          {"Three points are awarded for a correct answer on the first attempt, two for the "
           "second, one for the third. After ten questions a score out of thirty is given.",
           Join::EmptyLine},
          {"The questions are different each time the quiz is attempted until all of the words "
           "have been covered.",
           Join::EmptyLine}}},
        {kEnglish,
         4,
         "Writing",
         {{"Here the student's attention is drawn to a person or object in the picture, asked "
           "\"What's this?\" or \"Who's this?\" and has to answer by typing in the word(s) "
           "correctly.",
           Join::EmptyLine},
          {"They can ask for help, but this is limited to half of the missing word and to a total "
           "of 20 hints in each game.",
           Join::EmptyLine},
          {"Three points per question are available as in the Quiz, and after ten questions a "
           "score out of thirty is given.",
           Join::EmptyLine},
          {"The questions are different each time the exercise is attempted until all of the words "
           "have been covered.",
           Join::End}}},
        {kEnglish,
         5,
         "Test",
         {{"This is the final proof that the student has mastered the topic.", Join::EmptyLine},
          {"As in the Quiz, they are asked to \"Find the .....\" and must click on the correct "
           "object, but this time they are not told whether their answer is correct or not.",
           Join::EmptyLine},
          {"The test continues until all of the items in the picture have been identified. A score "
           "is then given with an option to see which ones were incorrect.",
           Join::EmptyLine},
          {"The Test can be retaken as often as necessary until perfection is achieved.",
           Join::End}}},
        {kEnglish,
         6,
         "Printing a Report",
         {{"The computer keeps track of the pages visited, the activities selected there and the "
           "scores achieved in the Quiz, Writing and Test.",
           Join::EmptyLine},
          {"At the end of each session a progress report can be printed.", Join::EmptyLine},
          {"To do this, the student simply clicks on \"Print Report\" on the menu page, and enters "
           "their name.  If a student attempts to close the program without printing a report, a "
           "reminder box appears.",
           Join::EmptyLine}}},
        {kEnglish,
         7,
         "Language",
         {{"To see these notes in another language and to be given a translation when you point to "
           "an option button or topic title, select from those below.",
           Join::EmptyLine}}},
        {kFrench,
         0,
         "Tamberlin",
         {{"Ce logiciel t'aidera à apprendre de nouveaux mots et phrases.  On peut lire les mots "
           "anglais et les entendre parler, et les images serviront à les imprimer dans son "
           "esprit.",
           Join::EmptyLine},
          {"Alors tu pourras te mettre à l'épreuve en compréhension et en écriture, et imprimer "
           "aussi un bulletin de ton progrès.",
           Join::EmptyLine},
          {"Quand tu auras choisi un thème sur la page de menu, tu auras le choix de cinq "
           "activités: ",
           Join::RunOn},
          {"Words (mots), Sentences (phrases), Quiz (compréhension), Writing (écrire), Test",
           Join::End}}},
        {kFrench,
         1,
         "Words (Mots)",
         {{"Choisis ce mode pour apprendre de nouveaux mots.", Join::EmptyLine},
          {"Indique avec la souris un objet dans l'image pour voir comment il s'appelle en "
           "anglais.",
           Join::EmptyLine},
          {"Appuie sur le bouton de gauche de la souris pour entendre parler l'anglais.",
           Join::EmptyLine},
          {"Répète l'opération jusqu'à ce que tu crois connaître tous les mots.",
           Join::EmptyLine}}},
        {kFrench,
         2,
         "Sentences (Phrases)",
         {{"Choisis cette option pour entendre des phrases sur la scène.", Join::EmptyLine},
          {"Ton attention sera attirée sur un objet ou une personne dans l'image.  Tu entendras "
           "alors une courte phrase qui explique la situation de l'objet, ce que fait la personne, "
           "etc.",
           Join::EmptyLine},
          {"On peut entendre la voix aussi souvent que l'on veut, et on peut répéter la phrase "
           "soi-même.",
           Join::EmptyLine}}},
        {kFrench,
         3,
         "Quiz",
         {{"Quand tu crois connaître tous les mots dans l'image, tu peux te mettre à l'épreuve "
           "avec le quiz.",
           Join::EmptyLine},
          {"On te demandera de \"find the ..... (trouver .... !)\" et il faut cliquer sur le bon "
           "objet.",
           Join::EmptyLine},
          {"Après dix questions on te donnera une note sur trente.", Join::EmptyLine},
          {"Tu peux essayer le quiz aussi souvent que tu veux.  Les questions seront différentes à "
           "chaque fois.",
           Join::EmptyLine}}},
        {kFrench,
         4,
         "Writing (Ecrire)",
         {{"C'est le défi suprême.", Join::EmptyLine},
          {"Cette fois ton attention sera attirée sur un objet ou une personne dans l'image, et on "
           "te demandera \"What's this?\" (Qu'est-ce que c'est?) or \"Who's this?\" (Qui est-ce?)  "
           "Il faut répondre en tapant le(s) mot(s) correctement.",
           Join::EmptyLine},
          {"On peut demander de l'aide, mais c'est limitée à la moitié du mot qui manque et à 20 "
           "indices en tout dans chaque jeu.",
           Join::EmptyLine},
          {"Après dix questions on te donnera une note sur trente.  Les questions seront "
           "différentes à chaque fois.",
           Join::EmptyLine}}},
        {kFrench,
         6,
         "Imprimer un bulletin de progrès",
         {{"L'ordinateur reste au courant des pages que tu visites, les activités que tu y choisis "
           "et tes notes dans le quiz, dans l'écriture et dans le Test.",
           Join::EmptyLine},
          {"Quand tu auras fini, tu pourras imprimer un bulletin de ton progrès.", Join::EmptyLine},
          {"Pour faire celà clique sur \"Print Report\" sur la page de menu, et inscris ton nom.",
           Join::EmptyLine}}},
        {kFrench,
         7,
         "Langue",
         {{"Pour voir ces notes en une autre langue et pour voir une traduction quand tu indiques "
           "un bouton-option, choisis entre celles ci-dessous.",
           Join::EmptyLine}}},
        {kGerman,
         0,
         "Tamberlin",
         {{"Dieses Programm wird dir helfen, englische Wörter und Sätze zu lernen.  Du kannst dir "
           "das Englische sowohl durchlesen als auch anhören, und mit Hilfe der Bilder wirst du "
           "dir die Wörter besser einprägen können.",
           Join::EmptyLine},
          {"Dann kannst du dich im Verstehen und Schreiben prüfen, und einen Fortschrittsbericht "
           "ausdrucken.",
           Join::EmptyLine},
          {"Nachdem du im Menü ein Thema ausgesucht hast, kannst du zwischen fünf Aktivitäten "
           "auswählen:",
           Join::EmptyLine},
          {"Words (Wörter), Sentences (Sätze), Quiz (Verstehen), Writing (Schreiben), Test",
           Join::End}}},
        {kGerman,
         1,
         "Words (Wörter)",
         {{"Wähle diese Aktivität, um neue Wörter zu lernen.", Join::EmptyLine},
          {"Zeige mit der Maus auf irgendeinen Gegenstand im Bild, um zu erfahren, wie er auf "
           "Englisch heißt.",
           Join::EmptyLine},
          {"Wenn du dann mit der linken Maustaste darauf klickst, kannst du die englische "
           "Aussprache hören.",
           Join::EmptyLine},
          {"Wiederhole sie so lange, bis du glaubst alle Wörter zu kennen.", Join::EmptyLine}}},
        {kGerman,
         2,
         "Sentences (Sätze)",
         {{"Wähle diese Option, um dir Sätze über das Bild anzuhören.", Join::EmptyLine},
          {"Du wirst auf einen Gegenstand oder eine Person im Bild aufmerksam gemacht, und hörst "
           "einen kurzen Satz darüber, wo der Gegenstand ist, was die Person macht, usw.",
           Join::EmptyLine},
          {"Du kannst die Stimme so oft hören wie du willst, und den Satz selbst wiederholen.",
           Join::EmptyLine}}},
        {kGerman,
         3,
         "Quiz",
         {{"Wenn du meinst, du kennst alle Wörter im Bild, kannst du dich mit dem Quiz selbst "
           "prüfen.",
           Join::EmptyLine},
          {"Du wirst gefragt \"Find the .... (Finde ....)\" und du musst auf den gesuchten "
           "Gegenstand klicken.",
           Join::EmptyLine},
          {"Nachdem du auf zehn Fragen geantwortet hast, bekommst du Punkte.  Die höchste "
           "Punktzahl ist 30.",
           Join::EmptyLine},
          {"Du kannst das Quiz so oft wiederholen, wie du willst.  Die Fragen werden jedesmal "
           "anders sein.",
           Join::EmptyLine}}},
        {kGerman,
         4,
         "Writing (Schreiben)",
         {{"Die ultimative Herausforderung.", Join::EmptyLine},
          {"Hier wirst du auf einen Gegenstand oder eine Person im Bild aufmerksam gemacht und "
           "gefragt: \"What's this? (Was ist das?)\" oder \"Who's this? (Wer ist das?)\"  Um die "
           "Frage richtig zu beantworten, musst du das Wort ohne Fehler eintippen.",
           Join::EmptyLine},
          {"Du kannst um Hinweise bitten, aber du bekommst nicht mehr als die Hälfte der "
           "Buchstaben verraten, außerdem kannst du pro Spiel nicht mehr als 20 Mal um Hilfe "
           "bitten.",
           Join::EmptyLine},
          {"Nachdem du auf zehn Fragen geantwortet hast, bekommst du Punkte.  Die Fragen sind "
           "jedesmal anders.",
           Join::EmptyLine}}},
        {kGerman,
         6,
         "Einen Bericht drucken",
         {{"Der Computer bleibt auf dem laufenden darüber, welche Seiten du besuchst, welche "
           "Aktivitäten du dort wählst, und wie viele Punkte du im Quiz, beim Schreiben und im "
           "Test erreichst.",
           Join::EmptyLine},
          {"Wenn du fertig bist, kannst du einen Fortschrittsbericht ausdrucken.", Join::EmptyLine},
          {"Um dies zu machen, klicke einfach auf \"Print Report\" auf der Menüseite, und gib "
           "deinen Namen ein.",
           Join::EmptyLine}}},
        {kGerman,
         7,
         "Sprache",
         {{"Um diesen Text in einer anderen Sprache sehen zu können, und um eine Übersetzung zu "
           "sehen, wenn du auf einen Optionsknopf zeigst, wähle eine der Sprachen unten.",
           Join::EmptyLine}}},
        {kSpanish,
         0,
         "Tamberlin",
         {{"Este programa le permitirá aprender palabras y frases en inglés.  Podrá leerlas y "
           "escucharlas, y las imágenes le ayudarán afijarlas en su mente.",
           Join::EmptyLine},
          {"Usted mismo podrá evaluar su comprensión y escritura y podrá  imprimir un informe con "
           "su progreso.",
           Join::EmptyLine},
          {"Una vez seleccionado el tema del menú en pantalla, podrá elegir una de las siguientes "
           "cinco actividades:",
           Join::EmptyLine},
          {"Words (Palabras), Sentences (Frases), Quiz (Trivia), Writing (Escritura), Test",
           Join::End}}},
        {kSpanish,
         1,
         "Words (Palabras)",
         {{"Seleccione esta función para aprender nuevas palabras.", Join::EmptyLine},
          {"Señale cualquier objeto en pantalla para descubrir cuál es su traducción en inglés.",
           Join::EmptyLine},
          {"Presione el botón izquierdo del mouse si desea escuchar la pronunciación.",
           Join::EmptyLine},
          {"Repita los pasos anteriores hasta aprender todas las palabras.", Join::EmptyLine}}},
        {kSpanish,
         2,
         "Sentences (Frases)",
         {{"Elija esta opción si desea escuchar una descripción de la imagen.", Join::EmptyLine},
          {"Luego deberá dirigir su atención a un objeto o persona en la misma.  Por último, "
           "escuchará una pequeña frase indicando dónde se encuentra dicho objeto, describiendo lo "
           "que dicha persona está haciendo, etc.",
           Join::EmptyLine},
          {"Puede escuchar la voz con la frecuencia que desee y así también practicar repitiendo "
           "usted mismo las frases.",
           Join::EmptyLine}}},
        {kSpanish,
         3,
         "Quiz (Trivia)",
         {{"Una vez memorizadas todas las palabras de la imagen, evalúese usted mismo en la "
           "sección Trivia.",
           Join::EmptyLine},
          {"Deberá responder a preguntas como \"Find the ...\" (Encuentre el...)   y  presionar "
           "sobre el objeto correcto.",
           Join::EmptyLine},
          {"Luego de diez preguntas recibirá un puntaje.", Join::EmptyLine},
          {"Realice el juego con la frecuencia que desee.  Las preguntas cambiarán cada vez que "
           "comience nuevamente.",
           Join::EmptyLine}}},
        {kSpanish,
         4,
         "Writing (Escritura)",
         {{"Este e el último desafío.", Join::EmptyLine},
          {"Aquí deberá enfocar su atención en una persona u objeto en pantalla y deberá contestar "
           "preguntas como \"What's this?\" (¿Qué es esto?) o \"Who's this?\" (¿Quién es él/ella?) "
           "y responder escribiendo las palabras correctas.",
           Join::EmptyLine},
          {"Si lo desea, puede pedir ayuda.  No obstante, sólo recibirá parte de la respuesta y "
           "tendrá un total de 20 pistas en cada juego.",
           Join::EmptyLine},
          {"Luego de diez preguntas recibirá un puntaje.  Las preguntas son diferentes cada vez "
           "que comienza un nuevo juego.",
           Join::EmptyLine}}},
        {kSpanish,
         6,
         "Imprimiendo un informe",
         {{"La PC llevará el cálculo de las páginas que ha visitado, qué funciones ha seleccionado "
           "y cuál ha sido su puntuación en las secciones de Trivia, Escritura y Test.",
           Join::EmptyLine},
          {"Una vez finalizada una sección, puede optar por imprimir un informe con su progreso.",
           Join::EmptyLine},
          {"Simplemente presione \"Print Report\" en el menú y escriba su nombre.",
           Join::EmptyLine}}},
        {kSpanish,
         7,
         "Idioma",
         {{"Para ver estas notas en otro idioma y para obtener una traducción cuando señale un "
           "botón de opciones, eliga una de las suguientes opciones:",
           Join::EmptyLine}}},
    };
    // Returned by reference to spare a copy of the whole table at each lookup. Callers can read it
    // but not change it.
    return texts;
}

// Polish pages: the title shown above the page picture.
constexpr const char* kPolishTitles[HelpTexts::kPageCount] = {"Tamberlin",
                                                              "Words (Wyrazy)",
                                                              "Sentences (Zdania)",
                                                              "Quiz",
                                                              "Writing (Pisanie)",
                                                              "Test",
                                                              "Printing a Report (Drukuj raport)",
                                                              "",
                                                              "About Tamberlin"};

// Builds the text of a page as one string that the label can wrap by itself. Line feeds are put in
// between paragraphs but not inside them, so where a line breaks depends on the label's width and
// font. A page without paragraphs would give an empty string.
QString joined(const PageText& p) {
    QString text;
    for (const Paragraph& para : p.paragraphs) {
        text += QString::fromUtf8(para.text);
        // An empty line takes two feeds, one to end the paragraph and one for the blank line.
        // RunOn and End add nothing, so a run-on paragraph must carry its own blanks, as "any
        // order.  " does on the first English page. That page becomes paragraph 1, two feeds,
        // paragraphs 2 and 3 on the same line, two feeds, paragraph 4. Where the last paragraph of
        // a page is marked EmptyLine, the string ends in two feeds, which Help::fitHelpText leaves
        // out when it measures the text.
        if (para.join == Join::EmptyLine) text += QStringLiteral("\n\n");
    }
    return text;
}

// Puts the About text together at each call from the MakerInfo constants, so version and contact
// details are kept in one place and not repeated in the table. It takes no language because the
// wording is the same for each of them.
HelpPageText aboutPage() {
    const auto line = [](const char* s) { return QString::fromUtf8(s); };
    // Name, address and telephone follow each other on single line feeds and so form one block.
    // Double feeds set that block apart from the version above it and from the credit and the
    // notice below. No feeds are added after the notice.
    return {QStringLiteral("About Tamberlin"),
            line(MakerInfo::Version) + QStringLiteral("\n\n") + line(MakerInfo::Name) +
                QLatin1Char('\n') + line(MakerInfo::Address) + QLatin1Char('\n') +
                line(MakerInfo::Telephone) + QStringLiteral("\n\n") +
                line(MakerInfo::TranslatorsCredit) + QStringLiteral("\n\n") +
                line(MakerInfo::Notice)};
}

// Looks for the entry with exactly this language and page and returns its title and joined text as
// new strings. It does not fall back to English by itself: choosing a language that has the page
// is left to HelpTexts::page. The search goes through the table from the start, which costs little
// for 29 entries and one lookup per page shown.
HelpPageText find(int language, int page) {
    for (const PageText& p : pageTexts())
        if (p.language == language && p.page == page)
            return {QString::fromUtf8(p.title), joined(p)};
    // No such entry: title and text are both empty, and the help window then shows a blank page
    // without any message. A page left out of the table for one language would show up in this
    // way.
    return {};
}

}  // namespace

// Decides where a page comes from, and the order of the tests matters. The range comes first
// because the page is later used as an array index. About and Test come before the language is
// looked at, so that they are the same for everyone, Polish included. Polish is then dealt with
// before the fallback, which would otherwise turn it into English. For example, French page 5
// gives the English Test text, French page 3 the French Quiz text, and Polish page 3 the title
// "Quiz" with no text.
HelpPageText HelpTexts::page(int language, int page) {
    // Also the guard for kPolishTitles, which has kPageCount entries: a page of -1 or kPageCount
    // would read outside it. The help window gets empty strings for such a page.
    if (page < 0 || page >= kPageCount) return {};
    if (page == kAboutPage) return aboutPage();
    // The Test page is written in English only, so the language passed in is ignored. A
    // translation added to the table for this page would not be seen until this line is changed.
    if (page == kTestPage) return find(kEnglish, page);
    // The text is left empty on purpose, as the body is in the picture that polishPicture names.
    // On the Language page the title is empty too, and the help window puts a small picture where
    // the title would be.
    if (language == kPolish) return {QString::fromUtf8(kPolishTitles[page]), QString()};
    // Anything that is not a translated language becomes English, including English itself, a
    // negative number for a language not yet chosen and numbers above the known ones. A damaged
    // setting therefore still gives a readable page. A new language has to be added to this test
    // as well as to the table.
    if (language != kFrench && language != kGerman && language != kSpanish) language = kEnglish;
    return find(language, page);
}

// Gives the bare file name of the picture for a Polish page, and the caller adds the folder. It
// does not check that the file exists or that the current language is Polish, so callers should
// ask just when Polish is shown.
QString HelpTexts::polishPicture(int page) {
    // An empty name means there is no picture to load. For Test and About the caller then keeps
    // the text from HelpTexts::page in view, so the pages refused here must match those that
    // function answers before it comes to Polish.
    if (page < 0 || page >= kPageCount || page == kTestPage || page == kAboutPage) return {};
    // The pictures are numbered from 1 and skip the Test page.
    const int number = page < kTestPage ? page + 1 : page;
    // Pages 0 to 4 give Polish1.gif to Polish5.gif. After the Test page, number 5, the one added
    // for counting from 1 and the one lost by the skipped page cancel out, so page 6 gives
    // Polish6.gif and page 7 gives Polish7.gif. Changing the place of the Test page would shift
    // these numbers, and the picture files would have to be renamed to match.
    return QStringLiteral("Polish%1.gif").arg(number);
}

}  // namespace tam
