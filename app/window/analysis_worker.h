// The window's one thread of work: reads, analyses and records pictures off
// the window's thread. It holds one request at a time: a newer request takes
// the place of one not yet begun and stops the one at work, whose result is
// then dropped. Each finished result is handed to `deliver` on the thread
// the worker was created on, through that thread's event loop.
//
// The transform workspace, with its FFT plans, is used on the worker's
// thread only, so plans are never built on two threads at once.
#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "app/window/graph_request.h"
#include "network/transform_workspace.h"

namespace vesk {

class AnalysisWorker : public QObject {
    Q_OBJECT

public:
    AnalysisWorker(TransformWorkspace& workspace, std::function<void(GraphResult)> deliver,
                   QObject* parent = nullptr);
    // Stops the work at hand and waits for the thread to end; results not
    // yet delivered are dropped.
    ~AnalysisWorker() override;
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;

    void Request(GraphRequest request);
    // Frees `garbage` on the worker's thread: the values behind a graph of a
    // million points take milliseconds to give back, which the window's
    // thread is not to spend.
    void Retire(std::shared_ptr<const void> garbage);

private:
    void Run(const std::stop_token& shutdown);
    void Deliver(GraphResult result);

    TransformWorkspace& m_workspace;
    std::function<void(GraphResult)> m_deliver;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::optional<GraphRequest> m_next;  // the newest request not yet begun
    std::vector<std::shared_ptr<const void>> m_retired;  // to free
    std::stop_source m_stopCurrent;      // stops the request at work
    std::jthread m_thread;               // last: starts once the rest is ready
};

}  // namespace vesk
