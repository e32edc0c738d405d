// Topics 6 to 9: the page "Handwerkzeuge": candidate grid, strategies and short analysis.
#include "ui/help/HelpPage.h"
#include "ui/help/HelpTopics.h"

namespace tavo::ui::help {

void drawTopic6(Writer& w) {
    HelpPage& page = w.page();
    w.section("Ratefelder ein");
    page.showImage(6, 62, page.currentY(), 36, 36);
    const double pictureBottom = page.currentY() + 36;
    w.red("Mausklick links").br();
    w.text("setzen - zurücknehmen").br();
    w.br();
    w.red("Mausklick rechts").br();
    w.text("ausschließen - erlauben").br();
    w.moveBelow(pictureBottom);
    w.text("Der Knopf")
        .bold("'Ratefelder ein'")
        .text(
            "legt über jedes Feld, das keine Vorgabe ist, die Ziffern als kleine Kandidaten: "
            "neun im 9x9-Feld, vier im 4x4-Feld, sechs im 6x6-Feld. Die Vorgaben bleiben orange "
            "sichtbar. Die Punkteuhr unter dem Spielfeld beginnt bei 200 Punkten und verliert "
            "alle 6 Sekunden einen Punkt.")
        .end();
    w.text("Ein")
        .red("Linksklick")
        .text(
            "auf einen Kandidaten setzt diese Ziffer: Sie erscheint groß auf hellgrünem Grund. "
            "Das geht nur, wenn die Ziffer in Zeile, Spalte und Block noch frei ist; sonst "
            "geschieht nichts. Ein zweiter Linksklick auf die große Ziffer nimmt sie zurück.")
        .end();
    w.text("Ein")
        .red("Rechtsklick")
        .text(
            "schließt einen Kandidaten aus: Er wird in der Ausschlussfarbe gezeichnet und gilt "
            "als gestrichen. Ein weiterer Rechtsklick erlaubt ihn wieder. Die Ausschlussfarbe "
            "wählen Sie links im Rahmen 'nur 9x9 Sudoku'.")
        .end();
    w.text(
         "Mit dem Schieberegler neben den Knöpfen machen Sie die Kandidaten heller oder "
         "dunkler: nach rechts werden sie dunkler. 'fett' und 'normal' in der Symbolleiste "
         "oder im Menü 'Format' schalten ihre Schrift um.")
        .end();
    w.text(
         "Ist jedes Feld gefüllt, gratuliert Tavo mit 'Das Rätsel ist gelöst!' und nennt die "
         "benötigten Minuten; die Überschrift der Meldung zeigt Ihre Punkte. Der Knopf")
        .bold("'aus'")
        .text(
            "schaltet die Ratefelder ab; gesetzte Ziffern bleiben grün im Feld, Ausschlüsse "
            "und Historie gehen verloren.")
        .end();

    w.section("Auskämmen");
    w.text("Der Knopf")
        .bold("'auskämmen'")
        .text(
            "zeigt die aktuellen Möglichkeiten: Er blendet jeden Kandidaten aus, dessen Ziffer "
            "schon in derselben Zeile, Spalte oder demselben Block steht, als Vorgabe oder als "
            "von Ihnen gesetzte Ziffer. Kandidaten, die wieder möglich sind, etwa weil Sie eine "
            "Ziffer zurückgenommen haben, erscheinen wieder.")
        .end();
    w.text(
         "Kämmen Sie nach jeder gesetzten Ziffer aus, dann sehen Sie immer, welche Ziffern "
         "noch in Frage kommen. Von Ihnen ausgeschlossene Kandidaten bleiben ausgeschlossen.")
        .end();

    w.section("Vor- und Zurücktaste");
    w.text(
         "Tavo merkt sich jeden Schritt: jeden Klick auf einen Kandidaten, jedes Auskämmen und "
         "jede Ziffer des strategischen Lösers. Mit dem Pfeil")
        .bold("'einen Schritt zurück'")
        .text(
            "gehen Sie zurück, mit dem Pfeil daneben wieder vor. Das Kästchen zwischen den "
            "Pfeilen zeigt, beim wievielten Schritt Sie sind.")
        .end();
    w.text(
         "So können Sie eine Vermutung ausprobieren und, wenn sie in einen Widerspruch führt, "
         "bis zu der Stelle zurückgehen, an der Sie geraten haben. Ein neuer Schritt nach dem "
         "Zurückgehen löscht die Schritte, die vor Ihnen lagen.")
        .end();
    w.text(
         "Die Historie fasst knapp 200 Schritte (198). Danach meldet Tavo 'History wird "
         "zurückgesetzt!', Sie können aber weiterspielen. Beim Ausschalten der Ratefelder und "
         "beim Wechsel der Registerkarte wird die Historie gelöscht.")
        .end();
}

void drawTopic7(Writer& w) {
    HelpPage& page = w.page();
    w.title("Strategien II");
    w.text(
         "Die Knöpfe im Rahmen 'nur 9x9 Sudoku' durchleuchten eine Zeile, eine Spalte oder einen "
         "Block. Wählen Sie die Einheit auf dem kleinen Spielfeld: die Taschenlampen oben "
         "leuchten in eine Spalte, die links in eine Zeile, die Lichtflecke in einen Block. Die "
         "gefundenen Kandidaten werden in der Markierfarbe hinterlegt; die Schlüsse ziehen "
         "Sie selbst, etwa mit einem Rechtsklick.")
        .end();
    w.text("Obere Reihe")
        .blue("'Einsiedler, Zweisiedler...':")
        .text("k Felder, die zusammen nur k verschiedene Ziffern haben können. Untere Reihe")
        .blue("'nur ein (zwei...) Zuhause':")
        .text("k Ziffern, die zusammen nur k Plätze haben. Die Knöpfe '1' bis '4' stehen für k.")
        .end();
    w.text(
         "Ein gedrückter Knopf bleibt aktiv, bis Sie eine neue Farbe wählen: Wählen Sie eine "
         "andere Einheit, sucht er dort sofort weiter. Ein Klick auf die Markierung der gewählten "
         "Einheit sucht dort noch einmal.")
        .end();
    w.text("Rechts neben dem kleinen Spielfeld wählen Sie mit den Farbfeldern die")
        .blue("Markierfarbe;")
        .text(
            "das große Feld darüber zeigt sie, ein Klick darauf öffnet die Farbauswahl. Links "
            "wählen Sie ebenso die Farbe, in der ausgeschlossene Kandidaten erscheinen; die '1' "
            "darüber zeigt sie.")
        .end();

    w.section("Nur 2 Zuhause:");
    w.text(
         "In der Zeile unten können die 3 und die 7 nur im zweiten und im sechsten Feld stehen. "
         "Beide Ziffern müssen aber irgendwo in diese Zeile. Also belegen sie genau diese zwei "
         "Felder, und dort ist für keine andere Ziffer mehr Platz.")
        .end();
    page.showImage(5, 0, page.currentY(), 100, 13);
    page.helpMoveDown(16);
    w.text(
         "Sie dürfen daher die 1, 8 und 9 im zweiten Feld und die 2 und 5 im sechsten Feld "
         "ausschließen. Der Knopf '2' der unteren Reihe findet solche Paare.")
        .end();

    w.section("Dreisiedler:");
    w.text(
         "Im ersten, vierten und sechsten Feld der Zeile unten stehen nur die Kandidaten 1, 5 "
         "und 8, in keinem mehr als zwei davon. Drei Felder, drei Ziffern: Diese drei Felder "
         "nehmen die 1, die 5 und die 8 auf, auch wenn noch offen ist, welche wohin kommt.")
        .end();
    page.showImage(7, 0, page.currentY(), 100, 13);
    page.helpMoveDown(16);
    w.text(
         "Im zweiten, fünften und achten Feld dürfen Sie deshalb die 1, die 5 und die 8 "
         "streichen. Der Knopf '3' der oberen Reihe findet solche Dreisiedler.")
        .end();

    w.bold("Warum diese Muster genügen:")
        .text(
            "Hat eine Einheit m offene Felder und bilden k davon einen Siedler, so haben die "
            "übrigen m - k Ziffern zusammen nur die übrigen m - k Felder als Zuhause, und "
            "umgekehrt. Jedes Muster mit fünf oder mehr Feldern hat also ein Gegenstück mit "
            "höchstens vier. Darum finden die acht Knöpfe für 1 bis 4 alle Siedler- und "
            "Zuhause-Muster, die es in einer Einheit geben kann.")
        .end();
}

void drawTopic8(Writer& w) {
    HelpPage& page = w.page();
    w.title("Strategien I");
    w.text("Die Leuchtknöpfe")
        .bold("'1'")
        .text("bis")
        .bold("'9'")
        .text(
            "im Rahmen oben heben alle Kandidaten einer Ziffer hervor, und zwar in der Farbe, "
            "die gerade rechts im Rahmen 'nur 9x9 Sudoku' gewählt ist. So können Sie etwa die 2 "
            "blau und die 5 rot zeigen. Ein zweiter Klick in derselben Farbe schaltet die Ziffer "
            "aus,")
        .bold("'aus'")
        .text("löscht alle Hervorhebungen. Das funktioniert bei jeder Feldgröße.")
        .end();
    w.text(
         "Kämmen Sie vorher aus. Dann sehen Sie auf einen Blick alle Plätze, die der Ziffer "
         "noch bleiben, und erkennen die folgenden Muster. In den Bildern ist jeder Kandidat "
         "gelb, jede schon stehende Ziffer orange, und ein rotes Kreuz zeigt, was Sie "
         "ausschließen dürfen.")
        .end();

    w.section("Kellen, Blockkreuze Pfeifen und Hüte");
    page.showImage(1, 58, page.currentY(), 40, 40);
    const double pictureBottom = page.currentY() + 40;
    w.linesBeside({"Im mittleren Block kann", "die 5 nur in seiner", "obersten Zeile stehen.",
                   "Wo auch immer sie dort", "hinkommt: In der", "übrigen Zeile ist für",
                   "die 5 kein Platz mehr."});
    w.moveBelow(pictureBottom);
    w.text("Liegen alle Plätze einer Ziffer in einem Block auf einer Linie (eine")
        .red("Kelle),")
        .text(
            "streichen Sie die Ziffer auf dieser Linie außerhalb des Blocks. Umgekehrt: Liegen "
            "in einer Zeile alle Plätze in einem Block, so fällt die Ziffer im Rest des Blocks "
            "weg. Blockkreuze, Pfeifen und Hüte sind Formen derselben Idee, bei denen zwei "
            "Blöcke einer Reihe einem dritten die Plätze vorschreiben.")
        .end();

    w.section("Gitter");
    page.showImage(8, 58, page.currentY(), 40, 40);
    const double gridBottom = page.currentY() + 40;
    w.linesBeside({"In Zeile 2 und Zeile 7", "kann die 3 nur in den", "Spalten B und G stehen.",
                   "Die vier Plätze bilden", "ein Rechteck, das", "Gitter."});
    w.moveBelow(gridBottom);
    w.text(
         "Die beiden Zeilen brauchen je eine 3, und die beiden liegen an gegenüberliegenden "
         "Ecken des Gitters. So sind die Spalten B und G schon versorgt: Alle anderen 3en in "
         "diesen Spalten dürfen Sie streichen. Dasselbe gilt mit Zeilen und Spalten "
         "vertauscht.")
        .end();

    w.section("Trapeze");
    page.showImage(9, 58, page.currentY(), 40, 40);
    const double trapezeBottom = page.currentY() + 40;
    w.linesBeside({"Zeile 2 und Zeile 6", "haben je zwei Plätze", "für die 7, je einer in",
                   "Spalte B. Die anderen", "Enden sind versetzt:", "ein Trapez."});
    w.moveBelow(trapezeBottom);
    w.text(
         "Höchstens einer der beiden Plätze in Spalte B trägt die 7. Steht sie dort "
         "in der einen Zeile, muss sie in der anderen Zeile am freien Ende stehen; also trägt "
         "mindestens eines der beiden freien Enden die 7. Jedes Feld, das beide Enden sieht (rote "
         "Kreuze), kann sie nicht enthalten.")
        .end();

    w.section("Querschläger");
    page.showImage(10, 58, page.currentY(), 40, 40);
    const double ricochetBottom = page.currentY() + 40;
    w.linesBeside({"Zeile 1 und Spalte H", "haben je zwei Plätze", "für die 2. Zwei davon",
                   "liegen im Block rechts", "oben: Die Kette prallt", "dort ab wie ein",
                   "Querschläger."});
    w.moveBelow(ricochetBottom);
    w.text(
         "Die zwei Plätze im Block rechts oben können nicht beide die 2 tragen. Also steht "
         "sie am fernen Ende der Zeile oder am fernen Ende der Spalte, vielleicht an beiden. "
         "Das Feld, in dem sich diese beiden Enden kreuzen, sieht beide und verliert die 2.")
        .end();
}

void drawTopic9(Writer& w) {
    w.title("Kurzanalyse");
    w.text("Der grüne Knopf")
        .bold("'A'")
        .text(
            "zählt, wie viele leichte Schritte das Rätsel gerade bietet. Er ändert nichts im "
            "Spielfeld und funktioniert nur beim 9x9-Feld.")
        .end();
    w.text("Die Ratefelder müssen")
        .red("eingeschaltet")
        .text(
            "sein, denn gezählt wird auf den Kandidaten, die Sie gerade sehen. Ausgeschlossene "
            "und ausgekämmte Kandidaten zählen nicht mit.")
        .end();
    w.text("Gezählt werden zwei Dinge: die")
        .blue("Einsiedler,")
        .text(
            "also Felder mit nur noch einem Kandidaten, und die Zeilen, Spalten und Blöcke, in "
            "denen eine Ziffer")
        .blue("nur ein Zuhause")
        .text(
            "hat. Die Meldung lautet etwa 'Es gibt 3 Einsiedler und in 5 Streifen bzw. "
            "Unterquadraten findet man Zahlen mit nur einem Zuhause.'")
        .end();
    w.text("Kämmen Sie vorher")
        .red("aus!")
        .text(
            "Ohne Auskämmen hat jedes Feld noch alle neun Kandidaten, und die Analyse findet so "
            "gut wie nichts.")
        .end();
    w.text(
         "Große Zahlen bedeuten einen leichten Einstieg. Sind beide Zahlen 0, helfen die "
         "einfachen Strategien nicht weiter; dann sind die Muster der Hilfen zu den Leuchtknöpfen "
         "und zu den Siedlern gefragt.")
        .end();
    w.bold("'lö'")
        .text(
            "löst strategisch: Runde für Runde setzt er jede Ziffer, die in einer Zeile, Spalte "
            "oder einem Block nur ein Zuhause hat, und jeden Einsiedler, und meldet unter 'zum "
            "Schwierigkeitsgrad:', wie viele Durchläufe und Ziffern es waren. Kommt er nicht "
            "weiter, bietet er an, die fehlenden Ziffern mit Backtracking zu suchen.")
        .end();
}

}  // namespace tavo::ui::help
