#pragma once
// A named service point: where code reaches a part of the program that it
// must not link (a higher layer, or another product's code). Each program's
// wiring function fills the points it uses; tests start from that wiring.
//
//   inline platform::ServicePoint<void(int)> Näytä_sivu{"Navigointi::Näytä_sivu"};
//   inline platform::ServicePoint<void()> Soita{"Soitin::Soita", platform::Optional{"no sound device"}};
//   inline platform::ServicePoint<void()> Diplomi{"Palkki::Diplomi", platform::RequiredIn{"lindro"}};
//   inline platform::ServicePoint<void()> Mittari{"Pisteet::Mittari", platform::RequiredIn{"pelvio3", "lindro"}};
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
// Required in one program, or in the two that share code the others link
// too (Pelvio3 and Lindro run the same engine): optional in every other.
// A point of two programs is also required where no program is named (the
// shared code's own tests).
struct RequiredIn {
  const char* program;  // as setServiceProgram names it
  const char* alsoIn = nullptr;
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
  // True when set; an empty required point is reported as a call of it
  // would be. For callers whose harmless default is their own (a step left
  // out, a window that cannot be answered empty).
  bool available() const {
    if (!isSet() && required()) reportMissing();
    return isSet();
  }

  // Every point linked into this executable.
  static const std::vector<const ServicePointBase*>& all();

  // Tests whose cases share a process: what every point holds now becomes
  // its start state, and every point goes back to it after each case.
  static void keepAllAsStart();
  static void resetAllToStart();

protected:
  explicit ServicePointBase(const char* name);
  ServicePointBase(const char* name, Optional optional);
  ServicePointBase(const char* name, RequiredIn program);
  ~ServicePointBase();
  void reportMissing() const;
  virtual void keepAsStart() = 0;
  virtual void backToStart() = 0;

private:
  const char* name_;
  const char* why_ = nullptr;
  const char* program_ = nullptr;
  const char* alsoIn_ = nullptr;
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

  // The point's own parameter types, as std::function takes them, so that
  // callers pass braced lists and narrower numbers as to a plain function.
  R operator()(A... arguments) const {
    if (!function_) {
      if (required()) reportMissing();
      if constexpr (std::is_void_v<R>)
        return;
      else if constexpr (std::is_reference_v<R>) {
        // A reference to an object that cannot be made empty has no empty
        // answer: such points are called after available().
        if constexpr (std::is_default_constructible_v<std::remove_cvref_t<R>>)
          return empty();
        else
          throw std::bad_function_call();
      } else
        return R{};
    }
    return function_(std::forward<A>(arguments)...);
  }

private:
  void keepAsStart() override { start_ = function_; }
  void backToStart() override { function_ = start_; }

  // An empty answer for a point that returns a reference.
  static R empty() {
    static std::remove_cvref_t<R> value{};
    value = {};
    return value;
  }

  Function function_;
  Function start_;
};

}  // namespace platform
