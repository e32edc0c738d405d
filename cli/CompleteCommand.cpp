// complete: the window's completion of a template to a puzzle with one solution.
#include <random>

#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"

namespace tavo::cli {

namespace {

class CompleteCommand : public Command {
public:
    QString name() const override { return "complete"; }
    QString summary() const override {
        return "Vervollständigt jede Vorlage wie \"Rätsel erzeugen\" zu einem Rätsel mit genau "
               "einer Lösung.";
    }
    void addOptions(QCommandLineParser& parser) override {
        addInputOptions(parser);
        parser.addOption({"seed",
                          "Startwert des Zufallsgenerators; gleiche Eingabe und gleicher Wert "
                          "geben gleiche Rätsel.",
                          "s"});
    }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        const std::uint64_t seed = seedOption(parser).value_or(std::random_device{}());
        EngineSession engine;
        std::uint64_t index = 0;
        return runBatch(input, [&](const InputItem& item) {
            // Each puzzle draws from its own seed, so a line gives the same result wherever
            // it stands in the batch.
            const auto done = engine.complete(item.puzzle, seed + index++);
            if (input.json) {
                JsonObject o = jsonFor(item);
                if (!done) return o.add("clash", true).str() + "\n";
                return o.add("puzzle", lineOf(done->shape, done->grid))
                           .add("givens", givenCount(done->shape, done->grid))
                           .str() +
                       "\n";
            }
            return (done ? lineOf(done->shape, done->grid) : kClashText) + "\n";
        });
    }
};

}  // namespace

std::unique_ptr<Command> makeCompleteCommand() {
    return std::make_unique<CompleteCommand>();
}

}  // namespace tavo::cli
