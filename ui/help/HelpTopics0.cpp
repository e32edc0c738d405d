// Topic 0: what the program is for and a first tour of all its parts.
#include "ui/help/HelpPage.h"
#include "ui/help/HelpTopics.h"

namespace tavo::ui::help {

namespace {

// Draws the page masthead directly through HelpPage instead of Writer::title, because it needs two
// lines before the rule: the large blue program name, then a smaller red subtitle. Each line is
// printed wrapped and ended with helpNewLine, so the subtitle starts below the name.
void heading(Writer& w) {
    HelpPage& page = w.page();
    // The name and the subtitle each get their own helpSetFont call. The two calls differ only in
    // size and colour and pass the same three flags. Everything printed afterwards uses the
    // subtitle's settings until Writer's own styles take over.
    page.helpSetFont(32, kBlue, false, true, true);
    page.helpPrintWrapped("Tavo");
    page.helpNewLine();
    page.helpSetFont(14, kRed, false, true, true);
    page.helpPrintWrapped("Sudoku und Mathematik");
    page.helpNewLine();
    // A gap of 3 above the rule and 5 below it separates the masthead from the first paragraph.
    // drawTopic3 builds its smaller heading the same way, with gaps of 2 and 4.
    page.helpMoveDown(3);
    page.helpRule();
    page.helpMoveDown(5);
}

// Running text is built by chaining. text, red, blue and bold each return the Writer, so the next
// piece continues on the same line in its own style. end() then closes the paragraph and adds a
// blank line.
void introduction(Writer& w) {
    w.text("Willkommen bei")
        .bold("Tavo,")
        .text("der Werkbank für Sudoku-Rätsel! Mit diesem Programm können Sie Sudokus")
        .end();
    // The five numbered items end with br() only, so they sit on consecutive lines with no blank
    // line between them. The closing sentence below uses end(), which puts the single blank line
    // after the whole list.
    w.text("1. per Hand bearbeiten,").br();
    w.text("2. selbst erfinden,").br();
    w.text("3. verbessern,").br();
    w.text("4. analysieren,").br();
    w.text("5. mathematisch untersuchen,").br();
    w.text("und bei allem hilft Ihnen der Computer, der jedes Rätsel in kurzer Zeit lösen kann.")
        .end();
    // Each board shape's name is its own blue() piece, and the plain text() pieces between them
    // carry the block sizes. The sizes are 2 x 2 for 4x4 and 2 x 3 for 6x6; the double form also
    // requires 3 x 2 blocks.
    w.text("Neben dem gewohnten 9x9-Sudoku kennt Tavo drei kleinere Formen: das")
        .blue("Mini 4x4")
        .text("mit Blöcken aus 2 x 2 Feldern, das")
        .blue("6x6 normal")
        .text("mit Blöcken aus 2 x 3 Feldern und das")
        .blue("6x6 doppelt,")
        .text(
            "bei dem sowohl die 2 x 3- als auch die 3 x 2-Blöcke verschiedene Ziffern enthalten "
            "müssen. Sie wählen die Form im Menü 'Feldgröße' oder mit den Rasterknöpfen der "
            "Symbolleiste.")
        .end();
    w.text(
         "Links sehen Sie das Spielfeld, darüber die Knöpfe für Zufallsvorgaben, zum Tauschen "
         "und für die Gruppentafel. Rechts liegen unter dieser Hilfe die zwei Registerkarten "
         "'Handwerkzeuge' und 'Algorithmen'.")
        .end();
    w.text(
         "Das Mini-Sudoku 4x4 ist ideal zum Kennenlernen: Jede Zeile, jede Spalte und jeder "
         "Block enthält die Ziffern 1 bis 4 genau einmal. Hier lassen sich alle Werkzeuge in "
         "Ruhe ausprobieren, und der Computer rechnet in Sekundenbruchteilen.")
        .end();
    // The red piece names the small button found on every frame. The rest of the paragraph
    // explains scrolling, enlarging and returning to this page.
    w.text("Jedes Feld des Fensters hat einen kleinen Knopf")
        .red("'i'.")
        .text(
            "Ein Klick darauf zeigt hier oben rechts die Hilfe zu diesem Feld. Mit der "
            "Bildlaufleiste rechts blättern Sie in der Hilfe; der Knopf mit den zwei Dreiecken "
            "unten rechts macht das Hilfefenster groß oder wieder klein. Der Knopf 'i' unten "
            "rechts führt jederzeit zu dieser Seite zurück.")
        .end();
    // The bold 'Start' is the first action the page asks for. The sentence after it ties Start to
    // the puzzle on the 'Handwerkzeuge' tab and to the running score clock.
    w.text("Zu Beginn klicken Sie auf")
        .bold("'Start'.")
        .text(
            "Tavo legt dann ein Starträtsel auf die Registerkarte 'Handwerkzeuge', und die "
            "Punkteuhr unter dem Spielfeld beginnt zu laufen. Viel Spaß!")
        .end();
}

// Section 1 of five. Every section helper opens with w.section, and the numbers in the headings
// match the call order in drawTopic0.
void solving(Writer& w) {
    w.section("1. Rätsel lösen");
    w.text(
         "Ein Rätsel kommt auf drei Wegen ins Spielfeld. Sie können es direkt eintippen: "
         "Wählen Sie im Menü 'Datei' den Befehl 'neues Spiel eingeben' (Strg+N), klicken Sie "
         "ein Feld an und tippen Sie eine Ziffer. Beim Verlassen des Feldes wird die Ziffer zur")
        .red("Vorgabe")
        .text(
            "und das Feld orange. Stehen zwei gleiche Vorgaben in einer Zeile, Spalte oder "
            "einem Block, färben sich beide magenta. Das Kästchen links unter dem Spielfeld "
            "zeigt die Zahl der Vorgaben.")
        .end();
    w.text("Schneller geht es mit der")
        .blue("Schnelleingabe")
        .text(
            "(Menü 'Datei', Strg+Z, oder der Knopf 'neu' der Symbolleiste): Dort tippen Sie neun "
            "Zeilen ein oder fügen ein Rätsel aus der Zwischenablage ein, das Sie zum Beispiel "
            "in einem Internet-Forum kopiert haben.")
        .end();
    w.text(
         "Mit 'Spiel speichern' (Strg+S) legen Sie das Rätsel samt Farben in einer Datei mit "
         "der Endung '.sdk' ab, mit 'Spiel öffnen' (Strg+O) holen Sie es zurück, mit 'Spiel "
         "drucken' (Strg+D) bringen Sie es aufs Papier.")
        .end();

    // Sections 1 splits into two subheadings, one per tab named in the introduction. Both use
    // subheading's default blue.
    w.subheading("Registerkarte 'Handwerkzeuge'");
    w.text("Hier lösen Sie selbst. Nach")
        .bold("'Ratefelder ein'")
        .text(
            "zeigt jedes freie Feld die neun Ziffern klein als Kandidaten. Ein Linksklick auf "
            "einen Kandidaten setzt diese Ziffer groß auf grünem Grund, ein Rechtsklick schließt "
            "den Kandidaten aus. 'auskämmen' entfernt alle Kandidaten, die wegen der Ziffern in "
            "Zeile, Spalte und Block nicht mehr möglich sind.")
        .end();
    // Worked number for the score clock: starting at 200 points and losing one point every 6
    // seconds, it reaches 0 after 200 × 6 = 1200 seconds, that is 20 minutes.
    w.text(
         "Jeder Schritt lässt sich mit den beiden Pfeilknöpfen zurücknehmen und wiederholen. Die "
         "Punkteuhr startet bei 200 Punkten und verliert alle 6 Sekunden einen Punkt; wer das "
         "Rätsel schneller löst, behält mehr Punkte.")
        .end();
    w.text(
         "Sobald jedes Feld eine Ziffer hat, gratuliert Tavo mit 'Das Rätsel ist gelöst!' und "
         "nennt die gebrauchten Minuten und Ihre Punkte.")
        .end();
    // Names the 9x9-only frame in blue, then summarises its buttons. The eight search buttons, the
    // highlight buttons '1' to '9', 'lö' and 'A' are explained in more detail by that frame's own
    // 'i' buttons.
    w.text("Für 9x9-Rätsel gibt es Hilfen für Fortgeschrittene: Im Rahmen")
        .blue("'nur 9x9 Sudoku'")
        .text(
            "suchen acht Knöpfe nach Einsiedlern, Zweisiedlern und Ziffern mit nur einem "
            "Zuhause, die Leuchtknöpfe '1' bis '9' heben alle Plätze einer Ziffer hervor, 'lö' "
            "löst strategisch und 'A' gibt eine Kurzanalyse. Die 'i'-Knöpfe dort erklären die "
            "Strategien genauer.")
        .end();

    // The second subheading covers the computer's side. The counters and the search order named
    // here are explained in detail by topics 2 and 4.
    w.subheading("Registerkarte 'Algorithmen'");
    w.text("Hier arbeitet der Computer.")
        .bold("'Rätsel lösen'")
        .text(
            "sucht die Lösung durch systematisches Probieren (Backtracking). Sie sehen jede "
            "probierte Ziffer im Spielfeld, und vier Zähler zeigen, wie oft getestet, gesetzt "
            "und zurückgenommen wurde und wie viele Lösungen gefunden sind.")
        .end();
    w.text(
         "Mit 'Lösungen zeigen' hält der Computer bei jeder Lösung an und fragt, ob er "
         "weitersuchen soll; mit 'nur zählen' zählt er still alle Lösungen. Der Knopf '1' lässt "
         "Sie die Suche Schritt für Schritt verfolgen, 'anhalten' bricht sie ab. Im Menü "
         "'Suchalgorithmus' wählen Sie, in welcher Reihenfolge die Felder besucht werden.")
        .end();
    w.text(
         "Während der Computer rechnet, sind die meisten Knöpfe und Menüs gesperrt; 'anhalten' "
         "bleibt immer erreichbar.")
        .end();
    // Tells what switching tabs does to candidates, history and unmarked digits, so the reader
    // knows which digits survive a switch.
    w.text(
         "Beim Wechsel zur Registerkarte 'Handwerkzeuge' werden die Ratefelder frisch "
         "eingeschaltet; beim Wechsel zu 'Algorithmen' werden sie ausgeschaltet und die "
         "Historie gelöscht. Ziffern, die weder Vorgabe noch selbst gesetzt sind, verschwinden "
         "dabei.")
        .end();
}

// Section 2. Its three steps are: start from a template, press 'Rätsel erzeugen', then handle a
// template without a solution.
void inventing(Writer& w) {
    w.section("2. Rätsel selbst erfinden");
    w.text(
         "Ein gutes Sudoku hat genau eine Lösung. Tavo hilft Ihnen, solche Rätsel zu bauen. "
         "Beginnen Sie mit einer Vorlage: ein paar eingetippte Vorgaben, eine Zufallsvorgabe "
         "mit dem Knopf")
        .bold("'Zufall'")
        .text("über dem Spielfeld oder sogar ein leeres Feld.")
        .end();
    // Describes the generation loop. Each time a second solution is found, one more given is fixed
    // from that solution and the search restarts. The loop ends once only one solution remains.
    w.text("Dann klicken Sie auf der Registerkarte 'Algorithmen' auf")
        .bold("'Rätsel erzeugen'.")
        .text(
            "Der Computer sucht Lösungen. Findet er eine zweite, macht er ein zufällig "
            "gewähltes freies Feld mit der Ziffer dieser zweiten Lösung zur Vorgabe und sucht von "
            "vorn. Das wiederholt er, bis es nur noch eine Lösung gibt. Übrig bleiben die "
            "Vorgaben eines eindeutig lösbaren Rätsels.")
        .end();
    w.text(
         "Hat die Vorlage überhaupt keine Lösung, etwa weil sich zufällige Vorgaben "
         "gegenseitig blockieren, meldet Tavo gleich 'Fertig', und der Zähler 'Lösungen' "
         "bleibt bei 0. Nehmen Sie dann eine neue Vorlage.")
        .end();
    w.text(
         "Die Zahl der Zufallsvorgaben stellen Sie mit der kleinen Bildlaufleiste neben "
         "'Zufall' ein. Wenige Vorgaben lassen dem Computer viel Freiheit; viele Vorgaben "
         "haben oft gar keine Lösung.")
        .end();
    w.text(
         "Speichern Sie ein gelungenes Rätsel mit 'Spiel speichern', bevor Sie weiter daran "
         "arbeiten. So können Sie jederzeit zu ihm zurückkehren.")
        .end();
}

// Section 3. It covers removing givens, then transformations that keep the number of solutions,
// then counting how many variants one puzzle yields.
void improving(Writer& w) {
    w.section("3. Rätsel verbessern");
    w.text("Ein erzeugtes Rätsel hat meist mehr Vorgaben als nötig. Der Knopf")
        .bold("'ein Feld weniger'")
        .text(
            "entfernt eine Vorgabe so, dass die Lösung eindeutig bleibt. Klicken Sie ihn immer "
            "wieder. Kann keine Vorgabe mehr weggelassen werden, meldet Tavo 'Weiteres Reduzieren "
            "erzeugt kein eindeutig lösbares Rätsel!'. Das Rätsel ist dann minimal: jede "
            "Vorgabe wird gebraucht.")
        .end();
    w.text(
         "Manchmal soll ein Rätsel nur anders aussehen, etwa damit Freunde es nicht "
         "wiedererkennen. Dafür gibt es die Abbildungen: Drehen und Spiegeln im Menü "
         "'Abbilden' (F1 bis F6) oder mit den Knöpfen der Symbolleiste, das Tauschen von "
         "Zeilen, Spalten und ganzen Blöcken über dem Spielfeld und das Umbenennen der Ziffern "
         "im Rahmen 'Permutation'. Jede dieser Abbildungen macht aus einem gültigen Sudoku "
         "wieder ein gültiges Sudoku mit genau so vielen Lösungen.")
        .end();
    w.text(
         "Drehen und Spiegeln wirken nur, während die Registerkarte 'Algorithmen' gewählt ist; "
         "auf 'Handwerkzeuge' erinnert Tavo Sie daran.")
        .end();
    // Worked number: each of the three bands of three rows can be reordered in 3! = 6 ways, and
    // the bands themselves in 6 ways. That gives 6 · 6 · 6 · 6 = 1296 row orders, and the same
    // number of column orders.
    w.text(
         "Wie viele Rätsel stecken in einem? Innerhalb eines Bandes aus drei Zeilen lassen sich "
         "die Zeilen auf 3! = 6 Arten anordnen, die drei Bänder ebenfalls auf 6 Arten. Das "
         "ergibt 6 · 6 · 6 · 6 = 1296 Anordnungen der Zeilen und genauso viele der Spalten.")
        .end();
    // 1296 · 1296 = 1,679,616 combined row and column orders. The red figure counts the starting
    // pattern as one of them, as the text in brackets says.
    w.text("So kann man aus einem einzigen Rätsel durch Tauschen von Zeilen und Spalten")
        .red("1.679.616 weitere Muster")
        .text("bilden (1296 · 1296, das Ausgangsmuster mitgezählt).")
        .end();
    w.text(
         "Die Ziffern 1 bis 9 lassen sich außerdem auf 9 · 8 · 7 · 6 · 5 · 4 · 3 · 2 · 1 Arten "
         "umbenennen. Das bringt noch einmal den")
        .red("Faktor 9! = 362880.")
        .end();
    // 1,679,616 · 362,880 = 609,499,054,080. Reflecting at the diagonal doubles this to
    // 1,218,998,108,160. The text states the doubling but not the number.
    w.text("Aus einer einzigen Vorgabe kann man also 1.679.616 · 362880 =")
        .red("609.499.054.080 verschieden aussehende Vorgaben erzeugen!")
        .text(
            "Spiegelt man noch an der Diagonalen, verdoppelt sich die Zahl. Bei symmetrischen "
            "Rätseln fallen allerdings einige der Muster zusammen.")
        .end();
}

// Section 4 lists the difficulty measures one per paragraph: backtracks, rounds of the strategic
// solver, the quick analysis and the solution count. It ends with why computing time is
// unsuitable.
void analysing(Writer& w) {
    w.section("4. Rätsel analysieren");
    w.text("Wie schwer ist ein Rätsel? Tavo bietet mehrere Maße an. Beim Backtracking zählt")
        .blue("'Zurücknehmen',")
        .text(
            "wie oft der Computer eine falsche Spur aufgeben musste. Je größer die Zahl, desto "
            "mehr musste er probieren.")
        .end();
    w.text(
         "Der strategische Löser 'lö' auf der Registerkarte 'Handwerkzeuge' setzt Runde für "
         "Runde alle Einsiedler und alle Ziffern mit nur einem Zuhause. Er meldet, wie viele "
         "Durchläufe er gebraucht hat und ob das Rätsel mit diesen einfachen Strategien "
         "überhaupt lösbar ist. Viele Durchläufe bedeuten ein zähes Rätsel; bleibt er stecken, "
         "braucht man schwerere Strategien.")
        .end();
    w.text(
         "Die Kurzanalyse 'A' zählt, wie viele Einsiedler und Ziffern mit nur einem Zuhause es "
         "gerade gibt. Viele solche Stellen machen den Einstieg leicht.")
        .end();
    w.text(
         "Ob ein Rätsel eindeutig ist, prüfen Sie mit 'nur zählen' und 'Rätsel lösen': Am Ende "
         "zeigt der Zähler 'Lösungen' die Zahl aller Lösungen.")
        .end();
    w.text(
         "Vergleichen Sie auch die Suchalgorithmen: Mit dem 'Minimalprinzip' braucht der "
         "Computer oft nur einen Bruchteil der Schritte, die er zeilenweise braucht.")
        .end();
    w.text(
         "Die Rechenzeit taugt dagegen kaum als Maß: Der Computer zeigt jeden Schritt im "
         "Spielfeld, und das Zeichnen kostet mehr Zeit als das Rechnen.")
        .end();
}

// Section 5. It links filled grids to Latin squares and group addition tables, then gives counts,
// and closes with a run of questions.
void mathematics(Writer& w) {
    w.section("5. Mathematik");
    w.text(
         "Ein ausgefülltes Sudoku ist ein lateinisches Quadrat: In jeder Zeile und Spalte steht "
         "jede Ziffer genau einmal, dazu kommt die Bedingung für die Blöcke. Solche Quadrate "
         "entstehen auch als Additionstafeln von Gruppen.")
        .end();
    w.text("Mit dem Rahmen")
        .blue("'Gruppentafel'")
        .text(
            "und dem Menü 'Additionsgruppe' füllt Tavo das Spielfeld als Additionstafel der "
            "Gruppe Z9 (Rechnen mit Resten modulo 9) oder Z3 x Z3, bei kleineren Feldern von Z4, "
            "Z2 x Z2, Z6 oder Z2 x Z3. Ob dabei ein Sudoku herauskommt, hängt von der Reihenfolge "
            "in Kopfzeile und Kopfspalte ab. Die Hilfe 'i' neben den Knöpfen über dem Spielfeld "
            "erklärt mehr.")
        .end();
    // 288 is the number of complete 4x4 grids, and the 9x9 figure is the widely published count of
    // complete 9x9 grids. Both are fixed text; nothing is computed here.
    w.text(
         "Auch das Zählen ist spannend: Stellen Sie ein leeres 4x4-Feld ein, wählen Sie 'nur "
         "zählen' und klicken Sie 'Rätsel lösen'. Der Zähler 'Lösungen' zeigt 288, so viele "
         "verschiedene ausgefüllte 4x4-Sudokus gibt es. Für 9x9 sind es "
         "6.670.903.752.021.072.936.960, viel zu viele zum Durchprobieren.")
        .end();
    w.text(
         "Einige Fragen, denen Sie mit Tavo nachgehen können, manche gelöst, manche bis heute "
         "offen:")
        .end();
    // Each question is one paragraph: a bold question, then the plain answer on the same line,
    // closed with end(). The paragraph starts with bold() instead of text() because the Writer can
    // begin a paragraph in any style.
    w.bold("Wie viele Vorgaben braucht ein eindeutiges Rätsel mindestens?")
        .text(
            "Für 9x9 wurde 2012 mit gewaltigem Rechenaufwand gezeigt: 17. Für 4x4 und 6x6 "
            "können Sie es mit 'ein Feld weniger' selbst erkunden.")
        .end();
    w.bold("Wie viele Vorgaben kann ein minimales Rätsel höchstens haben?")
        .text(
            "Man kennt minimale 9x9-Rätsel mit 40 Vorgaben. Ob es welche mit mehr gibt, ist "
            "offen.")
        .end();
    w.bold("Wie misst man die Schwierigkeit eines Rätsels richtig?")
        .text(
            "Zurücknahmen, Durchläufe und die nötigen Strategien geben verschiedene Antworten; "
            "ein allgemein anerkanntes Maß gibt es nicht.")
        .end();
    w.bold("Welche Suchreihenfolge ist die beste?")
        .text(
            "Das Minimalprinzip ist meist schnell, aber nicht immer. Welche Reihenfolge ein "
            "Rätsel am schnellsten löst, weiß man vorher nicht.")
        .end();
    w.bold("Welche Kopfzeilen machen eine Additionstafel zum Sudoku?")
        .text("Für Z9 und Z3 x Z3 sehen die Antworten ganz verschieden aus. Probieren Sie es!")
        .end();
    w.bold("Wie viele Lösungen hat das leere 6x6-Doppel-Sudoku?")
        .text("Zählen Sie mit 'nur zählen' nach, und vergleichen Sie mit dem 6x6 normal.")
        .end();
}

}  // namespace

// Each helper writes at the current page position, so the order of these calls is the order on the
// page. The masthead comes first, then sections 1 to 5 in the order of their heading numbers.
void drawTopic0(Writer& w) {
    heading(w);
    introduction(w);
    solving(w);
    inventing(w);
    improving(w);
    analysing(w);
    mathematics(w);
}

}  // namespace tavo::ui::help
