/*
 * Compares the tip routines with a hand-written table of what each control must show in French,
 * German, Spanish and Polish. The table, kExpected, is first matched row by row against
 * languageTipTable(), then serves as the reference for the texts that the Set...Tips routines and
 * setLanguageTips put on the windows. Texts are read back through the TipWindows object that each
 * test gets afresh, so nothing carries over between tests, while calls inside one test build on
 * the tips already set. The last test looks at which windows get created and at one that is
 * missing.
 */
#include <gtest/gtest.h>

#include "shell/LanguageTips.h"
#include "shell/TipWindows.h"
#include "support/QtPrinters.h"

using namespace tam;
using namespace tam::test;

namespace {

// One row per control. The texts are compared exactly, including the blank at either end, and an
// empty text means that the control must show no tip in that language. There is no English column,
// because English is expected to leave every tip empty. Row order counts: rows are matched by
// position with languageTipTable(), and one test picks rows 22 and 47 by number.
struct Expected {
    const char* window;
    const char* control;
    const char* french;
    const char* german;
    const char* spanish;
    const char* polish;
};

// The tips as the learner must see them, control by control.
const Expected kExpected[] = {
    {"IndexPage", "Buttons_0", " Musique branchée/éteinte ", " Musik an/aus ", " Música Si/No ",
     " Muzyka tak/nie? "},
    {"IndexPage", "Buttons_1", " Imprimer un bulletin ", " einen Bericht drucken ",
     " Imprimir informe ", " Drukuj raport "},
    {"IndexPage", "Buttons_2", " Aide ", " Anleitung ", " Ayuda ", " Instrukcja "},
    {"IndexPage", "Buttons_3", " Sortir ", " Beenden ", " Salida ", " Koniec "},
    {"IndexPage", "PageSelector_0", " La salle de bains ", " Das Badezimmer ", " El baño ", ""},
    {"IndexPage", "PageSelector_1", " La salle de séjour ", " Das Wohnzimmer ", " El living ",
     " Pokój dzienny "},
    {"IndexPage", "PageSelector_2", " La cuisine ", " Die Küche ", " La cocina ", " Kuchnia "},
    {"IndexPage", "PageSelector_3", " La chambre ", " Das Schlafzimmer ", " El dormitorio ",
     " Sypialnia "},
    {"IndexPage", "PageSelector_4", " La salle à manger ", " Das Esszimmer ", " El comedor ",
     " Jadalnia "},
    {"IndexPage", "PageSelector_5", " La famille ", " Die Familie ", " La familia ", " Rodzina "},
    {"IndexPage", "PageSelector_6", " Les animaux ", " Haustiere ", " Las mascotas ", ""},
    {"IndexPage", "PageSelector_7", " La maison et le jardin ", " Haus und Garten ",
     " La casa y el jardín ", " Dom i Ogród "},
    {"IndexPage", "PageSelector_8", " Les métiers 1 ", " Berufe 1 ", " Ocupaciones 1 ", " Zawody "},
    {"IndexPage", "PageSelector_9", " Les métiers 2 ", " Berufe 2 ", " Ocupaciones 2 ", " Zawody "},
    {"IndexPage", "PageSelector_10", " Les métiers 3 ", " Berufe 3 ", " Ocupaciones 3 ",
     " Zawody "},
    {"IndexPage", "PageSelector_11", " La salle de classe ", " Das Klassenzimmer ",
     " El salón de clase ", " Klasa szkolna "},
    {"IndexPage", "PageSelector_12", " Les matières scolaires ", " Die Schulfächer ",
     " Asignaturas ", " Przedmiot szkolny "},
    {"IndexPage", "PageSelector_13", " Les nombres ", " Die Nummern ", " Números ", " Liczby "},
    {"IndexPage", "PageSelector_14", " Formes et couleurs ", " Formen und Farben ",
     " Formas y colores ", ""},
    {"IndexPage", "PageSelector_15", " L'heure et le temps ", " Die Uhrzeit und das Wetter ",
     " La hora y el tiempo ", " Czas i pogoda "},
    {"IndexPage", "PageSelector_16", " Les saisons, les mois, les jours et les dates ",
     " Die Jahreszeiten, die Monate, die Tage und die Daten ",
     " Las estaciones, los meses, los días y las fechas ", ""},
    {"IndexPage", "PageSelector_17", " Le corps humain ", " Der Körper ", " El cuerpo humano ", ""},
    {"IndexPage", "PageSelector_18", " L'Europe ", " Europa ", " Europa ", " Europa "},
    {"IndexPage", "PageSelector_19", " Le monde ", " Die Welt ", " El mundo ", ""},
    {"IndexPage", "PageSelector_20", " La musique ", " Musik ", " La música ", " Muzyka "},
    {"IndexPage", "PageSelector_21", " Le temps libre ", " Freizeit ", " Tiempo libre ",
     " Wolny czas "},
    {"IndexPage", "PageSelector_22", " Les sports ", " Sport ", " Deportes ", " Sport "},
    {"IndexPage", "PageSelector_23", " Les magasins ", " Die Geschäfte ", " Las tiendas ",
     " Sklepy "},
    {"IndexPage", "PageSelector_24", " En ville ", " In der Stadt ", " En la ciudad ", ""},
    {"IndexPage", "PageSelector_25", " Le magasin de vêtements ", " Das Kleidergeschäft ",
     " La tienda de ropa ", ""},
    {"IndexPage", "PageSelector_26", " Le transport ", " Verkehrsmittel ", " El transporte ",
     " Transport "},
    {"IndexPage", "PageSelector_27", " Le zoo ", " Der Zoo ", " El zoológico ", " Zoo "},
    {"IndexPage", "PageSelector_28", " Fruits et légumes ", " Obst und Gemüse ",
     " Fruta y verduras ", " Warzywa i owoce "},
    {"IndexPage", "PageSelector_29", " Le restaurant ", " Das Restaurant ", " El restaurante ",
     " Restauracja "},
    {"IndexPage", "PageSelector_30", " Sur la route ", " Unterwegs ", " En camino ", " Na drodze "},
    {"IndexPage", "PageSelector_31", " Sur la ferme ", " Auf dem Bauernhof ", " La granja ",
     " Na roli "},
    {"IndexPage", "PageSelector_32", " Le grand magasin ", " Das Kaufhaus ", " Grandes almacenes ",
     " Dom towarowy "},
    {"IndexPage", "PageSelector_33", " La gare ", " Der Bahnhof ", " La estación de ferrocarril ",
     " Stacja kolejowa "},
    {"IndexPage", "PageSelector_34", " Directions ", " Richtingen ", " ¿A donde? ", " Przyimki "},
    {"IndexPage", "PageSelector_35", " L'alphabet ", " Das Alphabet ", " El alfabeto ",
     " Alfabet "},
    {"GetName", "Label1", " Comment t'appelles-tu? ", " Wie heißt du? ", " ¿Cuál es su nombre? ",
     ""},
    {"GetName", "Command1", " OK! ", " okay ", "", ""},
    {"GetName", "Command2", " Annuler ", " Abbrechen ", " Cancelar ", "Anuluj"},
    {"Help", "ComBack", " Précédent ", " Zurück ", " Atrás ", " Poprzedni "},
    {"Help", "ComNext", " Suivant ", " Weiter ", " Siguiente ", ""},
    {"Help", "ComClose", " Fermer ", " Schließen ", " Fin ", " Zamknij "},
    {"QuizForm", "Command1", " Suivant ", " Weiter ", " Siguiente ", ""},
    {"QuizForm", "Command2", " Finir ", " Beenden ", " Fin ", " Koniec "},
    {"Writer", "Command1", " Aide-moi! ", " Hilf-mir! ", " Ayuda! ", ""},
    {"Writer", "Command2", " Finir ", " Beenden ", " Fin ", " Koniec "},
    {"Writer2", "Command1", " Aide-moi! ", " Hilf-mir! ", " Ayuda! ", ""},
    {"Writer2", "Command2", " Finir ", " Beenden ", " Fin ", " Koniec "},
    {"WriterForm", "Command1", " Suivant ", " Weiter ", " Siguiente ", ""},
    {"WriterForm", "Command2", " Finir ", " Beenden ", " Fin ", " Koniec "},
};

// Picks the column for a language and decodes it as UTF-8, which the accented and Polish letters
// need.
QString expectedText(const Expected& e, int language) {
    switch (language) {
        case LanguageFrench:
            return QString::fromUtf8(e.french);
        case LanguageGerman:
            return QString::fromUtf8(e.german);
        case LanguageSpanish:
            return QString::fromUtf8(e.spanish);
        case LanguagePolish:
            return QString::fromUtf8(e.polish);
        // English ends up here. QString compares a null string equal to an empty one, so this
        // matches a cleared tip as well as one never set.
        default:
            return QString();
    }
}

class LanguageTips : public ::testing::Test {
  protected:
    // Must stay above windows, which is constructed from it; members are initialised in the order
    // they are declared.
    ManualClock clock;
    TipWindows windows{clock};
};

}  // namespace

