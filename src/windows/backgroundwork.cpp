#include "backgroundwork.h"

#include <QMetaObject>
#include <QMutex>
#include <QWaitCondition>

BackgroundWork::Run::Run(BackgroundWork *work, quint64 generation, CancelToken token)
    : m_work(work), m_generation(generation), m_token(std::move(token))
{
    m_sinceDue.start();
}

bool BackgroundWork::Run::due(int intervalMs) const
{
    if (m_sinceDue.elapsed() < intervalMs)
        return false;
    m_sinceDue.restart();
    return true;
}

void BackgroundWork::Run::post(std::function<void()> fn) const
{
    if (isCancelled())
        return;
    // Queued to the window's thread; dropped there when a later run has taken this one's place,
    // and dropped by Qt when the work object is gone.
    BackgroundWork *work = m_work;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        work,
        [work, generation, fn = std::move(fn)] {
            if (generation == work->m_generation)
                fn();
        },
        Qt::QueuedConnection);
}

BackgroundWork::BackgroundWork(QObject *owner) : QObject(owner)
{
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("yanlan work"));
    m_thread.start();
}

BackgroundWork::~BackgroundWork()
{
    m_token.cancel();
    m_thread.quit();
    m_thread.wait();
}

void BackgroundWork::queue(std::function<void()> fn)
{
    QMetaObject::invokeMethod(m_context, std::move(fn), Qt::QueuedConnection);
}

void BackgroundWork::start(Job job)
{
    m_token.cancel();
    m_token = CancelToken();
    const quint64 generation = ++m_generation;
    m_running = true;
    Run run(this, generation, m_token);
    queue([this, run = std::move(run), job = std::move(job)]() mutable {
        if (!run.isCancelled())
            job(run);
        // After the run's own posts, so that the window sees everything before it hears the end.
        QMetaObject::invokeMethod(
            this,
            [this, generation = run.m_generation] {
                if (generation != m_generation)
                    return;
                m_running = false;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

bool BackgroundWork::startUnlessRunning(Job job)
{
    if (m_running)
        return false;
    start(std::move(job));
    return true;
}

void BackgroundWork::cancel()
{
    m_token.cancel();
    ++m_generation;
    m_running = false;
}

void BackgroundWork::onWorker(std::function<void()> fn)
{
    queue(std::move(fn));
}

void BackgroundWork::waitForIdle()
{
    QMutex lock;
    QWaitCondition done;
    bool reached = false;
    queue([&] {
        QMutexLocker locked(&lock);
        reached = true;
        done.wakeAll();
    });
    QMutexLocker locked(&lock);
    while (!reached)
        done.wait(&lock);
}
