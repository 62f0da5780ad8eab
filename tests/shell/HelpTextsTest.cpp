/*
 * Checks the help pages that HelpTexts returns for a language number and a page number, comparing
 * them character for character with copies kept here. Languages 0 to 3 are English, French, German
 * and Spanish and have written text; in language 4, Polish, most pages are a title plus the name
 * of a picture. Pages 5 and 8 break that pattern: they read the same in languages 0 to 4 and so
 * have tests of their own. The lookups are called without an object and need no window, so the
 * tests share nothing but constant tables and can run in any order.
 */
#include <gtest/gtest.h>

#include "shell/HelpTexts.h"
#include "shell/MakerInfo.h"
#include "support/QtPrinters.h"

using tam::HelpTexts;

namespace {

// One expected page: the two numbers passed to HelpTexts::page, then the title and text it must
// return. The strings are plain UTF-8 bytes, so no QString has to be built before main runs; the
// test converts them at the moment it compares.
struct PageCase {
    // Runs from 0 to 3 in the table. Polish, number 4, has no rows because its own pages carry
    // pictures instead of text, and -1, the value for no choice, is covered by the last test.
    int language;
    // Runs from 0 to 7, but page 5 has a row for language 0 only, because the other languages must
    // return that same English page. Page 8 has no row, since its expected text is put together
    // from the constants in MakerInfo. That makes 8 rows for English and 7 for each of the three
    // others, 29 in all.
    int page;
    const char* title;
    // The compiler joins neighbouring string pieces without adding anything, so a space at a break
    // has to stand inside the quotes. In the row for language 0, page 1, one piece ends with
    // "English. " and the next starts with " Click", which gives the two spaces the page needs.
    // Rewrapping a paragraph must keep such spaces, and the line breaks at the end of a text count
    // as well.
    const char* text;
};

// Every page with its own text, as the help window shows it: each paragraph followed by an
// empty line unless the page runs it on or ends there.
const PageCase kPages[] = {
    {0, 0, "Tamberlin",
     "This program is accessible to learners from anywhere in the world as it teaches English "
     "words and sentences entirely through pictures.  The user can test themself in understanding "
     "and in writing and, at the end of each session, can print a report of their progress.\n\nThe "
     "menu page offers a choice of 36 topics which can be taken in any order.  For each topic "
     "there are two learning activities - Words and Sentences, and three testing activities - "
     "Quiz, Writing and Test.\n\nPressing CTRL R on the menu screen brings up an option in exclude "
     "Christian words, e.g. church, priest, Christmas."},
    {0, 1, "Words",
     "This is the normal starting point for each topic and is automatically selected on arriving "
     "at the page.\n\nPoint at any object in the picture to find out what it is called in English. "
     " Click on it to hear the English spoken.\n\nThe learner should be encouraged to keep doing "
     "this until they feel fairly confident that they know all of the words.\n\n"},
    {0, 2, "Sentences",
     "In this activity the learner is presented with a number of sentences related to the topic, "
     "with accompanying pictures to assist comprehension. These introduce a variety of verbs to "
     "connect the (mostly) nouns on the picture pages, as well as some adjectives and "
     "prepositions.\n\nThe voice can be heard repeatedly by clicking on the text, and the learner "
     "should be encouraged to practise saying it aloud.\n\nAfter all of the sentences have been "
     "heard there is a matching activity to reinforce the language structures."},
    {0, 3, "Quiz",
     "Once the learner knows most of the words in the picture, they can test themself with the "
     "Quiz.\n\nThey are asked to \"Find the .....\" and must click on the correct object. Three "
     "attempts are allowed before the correct item is indicated and the next question "
     "asked.\n\nThree points are awarded for a correct answer on the first attempt, two for the "
     "second, one for the third. After ten questions a score out of thirty is given.\n\nThe "
     "questions are different each time the quiz is attempted until all of the words have been "
     "covered.\n\n"},
    {0, 4, "Writing",
     "Here the student's attention is drawn to a person or object in the picture, asked \"What's "
     "this?\" or \"Who's this?\" and has to answer by typing in the word(s) correctly.\n\nThey can "
     "ask for help, but this is limited to half of the missing word and to a total of 20 hints in "
     "each game.\n\nThree points per question are available as in the Quiz, and after ten "
     "questions a score out of thirty is given.\n\nThe questions are different each time the "
     "exercise is attempted until all of the words have been covered."},
    {0, 5, "Test",
     "This is the final proof that the student has mastered the topic.\n\nAs in the Quiz, they are "
     "asked to \"Find the .....\" and must click on the correct object, but this time they are not "
     "told whether their answer is correct or not.\n\nThe test continues until all of the items in "
     "the picture have been identified. A score is then given with an option to see which ones "
     "were incorrect.\n\nThe Test can be retaken as often as necessary until perfection is "
     "achieved."},
    {0, 6, "Printing a Report",
     "The computer keeps track of the pages visited, the activities selected there and the scores "
     "achieved in the Quiz, Writing and Test.\n\nAt the end of each session a progress report can "
     "be printed.\n\nTo do this, the student simply clicks on \"Print Report\" on the menu page, "
     "and enters their name.  If a student attempts to close the program without printing a "
     "report, a reminder box appears.\n\n"},
    {0, 7, "Language",
     "To see these notes in another language and to be given a translation when you point to an "
     "option button or topic title, select from those below.\n\n"},
    {1, 0, "Tamberlin",
     "Ce logiciel t'aidera à apprendre de nouveaux mots et phrases.  On peut lire les mots anglais "
     "et les entendre parler, et les images serviront à les imprimer dans son esprit.\n\nAlors tu "
     "pourras te mettre à l'épreuve en compréhension et en écriture, et imprimer aussi un bulletin "
     "de ton progrès.\n\nQuand tu auras choisi un thème sur la page de menu, tu auras le choix de "
     "cinq activités: Words (mots), Sentences (phrases), Quiz (compréhension), Writing (écrire), "
     "Test"},
    {1, 1, "Words (Mots)",
     "Choisis ce mode pour apprendre de nouveaux mots.\n\nIndique avec la souris un objet dans "
     "l'image pour voir comment il s'appelle en anglais.\n\nAppuie sur le bouton de gauche de la "
     "souris pour entendre parler l'anglais.\n\nRépète l'opération jusqu'à ce que tu crois "
     "connaître tous les mots.\n\n"},
    {1, 2, "Sentences (Phrases)",
     "Choisis cette option pour entendre des phrases sur la scène.\n\nTon attention sera attirée "
     "sur un objet ou une personne dans l'image.  Tu entendras alors une courte phrase qui "
     "explique la situation de l'objet, ce que fait la personne, etc.\n\nOn peut entendre la voix "
     "aussi souvent que l'on veut, et on peut répéter la phrase soi-même.\n\n"},
    {1, 3, "Quiz",
     "Quand tu crois connaître tous les mots dans l'image, tu peux te mettre à l'épreuve avec le "
     "quiz.\n\nOn te demandera de \"find the ..... (trouver .... !)\" et il faut cliquer sur le "
     "bon objet.\n\nAprès dix questions on te donnera une note sur trente.\n\nTu peux essayer le "
     "quiz aussi souvent que tu veux.  Les questions seront différentes à chaque fois.\n\n"},
    {1, 4, "Writing (Ecrire)",
     "C'est le défi suprême.\n\nCette fois ton attention sera attirée sur un objet ou une personne "
     "dans l'image, et on te demandera \"What's this?\" (Qu'est-ce que c'est?) or \"Who's this?\" "
     "(Qui est-ce?)  Il faut répondre en tapant le(s) mot(s) correctement.\n\nOn peut demander de "
     "l'aide, mais c'est limitée à la moitié du mot qui manque et à 20 indices en tout dans chaque "
     "jeu.\n\nAprès dix questions on te donnera une note sur trente.  Les questions seront "
     "différentes à chaque fois.\n\n"},
    {1, 6, "Imprimer un bulletin de progrès",
     "L'ordinateur reste au courant des pages que tu visites, les activités que tu y choisis et "
     "tes notes dans le quiz, dans l'écriture et dans le Test.\n\nQuand tu auras fini, tu pourras "
     "imprimer un bulletin de ton progrès.\n\nPour faire celà clique sur \"Print Report\" sur la "
     "page de menu, et inscris ton nom.\n\n"},
    {1, 7, "Langue",
     "Pour voir ces notes en une autre langue et pour voir une traduction quand tu indiques un "
     "bouton-option, choisis entre celles ci-dessous.\n\n"},
    {2, 0, "Tamberlin",
     "Dieses Programm wird dir helfen, englische Wörter und Sätze zu lernen.  Du kannst dir das "
     "Englische sowohl durchlesen als auch anhören, und mit Hilfe der Bilder wirst du dir die "
     "Wörter besser einprägen können.\n\nDann kannst du dich im Verstehen und Schreiben prüfen, "
     "und einen Fortschrittsbericht ausdrucken.\n\nNachdem du im Menü ein Thema ausgesucht hast, "
     "kannst du zwischen fünf Aktivitäten auswählen:\n\nWords (Wörter), Sentences (Sätze), Quiz "
     "(Verstehen), Writing (Schreiben), Test"},
    {2, 1, "Words (Wörter)",
     "Wähle diese Aktivität, um neue Wörter zu lernen.\n\nZeige mit der Maus auf irgendeinen "
     "Gegenstand im Bild, um zu erfahren, wie er auf Englisch heißt.\n\nWenn du dann mit der "
     "linken Maustaste darauf klickst, kannst du die englische Aussprache hören.\n\nWiederhole sie "
     "so lange, bis du glaubst alle Wörter zu kennen.\n\n"},
    {2, 2, "Sentences (Sätze)",
     "Wähle diese Option, um dir Sätze über das Bild anzuhören.\n\nDu wirst auf einen Gegenstand "
     "oder eine Person im Bild aufmerksam gemacht, und hörst einen kurzen Satz darüber, wo der "
     "Gegenstand ist, was die Person macht, usw.\n\nDu kannst die Stimme so oft hören wie du "
     "willst, und den Satz selbst wiederholen.\n\n"},
    {2, 3, "Quiz",
     "Wenn du meinst, du kennst alle Wörter im Bild, kannst du dich mit dem Quiz selbst "
     "prüfen.\n\nDu wirst gefragt \"Find the .... (Finde ....)\" und du musst auf den gesuchten "
     "Gegenstand klicken.\n\nNachdem du auf zehn Fragen geantwortet hast, bekommst du Punkte.  Die "
     "höchste Punktzahl ist 30.\n\nDu kannst das Quiz so oft wiederholen, wie du willst.  Die "
     "Fragen werden jedesmal anders sein.\n\n"},
    {2, 4, "Writing (Schreiben)",
     "Die ultimative Herausforderung.\n\nHier wirst du auf einen Gegenstand oder eine Person im "
     "Bild aufmerksam gemacht und gefragt: \"What's this? (Was ist das?)\" oder \"Who's this? (Wer "
     "ist das?)\"  Um die Frage richtig zu beantworten, musst du das Wort ohne Fehler "
     "eintippen.\n\nDu kannst um Hinweise bitten, aber du bekommst nicht mehr als die Hälfte der "
     "Buchstaben verraten, außerdem kannst du pro Spiel nicht mehr als 20 Mal um Hilfe "
     "bitten.\n\nNachdem du auf zehn Fragen geantwortet hast, bekommst du Punkte.  Die Fragen sind "
     "jedesmal anders.\n\n"},
    {2, 6, "Einen Bericht drucken",
     "Der Computer bleibt auf dem laufenden darüber, welche Seiten du besuchst, welche Aktivitäten "
     "du dort wählst, und wie viele Punkte du im Quiz, beim Schreiben und im Test "
     "erreichst.\n\nWenn du fertig bist, kannst du einen Fortschrittsbericht ausdrucken.\n\nUm "
     "dies zu machen, klicke einfach auf \"Print Report\" auf der Menüseite, und gib deinen Namen "
     "ein.\n\n"},
    {2, 7, "Sprache",
     "Um diesen Text in einer anderen Sprache sehen zu können, und um eine Übersetzung zu sehen, "
     "wenn du auf einen Optionsknopf zeigst, wähle eine der Sprachen unten.\n\n"},
    {3, 0, "Tamberlin",
     "Este programa le permitirá aprender palabras y frases en inglés.  Podrá leerlas y "
     "escucharlas, y las imágenes le ayudarán afijarlas en su mente.\n\nUsted mismo podrá evaluar "
     "su comprensión y escritura y podrá  imprimir un informe con su progreso.\n\nUna vez "
     "seleccionado el tema del menú en pantalla, podrá elegir una de las siguientes cinco "
     "actividades:\n\nWords (Palabras), Sentences (Frases), Quiz (Trivia), Writing (Escritura), "
     "Test"},
    {3, 1, "Words (Palabras)",
     "Seleccione esta función para aprender nuevas palabras.\n\nSeñale cualquier objeto en "
     "pantalla para descubrir cuál es su traducción en inglés.\n\nPresione el botón izquierdo del "
     "mouse si desea escuchar la pronunciación.\n\nRepita los pasos anteriores hasta aprender "
     "todas las palabras.\n\n"},
    {3, 2, "Sentences (Frases)",
     "Elija esta opción si desea escuchar una descripción de la imagen.\n\nLuego deberá dirigir su "
     "atención a un objeto o persona en la misma.  Por último, escuchará una pequeña frase "
     "indicando dónde se encuentra dicho objeto, describiendo lo que dicha persona está haciendo, "
     "etc.\n\nPuede escuchar la voz con la frecuencia que desee y así también practicar repitiendo "
     "usted mismo las frases.\n\n"},
    {3, 3, "Quiz (Trivia)",
     "Una vez memorizadas todas las palabras de la imagen, evalúese usted mismo en la sección "
     "Trivia.\n\nDeberá responder a preguntas como \"Find the ...\" (Encuentre el...)   y  "
     "presionar sobre el objeto correcto.\n\nLuego de diez preguntas recibirá un "
     "puntaje.\n\nRealice el juego con la frecuencia que desee.  Las preguntas cambiarán cada vez "
     "que comience nuevamente.\n\n"},
    {3, 4, "Writing (Escritura)",
     "Este e el último desafío.\n\nAquí deberá enfocar su atención en una persona u objeto en "
     "pantalla y deberá contestar preguntas como \"What's this?\" (¿Qué es esto?) o \"Who's "
     "this?\" (¿Quién es él/ella?) y responder escribiendo las palabras correctas.\n\nSi lo desea, "
     "puede pedir ayuda.  No obstante, sólo recibirá parte de la respuesta y tendrá un total de 20 "
     "pistas en cada juego.\n\nLuego de diez preguntas recibirá un puntaje.  Las preguntas son "
     "diferentes cada vez que comienza un nuevo juego.\n\n"},
    {3, 6, "Imprimiendo un informe",
     "La PC llevará el cálculo de las páginas que ha visitado, qué funciones ha seleccionado y "
     "cuál ha sido su puntuación en las secciones de Trivia, Escritura y Test.\n\nUna vez "
     "finalizada una sección, puede optar por imprimir un informe con su progreso.\n\nSimplemente "
     "presione \"Print Report\" en el menú y escriba su nombre.\n\n"},
    {3, 7, "Idioma",
     "Para ver estas notas en otro idioma y para obtener una traducción cuando señale un botón de "
     "opciones, eliga una de las suguientes opciones:\n\n"},
};

// Plain ASCII, so fromLatin1 gives the same string here as fromUtf8 would. It has to agree with
// the title in the row for language 0, page 5, since both are compared with the result of the same
// lookup.
const char* const kTestTitle = "Test";

}  // namespace

