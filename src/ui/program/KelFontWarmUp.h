// Fontconfig reads its whole configuration (some fifty XML files) the first time anything
// asks it for a font: about a third of what a start does before its window shows. It needs
// nothing of the toolkit, so while it lives this object has a second thread do that while
// the toolkit connects to the display; the window waits for it before it looks up its first
// font. Should the thread not start, the first font lookup reads the configuration as usual.
#pragma once

#include <thread>

class TKelFontWarmUp {
 public:
  TKelFontWarmUp();
  ~TKelFontWarmUp();  // waits for it
  TKelFontWarmUp(const TKelFontWarmUp&) = delete;
  TKelFontWarmUp& operator=(const TKelFontWarmUp&) = delete;

  // Until the configuration is read: called before the first font lookup, so that it is read
  // once, not by both threads at the same time.
  void Wait();

 private:
  std::thread Reader;
};
