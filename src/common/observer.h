#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A typed observer list for the core's models: the model owns a Signal and
// emits after each complete change; a listener keeps the ScopedConnection that
// connect() returns and stops listening when it is destroyed.
namespace kelvane {

namespace detail {

class SignalStateBase {
 public:
  virtual ~SignalStateBase() = default;
  virtual void disconnect(std::uint64_t id) = 0;
};

}  // namespace detail

// Ends one connection when destroyed (or on disconnect()). Outliving the
// signal is fine.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(std::weak_ptr<detail::SignalStateBase> state, std::uint64_t id)
      : m_state(std::move(state)), m_id(id) {}
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& other) noexcept
      : m_state(std::move(other.m_state)), m_id(other.m_id) {
    other.m_state.reset();
  }
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      disconnect();
      m_state = std::move(other.m_state);
      m_id = other.m_id;
      other.m_state.reset();
    }
    return *this;
  }
  ~ScopedConnection() { disconnect(); }

  void disconnect() {
    if (auto state = m_state.lock()) state->disconnect(m_id);
    m_state.reset();
  }

 private:
  std::weak_ptr<detail::SignalStateBase> m_state;
  std::uint64_t m_id = 0;
};

// Slots run in the order they were connected. A slot may connect or disconnect
// any slot, itself included, while the signal emits: a slot disconnected during
// an emission is not called afterwards, one connected during it is called from
// the next emission on.
template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  // Listening is not a change of the model, so a const model can be observed.
  [[nodiscard]] ScopedConnection connect(Slot slot) const {
    const std::uint64_t id = ++m_state->lastId;
    m_state->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(slot), true}));
    return ScopedConnection(m_state, id);
  }

  // Not called emit(): Qt defines that word as a macro.
  void notify(Args... args) {
    // The state stays alive even if a slot destroys the signal's owner.
    const std::shared_ptr<State> state = m_state;
    const EmissionScope scope(*state);
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      // The copy keeps the slot alive while it runs, whatever it disconnects.
      const std::shared_ptr<Entry> entry = state->entries[i];
      if (entry->connected) entry->slot(args...);
    }
  }

  std::size_t connectionCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_state->entries.begin(), m_state->entries.end(),
                      [](const std::shared_ptr<Entry>& entry) { return entry->connected; }));
  }

 private:
  struct Entry {
    std::uint64_t id;
    Slot slot;
    bool connected;
  };

  struct State final : detail::SignalStateBase {
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
    int emitting = 0;

    void disconnect(std::uint64_t id) override {
      for (auto& entry : entries) {
        if (entry->id == id) entry->connected = false;
      }
      // Removing while emitting would shift the entries under the running loop.
      if (emitting == 0) removeDisconnected();
    }
    void removeDisconnected() {
      std::erase_if(entries, [](const std::shared_ptr<Entry>& entry) { return !entry->connected; });
    }
  };

  class EmissionScope {
   public:
    explicit EmissionScope(State& state) : m_state(state) { ++m_state.emitting; }
    EmissionScope(const EmissionScope&) = delete;
    EmissionScope& operator=(const EmissionScope&) = delete;
    ~EmissionScope() {
      if (--m_state.emitting == 0) m_state.removeDisconnected();
    }

   private:
    State& m_state;
  };

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A model's setter: the field takes the value and the listeners hear of it,
// only when the value really changes. True when it changed.
template <typename Field, typename Value, typename Change>
bool assignAndNotify(Field& field, const Value& value, Signal<Change>& changed, Change change) {
  if (field == value) return false;
  field = value;
  changed.notify(change);
  return true;
}

}  // namespace kelvane