// Walks the whole table with one lookup per row. The expectations don't stop the loop, so one run
// reports every page that differs instead of only the first. A page added to HelpTexts isn't
// noticed here until it gets a row, because the loop goes by the table and doesn't ask how many
// pages exist.
TEST(HelpTexts, EveryPageHasItsTitleAndTextInEachLanguage) {
    for (const PageCase& c : kPages) {
        // All rows fail on the same two source lines, so without this trace a message wouldn't say
        // which row it came from. It is made anew for each row and ends with it.
        SCOPED_TRACE(testing::Message() << "language " << c.language << " page " << c.page);
        const tam::HelpPageText t = HelpTexts::page(c.language, c.page);
        // The conversion must be fromUtf8: an accented letter takes two bytes in UTF-8, and
        // fromLatin1 would turn "è" in "progrès" into two characters. It also means that the
        // literals above must be compiled as UTF-8.
        EXPECT_EQ(t.title, QString::fromUtf8(c.title));
        // The comparison is exact, with no trimming and no folding of spaces. A text that ends in
        // "\n\n" therefore differs from the same text without it, and a double space after a full
        // stop differs from a single one.
        EXPECT_EQ(t.text, QString::fromUtf8(c.text));
    }
}

// Ties languages 1 to 4 to the English result for pages 5 and 8 by comparing lookups with each
// other. The English text of page 5 is fixed by its row in the table and that of page 8 by the
// next test, so equality carries both checks over to the other languages without repeating the
// strings.
TEST(HelpTexts, TestAndAboutPagesAreEnglishInEveryLanguage) {
    const tam::HelpPageText test = HelpTexts::page(0, 5);
    const tam::HelpPageText about = HelpTexts::page(0, 8);
    // Both titles are also compared with a literal. If the languages were only compared with each
    // other, the test would still pass when every lookup returned the same wrong title.
    EXPECT_EQ(test.title, QString::fromLatin1(kTestTitle));
    EXPECT_EQ(about.title, QStringLiteral("About Tamberlin"));
    // Starts at 1 because 0 is the reference, and goes on to 4 so that Polish is included. These
    // are the two pages on which Polish returns the English text rather than naming a picture.
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        EXPECT_EQ(HelpTexts::page(language, 5).title, test.title);
        EXPECT_EQ(HelpTexts::page(language, 5).text, test.text);
        EXPECT_EQ(HelpTexts::page(language, 8).title, about.title);
        EXPECT_EQ(HelpTexts::page(language, 8).text, about.text);
    }
}

