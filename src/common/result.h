#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kelvane {

// An expected failure travels as a value: a short English description for logs
// and tests. What the user hears is decided by the caller, in the program's words.
struct Error {
  std::string message;
  // The system's error number (errno) when the system refused; 0 otherwise.
  int systemError = 0;
};

// The value, or the failure: an Error, or a type of the operation's own that says more of it.
template <typename T, typename E = Error>
class [[nodiscard]] Result {
 public:
  Result(T value) : m_state(std::move(value)) {}
  Result(E error) : m_state(std::move(error)) {}

  explicit operator bool() const { return std::holds_alternative<T>(m_state); }
  bool ok() const { return std::holds_alternative<T>(m_state); }

  T& value() & { return std::get<T>(m_state); }
  const T& value() const& { return std::get<T>(m_state); }
  T&& value() && { return std::get<T>(std::move(m_state)); }
  const E& error() const { return std::get<E>(m_state); }

 private:
  std::variant<T, E> m_state;
};

// For operations that produce nothing but may fail.
struct Done {};
using Status = Result<Done>;

inline Status success() { return Done{}; }

}  // namespace kelvane
