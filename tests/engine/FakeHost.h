#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Host.h"

namespace tavo::testing {

// A scripted host: records every message box, answers from a queue (Yes / Ok when the
// queue is empty), runs an optional action at each yield and each input wait, and keeps
// a clock the test sets.
class FakeHost : public Host {
public:
    struct Message {
        MessageIcon icon;
        std::string title;
        std::string text;
        MessageButtons buttons;
    };

    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;
    std::function<void(long)> onYield;  // called with the number of the yield, from 1
    std::function<void(long)> onWait;   // called with the number of the wait, from 1
    std::function<void(const Message&)> onMessage;
    long yields = 0;
    long waits = 0;
    long sleptMs = 0;
    double clock = 0;
    double clockStepPerYield = 0;
    long cellChanges = 0;
    unsigned changes = 0;

    void yield() override {
        ++yields;
        clock += clockStepPerYield;
        if (onYield) onYield(yields);
    }
    void waitForInput() override {
        ++waits;
        if (onWait) onWait(waits);
    }
    void sleepMs(int ms) override { sleptMs += ms; }
    MessageAnswer showMessage(MessageIcon icon, const std::string& title, const std::string& text,
                              MessageButtons buttons) override {
        messages.push_back({icon, title, text, buttons});
        if (onMessage) onMessage(messages.back());
        if (!answers.empty()) {
            MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    double now() override { return clock; }
    void cellChanged(int) override { ++cellChanges; }
    void changed(Change what) override { changes |= static_cast<unsigned>(what); }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages) out.push_back(m.text);
        return out;
    }
};

}  // namespace tavo::testing