// Fixes the layout of page 8: the version and an empty line, then name, address and telephone on
// consecutive lines, then the translators' credit and the notice, each after an empty line. The
// maker's details come from MakerInfo on both sides, so editing them there needs no change here,
// while a new version line or another order does.
TEST(HelpTexts, AboutPageGivesVersionThenTheMakersLines) {
    // The first operand is a QString, which makes each following + a string concatenation. The
    // notice comes last with nothing added after it, so an extra line break at the end of the page
    // would fail the comparison.
    const QString expected = QStringLiteral("Version 5.1\n\n") +
                             QString::fromUtf8(tam::MakerInfo::Name) + QLatin1Char('\n') +
                             QString::fromUtf8(tam::MakerInfo::Address) + QLatin1Char('\n') +
                             QString::fromUtf8(tam::MakerInfo::Telephone) + QStringLiteral("\n\n") +
                             QString::fromUtf8(tam::MakerInfo::TranslatorsCredit) +
                             QStringLiteral("\n\n") + QString::fromUtf8(tam::MakerInfo::Notice);
    // Language 3 stands for all of them: the test above has already compared page 8 of languages 1
    // to 4 with language 0.
    EXPECT_EQ(HelpTexts::page(3, 8).text, expected);
}

// For Polish a page is split over two lookups: page() gives the title and an empty text, and
// polishPicture() names the image to show in place of the text. Both must hold for the same page
// number, since a page with neither text nor picture would come up blank.
TEST(HelpTexts, PolishPagesHaveTheirTitlesAndPicturesAndNoText) {
    const struct {
        // Pages 5 and 8 are left out because they keep their English text in Polish too; they are
        // checked after the loop.
        int page;
        const char* title;
        const char* picture;
    } cases[] = {
        {0, "Tamberlin", "Polish1.gif"},
        {1, "Words (Wyrazy)", "Polish2.gif"},
        {2, "Sentences (Zdania)", "Polish3.gif"},
        {3, "Quiz", "Polish4.gif"},
        {4, "Writing (Pisanie)", "Polish5.gif"},
        {6, "Printing a Report (Drukuj raport)", "Polish6.gif"},
        {7, "", "Polish7.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const tam::HelpPageText t = HelpTexts::page(4, c.page);
        EXPECT_EQ(t.title, QString::fromUtf8(c.title));
        EXPECT_TRUE(t.text.isEmpty());
        // polishPicture takes only the page, as there is no picture set for another language. The
        // file number is one more than the page up to page 4, then equals it, because page 5 has
        // no picture: page 4 gives Polish5.gif and page 6 gives Polish6.gif.
        EXPECT_EQ(HelpTexts::polishPicture(c.page), QString::fromLatin1(c.picture));
    }
    // An empty name marks a page that has text instead of a picture. Returning a file name for
    // either page would contradict the English text that page() gives for it.
    EXPECT_TRUE(HelpTexts::polishPicture(5).isEmpty());
    EXPECT_TRUE(HelpTexts::polishPicture(8).isEmpty());
}

// The help language is -1 until the user has chosen one, so page() has to map it to English before
// it is used as an index; taken as it stands, it would point in front of the first language.
TEST(HelpTexts, UnchosenLanguageReadsAsEnglish) {
    // Page 1 tells the languages apart: English has the bare "Words", while French, German,
    // Spanish and Polish add a translation in brackets. Page 0 couldn't do this, as its title is
    // "Tamberlin" in all of them.
    EXPECT_EQ(HelpTexts::page(-1, 1).title, QStringLiteral("Words"));
    EXPECT_EQ(HelpTexts::page(-1, 7).text, HelpTexts::page(0, 7).text);
}
