#include "ui/program/KelFontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

TKelFontWarmUp::TKelFontWarmUp() {
  try {
    Reader = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: the toolkit reads the configuration itself, as it would anyway.
  }
}

TKelFontWarmUp::~TKelFontWarmUp() {
  Wait();
}

void TKelFontWarmUp::Wait() {
  if (Reader.joinable()) Reader.join();
}
