// rate: the strategic solver's verdict and the short analysis.
#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"

namespace tavo::cli {

namespace {

std::string passesText(const std::vector<int>& placed) {
    std::string s;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i > 0) s += ' ';
        s += std::to_string(placed[i]);
    }
    return s;
}

class RateCommand : public Command {
public:
    QString name() const override { return "rate"; }
    QString summary() const override {
        return "Bewertet jedes 9x9-Rätsel mit dem strategischen Löser (\"lö\") und der "
               "Kurzanalyse (\"A\").";
    }
    void addOptions(QCommandLineParser& parser) override { addInputOptions(parser); }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        if (input.shape.sizeMode != 0)
            throw UsageError("der strategische Löser steht nur für 9x9-Sudokus zur Verfügung");
        EngineSession engine;
        return runBatch(input, [&](const InputItem& item) {
            if (item.puzzle.shape.sizeMode != 0) {
                return (input.json ? jsonFor(item).add("error", "nur 9x9").str()
                                   : std::string("nur für 9x9-Sudokus")) +
                       "\n";
            }
            const RateReport r = engine.rate(item.puzzle);
            if (input.json) {
                JsonObject o = jsonFor(item);
                if (r.clash) return o.add("clash", true).str() + "\n";
                return o.add("solved_by_singles", r.solved)
                           .add("passes", r.passes)
                           .add("placed_per_pass", r.placedPerPass)
                           .add("missing", r.missing)
                           .add("naked_singles", r.nakedSingles)
                           .add("hidden_singles", r.hiddenSingles)
                           .str() +
                       "\n";
            }
            if (r.clash) return kClashText + "\n";
            const std::string analysis = "; Einsiedler " + std::to_string(r.nakedSingles) +
                                         ", Zahlen mit nur einem Zuhause " +
                                         std::to_string(r.hiddenSingles) + "\n";
            if (r.solved)
                return "gelöst in " + std::to_string(r.passes) + " Durchläufen (" +
                       passesText(r.placedPerPass) + ")" + analysis;
            return "mit Einzelstrategien nicht lösbar: " + std::to_string(r.passes) +
                   " Durchläufe (" + passesText(r.placedPerPass) + "), " +
                   std::to_string(r.missing) + " Zahlen fehlen" + analysis;
        });
    }
};

}  // namespace

std::unique_ptr<Command> makeRateCommand() {
    return std::make_unique<RateCommand>();
}

}  // namespace tavo::cli
