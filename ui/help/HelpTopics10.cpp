// Topic 10: the quick-entry panel, with sample puzzles to paste.
#include "ui/help/HelpPage.h"
#include "ui/help/HelpTopics.h"

namespace tavo::ui::help {

// Draws the quick-entry topic. It gives the opening text and a picture of the toolbar button with
// four short lines beside it. Then come sections on pasting, with two sample puzzles placed as
// separate page elements, on typing, on 'ok', and on the arrow button.
void drawTopic10(Writer& w) {
    HelpPage& page = w.page();
    w.title("Schnelleingabe");
    w.text(
         "Die Schnelleingabe liegt links oben über dem Spielfeld. Sie erscheint mit "
         "'Schnelleingabe' "
         "im Menü 'Datei' (Strg+Z) und mit dem Knopf")
        .bold("'neu'")
        .text(
            "ganz links in der Symbolleiste. Bei 4x4- und 6x6-Feldern leert 'neu' stattdessen "
            "das Feld zur Eingabe von Hand; in jedem Fall zeigt er diese Hilfe.")
        .end();
    // The picture is placed 2 above the current position. buttonBottom must be read right here,
    // before linesBeside ends its lines and moves the position down, so that it marks currentY() −
    // 2 + 60.
    page.showImage(22, 50, page.currentY() - 2, 100, 60);
    const double buttonBottom = page.currentY() - 2 + 60;
    w.linesBeside(
        {"Der Knopf 'neu'", "in der Symbolleiste,", "sein Hinweistext:", "'neues Spiel'"});
    // If the four side lines end above buttonBottom, moveBelow jumps down to it. Otherwise the
    // position stays where it is. Either way, the next section starts below both the picture and
    // the lines.
    w.moveBelow(buttonBottom);

    w.section("Der Befehl Zwischenablage einfügen");
    w.text(
         "Ein Rätsel, das Sie als Text sehen, etwa in einem Internet-Forum, einer E-Mail oder "
         "einer Textdatei, übernehmen Sie so:")
        .end();
    // The three steps end with br(), br() and end(), so they stay one block with a single blank
    // line after it.
    w.blue("1. Gewünschtes Sudoku einfärben (markieren)").br();
    w.blue("2. rechte Maustaste, wähle 'kopieren'").br();
    w.blue("3. Schnelleingabe, klicke auf 'Zwischenablage einfügen'").end();
    // 81 is 9 rows × 9 characters. This is why any stray digit before the puzzle shifts every
    // following cell.
    w.text(
         "Tavo nimmt aus dem Text der Reihe nach nur die Zeichen 1 bis 9, den Punkt und die 0; "
         "alles andere, wie Leerzeichen, Striche, Rahmen oder Wörter, wird überlesen. Die ersten "
         "81 dieser Zeichen füllen die neun Zeilen. Eine Bewertung hinter dem Rätsel stört "
         "daher nicht; eine Zahl in einer Überschrift davor würde das Rätsel aber verschieben. "
         "Markieren Sie also nur das Rätsel selbst.")
        .end();
    w.text(
         "Probieren Sie es mit den Beispielen hier aus: Markieren Sie eines davon, kopieren Sie "
         "es und fügen Sie es in die Schnelleingabe ein.")
        .end();
    // The sample box is placed at the current position. helpMoveDown(324) then steps the position
    // past it, 4 more than the 320 given to showSampleText, before the text resumes.
    page.showSampleText(0, page.currentY(), 100, 320);
    page.helpMoveDown(324);
    w.text("Auch dieses Format wird korrekt eingelesen:").br();
    // The one-line sample sits 8 below the current line. helpMoveDown(16) clears it before the
    // explaining sentence is written.
    page.showSampleLine(0, page.currentY() + 8, 100, 5);
    page.helpMoveDown(16);
    w.text("Hier steht jede Zeile des Rätsels hinter der vorigen, eine 0 für ein leeres Feld.")
        .end();

    w.section("Per Hand eintippen");
    w.text(
         "Die neun Textzeilen stehen für die neun Zeilen des Spielfelds, die oberste zuerst. "
         "Tippen Sie in jede Zeile neun Zeichen: eine Ziffer für eine Vorgabe, für ein leeres "
         "Feld einen Punkt oder ein beliebiges anderes Zeichen (daher die Überschrift '9 Zeilen "
         "x.y...z..'). Nach dem neunten Zeichen springt die Schreibmarke in die nächste Zeile.")
        .end();
    w.text(
         "Der kleine Knopf 'x' neben einer Zeile löscht diese Zeile, der Knopf 'X' darunter "
         "alle neun. Die Zeilen behalten ihren Text, bis Sie ihn ändern, auch über neue Rätsel "
         "hinweg.")
        .end();

    w.section("Der 'ok'-Button");
    // Describes the normalisation done by 'ok'. Every line becomes exactly nine characters: too
    // long is cut, too short is padded with dots, and any character other than 1 to 9 becomes a
    // dot.
    w.text(
         "'ok' überträgt die Zeilen ins Spielfeld. Das Feld wird dazu auf 9x9 gestellt und "
         "geleert. Jede Zeile wird auf genau neun Zeichen gebracht: Zu lange Zeilen werden "
         "abgeschnitten, zu kurze mit Punkten aufgefüllt, und jedes Zeichen außer 1 bis 9 wird "
         "zum Punkt. Die Zeilen zeigen danach diese bereinigte Form.")
        .end();
    w.text(
         "Jede Ziffer wird eine orangefarbene Vorgabe. Widersprechen sich Vorgaben, färbt Tavo "
         "sie magenta; die Zahl der Vorgaben steht links unter dem Spielfeld. Die "
         "Schnelleingabe bleibt offen; der Knopf 'X' oben rechts neben dem 'i' "
         "schiebt sie aus dem Bild.")
        .end();

    w.section("Die Pfeil-Taste");
    w.text(
         "Der grüne Pfeil unter 'übertragen' geht den umgekehrten Weg: Er schreibt das "
         "Spielfeld Zeile für Zeile in die neun Textzeilen, Vorgaben und gesetzte Ziffern "
         "gleichermaßen, ein leeres Feld als Punkt. So können Sie ein Rätsel als Text "
         "abschreiben, verändern und mit 'ok' zurückholen.")
        .end();
    w.text(
         "Der Knopf mit dem roten Kreuz leert das Spielfeld für ein neues Spiel. Sie können "
         "die Schnelleingabe an ihrem Hintergrund packen und an eine andere Stelle des "
         "Spielfelds ziehen; ein Klick auf die Gitterlinien zwischen den Feldern ändert ihre "
         "Farbe.")
        .end();
}

}  // namespace tavo::ui::help
