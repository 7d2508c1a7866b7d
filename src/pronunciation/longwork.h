#pragma once

#include <QElapsedTimer>

#include <memory>
#include <optional>

// Long work of one window (a word search, a full-text scan, an annotation) that runs on the
// user-interface thread and lets pending events run while it goes on, so that the window repaints
// and takes a click on "stop" or on its close button.
//
// It lets them run no more often than every few milliseconds: yielding after each of 350,000
// records would cost more than the records themselves. And a run knows when it is no longer
// wanted: a second start of the same work takes its place (or is refused), and cancel() stops it.
// A run that has been replaced or cancelled comes back from its yield, sees keepGoing() false and
// leaves the window alone:
//
//   LongWork m_search;                       // one per kind of work, in the window
//   LongWork::Run run = m_search.start();    // an earlier search stops at its next check
//   while (more()) { step(); if (!run.keepGoing()) return; }
//   if (run.isCurrent()) show(result);
//
//   void unloadStep() override { m_search.cancel(); }
class LongWork
{
public:
    static constexpr int kDefaultIntervalMs = 16;

    class Run
    {
    public:
        Run(Run &&) noexcept = default;
        Run &operator=(Run &&) noexcept = default;
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;
        ~Run();

        // Call at every unit of the work: once the interval has passed since the last yield,
        // beforeYield brings the window's display up to date and pending events run; then says
        // whether the run is still the one wanted.
        bool keepGoing()
        {
            return keepGoing([] {});
        }
        template <typename BeforeYield> bool keepGoing(BeforeYield &&beforeYield)
        {
            // Checked at every record of a scan, so it costs a clock read and no more.
            if (m_sinceYield.elapsed() >= m_intervalMs) {
                beforeYield();
                yieldNow();
            }
            return isCurrent();
        }
        // False once a later run or cancel() has taken this run's place.
        bool isCurrent() const;

    private:
        friend class LongWork;
        struct State;
        Run(std::shared_ptr<State> state, quint64 generation, int intervalMs);
        void yieldNow();

        std::shared_ptr<State> m_state;
        quint64 m_generation = 0;
        int m_intervalMs = kDefaultIntervalMs;
        QElapsedTimer m_sinceYield;
    };

    explicit LongWork(int intervalMs = kDefaultIntervalMs);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    bool isRunning() const;
    // A new run; a run under way stops at its next keepGoing().
    Run start();
    // A new run only when none is under way: a second press of the same button is refused.
    std::optional<Run> startUnlessRunning();
    // The run under way, if any, stops at its next keepGoing().
    void cancel();

private:
    std::shared_ptr<Run::State> m_state;
    int m_intervalMs;
};
