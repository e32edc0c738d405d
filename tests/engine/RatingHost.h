#pragma once

#include <string>
#include <vector>

#include "FakeHost.h"
#include "engine/Workbench.h"

namespace tavo::testing {

// Runs the window's strategic solver to its end: answers Yes to "once more?" and No to the
// hand-over, notes the digits on the board at each report and keeps the short analysis.
class RatingHost : public FakeHost {
public:
    const Workbench* wb = nullptr;
    std::vector<int> filled;
    std::string analysis;
    MessageAnswer showMessage(MessageIcon icon, const std::string& title,
                              const std::string& text, MessageButtons buttons) override {
        FakeHost::showMessage(icon, title, text, buttons);
        if (title == "Tavo2.3") analysis = text;
        if (title != "zum Schwierigkeitsgrad:") return MessageAnswer::Ok;
        int n = 0;
        for (int k = 0; k < 81; ++k) n += wb->board().cellValue(k) != 0;
        filled.push_back(n);
        return icon == MessageIcon::Exclamation ? MessageAnswer::No : MessageAnswer::Yes;
    }
};

}  // namespace tavo::testing
