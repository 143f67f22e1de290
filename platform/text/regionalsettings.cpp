/*
 * Keeps one process-wide locale behind a mutex. Until setRegionalLocale stores a choice,
 * regionalLocale asks for the system locale at each call; callers get a copy.
 */
#include "platform/text/vbnumbers.h"

#include <mutex>
#include <optional>

namespace platform::vb {
namespace {

std::mutex& settingsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<QLocale>& chosenLocale() {
  static std::optional<QLocale> locale;
  return locale;
}

}  // namespace

QLocale regionalLocale() {
  std::lock_guard lock(settingsMutex());
  return chosenLocale().value_or(QLocale::system());
}

void setRegionalLocale(const QLocale& locale) {
  std::lock_guard lock(settingsMutex());
  chosenLocale() = locale;
}

}  // namespace platform::vb
