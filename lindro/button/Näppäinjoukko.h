#pragma once
// Buttons by index on one container, loaded and unloaded one at a time as
// a control array holds them. The set's events carry the element's index.
#include "lindro/button/Näppäin.h"

#include <functional>
#include <map>
#include <memory>

class Näppäinjoukko {
public:
  explicit Näppäinjoukko(platform::Visual& säiliö) : säiliö_(säiliö) {}
  Näppäinjoukko(const Näppäinjoukko&) = delete;
  Näppäinjoukko& operator=(const Näppäinjoukko&) = delete;

  // Element i, made when it does not exist yet.
  Näppäin& Load(int i);
  void Unload(int i) { osat_.erase(i); }
  bool exists(int i) const { return osat_.count(i) != 0; }
  Näppäin& operator()(int i) { return *osat_.at(i); }
  int Count() const { return static_cast<int>(osat_.size()); }
  // The highest index, -1 while empty.
  int UBound() const { return osat_.empty() ? -1 : osat_.rbegin()->first; }

  std::function<void(int)> Click;
  std::function<void(int)> MouseEnter;
  std::function<void(int)> MouseMove;
  std::function<void(int)> MousePressed;
  std::function<void(int)> MouseReleased;

private:
  platform::Visual& säiliö_;
  std::map<int, std::unique_ptr<Näppäin>> osat_;
};
