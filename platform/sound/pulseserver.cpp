/*
 * Talks to the sound server over two separate connections. askServer drives a private main loop on
 * the calling thread: it connects, sends three queries, lets the callbacks fill a Query on the
 * stack, and tears everything down before returning. keepOutputAwake instead leaves a threaded
 * loop, context and corked stream in the process-wide Keeper, and rebuilds all three when a check
 * finds them unusable. Apart from both, toEventThread queues work to a QObject that belongs to the
 * thread which first asked for it.
 */
#include "platform/sound/pulseserver.h"

#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <mutex>
#include <thread>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <vector>

namespace platform::sound::pulse {

namespace {

// Filled by the callbacks below, which run inside askServer's own loop dispatch, so it needs no
// lock. pending counts the requests still unanswered.
struct Query {
  pa_context* context = nullptr;
  int pending = 0;
  ServerDevices devices;
  QByteArray defaultSource;
  std::vector<QByteArray> inputs;
};

// Answers once per request, so it counts down even when info is null.
void onServer(pa_context*, const pa_server_info* info, void* data) {
  auto* q = static_cast<Query*>(data);
  if (info && info->default_source_name) q->defaultSource = info->default_source_name;
  --q->pending;
}

// Called once per sink and then once more with eol set; a negative eol reports an error and also
// ends the list, so a failed request cannot hold up the wait.
void onSink(pa_context*, const pa_sink_info* info, int eol, void* data) {
  auto* q = static_cast<Query*>(data);
  if (eol) --q->pending;
  else if (info) ++q->devices.outputs;
}

void onSource(pa_context*, const pa_source_info* info, int eol, void* data) {
  auto* q = static_cast<Query*>(data);
  if (eol) --q->pending;
  else if (info && info->monitor_of_sink == PA_INVALID_INDEX && info->name) q->inputs.emplace_back(info->name);
}

// Lives for the run: a worker may report after every channel is gone.
QObject& eventThread() {
  static QObject* context = new QObject;
  return *context;
}

// m serialises callers of keepOutputAwake, while the loop's own lock guards context and stream
// against the loop's thread. A non-null loop between calls implies a non-null context; the
// functions below rely on that.
struct Keeper {
  std::mutex m;
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;
};

Keeper& keeper() {
  static Keeper* k = new Keeper;  // lives for the run, like its stream
  return *k;
}

// A stream still being created counts as good, so a second call soon after the first does not
// rebuild the connection.
bool keeperAlive(Keeper& k) {
  if (!k.loop) return false;
  pa_threaded_mainloop_lock(k.loop);
  const bool alive = pa_context_get_state(k.context) == PA_CONTEXT_READY && k.stream &&
                     PA_STREAM_IS_GOOD(pa_stream_get_state(k.stream));
  pa_threaded_mainloop_unlock(k.loop);
  return alive;
}

// Stopping the loop first ends its thread, so the rest can be released without the loop lock. The
// caller must not hold that lock, or the stop would wait forever.
void dropKeeper(Keeper& k) {
  if (!k.loop) return;
  pa_threaded_mainloop_stop(k.loop);
  if (k.stream) {
    pa_stream_disconnect(k.stream);
    pa_stream_unref(k.stream);
  }
  pa_context_disconnect(k.context);
  pa_context_unref(k.context);
  pa_threaded_mainloop_free(k.loop);
  k.loop = nullptr;
  k.context = nullptr;
  k.stream = nullptr;
}

}  // namespace

void keepOutputAwake() {
  Keeper& k = keeper();
  const std::lock_guard lock(k.m);
  if (keeperAlive(k)) return;
  dropKeeper(k);
  k.loop = pa_threaded_mainloop_new();
  if (!k.loop) return;
  k.context = pa_context_new(pa_threaded_mainloop_get_api(k.loop), clientName().constData());
  // The context is connected before the loop's thread starts, so no loop lock is needed yet.
  if (!k.context || pa_context_connect(k.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      pa_threaded_mainloop_start(k.loop) < 0) {
    // dropKeeper expects a context, so without one the loop is freed here directly.
    if (!k.context) {
      pa_threaded_mainloop_free(k.loop);
      k.loop = nullptr;
    } else {
      dropKeeper(k);
    }
    return;
  }
  // The connection is local: a second at most, looked at every few ms.
  pa_context_state_t state = PA_CONTEXT_CONNECTING;
  for (int i = 0; i < 500; ++i) {
    pa_threaded_mainloop_lock(k.loop);
    state = pa_context_get_state(k.context);
    pa_threaded_mainloop_unlock(k.loop);
    // Also leaves early when the connection has failed or ended, instead of using up the whole
    // wait.
    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (state != PA_CONTEXT_READY) {
    dropKeeper(k);
    return;
  }
  const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 1};
  // The second value is the target buffer length in bytes: 44100 frames * 2 bytes * 40 / 1000 =
  // 3528, or 40 ms of mono sound. The -1 fields leave the choice to the server.
  const pa_buffer_attr attr{std::uint32_t(-1), 44100 * 2 * 40 / 1000, std::uint32_t(-1), std::uint32_t(-1),
                            std::uint32_t(-1)};
  pa_threaded_mainloop_lock(k.loop);
  k.stream = pa_stream_new(k.context, "keep-awake", &spec, nullptr);
  // Corked means the stream starts paused and needs no data; the latency flag asks the server to
  // fit the sink's latency to the short buffer. The connection completes later on the loop's
  // thread and is not awaited here.
  if (k.stream &&
      pa_stream_connect_playback(k.stream, nullptr, &attr,
                                 pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY), nullptr,
                                 nullptr) < 0) {
    // Loop and context stay, but the null stream makes keeperAlive fail, so the next call starts
    // over.
    pa_stream_unref(k.stream);
    k.stream = nullptr;
  }
  pa_threaded_mainloop_unlock(k.loop);
}

// Creating the object here ties it to the calling thread, which is where queued functions will
// run.
void prepareEventThread() { (void)eventThread(); }

void toEventThread(std::function<void()> f) {
  QMetaObject::invokeMethod(&eventThread(), std::move(f), Qt::QueuedConnection);
}

QByteArray clientName() {
  const QString name = QCoreApplication::applicationName();
  return name.isEmpty() ? QByteArrayLiteral("orvi") : name.toUtf8();
}

std::optional<ServerDevices> askServer(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // One deadline covers both connecting and querying, so the two waits share timeoutMs.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  pa_mainloop* loop = pa_mainloop_new();
  if (!loop) return std::nullopt;
  Query q;
  q.context = pa_context_new(pa_mainloop_get_api(loop), clientName().constData());
  // Runs the loop until done() or the deadline; false at the deadline.
  const auto runUntil = [&](auto done) {
    while (!done()) {
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      // The time left, in microseconds, bounds the poll, so a silent server cannot block past the
      // deadline.
      if (pa_mainloop_prepare(loop, int(left)) < 0 || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
        return false;
    }
    return true;
  };
  std::optional<ServerDevices> result;
  if (q.context && pa_context_connect(q.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    const auto state = [&] { return pa_context_get_state(q.context); };
    // The wait also ends on a failed connection, hence the second look at the state.
    const bool ready = runUntil([&] { return state() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state()); }) &&
                       state() == PA_CONTEXT_READY;
    if (ready) {
      pa_operation* ops[] = {pa_context_get_server_info(q.context, onServer, &q),
                             pa_context_get_sink_info_list(q.context, onSink, &q),
                             pa_context_get_source_info_list(q.context, onSource, &q)};
      // Counting after sending is sound because callbacks run only when the loop is dispatched. A
      // request that could not be made is null and is not waited for.
      for (pa_operation* op : ops)
        if (op) ++q.pending;
      // Requires every counted reply, so a connection lost midway gives no result rather than
      // partial counts.
      if (runUntil([&] { return q.pending <= 0 || !PA_CONTEXT_IS_GOOD(state()); }) && q.pending <= 0) {
        q.devices.inputs = int(q.inputs.size());
        // A default that is a sink's monitor is not among the inputs. With inputs "mic" and
        // "line", default "line" is chosen; a monitor as default gives "mic".
        for (const QByteArray& name : q.inputs)
          if (name == q.defaultSource) q.devices.recordSource = name;
        if (q.devices.recordSource.isEmpty() && !q.inputs.empty()) q.devices.recordSource = q.inputs.front();
        result = q.devices;
      }
      for (pa_operation* op : ops) {
        if (!op) continue;
        // A request still running at the deadline holds a pointer to q, so it is cancelled before
        // q goes out of scope.
        if (pa_operation_get_state(op) == PA_OPERATION_RUNNING) pa_operation_cancel(op);
        pa_operation_unref(op);
      }
    }
    pa_context_disconnect(q.context);
  }
  if (q.context) pa_context_unref(q.context);
  pa_mainloop_free(loop);
  return result;
}

}  // namespace platform::sound::pulse
