// convert: between the line format, a grid of n lines and puzzle files.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/Batch.h"
#include "cli/Command.h"
#include "cli/EngineAdapter.h"
#include "io/PuzzleFile.h"

namespace tavo::cli {

namespace {

// Written beside the target and renamed over it, so a failed write leaves no broken file.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

class ConvertCommand : public Command {
public:
    QString name() const override { return "convert"; }
    QString summary() const override {
        return "Wandelt Rätsel um: eine Zeile, ein Gitter aus n Zeilen oder .sdk-Dateien wie "
               "\"Spiel speichern\".";
    }
    void addOptions(QCommandLineParser& parser) override {
        addInputOptions(parser);
        parser.addOption({"to", "Zielformat: line, grid oder sdk.", "format"});
        parser.addOption({{"o", "output-dir"},
                          "Verzeichnis für die .sdk-Dateien (Vorgabe: das aktuelle).",
                          "verzeichnis",
                          "."});
        parser.addOption(
            {"prefix", "Namensanfang der .sdk-Dateien (Vorgabe: raetsel-).", "text", "raetsel-"});
    }
    int run(const QCommandLineParser& parser) override {
        const InputOptions input = inputOptions(parser);
        const QString to = parser.value("to");
        if (to != "line" && to != "grid" && to != "sdk")
            throw UsageError("--to erwartet line, grid oder sdk");
        const std::filesystem::path dir = stringOption(parser, "output-dir");
        const std::string prefix = stringOption(parser, "prefix");
        if (to == "sdk" && !std::filesystem::is_directory(dir))
            throw UsageError("Verzeichnis \"" + dir.string() + "\" gibt es nicht");
        long number = 0;
        bool writeFailed = false;
        const int status = runBatch(input, [&](const InputItem& item) -> std::string {
            const Puzzle& p = item.puzzle;
            ++number;
            std::string text;
            if (to == "line") {
                text = lineOf(p.shape, p.grid);
            } else if (to == "grid") {
                text = gridTextOf(p.shape, p.grid) + "\n";
            } else {
                char name[32];
                std::snprintf(name, sizeof name, "%04ld.sdk", number);
                const std::filesystem::path path = dir / (prefix + name);
                if (!writeFileAtomically(path, io::writePuzzleFile(EngineSession::savedGame(p)))) {
                    warn(path.string() + ": Speichern abgebrochen!");
                    writeFailed = true;
                    return {};
                }
                text = path.string();
            }
            if (input.json) return jsonFor(item).add(to.toStdString(), text).str() + "\n";
            return text + "\n";
        });
        return writeFailed ? 1 : status;
    }
};

}  // namespace

std::unique_ptr<Command> makeConvertCommand() {
    return std::make_unique<ConvertCommand>();
}

}  // namespace tavo::cli
