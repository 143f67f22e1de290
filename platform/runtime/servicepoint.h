#pragma once
// A named service point: where code reaches a part of the program that it
// must not link (a higher layer, or another product's code). Each program's
// wiring function fills the points it uses; tests start from that wiring.
//
//   inline platform::ServicePoint<void(int)> Näytä_sivu{"Navigointi::Näytä_sivu"};
//   inline platform::ServicePoint<void()> Soita{"Soitin::Soita", platform::Optional{"no sound device"}};
//   inline platform::ServicePoint<void()> Diplomi{"Palkki::Diplomi", platform::RequiredIn{"lindro"}};
//
// A required point that is called while empty reports its name through the
// missing-service handler (tests fail, the programs write one line to their
// error log) and answers with the empty value. An optional point is one that
// may stay empty in a working program; it says why in one line. A point
// required in one program only is optional in the others.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

struct Optional {
  const char* why;
};
struct RequiredIn {
  const char* program;  // as setServiceProgram names it
};

class ServicePointBase {
public:
  ServicePointBase(const ServicePointBase&) = delete;
  ServicePointBase& operator=(const ServicePointBase&) = delete;

  const char* name() const { return name_; }
  // Required in the program set by setServiceProgram (or in every program).
  bool required() const;
  bool requiredIn(const std::string& program) const;
  // The one line of an optional point; nullptr for a required one.
  const char* whyOptional() const { return why_; }
  virtual bool isSet() const = 0;

  // Every point linked into this executable.
  static const std::vector<const ServicePointBase*>& all();

protected:
  explicit ServicePointBase(const char* name);
  ServicePointBase(const char* name, Optional optional);
  ServicePointBase(const char* name, RequiredIn program);
  ~ServicePointBase();
  void reportMissing() const;

private:
  const char* name_;
  const char* why_ = nullptr;
  const char* program_ = nullptr;
};

// What a call of an empty required point does besides answering empty:
// tests fail with the point's name, the programs log it. Until a handler is
// set the name goes to standard error.
using MissingServiceHandler = std::function<void(const char* name)>;
void setMissingServiceHandler(MissingServiceHandler handler);
// The program whose requirements hold ("pelvio3", "lindro", "tarmelo4",
// "sorvanta3"); empty: only the points required everywhere are.
void setServiceProgram(const std::string& program);
const std::string& serviceProgram();
// The names of the points required in the program that are empty now.
std::vector<std::string> emptyRequiredPoints(const std::string& program);

template <class Signature>
class ServicePoint;

template <class R, class... A>
class ServicePoint<R(A...)> final : public ServicePointBase {
public:
  using Function = std::function<R(A...)>;

  explicit ServicePoint(const char* name) : ServicePointBase(name) {}
  ServicePoint(const char* name, Optional optional) : ServicePointBase(name, optional) {}
  ServicePoint(const char* name, RequiredIn program) : ServicePointBase(name, program) {}

  template <class F, class = std::enable_if_t<std::is_constructible_v<Function, F&&>>>
  ServicePoint& operator=(F&& function) {
    function_ = Function(std::forward<F>(function));
    return *this;
  }
  ServicePoint& operator=(std::nullptr_t) {
    function_ = nullptr;
    return *this;
  }

  bool isSet() const override { return static_cast<bool>(function_); }
  explicit operator bool() const { return isSet(); }
  const Function& function() const { return function_; }

  template <class... B>
  R operator()(B&&... arguments) const {
    if (!function_) {
      if (required()) reportMissing();
      if constexpr (std::is_void_v<R>)
        return;
      else if constexpr (std::is_reference_v<R>)
        return empty();
      else
        return R{};
    }
    return function_(std::forward<B>(arguments)...);
  }

private:
  // An empty answer for a point that returns a reference.
  static R empty() {
    static std::remove_cvref_t<R> value{};
    value = {};
    return value;
  }

  Function function_;
};

}  // namespace platform
