#pragma once

// What a subsystem's pieces use of later subsystems (their dialogs, widget
// factories and helpers), as one plain struct per subsystem that the shell
// builds for a session and adds to the state:
//
//     SessionServices<conversation_actions::Services>::install(state, actions);
//
// and the pieces find through the state they are given:
//
//     const auto &services = SessionServices<conversation_actions::Services>::of(state);
//
// A state without them has empty ones: every hook empty, so its piece does
// nothing (no dialog result, no widget). Tests install the services they need
// on the state they build. Nothing here is process-wide.

#include "foundation/state/inbox_state.h"
#include "foundation/state/session_extension.h"

#include <QObject>

template<typename Services>
class SessionServices final : public QObject, public SessionExtension
{
public:
    // Gives the state its services (replacing any it had).
    static void install(InboxState &state, Services services)
    {
        if (auto *installed = state.extension<SessionServices>()) {
            installed->services_ = std::move(services);
            return;
        }
        state.addExtension(new SessionServices(state, std::move(services)));
    }
    // The state's services; empty ones when none were installed (or no state).
    static const Services &of(const InboxState *state)
    {
        if (const auto *installed = state ? state->extension<SessionServices>() : nullptr)
            return installed->services_;
        static const Services none;
        return none;
    }
    static const Services &of(const InboxState &state) { return of(&state); }

    ~SessionServices() override
    {
        if (state_)
            state_->removeExtension(this);
    }

    bool enterSession(const SessionEntry &) override { return false; }
    void sessionEnded(bool, bool) override {}
    void disposeSession() override {}

private:
    SessionServices(InboxState &state, Services services)
        : QObject(&state)
        , state_(&state)
        , services_(std::move(services))
    {
    }

    QPointer<InboxState> state_;
    Services services_;
};
