// count: the number of solutions with the window's four counters, or fast without them.
#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"

namespace tavo::cli {

namespace {

class CountCommand : public Command {
public:
    QString name() const override { return "count"; }
    QString summary() const override {
        return "Zählt die Lösungen mit den Zählern \"Testen\", \"Setzen\", \"Zurücknehmen\", "
               "\"Lösungen\" wie \"nur zählen\" im Fenster.";
    }
    void addOptions(QCommandLineParser& parser) override {
        addInputOptions(parser);
        parser.addOption({"order",
                          "Suchreihenfolge: rows (vorwärts zeilenweise, Vorgabe), rows-back, "
                          "columns, columns-back, minimal (Minimalprinzip).",
                          "reihenfolge", "rows"});
        parser.addOption({"limit", "Höchstens so viele Lösungen zählen (Vorgabe: alle).", "n"});
        parser.addOption(
            {"fast", "Nur die Lösungen zählen, mit einem schnellen Löser ohne Zähler."});
    }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        const std::int64_t limit = integerOption(parser, "limit", 1, INT64_MAX, 0);
        const SearchOrderKind order = orderOption(parser);
        if (parser.isSet("fast")) return runFast(input, limit);
        EngineSession engine;
        return runBatch(input, [&](const InputItem& item) {
            const Counters c = engine.count(item.puzzle, order, limit);
            if (input.json) {
                JsonObject o = jsonFor(item);
                if (c.clash) return o.add("clash", true).str() + "\n";
                return o.add("solutions", c.solutions)
                           .add("limit_reached", c.limitReached)
                           .add("Testen", c.tests)
                           .add("Setzen", c.sets)
                           .add("Zurücknehmen", c.retreats)
                           .add("Lösungen", c.solutions)
                           .str() +
                       "\n";
            }
            if (c.clash) return kClashText + "\n";
            return std::to_string(c.solutions) + " Testen " + std::to_string(c.tests) + " Setzen " +
                   std::to_string(c.sets) + " Zurücknehmen " + std::to_string(c.retreats) +
                   " Lösungen " + std::to_string(c.solutions) + "\n";
        });
    }

private:
    static int runFast(const InputOptions& input, std::int64_t limit) {
        std::optional<FastSolver> solver;
        return runBatch(input, [&](const InputItem& item) {
            if (!solver || !(solver->geometry().shape == item.puzzle.shape))
                solver.emplace(item.puzzle.shape);
            const bool clash = solver->hasClash(item.puzzle.grid);
            const std::int64_t n = clash ? 0 : solver->countSolutions(item.puzzle.grid, limit);
            if (input.json) {
                JsonObject o = jsonFor(item);
                if (clash) return o.add("clash", true).str() + "\n";
                return o.add("solutions", n).add("limit_reached", limit > 0 && n >= limit).str() +
                       "\n";
            }
            return (clash ? kClashText : std::to_string(n)) + "\n";
        });
    }
};

}  // namespace

std::unique_ptr<Command> makeCountCommand() {
    return std::make_unique<CountCommand>();
}

}  // namespace tavo::cli
