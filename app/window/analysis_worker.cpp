/*
 * Runs one jthread that sleeps on a condition variable until a request or objects to free are
 * pending; Request and Retire fill those under the mutex and wake it. Each request takes the stop
 * token that is current when it is picked up, so a later Request, which stops and replaces the
 * source, cancels it and its result is never delivered.
 */
#include "app/window/analysis_worker.h"

#include <QMetaObject>

#include <memory>
#include <utility>

namespace vesk {

AnalysisWorker::AnalysisWorker(TransformWorkspace& workspace, std::function<void(GraphResult)> deliver,
                               QObject* parent)
    : QObject(parent),
      m_workspace(workspace),
      m_deliver(std::move(deliver)),
      m_thread([this](const std::stop_token& shutdown) { Run(shutdown); }) {}

AnalysisWorker::~AnalysisWorker() {
    {
        const std::lock_guard lock(m_mutex);
        // The running analysis is stopped first so that RunGraphRequest can return; the thread's
        // own stop then wakes the wait, and join waits for the loop to end.
        m_stopCurrent.request_stop();
    }
    m_thread.request_stop();
    m_thread.join();
}

void AnalysisWorker::Request(GraphRequest request) {
    const std::lock_guard lock(m_mutex);
    m_next = std::move(request);
    // The old source stops the request at work, and a fresh source is made for the new one; Run
    // takes its token along with the request.
    m_stopCurrent.request_stop();
    m_stopCurrent = std::stop_source();
    m_wake.notify_one();
}

void AnalysisWorker::Retire(std::shared_ptr<const void> garbage) {
    const std::lock_guard lock(m_mutex);
    m_retired.push_back(std::move(garbage));
    m_wake.notify_one();
}

void AnalysisWorker::Run(const std::stop_token& shutdown) {
    for (;;) {
        std::optional<GraphRequest> request;
        std::vector<std::shared_ptr<const void>> retired;
        std::stop_token stop;
        {
            std::unique_lock lock(m_mutex);
            const auto has_work = [this] { return m_next.has_value() || !m_retired.empty(); };
            // With a stop_token this wait returns false only when shutdown is requested and no
            // work is pending; pending work is still taken first.
            if (!m_wake.wait(lock, shutdown, has_work)) return;
            request = std::exchange(m_next, std::nullopt);
            retired.swap(m_retired);
            stop = m_stopCurrent.get_token();
        }
        retired.clear();  // freed here, outside the lock
        if (!request) continue;
        GraphResult result = RunGraphRequest(*request, m_workspace, stop);
        if (!stop.stop_requested()) Deliver(std::move(result));
    }
}

// Queued to this object's thread; a result still queued when the worker is
// destroyed goes with it.
void AnalysisWorker::Deliver(GraphResult result) {
    auto shared = std::make_shared<GraphResult>(std::move(result));
    QMetaObject::invokeMethod(
        this, [this, shared] { m_deliver(std::move(*shared)); }, Qt::QueuedConnection);
}

}  // namespace vesk
