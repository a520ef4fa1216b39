/*
 * Hands out the run's shared state or the calling thread's snapshot; nested snapshots must end in
 * reverse order, as each restores the pointer it found.
 */
#include "globals.h"

namespace core {

namespace {

thread_local Globals *threadState = nullptr;

} // namespace

Globals &globals()
{
    static Globals state;
    return threadState ? *threadState : state;
}

GlobalsSnapshot::GlobalsSnapshot(const Globals &state)
    : m_state(state)
    , m_before(threadState)
{
    threadState = &m_state;
}

GlobalsSnapshot::~GlobalsSnapshot()
{
    threadState = m_before;
}

} // namespace core