TEST_F(LanguageTips, TheTableNamesEveryTargetInOrder) {
    // An ASSERT, since the loop below indexes kExpected up to kTipCount and would run past its end
    // if the table were shorter.
    ASSERT_EQ(std::size(kExpected), size_t(kTipCount));
    for (int i = 0; i < kTipCount; ++i) {
        // Failures are reported with rows counted from 1, so "5" means kExpected[4],
        // PageSelector_0.
        SCOPED_TRACE(i + 1);
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(languageTipTable()[i].window, kExpected[i].window);
        EXPECT_STREQ(languageTipTable()[i].control, kExpected[i].control);
    }
}

TEST_F(LanguageTips, EachRoutineSetsItsLanguageOnEveryControl) {
    const struct {
        const char* name;
        // The routines share one signature, so a single loop can run them all against the column
        // named by language.
        void (*routine)(TipTargets&);
        int language;
    } routines[] = {
        {"French", SetFrenchTips, LanguageFrench},    {"German", SetGermanTips, LanguageGerman},
        {"Spanish", SetSpanishTips, LanguageSpanish}, {"Polish", SetPolishTips, LanguagePolish},
        {"English", SetEnglishTips, LanguageEnglish},
    };
    // Each routine runs over the tips of the one before, so every text is really replaced.
    for (const auto& r : routines) {
        // Both traces are needed to place a failure: this one gives the language, the inner one
        // the control, such as "Help.ComBack".
        SCOPED_TRACE(r.name);
        r.routine(windows);
        for (const Expected& e : kExpected) {
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(e.window, e.control).toStdString());
            // Empty texts count too: GetName.Command1 goes from " okay " in German to nothing in
            // Spanish, so a routine that skipped empty entries would leave the German text and
            // fail here.
            EXPECT_EQ(windows.tip(e.window, e.control), expectedText(e, r.language));
        }
    }
}

