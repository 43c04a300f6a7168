#include "view/beeper.h"

#include <canberra.h>

#include <QApplication>
#include <memory>

namespace tessarim {
namespace {

struct ContextDeleter {
    void operator()(ca_context* context) const { ca_context_destroy(context); }
};

// One connection to the sound service for the program's life, opened on first use; it
// plays asynchronously, so a sound never holds up the game.
bool PlayDesktopEvent(const char* eventId) {
    static const std::unique_ptr<ca_context, ContextDeleter> context = [] {
        ca_context* made = nullptr;
        if (ca_context_create(&made) != CA_SUCCESS)
            return std::unique_ptr<ca_context, ContextDeleter>();
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, "Tessarim", CA_PROP_APPLICATION_ID,
                                "tessarim", nullptr);
        return std::unique_ptr<ca_context, ContextDeleter>(made);
    }();
    if (!context) return false;
    return ca_context_play(context.get(), 0, CA_PROP_EVENT_ID, eventId, nullptr) == CA_SUCCESS;
}

}  // namespace

SystemBeeper::SystemBeeper() : play_(PlayDesktopEvent), bell_([] { QApplication::beep(); }) {}

const char* SystemBeeper::EventId(Beep kind) {
    switch (kind) {
        case Beep::Refusal:
            return "dialog-warning";
        case Beep::GameEnd:
            return "complete";
        case Beep::None:
            break;
    }
    return nullptr;
}

void SystemBeeper::Sound(Beep kind) {
    const char* event = EventId(kind);
    if (!event) return;
    if (!play_ || !play_(event)) {
        if (bell_) bell_();
    }
}

}  // namespace tessarim
