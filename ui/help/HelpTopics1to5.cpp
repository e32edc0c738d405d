// Topics 1 to 5: the frames of the page "Algorithmen" and the game controls above the board.
#include "ui/help/HelpPage.h"
#include "ui/help/HelpTopics.h"

namespace tavo::ui::help {

// Topic 1 is the input panel of the 'Algorithmen' page. panelTitle puts "Eingabefeld" beside the
// title, as drawTopic5 also does; drawTopic2 and drawTopic4 pass "Ausgabefeld".
void drawTopic1(Writer& w) {
    w.panelTitle("Algorithmen", "Eingabefeld");
    w.text(
         "In diesem Rahmen lassen Sie den Computer rechnen. Er arbeitet mit dem Rätsel, das im "
         "Spielfeld steht: Die orangefarbenen Felder sind die Vorgaben, alles andere wird vor "
         "jeder Rechnung gelöscht.")
        .end();

    w.section("Rätsel lösen");
    // Each button section follows the same pattern: "Der Knopf", the bold button label, then plain
    // text that starts with the shortcut in brackets.
    w.text("Der Knopf")
        .bold("'Rätsel lösen'")
        .text(
            "(Alt+L) sucht die Lösung durch Backtracking: Der Computer setzt in das erste freie "
            "Feld die kleinste passende Ziffer, geht zum nächsten Feld und so weiter. Passt in "
            "ein Feld keine Ziffer mehr, geht er zurück und probiert dort die nächstgrößere.")
        .end();
    // The red phrase marks the colour that shows how far the search has reached. The paragraph
    // ends by pointing to the menu that sets the visiting order, which topic 4 explains.
    w.text(
         "Sie sehen ihm dabei zu: Das erste freie Feld ist türkis, jedes Feld, das die Suche "
         "zum ersten Mal erreicht,")
        .red("färbt sich gelb.")
        .text(
            "So erkennen Sie, wie weit die Suche schon vorgedrungen ist. In welcher Reihenfolge "
            "die Felder besucht werden, legen Sie im Menü 'Suchalgorithmus' fest.")
        .end();
    // Both search modes are compared in one paragraph. After the first blue name and its
    // explanation, the chain continues with the second blue name instead of ending, so the two
    // modes share one paragraph.
    w.text("Bei")
        .blue("'Lösungen zeigen'")
        .text(
            "hält die Suche bei jeder Lösung an und fragt 'Lösung gefunden! Wünschen Sie weitere "
            "Lösungen?'. Mit 'Ja' sucht sie weiter, mit 'Nein' bleibt die Lösung stehen. Bei")
        .blue("'nur zählen'")
        .text(
            "sucht sie ohne Frage bis zum Ende; der Zähler 'Lösungen' zeigt dann, wie viele es "
            "gibt. Sind alle Möglichkeiten durchprobiert, meldet Tavo 'Fertig'.")
        .end();
    w.text("Der Knopf")
        .bold("'1'")
        .text(
            "startet die Suche im Einzelschritt: Nach jeder getesteten Ziffer wartet der "
            "Computer, bis Sie auf '1...' klicken. 'Rechenzeit' zeigt Minuten und Sekunden der "
            "laufenden Rechnung.")
        .end();
    // Names the two cases in which the search does not run: conflicting givens and a board with no
    // free cell.
    w.text(
         "Stehen sich Vorgaben im Weg, werden sie magenta, und die Suche beginnt gar nicht erst. "
         "Ist kein Feld frei, meldet Tavo 'Hier ist nichts zu tun'.")
        .end();

    w.section("Rätsel erzeugen");
    w.text("Der Knopf")
        .bold("'Rätsel erzeugen'")
        .text(
            "(Alt+E) macht aus den Vorgaben, den Feldern mit orangerotem Hintergrund, ein "
            "Rätsel mit genau einer Lösung. Das können einige eingetippte Ziffern sein, eine "
            "Zufallsvorgabe oder ein leeres Feld.")
        .end();
    // Describes the same generation loop as section 2 of topic 0. Here it adds that only the
    // givens remain on the board once 'Fertig' appears.
    w.text(
         "Der Computer sucht, bis er eine zweite Lösung findet. Dann macht er ein zufällig "
         "gewähltes Feld mit der Ziffer dieser zweiten Lösung zur Vorgabe und sucht erneut. Gibt "
         "es nur noch eine Lösung, meldet er 'Fertig'; im Spielfeld stehen dann nur die Vorgaben "
         "des neuen Rätsels; die Lösung zu finden bleibt Ihnen überlassen.")
        .end();

    w.section("ein Feld weniger");
    // Givens are tried in random order, and the first removable one is removed. The message in the
    // next paragraph is the signal that no given can be removed.
    w.text("Der Knopf")
        .bold("'ein Feld weniger'")
        .text(
            "(Alt+W) nimmt eine Vorgabe weg, aber nur so, dass die Lösung eindeutig bleibt. Er "
            "probiert die Vorgaben in zufälliger Reihenfolge; der Balken 'Fortschritt' zeigt, "
            "wie viele er schon versucht hat. Die erste Vorgabe, die entbehrlich ist, bleibt "
            "weg.")
        .end();
    w.text(
         "Klicken Sie immer wieder, bis die Meldung 'Weiteres Reduzieren erzeugt kein eindeutig "
         "lösbares Rätsel!' kommt: Dann ist das Rätsel minimal. Das Feld links unter dem "
         "Spielfeld zeigt, wie viele Vorgaben noch übrig sind.")
        .end();

    w.section("Anhalten");
    // Explains what remains on the board after stopping, and notes that 'anhalten' stays usable
    // while other controls are locked.
    w.text("Der Knopf")
        .bold("'anhalten'")
        .text(
            "beendet jede laufende Rechnung sofort. Die Vorgaben bleiben erhalten, die Ziffern, "
            "die die Suche gerade gesetzt hatte, bleiben als weiße Felder stehen. Während eine "
            "Rechnung läuft, sind die meisten anderen Knöpfe und Menüs gesperrt.")
        .end();
}

// Topic 2 is the counters panel. It has one section per counter, in the order the counters are
// described: tests, placements, backtracks, solutions.
void drawTopic2(Writer& w) {
    w.panelTitle("Zähler", "Ausgabefeld");
    w.text(
         "Die vier Zähler zeigen, was der Computer beim Backtracking tut. Sie laufen während "
         "der Suche mit, so dass Sie die Arbeit verfolgen können.")
        .end();

    w.section("Testen");
    w.text(
         "Wie viele Ziffern der Computer ausprobiert hat. Jede Ziffer, die er in einem Feld "
         "versucht, zählt, ob sie passt oder nicht. Der Zähler beginnt bei jeder Suche bei 0.")
        .end();

    w.section("Setzen");
    // The rule that 'Setzen' is never larger than 'Testen' follows from every placement being one
    // of the tested digits.
    w.text(
         "Wie viele Ziffern gepasst haben und gesetzt wurden. Eine Ziffer passt, wenn sie in "
         "ihrer Zeile, Spalte und ihrem Block noch nicht vorkommt. 'Setzen' ist daher nie "
         "größer als 'Testen'.")
        .end();

    w.section("Zurücknehmen");
    w.text(
         "Wie oft der Computer in einer Sackgasse stand: In ein Feld passte keine Ziffer mehr, "
         "er musste es leeren und zum vorigen freien Feld zurückgehen.")
        .end();
    // Worked check of the example: 391 placements minus 310 backtracks leaves 81, one digit for
    // each cell of the empty 9x9 board. 391 ≤ 3195 also agrees with the 'Setzen' rule.
    w.text("Dieser Zähler ist ein gutes")
        .red("Maß für die Schwierigkeit")
        .text(
            "eines Rätsels: Je öfter der Computer zurückgehen muss, desto mehr Irrwege bietet "
            "das Rätsel. Ein Beispiel: Ein leeres 9x9-Feld ist zeilenweise nach 3195 Tests, "
            "391 gesetzten Ziffern und 310 Zurücknahmen gefüllt. Vergleichen Sie Rätsel immer "
            "mit demselben Suchalgorithmus, denn die Reihenfolge ändert die Zahlen stark.")
        .end();

    w.section("Lösungen");
    w.text(
         "Wie viele Lösungen bisher gefunden wurden. Mit 'nur zählen' steht hier am Ende die "
         "Zahl aller Lösungen; ein gutes Sudoku hat genau eine.")
        .end();
    w.text(
         "Der Knopf mit dem roten Kreuz rechts neben den Zählern löscht die Anzeigen. Die "
         "gezählten Werte selbst ändert er nicht.")
        .end();
}

// Builds its own heading instead of using Writer::title, so a red note can stand on a second line
// under the title before the rule. Sizes 16 and 10 and gaps 2 and 4 make it smaller than topic 0's
// masthead.
void drawTopic3(Writer& w) {
    HelpPage& page = w.page();
    page.helpSetFont(16, kBlue, false, true, false);
    page.helpPrintWrapped("Spielvorgabe");
    page.helpNewLine();
    page.helpSetFont(10, kRed, false, true, false);
    page.helpPrintWrapped("(die Registerkarte 'Algorithmen' muß gewählt sein!)");
    page.helpNewLine();
    page.helpMoveDown(2);
    page.helpRule();
    page.helpMoveDown(4);
    w.text(
         "Die Knöpfe über dem Spielfeld liefern Vorlagen für neue Rätsel, räumen das Feld auf, "
         "tauschen Zeilen und Blöcke und füllen das Feld als Additionstafel. Einzelne "
         "Vorgaben setzen Sie, indem Sie")
        .blue("ein Feld anklicken")
        .text("und eine Ziffer tippen.")
        .end();

    w.section("Zufall");
    // Range of random givens: 1 to 50 for 9x9, up to 12 for 4x4 and up to 20 for 6x6. Each change
    // of the number draws a new template at once.
    w.text("Der Knopf")
        .bold("'Zufall'")
        .text(
            "(Alt+U) füllt das Feld mit zufälligen Vorgaben, die sich nicht widersprechen. Wie "
            "viele es sind, stellen Sie mit der kleinen Bildlaufleiste ein: Der Pfeil nach oben "
            "erhöht die Zahl, das Kästchen darunter zeigt sie. Möglich sind 1 bis 50 Vorgaben im "
            "9x9-Feld, bis 12 im 4x4-Feld und bis 20 im 6x6-Feld. Jede Änderung der Zahl zieht "
            "sofort eine neue Vorlage.")
        .end();
    w.text(
         "Ob die Vorlage eine Lösung hat, wird nicht geprüft: Sie ist Rohmaterial für 'Rätsel "
         "erzeugen'. Je mehr Vorgaben, desto öfter fehlt eine Lösung.")
        .end();
    // The three grid buttons are explained by colour: all digits, white cells left by the search,
    // and green cells set by hand.
    w.text(
         "Die drei Knöpfe mit den kleinen Gittern löschen alle Ziffern, nur die weißen Felder "
         "(was die Suche hinterlassen hat) oder nur die grünen Felder (Ihre selbst gesetzten "
         "Ziffern).")
        .end();

    w.section("Tauschen");
    w.text(
         "Unter dem Spielfeld stehen die Kästchen 'A' bis 'I' für die Spalten, rechts daneben "
         "' 1' bis ' 9' für die Zeilen. Haken Sie zwei Zeilen oder zwei Spalten an; sie werden "
         "türkis hervorgehoben.")
        .end();
    // Both pictures are placed relative to the same currentY(). helpMoveDown(48) then clears them
    // both: the first ends at 45, and the second starts 8 lower with 24 added, so it ends at 32.
    page.showImage(2, 0, page.currentY(), 45, 45);
    page.showImage(3, 48, page.currentY() + 8, 52, 24);
    page.helpMoveDown(48);
    // This paragraph opens in bold with the button label. Its text refers to the upper picture as
    // an example of a swap within one band.
    w.bold("'Tausche Z/Sp'")
        .text(
            "(Alt+Z) vertauscht die beiden Zeilen oder Spalten. Innerhalb eines Bandes bleibt "
            "ein gültiges Sudoku gültig (Bild oben: die ersten zwei Zeilen eines Mini-Sudokus); "
            "über Bandgrenzen hinweg können Widersprüche entstehen, die Tavo magenta färbt.")
        .end();
    // The note that this button appears only for 9x9 is part of the running text, with no separate
    // style.
    w.bold("'Tausche Block'")
        .text(
            "(Alt+B) vertauscht die ganzen Bänder aus drei Zeilen (oder Stapel aus drei Spalten), "
            "in denen die beiden angehakten Zeilen oder "
            "Spalten liegen. Dieser Knopf erscheint nur beim "
            "9x9-Feld.")
        .end();

    w.section("Mathematisches");
    w.text("Jedes Sudoku ist ein lateinisches Quadrat. Solche Quadrate liefern auch die")
        .red("Additionstafeln")
        .text(
            "von Gruppen: Man beschriftet Zeilen und Spalten mit den Elementen und schreibt in "
            "jedes Feld die Summe.")
        .end();
    // Worked examples: 5 + 7 = 12 leaves remainder 3. 9 + 9 = 18 leaves remainder 0, which is
    // written as 9.
    w.text(
         "Rechnet man modulo 9, so zählt nur der Rest beim Teilen durch 9: 5 + 7 = 12 ergibt "
         "3. Ein Rest 0 wird als 9 geschrieben. Im 4x4-Feld rechnet Tavo modulo 4, im 6x6-Feld "
         "modulo 6.")
        .end();
    // pictureBottom is read right after showImage and before linesBeside, because the seven side
    // lines move the position down. It is the picture's top at currentY() plus 40.
    page.showImage(4, 58, page.currentY(), 40, 40);
    const double pictureBottom = page.currentY() + 40;
    w.linesBeside({"Additionstafel von Z4,", "oben die Kopfzeile", "1 2 3 4, links die",
                   "Kopfspalte 1 3 2 4:", "Jede Zeile, Spalte und", "jeder Block enthält",
                   "die Ziffern 1 bis 4."});
    // The position jumps to pictureBottom if the seven lines end above it; otherwise it stays.
    // This keeps the 'Gruppentafel' paragraph from starting beside the picture.
    w.moveBelow(pictureBottom);
    w.text("Im Rahmen")
        .blue("'Gruppentafel'")
        .text(
            "blendet der rechte Knopf die Kopfzeile über dem Spielfeld und die Kopfspalte links "
            "davon ein oder aus; er zeigt dann '1' oder '0'. Tippen Sie die Ziffern in die "
            "Kopffelder und klicken Sie")
        .bold("'+':")
        .text(
            "Jedes Feld erhält die Summe aus seinem Zeilen- und Spaltenkopf. Der kleine Knopf "
            "in der Ecke links oben am Spielfeld leert alle Kopffelder.")
        .end();
    // Names the group menu and its two 9x9 choices. It repeats that conflicts in the resulting
    // table are coloured magenta.
    w.text("Im Menü")
        .blue("'Additionsgruppe'")
        .text(
            "wählen Sie die Gruppe: 'Z9, Reste modulo 9' oder 'Z3 x Z3', bei dem zwei Ziffern "
            "wie Paare aus zwei Resten modulo 3 addiert werden. Ob die Tafel ein Sudoku ergibt, "
            "hängt von der Gruppe und von der Reihenfolge der Köpfe ab; Widersprüche färbt "
            "Tavo magenta.")
        .end();
}

// Topic 4 is the output panel that shows the visiting order. Its sections are the order options,
// then why the order matters for speed but not for the set of solutions.
void drawTopic4(Writer& w) {
    w.panelTitle("Suchalgorithmus", "Ausgabefeld");
    w.section("Inhalt der Anzeige");
    w.text(
         "Das Textfeld zeigt, in welcher Reihenfolge das Backtracking die freien Felder "
         "besucht. Sie wählen sie im Menü 'Suchalgorithmus':")
        .end();
    // Five order entries, each a blue label followed by plain text. The first four end with br()
    // so the list stays together; the last uses end() to add the blank line.
    w.blue("vorwärts zeilenweise:").text("Zeilenweise von links oben nach rechts unten.").br();
    w.blue("rückwärts zeilenweise:").text("Zeilenweise von rechts unten nach links oben.").br();
    w.blue("vorwärts spaltenweise:").text("Spaltenweise von links oben nach rechts unten.").br();
    w.blue("rückwärts spaltenweise:").text("Spaltenweise von rechts unten nach links oben.").br();
    w.blue("Minimalprinzip:").text("In der Reihenfolge der Freiheitsgrade belegen.").end();
    w.text(
         "Das Minimalprinzip gibt es nur für das 9x9-Feld. Ändern sich die Vorgaben, schaltet "
         "Tavo meist von selbst auf 'vorwärts zeilenweise' zurück, denn die berechnete "
         "Reihenfolge passt dann nicht mehr.")
        .end();

    w.section("Mathematische Bedeutung");
    w.text("Backtracking probiert systematisch: Im aktuellen Feld wird die")
        .red("kleinste Ziffer")
        .text(
            "gesetzt, die zu Zeile, Spalte und Block passt, dann geht es zum nächsten freien "
            "Feld. Passt keine Ziffer, wird das Feld geleert, und beim Schritt zurück erhält das "
            "vorige Feld die")
        .red("nächstgrößere")
        .text(
            "passende Ziffer. So wird jede Möglichkeit genau einmal geprüft, und keine Lösung "
            "geht verloren.")
        .end();
    w.text(
         "Die Reihenfolge der Felder ändert nie, welche Lösungen es gibt, aber sehr wohl, wie "
         "schnell sie gefunden werden und welche zuerst kommt. Ein Fehler, der früh gemacht "
         "wird, kostet viele Schritte, bis er zurückgenommen ist.")
        .end();
    // The bold name introduces the strategy of choosing the most constrained cell first and
    // re-rating the cells after every choice.
    w.text("Darum belegt das")
        .bold("Minimalprinzip")
        .text(
            "zuerst die Felder mit den wenigsten Freiheiten: Felder, in deren Zeile, Spalte und "
            "Block schon viele Ziffern stehen. Dort ist die Auswahl klein und ein Irrtum schnell "
            "entdeckt. Nach jedem gewählten Feld wird neu bewertet, welches Feld jetzt am "
            "stärksten eingeschränkt ist.")
        .end();
    // Worked ratio for the example: 32586 / 2481 is about 13 times fewer tests, and 3594 / 249 is
    // about 14 times fewer backtracks.
    w.text(
         "Ein Beispiel mit 30 Vorgaben: Zeilenweise braucht die Suche bis zur Lösung 32586 "
         "Tests und 3594 Zurücknahmen, mit dem Minimalprinzip nur 2481 Tests und 249 "
         "Zurücknahmen.")
        .end();
}

// Topic 5 is the input panel for digit relabelling. It covers the general idea with counts, how to
// define the mapping with cards, and the button that applies it.
void drawTopic5(Writer& w) {
    w.panelTitle("Permutation", "Eingabefeld");
    w.section("Allgemeines");
    w.text(
         "Ersetzt man in einem Sudoku jede Ziffer nach einer festen Regel durch eine andere, "
         "etwa jede 1 durch eine 7 und jede 7 durch eine 1, so erhält man wieder ein gültiges "
         "Sudoku mit genauso vielen Lösungen. Eine solche umkehrbare Zuordnung heißt")
        .red("Permutation.")
        .end();
    // 9! = 362880 for nine digits, 4! = 24 for the 4x4 board and 6! = 720 for the 6x6 board.
    w.text(
         "Für die neun Ziffern gibt es 9 · 8 · 7 · 6 · 5 · 4 · 3 · 2 · 1 = 9! = 362880 "
         "Permutationen. Jedes Rätsel hat also 362880 Geschwister, die nur anders beschriftet "
         "sind. Im 4x4-Feld sind es 4! = 24, im 6x6-Feld 6! = 720.")
        .end();

    w.section("Permutation definieren");
    w.text(
         "Im Rahmen stehen oben die Ziffern 1 bis 9, darunter je ein leerer Zielplatz. Links "
         "liegen die nummerierten Kärtchen. Ziehen Sie mit der Maus ein Kärtchen auf den "
         "Zielplatz unter der Ziffer, die es ersetzen soll: Kärtchen 7 unter der 1 heißt "
         "'aus 1 wird 7'.")
        .end();
    w.text(
         "Jeder Zielplatz braucht genau ein Kärtchen. Ein Kärtchen, das Sie zurück auf die "
         "Ablage links ziehen, bleibt dort liegen. Nach jedem neuen Spielfeld werden die "
         "Kärtchen neu gemischt, und eines liegt schon auf einem Zielplatz.")
        .end();

    w.section("Zahlen tauschen");
    w.text("Der Knopf")
        .bold("'Zahlen tauschen'")
        .text(
            "(Alt+T) wendet die Permutation auf alle Ziffern im Spielfeld an. Vorgaben bleiben "
            "Vorgaben, leere Felder bleiben leer.")
        .end();
    // The quoted message is an example: with 3 of 9 targets filled, nothing on the board changes.
    w.text(
         "Fehlen noch Zuordnungen, meldet Tavo zum Beispiel '(Erst 3 von 9 nötigen "
         "Zuordnungen)' und ändert nichts.")
        .end();
    // Because the cards stay in place, pressing again applies the same mapping a second time, so
    // repeated clicks show when the board returns to its start.
    w.text(
         "Die Kärtchen bleiben liegen. Ein zweiter Klick wendet dieselbe Permutation noch "
         "einmal an; so lässt sich beobachten, nach wie vielen Schritten das Rätsel wieder "
         "aussieht wie am Anfang.")
        .end();
}

}  // namespace tavo::ui::help
