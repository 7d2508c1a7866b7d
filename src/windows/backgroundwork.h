#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// Tells a run on the worker thread that it is no longer wanted. The owner cancels; the run looks
// at every unit of its work (a record, a character) and stops there.
class CancelToken
{
public:
    bool isCancelled() const { return m_flag->load(std::memory_order_relaxed); }
    void cancel() const { m_flag->store(true, std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic_bool> m_flag = std::make_shared<std::atomic_bool>(false);
};

// One kind of long work of one window (a word search, a full-text scan, an annotation), done on a
// worker thread of its own so that the window stays live without re-entering the event loop.
//
// A run is a function that runs on the worker. It reads only what it was given by value and what
// lives on the worker (the worker's own data.db connection), and hands what the window should show
// back with post(): the function posted runs later on the window's thread, and only while the run
// is still the current one. A second start() cancels the run under way, whose posts are then
// dropped; so does cancel(), and so does deleting the window, which waits for the worker to let go.
//
//   BackgroundWork m_search{this};
//   m_search.start([query, db = m_workerDb](const BackgroundWork::Run &run) {
//       QStringList found;
//       while (more() && !run.isCancelled()) {
//           found << next(*db);
//           if (run.due()) run.post([found, this] { m_model->catchUp(found); });
//       }
//       run.post([found, this] { show(found); });   // the last post: the run has ended
//   });
//
// Runs follow one another on the worker in the order they were started; onWorker() puts a step
// of set-up in that queue (opening the worker's connection when the window loads).
class BackgroundWork : public QObject
{
    Q_OBJECT
public:
    // What a run sees: its token, a clock for handing over progress now and then, and post().
    class Run
    {
    public:
        bool isCancelled() const { return m_token.isCancelled(); }
        const CancelToken &token() const { return m_token; }
        // True at most every intervalMs: time to hand over what has been found so far.
        bool due(int intervalMs = 16) const;
        // Runs fn on the window's thread if this run is still current by then.
        void post(std::function<void()> fn) const;

    private:
        friend class BackgroundWork;
        Run(BackgroundWork *work, quint64 generation, CancelToken token);
        BackgroundWork *m_work;
        quint64 m_generation;
        CancelToken m_token;
        mutable QElapsedTimer m_sinceDue;
    };
    using Job = std::function<void(const Run &)>;

    explicit BackgroundWork(QObject *owner);
    // Cancels the run under way and waits for the worker to finish the unit it is on.
    ~BackgroundWork() override;

    // From start() until the run has returned on the worker, or until it was cancelled.
    bool isRunning() const { return m_running; }
    // Cancels the run under way, if any, and starts job.
    void start(Job job);
    // Starts job only when no run is under way: a second press of the same button is refused.
    bool startUnlessRunning(Job job);
    void cancel();
    // Runs fn on the worker after everything started before it.
    void onWorker(std::function<void()> fn);
    // Waits until the worker has done everything queued so far; for tests and for teardown.
    void waitForIdle();

Q_SIGNALS:
    // The current run has returned on the worker and everything it posted has run.
    void finished();

private:
    void queue(std::function<void()> fn);

    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread; the worker's end of the queue
    quint64 m_generation = 0;     // of the current run; read and written on the window's thread
    CancelToken m_token;
    bool m_running = false;
};
