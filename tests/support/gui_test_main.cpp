#include <gtest/gtest.h>

#include "platform/Application.h"

// GUI suites run inside the program's own application object, so an exception that leaves an
// event handler is reported the way the program reports it.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The tests read the program's English texts, in process and from the programs they start: the
  // developer's own language must not change them. Tests of another language ask for it themselves.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
  qputenv("LANG", "C.UTF-8");
  pintoola::TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
