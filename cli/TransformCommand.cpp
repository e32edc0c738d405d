// transform: the window's rotations, mirrors, swaps and digit permutations, in the order
// they are given.
#include <algorithm>
#include <map>

#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"

namespace tavo::cli {

namespace {

std::pair<int, int> linePair(const QString& option, const QString& value, int max) {
    const QStringList parts = value.split(',');
    bool ok1 = false;
    bool ok2 = false;
    const int a = parts.size() == 2 ? parts[0].toInt(&ok1) : 0;
    const int b = parts.size() == 2 ? parts[1].toInt(&ok2) : 0;
    if (!ok1 || !ok2 || a < 1 || b < 1 || a > max || b > max || a == b)
        throw UsageError("--" + option.toStdString() +
                         " erwartet zwei verschiedene Nummern von 1 bis " + std::to_string(max) +
                         " wie 1,2, nicht \"" + value.toStdString() + "\"");
    return {a, b};
}

TransformStep stepFor(const QString& option, const QString& value) {
    TransformStep step{};
    if (option == "rotate") {
        step.kind = TransformStep::Kind::Rotate;
        if (value != "90" && value != "180" && value != "270")
            throw UsageError("--rotate erwartet 90, 180 oder 270 (Grad rechts herum)");
        step.a = value.toInt();
    } else if (option == "mirror") {
        static const QStringList axes{"horizontal", "vertical", "diagonal", "antidiagonal"};
        step.kind = TransformStep::Kind::Mirror;
        step.a = static_cast<int>(axes.indexOf(value));
        if (step.a < 0)
            throw UsageError("--mirror erwartet horizontal, vertical, diagonal oder antidiagonal");
    } else if (option == "permute") {
        step.kind = TransformStep::Kind::Permute;
        step.permutation = value.toStdString();
        std::string sorted = step.permutation;
        std::sort(sorted.begin(), sorted.end());
        const std::string digits = std::string("123456789").substr(0, sorted.size());
        if (sorted != digits || (sorted.size() != 9 && sorted.size() != 6 && sorted.size() != 4))
            throw UsageError(
                "--permute erwartet die Bilder der Ziffern 1 bis n, jede genau "
                "einmal, wie 912345678");
    } else {
        static const std::map<QString, std::pair<TransformStep::Kind, int>> swaps{
            {"swap-rows", {TransformStep::Kind::SwapRows, 9}},
            {"swap-cols", {TransformStep::Kind::SwapColumns, 9}},
            {"swap-bands", {TransformStep::Kind::SwapBands, 3}},
            {"swap-stacks", {TransformStep::Kind::SwapStacks, 3}}};
        const auto& [kind, max] = swaps.at(option);
        step.kind = kind;
        std::tie(step.a, step.b) = linePair(option, value, max);
    }
    return step;
}

class TransformCommand : public Command {
public:
    QString name() const override { return "transform"; }
    QString summary() const override {
        return "Bildet jedes Rätsel ab wie das Menü \"Abbilden\", die Tausch-Knöpfe und "
               "\"Zahlen tauschen\"; mehrere Schritte in der angegebenen Reihenfolge.";
    }
    void addOptions(QCommandLineParser& parser) override {
        addInputOptions(parser);
        parser.addOption({"rotate", "Drehen um 90, 180 oder 270 Grad rechts herum.", "grad"});
        parser.addOption({"mirror",
                          "Spiegeln an der horizontalen, vertikalen Achse oder an der Diagonale "
                          "(links oben) bzw. Gegendiagonale (links unten).",
                          "horizontal|vertical|diagonal|antidiagonal"});
        parser.addOption({"permute",
                          "Ziffern tauschen: die i-te Stelle ist das neue Bild der Ziffer i, "
                          "z. B. 912345678.",
                          "bilder"});
        parser.addOption({"swap-rows", "Zwei Zeilen tauschen, z. B. 1,2.", "a,b"});
        parser.addOption({"swap-cols", "Zwei Spalten tauschen, z. B. 4,6.", "a,b"});
        parser.addOption({"swap-bands", "Zwei Bänder (Zeilenblöcke, 1-3) tauschen (9x9).", "a,b"});
        parser.addOption(
            {"swap-stacks", "Zwei Stapel (Spaltenblöcke, 1-3) tauschen (9x9).", "a,b"});
    }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        std::vector<TransformStep> steps;
        std::map<QString, int> used;
        for (const QString& option : parser.optionNames()) {
            if (option == "shape" || option == "json") continue;
            const QStringList values = parser.values(option);
            const int i = used[option]++;
            if (i < values.size()) steps.push_back(stepFor(option, values[i]));
        }
        if (steps.empty())
            throw UsageError("keine Abbildung angegeben (--rotate, --mirror, --permute, --swap-…)");
        EngineSession engine;
        return runBatch(input, [&](const InputItem& item) {
            const Puzzle out = engine.transform(item.puzzle, steps);
            const std::string line = lineOf(out.shape, out.grid);
            if (!input.json) return line + "\n";
            return jsonFor(item).add("puzzle", line).add("shape", shapeName(out.shape)).str() +
                   "\n";
        });
    }
};

}  // namespace

std::unique_ptr<Command> makeTransformCommand() {
    return std::make_unique<TransformCommand>();
}

}  // namespace tavo::cli
