/*
 * Keeps a process-wide list of the living service points and decides which of them the current
 * program requires. A point enters the list in its constructor and leaves it in its destructor.
 * The program name and the missing-service handler are shared too, so they should be set before
 * points are called.
 */
#include "platform/runtime/servicepoint.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// Built on first use, so points that are globals in other sources can register in any order. It is
// complete before the first such point is, and so outlives them at exit.
std::vector<const ServicePointBase*>& servicePointRegistry() {
  static std::vector<const ServicePointBase*> points;
  return points;
}

MissingServiceHandler& missingHandler() {
  static MissingServiceHandler h;
  return h;
}

std::string& currentProgram() {
  static std::string p;
  return p;
}

}  // namespace

ServicePointBase::ServicePointBase(const char* name) : name_(name) { servicePointRegistry().push_back(this); }

ServicePointBase::ServicePointBase(const char* name, Optional optional) : name_(name), why_(optional.why) {
  servicePointRegistry().push_back(this);
}

ServicePointBase::ServicePointBase(const char* name, RequiredIn in)
    : name_(name), program_(in.program), alsoIn_(in.alsoIn) {
  servicePointRegistry().push_back(this);
}

ServicePointBase::~ServicePointBase() {
  auto& points = servicePointRegistry();
  points.erase(std::remove(points.begin(), points.end(), this), points.end());
}

bool ServicePointBase::requiredIn(const std::string& p) const {
  if (why_) return false;
  // A point both programs of shared code need is needed by that code also
  // where no program is named (its own tests).
  if (alsoIn_ && p.empty()) return true;
  // With no program given, a point is required everywhere. RequiredIn "lindro" alone holds for
  // "lindro" but not for an empty name.
  return !program_ || p == program_ || (alsoIn_ && p == alsoIn_);
}

bool ServicePointBase::required() const { return requiredIn(currentProgram()); }

const std::vector<const ServicePointBase*>& ServicePointBase::all() { return servicePointRegistry(); }

void ServicePointBase::keepAllAsStart() {
  for (const ServicePointBase* point : servicePointRegistry()) const_cast<ServicePointBase*>(point)->keepAsStart();
}

void ServicePointBase::resetAllToStart() {
  for (const ServicePointBase* point : servicePointRegistry()) const_cast<ServicePointBase*>(point)->backToStart();
}

// Does not ask whether the point is required; callers check that first.
void ServicePointBase::reportMissing() const {
  if (missingHandler())
    missingHandler()(name_);
  else
    std::fprintf(stderr, "service point %s is empty\n", name_);
}

void setMissingServiceHandler(MissingServiceHandler h) { missingHandler() = std::move(h); }

void setServiceProgram(const std::string& p) { currentProgram() = p; }

const std::string& serviceProgram() { return currentProgram(); }

std::vector<std::string> emptyRequiredPoints(const std::string& p) {
  std::vector<std::string> names;
  for (const ServicePointBase* point : servicePointRegistry())
    if (point->requiredIn(p) && !point->isSet()) names.emplace_back(point->name());
  // Registration order can vary with start-up order, so sorting gives a stable list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
