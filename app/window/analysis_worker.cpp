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
        m_stopCurrent.request_stop();
    }
    m_thread.request_stop();
    m_thread.join();
}

void AnalysisWorker::Request(GraphRequest request) {
    const std::lock_guard lock(m_mutex);
    m_next = std::move(request);
    m_stopCurrent.request_stop();
    m_stopCurrent = std::stop_source();
    m_wake.notify_one();
}

void AnalysisWorker::Run(const std::stop_token& shutdown) {
    for (;;) {
        GraphRequest request;
        std::stop_token stop;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, shutdown, [this] { return m_next.has_value(); })) return;
            request = std::move(*m_next);
            m_next.reset();
            stop = m_stopCurrent.get_token();
        }
        GraphResult result = RunGraphRequest(request, m_workspace, stop);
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
