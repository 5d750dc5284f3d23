#pragma once

#include <csignal>
#include <vector>

/// While it lives, SIGTERM, SIGHUP and SIGINT have their default action, whatever the test
/// process was started with: a shell starts its background jobs with SIGINT ignored, and nohup
/// ignores SIGHUP. The program rightly leaves an ignored signal ignored, so a test that sends
/// these signals makes them live before the program's application exists.
class DefaultSignals {
public:
    DefaultSignals()
    {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction action {};
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            struct sigaction before {};
            if (::sigaction(signal, &action, &before) == 0)
                saved_.push_back({signal, before});
        }
    }
    ~DefaultSignals()
    {
        for (const Saved& s : saved_)
            ::sigaction(s.signal, &s.before, nullptr);
    }
    DefaultSignals(const DefaultSignals&) = delete;
    DefaultSignals& operator=(const DefaultSignals&) = delete;

private:
    struct Saved {
        int signal;
        struct sigaction before;
    };
    std::vector<Saved> saved_;
};