TEST_F(LanguageTips, ByNumberEnglishIncludedAndNothingForOtherValues) {
    // Zero goes last on purpose. Polish has by then put " Koniec " and " Europa " on the two
    // controls, so English has something to clear.
    for (int language : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(language);
        setLanguageTips(windows, language);
        // Row 47 is QuizForm.Command2: 4 buttons, 36 page selectors, 3 rows for GetName, 3 for
        // Help and QuizForm.Command1 fill rows 0 to 46.
        EXPECT_EQ(windows.tip("QuizForm", "Command2"), expectedText(kExpected[47], language));
        // Row 22 is 4 buttons plus selector 18. Its German, Spanish and Polish texts are all "
        // Europa ", so the QuizForm check is the one that tells those languages apart.
        EXPECT_EQ(windows.tip("IndexPage", "PageSelector_18"),
                  expectedText(kExpected[22], language));
    }
    SetGermanTips(windows);
    // The settings hold -1 while no help language has been chosen. Such a value must leave the
    // tips alone, not clear them as 0 does, so the German text set just before has to survive.
    setLanguageTips(windows, -1);
    EXPECT_EQ(windows.tip("Help", "ComClose"), QStringLiteral(" Schließen "));
}

TEST_F(LanguageTips, WindowsAreMadeOnFirstUseAndAMissingOneIsLeftOut) {
    // Has to be set before the first routine runs, as that is when the windows are made.
    windows.missing = {QStringLiteral("Writer2")};
    SetSpanishTips(windows);
    // Each window appears once, at its first row in the table, however many controls it has. The
    // table names seven windows; without Writer2 six are left.
    EXPECT_EQ(windows.created,
              QStringList({"IndexPage", "GetName", "Help", "QuizForm", "Writer", "WriterForm"}));
    // "(none)" is what tip() gives for a window that was not made, which keeps it apart from an
    // empty tip.
    EXPECT_EQ(windows.tip("Writer2", "Command2"), QStringLiteral("(none)"));
    // WriterForm's rows follow those of Writer2, so this text proves that the routine went on
    // after the missing window.
    EXPECT_EQ(windows.tip("WriterForm", "Command2"), QStringLiteral(" Fin "));
    SetFrenchTips(windows);
    // A second routine must reuse the windows of the first; making them again would raise the
    // count above 6.
    EXPECT_EQ(windows.created.size(), 6);
}
