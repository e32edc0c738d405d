#pragma once

#include <chrono>
#include <string>

namespace tavo {

enum class MessageIcon { None, Information, Exclamation, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What the views have to redraw. Cells are reported one by one through cellChanged.
enum class Change : unsigned {
    Board = 1u << 0,     // every cell, the shape and the board layout
    Counters = 1u << 1,  // the four counters and the computing time
    Texts = 1u << 2,     // Text1, Text3, Text4, caption, txtHistorie, lblPunktenum
    Controls = 1u << 3,  // enabled and visible states, menu check marks, options
    Marks = 1u << 4,     // every candidate mark and cell frame
    Progress = 1u << 5,  // the progress bar of the reduction
    Points = 1u << 6,    // the points bar
    Page = 1u << 7,      // the tab page shown
    // texts, colours and visibility of the group-table header boxes
    GroupHeaders = 1u << 8,
};

// The engine's only way out: the main window implements it, tests use a scripted fake.
class Host {
public:
    virtual ~Host() = default;

    // One pass through the event loop, so the user can act between two steps.
    virtual void yield() = 0;
    // Waits until the user has done something (single-step mode); must not spin.
    virtual void waitForInput() = 0;
    // A short wait that does not handle user input.
    virtual void sleepMs(int ms) = 0;
    // One step of a long run that the user is to follow: what changed is shown at once and
    // stays in view until ms milliseconds have passed since the previous step was shown.
    // Handles no user input.
    virtual void showStep(int ms) { sleepMs(ms); }
    virtual MessageAnswer showMessage(MessageIcon icon, const std::string& title,
                                      const std::string& text, MessageButtons buttons) = 0;
    // Seconds since an arbitrary fixed point, with fractions.
    virtual double now() = 0;

    virtual void cellChanged(int k) = 0;
    virtual void changed(Change what) = 0;
};

// A host for benchmarks and for engine use without a window: never waits, answers Yes.
class NullHost : public Host {
public:
    void yield() override {}
    void waitForInput() override {}
    void sleepMs(int) override {}
    MessageAnswer showMessage(MessageIcon, const std::string&, const std::string&,
                              MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    double now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    void cellChanged(int) override {}
    void changed(Change) override {}
};

}  // namespace tavo
