// solve: the first solution, as the window's solution box shows it.
#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"

namespace tavo::cli {

namespace {

class SolveCommand : public Command {
public:
    QString name() const override { return "solve"; }
    QString summary() const override {
        return "Gibt die erste Lösung als eine Zeile aus (oder \"keine Lösung\").";
    }
    void addOptions(QCommandLineParser& parser) override {
        addInputOptions(parser);
        parser.addOption({"order",
                          "Suchreihenfolge: rows (Vorgabe), rows-back, columns, columns-back, "
                          "minimal.",
                          "reihenfolge", "rows"});
    }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        const SearchOrderKind order = orderOption(parser);
        EngineSession engine;
        return runBatch(input, [&](const InputItem& item) {
            bool clash = false;
            const auto solution = engine.firstSolution(item.puzzle, order, clash);
            const std::string text = clash      ? kClashText
                                     : solution ? lineOf(item.puzzle.shape, *solution)
                                                : std::string("keine Lösung");
            if (!input.json) return text + "\n";
            JsonObject o = jsonFor(item);
            if (clash) return o.add("clash", true).str() + "\n";
            if (!solution) return o.add("solution", false).str() + "\n";
            return o.add("solution", text).str() + "\n";
        });
    }
};

}  // namespace

std::unique_ptr<Command> makeSolveCommand() {
    return std::make_unique<SolveCommand>();
}

}  // namespace tavo::cli
