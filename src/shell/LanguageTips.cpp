/*
 * Gives the controls of several windows their tool tips in the chosen help language. One table
 * holds a row for each control, found by window name and control name, with its French, German,
 * Spanish and Polish texts. setLanguageTips picks a setter by language, the setter calls
 * applyColumn, and that walks the table and asks tipText for each text. English has no column: its
 * tips are empty, which removes those of another language.
 */
#include "shell/LanguageTips.h"

#include <QWidget>

#include "platform/Forms.h"

namespace tam {

namespace {

// The texts stand as the program has always shown them, odd spellings included.
const std::array<TipRow, kTipCount> kTips = {{
    {"IndexPage",
     "Buttons_0",
     {" Musique branchée/éteinte ", " Musik an/aus ", " Música Si/No ", " Muzyka tak/nie? "}},
    {"IndexPage",
     "Buttons_1",
     {" Imprimer un bulletin ", " einen Bericht drucken ", " Imprimir informe ",
      " Drukuj raport "}},
    {"IndexPage", "Buttons_2", {" Aide ", " Anleitung ", " Ayuda ", " Instrukcja "}},
    {"IndexPage", "Buttons_3", {" Sortir ", " Beenden ", " Salida ", " Koniec "}},
    {"IndexPage", "PageSelector_0", {" La salle de bains ", " Das Badezimmer ", " El baño ", ""}},
    {"IndexPage",
     "PageSelector_1",
     {" La salle de séjour ", " Das Wohnzimmer ", " El living ", " Pokój dzienny "}},
    {"IndexPage", "PageSelector_2", {" La cuisine ", " Die Küche ", " La cocina ", " Kuchnia "}},
    {"IndexPage",
     "PageSelector_3",
     {" La chambre ", " Das Schlafzimmer ", " El dormitorio ", " Sypialnia "}},
    {"IndexPage",
     "PageSelector_4",
     {" La salle à manger ", " Das Esszimmer ", " El comedor ", " Jadalnia "}},
    {"IndexPage", "PageSelector_5", {" La famille ", " Die Familie ", " La familia ", " Rodzina "}},
    {"IndexPage", "PageSelector_6", {" Les animaux ", " Haustiere ", " Las mascotas ", ""}},
    {"IndexPage",
     "PageSelector_7",
     {" La maison et le jardin ", " Haus und Garten ", " La casa y el jardín ", " Dom i Ogród "}},
    {"IndexPage",
     "PageSelector_8",
     {" Les métiers 1 ", " Berufe 1 ", " Ocupaciones 1 ", " Zawody "}},
    {"IndexPage",
     "PageSelector_9",
     {" Les métiers 2 ", " Berufe 2 ", " Ocupaciones 2 ", " Zawody "}},
    {"IndexPage",
     "PageSelector_10",
     {" Les métiers 3 ", " Berufe 3 ", " Ocupaciones 3 ", " Zawody "}},
    {"IndexPage",
     "PageSelector_11",
     {" La salle de classe ", " Das Klassenzimmer ", " El salón de clase ", " Klasa szkolna "}},
    {"IndexPage",
     "PageSelector_12",
     {" Les matières scolaires ", " Die Schulfächer ", " Asignaturas ", " Przedmiot szkolny "}},
    {"IndexPage", "PageSelector_13", {" Les nombres ", " Die Nummern ", " Números ", " Liczby "}},
    {"IndexPage",
     "PageSelector_14",
     {" Formes et couleurs ", " Formen und Farben ", " Formas y colores ", ""}},
    {"IndexPage",
     "PageSelector_15",
     {" L'heure et le temps ", " Die Uhrzeit und das Wetter ", " La hora y el tiempo ",
      " Czas i pogoda "}},
    {"IndexPage",
     "PageSelector_16",
     {" Les saisons, les mois, les jours et les dates ",
      " Die Jahreszeiten, die Monate, die Tage und die Daten ",
      " Las estaciones, los meses, los días y las fechas ", ""}},
    {"IndexPage",
     "PageSelector_17",
     {" Le corps humain ", " Der Körper ", " El cuerpo humano ", ""}},
    {"IndexPage", "PageSelector_18", {" L'Europe ", " Europa ", " Europa ", " Europa "}},
    {"IndexPage", "PageSelector_19", {" Le monde ", " Die Welt ", " El mundo ", ""}},
    {"IndexPage", "PageSelector_20", {" La musique ", " Musik ", " La música ", " Muzyka "}},
    {"IndexPage",
     "PageSelector_21",
     {" Le temps libre ", " Freizeit ", " Tiempo libre ", " Wolny czas "}},
    {"IndexPage", "PageSelector_22", {" Les sports ", " Sport ", " Deportes ", " Sport "}},
    {"IndexPage",
     "PageSelector_23",
     {" Les magasins ", " Die Geschäfte ", " Las tiendas ", " Sklepy "}},
    {"IndexPage", "PageSelector_24", {" En ville ", " In der Stadt ", " En la ciudad ", ""}},
    {"IndexPage",
     "PageSelector_25",
     {" Le magasin de vêtements ", " Das Kleidergeschäft ", " La tienda de ropa ", ""}},
    {"IndexPage",
     "PageSelector_26",
     {" Le transport ", " Verkehrsmittel ", " El transporte ", " Transport "}},
    {"IndexPage", "PageSelector_27", {" Le zoo ", " Der Zoo ", " El zoológico ", " Zoo "}},
    {"IndexPage",
     "PageSelector_28",
     {" Fruits et légumes ", " Obst und Gemüse ", " Fruta y verduras ", " Warzywa i owoce "}},
    {"IndexPage",
     "PageSelector_29",
     {" Le restaurant ", " Das Restaurant ", " El restaurante ", " Restauracja "}},
    {"IndexPage",
     "PageSelector_30",
     {" Sur la route ", " Unterwegs ", " En camino ", " Na drodze "}},
    {"IndexPage",
     "PageSelector_31",
     {" Sur la ferme ", " Auf dem Bauernhof ", " La granja ", " Na roli "}},
    {"IndexPage",
     "PageSelector_32",
     {" Le grand magasin ", " Das Kaufhaus ", " Grandes almacenes ", " Dom towarowy "}},
    {"IndexPage",
     "PageSelector_33",
     {" La gare ", " Der Bahnhof ", " La estación de ferrocarril ", " Stacja kolejowa "}},
    {"IndexPage", "PageSelector_34", {" Directions ", " Richtingen ", " ¿A donde? ", " Przyimki "}},
    {"IndexPage",
     "PageSelector_35",
     {" L'alphabet ", " Das Alphabet ", " El alfabeto ", " Alfabet "}},
    {"GetName",
     "Label1",
     {" Comment t'appelles-tu? ", " Wie heißt du? ", " ¿Cuál es su nombre? ", ""}},
    {"GetName", "Command1", {" OK! ", " okay ", "", ""}},
    {"GetName", "Command2", {" Annuler ", " Abbrechen ", " Cancelar ", "Anuluj"}},
    {"Help", "ComBack", {" Précédent ", " Zurück ", " Atrás ", " Poprzedni "}},
    {"Help", "ComNext", {" Suivant ", " Weiter ", " Siguiente ", ""}},
    {"Help", "ComClose", {" Fermer ", " Schließen ", " Fin ", " Zamknij "}},
    {"QuizForm", "Command1", {" Suivant ", " Weiter ", " Siguiente ", ""}},
    {"QuizForm", "Command2", {" Finir ", " Beenden ", " Fin ", " Koniec "}},
    {"Writer", "Command1", {" Aide-moi! ", " Hilf-mir! ", " Ayuda! ", ""}},
    {"Writer", "Command2", {" Finir ", " Beenden ", " Fin ", " Koniec "}},
    {"Writer2", "Command1", {" Aide-moi! ", " Hilf-mir! ", " Ayuda! ", ""}},
    {"Writer2", "Command2", {" Finir ", " Beenden ", " Fin ", " Koniec "}},
    {"WriterForm", "Command1", {" Suivant ", " Weiter ", " Siguiente ", ""}},
    {"WriterForm", "Command2", {" Finir ", " Beenden ", " Fin ", " Koniec "}},
}};

// Looks the windows up again on each call and skips those the host does not supply, so a window
// created later needs another call to get its tips. Rows are independent: one that finds no window
// or control does not stop the rest.
void applyColumn(TipTargets& targets, int language) {
    for (const TipRow& row : kTips) {
        Form* window = targets.tipWindow(QString::fromLatin1(row.window));
        if (!window) continue;
        // The search goes through all levels below the window, which the menu needs because its
        // titles and buttons are children of Picture1. The name must match the control's exactly,
        // as "PageSelector_16" does for title 16; renaming a control without its row loses the tip
        // with no message.
        auto* control = window->widget()->findChild<QWidget*>(QString::fromLatin1(row.control));
        // Set even when the text is empty, because Qt shows no tip for an empty string and the
        // previous language's tip has to go.
        if (control) control->setToolTip(tipText(row, language));
    }
}

}  // namespace

// Returns the table itself, not a copy; it has static storage, so the reference stays valid for
// the whole run.
const std::array<TipRow, kTipCount>& languageTipTable() {
    return kTips;
}

// Turns a language into a column by subtracting LanguageFrench, so French reads column 0. The four
// language constants must stay consecutive and in the order of the texts in each row. For the
// "Buttons_0" row, German reads column 1 and gives " Musik an/aus ".
QString tipText(const TipRow& row, int language) {
    // English and unknown values fall outside the range and return an empty text, which also keeps
    // the index below within the row.
    if (language < LanguageFrench || language > LanguagePolish) return QString();
    // The texts contain accented letters and are decoded as UTF-8, unlike the window and control
    // names, for which Latin-1 is enough.
    return QString::fromUtf8(row.texts[static_cast<size_t>(language - LanguageFrench)]);
}

// Needed when switching back to English: it goes over the same controls and clears what another
// language has set.
void SetEnglishTips(TipTargets& targets) {
    applyColumn(targets, LanguageEnglish);
}
void SetFrenchTips(TipTargets& targets) {
    applyColumn(targets, LanguageFrench);
}
void SetGermanTips(TipTargets& targets) {
    applyColumn(targets, LanguageGerman);
}
void SetSpanishTips(TipTargets& targets) {
    applyColumn(targets, LanguageSpanish);
}
void SetPolishTips(TipTargets& targets) {
    applyColumn(targets, LanguagePolish);
}

// Applies the tips to the windows that exist at the time of the call. The menu asks its host for
// language tips after showing a topic page, when that page's controls are there to be found.
void setLanguageTips(TipTargets& targets, int language) {
    switch (language) {
        case LanguageEnglish:
            SetEnglishTips(targets);
            break;
        case LanguageFrench:
            SetFrenchTips(targets);
            break;
        case LanguageGerman:
            SetGermanTips(targets);
            break;
        case LanguageSpanish:
            SetSpanishTips(targets);
            break;
        case LanguagePolish:
            SetPolishTips(targets);
            break;
        // An unknown language leaves the present tips alone; it does not clear them as English
        // does.
        default:
            break;
    }
}

}  // namespace tam
