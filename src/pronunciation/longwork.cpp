#include "longwork.h"

#include "yielding.h"

// Shared by the work and its runs, so that a run still on the stack can tell that the window that
// started it has let it go, even if the window is already gone.
struct LongWork::Run::State {
    quint64 generation = 0;
    bool running = false;
};

LongWork::Run::Run(std::shared_ptr<State> state, quint64 generation, int intervalMs)
    : m_state(std::move(state)), m_generation(generation), m_intervalMs(intervalMs)
{
    m_sinceYield.start();
}

LongWork::Run::~Run()
{
    if (isCurrent())
        m_state->running = false;
}

void LongWork::Run::yieldNow()
{
    yieldToEvents();
    m_sinceYield.restart();
}

bool LongWork::Run::isCurrent() const
{
    return m_state && m_state->generation == m_generation;
}

LongWork::LongWork(int intervalMs)
    : m_state(std::make_shared<Run::State>()), m_intervalMs(intervalMs)
{
}

LongWork::~LongWork()
{
    cancel();
}

bool LongWork::isRunning() const
{
    return m_state->running;
}

LongWork::Run LongWork::start()
{
    ++m_state->generation;
    m_state->running = true;
    return Run(m_state, m_state->generation, m_intervalMs);
}

std::optional<LongWork::Run> LongWork::startUnlessRunning()
{
    if (isRunning())
        return std::nullopt;
    return start();
}

void LongWork::cancel()
{
    ++m_state->generation;
    m_state->running = false;
}
