// reduce: the window's "ein Feld weniger", pressed until no given can go.
#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"

namespace tavo::cli {

namespace {

class ReduceCommand : public Command {
public:
    QString name() const override { return "reduce"; }
    QString summary() const override {
        return "Reduziert jedes eindeutige Rätsel wie \"ein Feld weniger\" zu einem minimalen "
               "Rätsel.";
    }
    void addOptions(QCommandLineParser& parser) override {
        addInputOptions(parser);
        parser.addOption(
            {"seed", "Startwert des Zufallsgenerators (Vorgabe: die Uhr, wie im Fenster).", "s"});
    }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        const auto seed = seedOption(parser);
        EngineSession engine;
        std::optional<FastSolver> solver;
        return runBatch(input, [&](const InputItem& item) {
            if (!solver || !(solver->geometry().shape == item.puzzle.shape))
                solver.emplace(item.puzzle.shape);
            const bool clash = solver->hasClash(item.puzzle.grid);
            // Reducing keeps a unique solution; a puzzle without one has nothing to keep.
            const std::int64_t solutions = clash ? 0 : solver->countSolutions(item.puzzle.grid, 2);
            std::optional<Puzzle> done;
            if (solutions == 1) done = engine.reduce(item.puzzle, seed);
            const std::string problem = clash            ? kClashText
                                        : solutions == 0 ? std::string("keine Lösung")
                                                         : std::string("nicht eindeutig lösbar");
            if (input.json) {
                JsonObject o = jsonFor(item);
                if (!done) return o.add("clash", clash).add("solutions", solutions).str() + "\n";
                return o.add("puzzle", lineOf(done->shape, done->grid))
                           .add("givens", givenCount(done->shape, done->grid))
                           .str() +
                       "\n";
            }
            return (done ? lineOf(done->shape, done->grid) : problem) + "\n";
        });
    }
};

}  // namespace

std::unique_ptr<Command> makeReduceCommand() {
    return std::make_unique<ReduceCommand>();
}

}  // namespace tavo::cli
