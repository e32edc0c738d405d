// booklet in tavo-cli: handed to the companion program that links the painter.
#include "cli/Command.h"

namespace tavo::cli {

namespace {

class BookletLauncher : public Command {
public:
    QString name() const override { return "booklet"; }
    QString summary() const override { return kBookletSummary; }
    void addOptions(QCommandLineParser&) override {}
    int run(const QCommandLineParser&) override { return 2; }
    const char* companion() const override { return "tavo-cli-booklet"; }
};

}  // namespace

std::unique_ptr<Command> makeBookletCommand() {
    return std::make_unique<BookletLauncher>();
}

}  // namespace tavo::cli
