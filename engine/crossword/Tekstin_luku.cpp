/*
 * Chains two conversions, so that a runtime error raised in either one ends as 0.
 */
#include "engine/crossword/Tekstin_luku.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

std::int16_t Tekstin_luku(const QString& teksti) {
  try {
    return platform::vb::CInt(platform::vb::Val(teksti));
  } catch (const platform::RuntimeError&) {
    return 0;
  }
}
